#include "tabs/jcurl.h"

#include "tabs/ServerCertificates.h"

#include <QMetaType>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>

namespace {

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

// What the network module keeps of an answer before the client reads it.
const qint64 kReadBufferSize = 64 * 1024;

} // namespace

const char *const jcurl::loginPath = "/ws/user_manager/MobileAccess/MobileAccessRestService/loginPost";
const char *const jcurl::answerTooLarge = "The answer is larger than 4 MiB.";
const char *const jcurl::headersTooLarge = "The header of the answer is larger than 64 KiB.";
const char *const jcurl::noAnswerInTime = "The server did not answer in time.";
const char *const jcurl::certificateChangedError =
    "The server presents another certificate than at the last successful login.";

jcurl::jcurl() : QObject(nullptr), manager(new QNetworkAccessManager(this))
{
    qRegisterMetaType<QNetworkReply::NetworkError>("QNetworkReply::NetworkError");
}

jcurl::~jcurl() = default;

QString jcurl::replyTag(const QString &baseUrl, const QString &userID)
{
    return QLatin1Char('<') + baseUrl + QLatin1Char(' ') + userID + QLatin1Char('>');
}

QByteArray jcurl::loginBody(const QString &userID, const QString &password)
{
    // Everything but letters, digits, "-._~" and the delimiters that mean
    // nothing inside a form value is encoded; in particular "%" itself, so
    // that "%41" arrives as these three characters and not as "A".
    const QByteArray keep = QByteArrayLiteral("!$'()*,;:@/?");
    return "userID=" + QUrl::toPercentEncoding(userID, keep) + "&userPWD=" + QUrl::toPercentEncoding(password, keep);
}

