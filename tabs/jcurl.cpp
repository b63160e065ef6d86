#include "tabs/jcurl.h"

#include "tabs/ServerCertificates.h"

#include <QMetaType>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QUrl>
#include <QUrlQuery>

namespace {

// Per-reply state, kept on the reply itself.
const char kBodyProperty[] = "nwdBody";
const char kErrorSentProperty[] = "nwdErrorSent";
const char kUserStartedProperty[] = "nwdUserStarted";
const char kServerProperty[] = "nwdServer";
const char kApprovedProperty[] = "nwdApprovedCertificate";
const char kDeclinedProperty[] = "nwdDeclinedCertificate";

// Answers larger than this are not kept (a login answer is a few hundred bytes).
const int kMaxBodySize = 4 * 1024 * 1024;

QString presentedFingerprint(QNetworkReply *reply, const QList<QSslError> &errors)
{
    QString fingerprint = ServerCertificates::fingerprint(reply->sslConfiguration().peerCertificate());
    if (!fingerprint.isEmpty())
        return fingerprint;
    for (const QSslError &error : errors) {
        if (error.error() == QSslError::HostNameMismatch || error.error() == QSslError::SelfSignedCertificate) {
            fingerprint = ServerCertificates::fingerprint(error.certificate());
            if (!fingerprint.isEmpty())
                return fingerprint;
        }
    }
    return QString();
}

// The text of the body up to its first NUL byte.
QString bodyText(const QByteArray &body)
{
    const int nul = body.indexOf('\0');
    return QString::fromUtf8(nul < 0 ? body : body.left(nul));
}

} // namespace

const char *const jcurl::loginPath = "/ws/user_manager/MobileAccess/MobileAccessRestService/loginPost";

jcurl::jcurl() : QObject(nullptr), manager(new QNetworkAccessManager(this))
{
    qRegisterMetaType<QNetworkReply::NetworkError>("QNetworkReply::NetworkError");
}

jcurl::~jcurl() = default;

QString jcurl::replyTag(const QString &baseUrl, const QString &userID)
{
    return QLatin1Char('<') + baseUrl + QLatin1Char(' ') + userID + QLatin1Char('>');
}

void jcurl::postLogin(const QString &baseUrl, const QString &userID, const QString &password, bool userStarted)
{
    QNetworkRequest request{QUrl()};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/*"));
    request.setRawHeader("charsets", "utf-8");
    request.setRawHeader("User-Agent", "JRW");
    request.setUrl(QUrl(baseUrl + QLatin1String(loginPath), QUrl::TolerantMode));

    // No certificate authority is trusted, so that every server certificate
    // comes to slotSslErrors for the check against the remembered one
    // before anything is sent.
    QSslConfiguration ssl = request.sslConfiguration();
    ssl.setCaCertificates(QList<QSslCertificate>());
    ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    request.setSslConfiguration(ssl);

    QUrlQuery query;
    query.addQueryItem(QStringLiteral("userID"), userID);
    query.addQueryItem(QStringLiteral("userPWD"), password);
    // The fully encoded form leaves a "+" as it is, which a server that
    // reads the body as a form takes for a blank: it is sent encoded too.
    QByteArray body = query.toString(QUrl::FullyEncoded).toUtf8();
    body.replace('+', "%2B");

    QNetworkReply *reply = manager->post(request, body);
    reply->setObjectName(replyTag(baseUrl, userID));
    reply->setProperty(kUserStartedProperty, userStarted);
    reply->setProperty(kServerProperty, ServerCertificates::serverKey(baseUrl));
    connect(reply, &QNetworkReply::readyRead, this, &jcurl::slotReadyRead);
    connect(reply, SIGNAL(error(QNetworkReply::NetworkError)), this, SLOT(slotError(QNetworkReply::NetworkError)));
    connect(reply, &QNetworkReply::sslErrors, this, &jcurl::slotSslErrors);
    connect(reply, &QNetworkReply::encrypted, this, &jcurl::slotEncrypted);
    connect(reply, &QNetworkReply::finished, this, &jcurl::slotFinished);
}

bool jcurl::approveCertificate(QNetworkReply *reply, const QString &presented)
{
    if (presented.isEmpty())
        return false;
    const QString server = reply->property(kServerProperty).toString();
    const QString remembered = ServerCertificates::remembered(server);
    bool approved = remembered.isEmpty() || remembered == presented;
    // The network module may try the connection a second time; the user
    // is asked once per request.
    if (!approved && reply->property(kDeclinedProperty).toString() == presented)
        return false;
    if (!approved && reply->property(kApprovedProperty).toString() == presented)
        return true;
    if (!approved && reply->property(kUserStartedProperty).toBool())
        emit certificateChanged(server, remembered, presented, &approved);
    reply->setProperty(approved ? kApprovedProperty : kDeclinedProperty, presented);
    return approved;
}

void jcurl::slotSslErrors(const QList<QSslError> &errors)
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    // Not ignoring the errors ends the handshake, and with it the request.
    if (approveCertificate(reply, presentedFingerprint(reply, errors)))
        reply->ignoreSslErrors();
}

void jcurl::slotEncrypted()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    const QString presented = ServerCertificates::fingerprint(reply->sslConfiguration().peerCertificate());
    const QString approved = reply->property(kApprovedProperty).toString();
    if (approved.isEmpty() ? !approveCertificate(reply, presented) : approved != presented)
        reply->abort();
}

void jcurl::slotReadyRead()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    // The answer may arrive in several pieces: it is collected here and
    // handed on whole when the reply has finished.
    QByteArray body = reply->property(kBodyProperty).toByteArray();
    body += reply->readAll();
    if (body.size() > kMaxBodySize)
        body.truncate(kMaxBodySize);
    reply->setProperty(kBodyProperty, body);
}

void jcurl::slotError(QNetworkReply::NetworkError error)
{
    Q_UNUSED(error);
    if (auto *reply = qobject_cast<QNetworkReply *>(sender()))
        emitError(reply);
}

void jcurl::emitError(QNetworkReply *reply)
{
    if (reply->property(kErrorSentProperty).toBool())
        return;
    reply->setProperty(kErrorSentProperty, true);
    emit errorReady(reply->objectName() + reply->errorString());
}

void jcurl::slotFinished()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    if (reply->error() != QNetworkReply::NoError) {
        emitError(reply);
    } else {
        QByteArray body = reply->property(kBodyProperty).toByteArray();
        body += reply->readAll();
        const QString tag = reply->objectName();
        answeredUnder.insert(tag, qMakePair(reply->property(kServerProperty).toString(),
                                            reply->property(kApprovedProperty).toString()));
        emit messageReady(tag + bodyText(body));
        answeredUnder.remove(tag);
    }
    reply->deleteLater();
}

bool jcurl::rememberCertificate(const QString &tag)
{
    const QPair<QString, QString> answer = answeredUnder.value(tag);
    if (answer.first.isEmpty() || answer.second.isEmpty())
        return false;
    if (ServerCertificates::remembered(answer.first) == answer.second)
        return true;
    return ServerCertificates::remember(answer.first, answer.second);
}