void jcurl::postLogin(const QString &baseUrl, const QString &userID, const QString &password, bool userStarted)
{
    QNetworkRequest request{QUrl()};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/*"));
    request.setRawHeader("charsets", "utf-8");
    request.setRawHeader("User-Agent", "JRW");
    // A login answer is small: it is asked for as it is, so that no
    // compressed answer unpacks to more than the server sent.
    request.setRawHeader("Accept-Encoding", "identity");
    request.setUrl(QUrl(baseUrl + QLatin1String(loginPath), QUrl::TolerantMode));

    // No certificate authority is trusted, so that every server certificate
    // comes to slotSslErrors for the check against the remembered one
    // before anything is sent.
    QSslConfiguration ssl = request.sslConfiguration();
    ssl.setCaCertificates(QList<QSslCertificate>());
    ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    request.setSslConfiguration(ssl);

    QNetworkReply *reply = manager->post(request, loginBody(userID, password));
    reply->setObjectName(replyTag(baseUrl, userID));
    reply->setReadBufferSize(kReadBufferSize);
    ReplyState state;
    state.tag = reply->objectName();
    state.server = ServerCertificates::serverKey(baseUrl);
    state.userStarted = userStarted;
    state.timer = new QTimer(reply);
    state.timer->setSingleShot(true);
    state.timer->setInterval(timeLimitMs);
    connect(state.timer, &QTimer::timeout, this, [this, reply]() { fail(reply, noAnswerInTime); });
    replies.insert(reply, state);

    connect(reply, &QNetworkReply::readyRead, this, &jcurl::slotReadyRead);
    connect(reply, SIGNAL(error(QNetworkReply::NetworkError)), this, SLOT(slotError(QNetworkReply::NetworkError)));
    connect(reply, &QNetworkReply::sslErrors, this, &jcurl::slotSslErrors);
    connect(reply, &QNetworkReply::encrypted, this, &jcurl::slotEncrypted);
    connect(reply, &QNetworkReply::finished, this, &jcurl::slotFinished);
    // The network module reads the whole header before it reports it
    // (Qt 5.15 has no limit of its own, and takes each of many header
    // lines in turn); a header beyond the limit ends the reply before any
    // of the body is read.
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply]() {
        qint64 size = 0;
        const QList<QNetworkReply::RawHeaderPair> &fields = reply->rawHeaderPairs();
        for (const QNetworkReply::RawHeaderPair &field : fields)
            size += field.first.size() + field.second.size() + 4;
        if (size > maxHeaderSize)
            fail(reply, headersTooLarge);
    });
    state.timer->start();
}

jcurl::ReplyState *jcurl::stateOf(QObject *object)
{
    auto it = replies.find(qobject_cast<QNetworkReply *>(object));
    return it == replies.end() ? nullptr : &it.value();
}

void jcurl::fail(QNetworkReply *reply, const char *reason)
{
    ReplyState *state = stateOf(reply);
    if (!state)
        return;
    if (state->failure.isEmpty())
        state->failure = QString::fromLatin1(reason);
    // Emits error and finished at once: the state may be gone afterwards.
    reply->abort();
}

bool jcurl::approveCertificate(QNetworkReply *reply, const QString &presented)
{
    ReplyState *state = stateOf(reply);
    if (!state || presented.isEmpty())
        return false;
    const QString remembered = ServerCertificates::remembered(state->server);
    if (remembered.isEmpty() || remembered == presented || state->approved == presented) {
        state->approved = presented;
        return true;
    }
    // The network module may try the connection a second time; the user
    // is asked once per request.
    if (state->declined == presented)
        return false;
    bool approved = false;
    if (state->userStarted) {
        // The time the user takes to decide does not count.
        state->timer->stop();
        const QPointer<QNetworkReply> guard(reply);
        const QString server = state->server;
        emit certificateChanged(server, remembered, presented, &approved);
        // The question runs an event loop of its own: look again.
        state = guard ? stateOf(reply) : nullptr;
        if (!state)
            return false;
        state->timer->start();
    }
    if (approved) {
        state->approved = presented;
    } else {
        state->declined = presented;
        state->failure = QString::fromLatin1(certificateChangedError);
    }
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
    ReplyState *state = stateOf(reply);
    if (!state)
        return;
    const QString presented = ServerCertificates::fingerprint(reply->sslConfiguration().peerCertificate());
    const bool approved =
        state->approved.isEmpty() ? approveCertificate(reply, presented) : state->approved == presented;
    if (!approved)
        fail(reply, certificateChangedError);
}

void jcurl::slotReadyRead()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    ReplyState *state = stateOf(reply);
    if (!state)
        return;
    if (!state->failure.isEmpty())
        return;
    // The answer may arrive in several pieces: it is collected here and
    // handed on whole when the reply has finished. One that outgrows the
    // limit is not read further.
    if (reply->bytesAvailable() > maxBodySize - state->body.size()) {
        fail(reply, answerTooLarge);
        return;
    }
    state->body += reply->readAll();
}

void jcurl::slotError(QNetworkReply::NetworkError error)
{
    Q_UNUSED(error);
    if (auto *reply = qobject_cast<QNetworkReply *>(sender()))
        emitError(reply);
}

void jcurl::emitError(QNetworkReply *reply)
{
    ReplyState *state = stateOf(reply);
    if (!state || state->errorSent)
        return;
    state->errorSent = true;
    state->timer->stop();
    const QString message = state->tag + (state->failure.isEmpty() ? reply->errorString() : state->failure);
    // A receiver may show a message box: nothing of the state is used afterwards.
    emit errorReady(message);
}

void jcurl::slotFinished()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    reply->deleteLater();
    if (!replies.contains(reply))
        return;
    ReplyState state = replies.take(reply);
    state.timer->stop();
    if (state.failure.isEmpty() && reply->error() == QNetworkReply::NoError
        && reply->bytesAvailable() > maxBodySize - state.body.size())
        state.failure = QString::fromLatin1(answerTooLarge);
    if (!state.failure.isEmpty() || reply->error() != QNetworkReply::NoError) {
        if (!state.errorSent)
            emit errorReady(state.tag + (state.failure.isEmpty() ? reply->errorString() : state.failure));
        return;
    }
    state.body += reply->readAll();
    answeredUnder.insert(state.tag, qMakePair(state.server, state.approved));
    emit messageReady(state.tag + bodyText(state.body));
    answeredUnder.remove(state.tag);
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
