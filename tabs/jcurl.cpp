#include "tabs/jcurl.h"

#include "tabs/ServerCertificates.h"

#include <QHostAddress>
#include <QMetaType>
#include <QNetworkProxy>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>
#include <QUrl>

namespace {

// The text of the body up to its first NUL byte.
QString bodyText(const QByteArray &body)
{
    const int nul = body.indexOf('\0');
    return QString::fromUtf8(nul < 0 ? body : body.left(nul));
}

// What the socket keeps of an answer before the client reads it, and the
// piece the client takes at a time: nothing beyond a bound is read ahead.
const qint64 kReadBufferSize = 64 * 1024;
const qint64 kReadPiece = 16 * 1024;

const char kConnectionClosed[] = "Connection closed";

// The presented certificate's fingerprint; during the handshake the
// certificate may only be known from the errors.
QString presentedFingerprint(QSslSocket *socket, const QList<QSslError> &errors)
{
    QString fingerprint = ServerCertificates::fingerprint(socket->peerCertificate());
    if (!fingerprint.isEmpty())
        return fingerprint;
    for (const QSslError &error : errors) {
        fingerprint = ServerCertificates::fingerprint(error.certificate());
        if (!fingerprint.isEmpty())
            return fingerprint;
    }
    return QString();
}

// The value of the Host field: an IPv6 address in brackets, the port
// unless it is the default one.
QByteArray hostField(const QUrl &url)
{
    const QString host = url.host();
    QByteArray field;
    if (QHostAddress(host).protocol() == QAbstractSocket::IPv6Protocol)
        field = '[' + host.toLatin1() + ']';
    else
        field = QUrl::toAce(host);
    if (url.port(443) != 443)
        field += ':' + QByteArray::number(url.port());
    return field;
}

QByteArray loginRequest(const QUrl &url, const QByteArray &body)
{
    QByteArray target = url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    if (target.isEmpty())
        target = "/";
    QByteArray request = "POST " + target + " HTTP/1.1\r\n";
    request += "Host: " + hostField(url) + "\r\n";
    request += "Content-Type: text/*\r\n";
    request += "charsets: utf-8\r\n";
    request += "User-Agent: JRW\r\n";
    // A login answer is small: it is asked for as it is, so that no
    // compressed answer unpacks to more than the server sent.
    request += "Accept-Encoding: identity\r\n";
    request += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    request += "Connection: close\r\n\r\n";
    return request + body;
}

} // namespace

const char *const jcurl::loginPath = "/ws/user_manager/MobileAccess/MobileAccessRestService/loginPost";
const char *const jcurl::answerTooLarge = "The answer is larger than 4 MiB.";
const char *const jcurl::headersTooLarge = "The header of the answer is larger than 64 KiB.";
const char *const jcurl::noAnswerInTime = "The server did not answer in time.";
const char *const jcurl::answerEncoded = "The answer is compressed or encoded; only a plain answer is read.";
const char *const jcurl::answerMalformed = "The server did not send a valid HTTP answer.";
const char *const jcurl::certificateChangedError =
    "The server presents another certificate than at the last successful login.";

jcurl::jcurl() : QObject(nullptr)
{
    qRegisterMetaType<QAbstractSocket::SocketError>("QAbstractSocket::SocketError");
}

jcurl::~jcurl()
{
    // No signal of a closing connection may reach the client while it goes.
    const QList<QSslSocket *> sockets = exchanges.keys();
    exchanges.clear();
    for (QSslSocket *socket : sockets) {
        socket->disconnect(this);
        delete socket;
    }
}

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
    const QUrl url(baseUrl + QLatin1String(loginPath), QUrl::TolerantMode);
    auto *socket = new QSslSocket(this);
    Exchange exchange;
    exchange.tag = replyTag(baseUrl, userID);
    exchange.server = ServerCertificates::serverKey(baseUrl);
    exchange.host = url.host();
    exchange.url = url.toString();
    exchange.userStarted = userStarted;
    exchange.request = loginRequest(url, loginBody(userID, password));
    exchange.timer = new QTimer(socket);
    exchange.timer->setSingleShot(true);
    exchange.timer->setInterval(timeLimitMs);
    connect(exchange.timer, &QTimer::timeout, this, [this, socket]() { finish(socket, QLatin1String(noAnswerInTime)); });
    exchanges.insert(socket, exchange);

    // The server is a local management server: it is reached directly.
    socket->setProxy(QNetworkProxy::NoProxy);
    socket->setReadBufferSize(kReadBufferSize);
    // No certificate authority is trusted, so that every server certificate
    // comes to slotSslErrors for the check against the remembered one
    // before anything is sent; while the user is asked about a changed
    // one, the handshake waits.
    QSslConfiguration ssl = socket->sslConfiguration();
    ssl.setCaCertificates(QList<QSslCertificate>());
    ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    socket->setSslConfiguration(ssl);
    socket->setPauseMode(QAbstractSocket::PauseOnSslErrors);

    connect(socket, &QSslSocket::readyRead, this, &jcurl::slotReadyRead);
    connect(socket, &QAbstractSocket::errorOccurred, this, &jcurl::slotError);
    connect(socket, QOverload<const QList<QSslError> &>::of(&QSslSocket::sslErrors), this, &jcurl::slotSslErrors);
    connect(socket, &QSslSocket::encrypted, this, &jcurl::slotEncrypted);
    connect(socket, &QAbstractSocket::disconnected, this, &jcurl::slotDisconnected);
    exchange.timer->start();

    const int port = url.port(443);
    if (!url.isValid() || url.host().isEmpty() || port <= 0) {
        // Reported from the event loop, as every other outcome.
        const QString failure = url.host().isEmpty() ? QStringLiteral("Host %1 not found").arg(url.host())
                                                     : QStringLiteral("Connection refused");
        QMetaObject::invokeMethod(
            this, [this, socket = QPointer<QSslSocket>(socket), failure]() { finish(socket, failure); },
            Qt::QueuedConnection);
        return;
    }
    socket->connectToHostEncrypted(url.host(), quint16(port));
}

jcurl::Exchange *jcurl::exchangeOf(QObject *socket)
{
    auto it = exchanges.find(qobject_cast<QSslSocket *>(socket));
    return it == exchanges.end() ? nullptr : &it.value();
}

void jcurl::finish(QSslSocket *socket, const QString &failure, bool later)
{
    if (!socket || !exchanges.contains(socket))
        return;
    const Exchange exchange = exchanges.take(socket);
    socket->disconnect(this);
    exchange.timer->stop();
    if (later) {
        const QPointer<QSslSocket> guard(socket);
        QMetaObject::invokeMethod(
            this,
            [this, guard, exchange, failure]() {
                if (guard) {
                    guard->abort();
                    guard->deleteLater();
                }
                deliver(exchange, failure);
            },
            Qt::QueuedConnection);
        return;
    }
    socket->abort();
    socket->deleteLater();
    deliver(exchange, failure);
}

void jcurl::deliver(const Exchange &exchange, const QString &failure)
{
    // A receiver may show a message box: nothing of the client's state is
    // used afterwards.
    if (!failure.isEmpty()) {
        emit errorReady(exchange.tag + failure);
        return;
    }
    answeredUnder.insert(exchange.tag, qMakePair(exchange.server, exchange.approved));
    emit messageReady(exchange.tag + bodyText(exchange.answer.body()));
    answeredUnder.remove(exchange.tag);
}

void jcurl::finishWithOutcome(QSslSocket *socket)
{
    const Exchange *exchange = exchangeOf(socket);
    if (!exchange)
        return;
    const HttpAnswerReader &answer = exchange->answer;
    switch (answer.outcome()) {
    case HttpAnswerReader::NeedMore:
        return;
    case HttpAnswerReader::Complete:
        finish(socket, QString());
        return;
    case HttpAnswerReader::HeadersTooLarge:
        finish(socket, QLatin1String(headersTooLarge));
        return;
    case HttpAnswerReader::BodyTooLarge:
        finish(socket, QLatin1String(answerTooLarge));
        return;
    case HttpAnswerReader::StatusError:
        finish(socket, QStringLiteral("Error transferring %1 - server replied: %2")
                           .arg(exchange->url, QString::fromLatin1(answer.reasonPhrase())));
        return;
    case HttpAnswerReader::Encoded:
        finish(socket, QLatin1String(answerEncoded));
        return;
    case HttpAnswerReader::Malformed:
        finish(socket, QLatin1String(answerMalformed));
        return;
    case HttpAnswerReader::Truncated:
        finish(socket, QLatin1String(kConnectionClosed));
        return;
    }
}

void jcurl::slotSslErrors(const QList<QSslError> &errors)
{
    auto *socket = qobject_cast<QSslSocket *>(sender());
    Exchange *exchange = exchangeOf(socket);
    if (!exchange)
        return;
    const QString presented = presentedFingerprint(socket, errors);
    const QString remembered = ServerCertificates::remembered(exchange->server);
    if (!presented.isEmpty() && (remembered.isEmpty() || remembered == presented)) {
        exchange->approved = presented;
        socket->ignoreSslErrors();
        return;
    }
    // Not ignored, the errors pause the handshake; the socket must not be
    // dropped while it reports them.
    if (presented.isEmpty() || !exchange->userStarted) {
        finish(socket, QLatin1String(certificateChangedError), true);
        return;
    }
    exchange->timer->stop();
    QPointer<QSslSocket> guard(socket);
    QMetaObject::invokeMethod(
        this,
        [this, guard, remembered, presented]() {
            if (guard)
                askAboutCertificate(guard, remembered, presented);
        },
        Qt::QueuedConnection);
}

void jcurl::askAboutCertificate(QSslSocket *socket, const QString &remembered, const QString &presented)
{
    Exchange *exchange = exchangeOf(socket);
    if (!exchange)
        return;
    const QPointer<QSslSocket> guard(socket);
    const QString server = exchange->server;
    bool approved = false;
    // The time the user takes to decide does not count.
    emit certificateChanged(server, remembered, presented, &approved);
    // The question runs an event loop of its own: look again.
    exchange = guard ? exchangeOf(socket) : nullptr;
    if (!exchange)
        return;
    if (!approved) {
        finish(socket, QLatin1String(certificateChangedError));
        return;
    }
    exchange->approved = presented;
    exchange->timer->start();
    socket->ignoreSslErrors();
    socket->resume();
}

void jcurl::slotEncrypted()
{
    auto *socket = qobject_cast<QSslSocket *>(sender());
    Exchange *exchange = exchangeOf(socket);
    if (!exchange)
        return;
    // Only the certificate that was accepted during the handshake gets the request.
    const QString presented = ServerCertificates::fingerprint(socket->peerCertificate());
    if (exchange->approved.isEmpty()) {
        const QString remembered = ServerCertificates::remembered(exchange->server);
        if (!presented.isEmpty() && (remembered.isEmpty() || remembered == presented))
            exchange->approved = presented;
    }
    if (presented.isEmpty() || exchange->approved != presented) {
        finish(socket, QLatin1String(certificateChangedError), true);
        return;
    }
    socket->write(exchange->request);
    exchange->request.clear();
}

void jcurl::slotReadyRead()
{
    readAnswer(qobject_cast<QSslSocket *>(sender()));
}

void jcurl::readAnswer(QSslSocket *socket)
{
    Exchange *exchange = exchangeOf(socket);
    if (!exchange)
        return;
    // Nothing arrives before the request went out; what the server sends
    // then is read a piece at a time and not beyond the end of the answer.
    if (!exchange->request.isEmpty())
        return;
    char piece[kReadPiece];
    while (exchange->answer.outcome() == HttpAnswerReader::NeedMore && socket->bytesAvailable() > 0) {
        const qint64 count = socket->read(piece, sizeof piece);
        if (count <= 0)
            break;
        exchange->answer.read(piece, count);
    }
    finishWithOutcome(socket);
}

void jcurl::slotError(QAbstractSocket::SocketError error)
{
    auto *socket = qobject_cast<QSslSocket *>(sender());
    Exchange *exchange = exchangeOf(socket);
    if (!exchange)
        return;
    switch (error) {
    case QAbstractSocket::RemoteHostClosedError:
        connectionEnded(socket);
        return;
    case QAbstractSocket::HostNotFoundError:
        finish(socket, QStringLiteral("Host %1 not found").arg(exchange->host));
        return;
    case QAbstractSocket::ConnectionRefusedError:
        finish(socket, QStringLiteral("Connection refused"));
        return;
    case QAbstractSocket::SslHandshakeFailedError:
        finish(socket, QStringLiteral("SSL handshake failed"));
        return;
    default:
        finish(socket, socket->errorString());
        return;
    }
}

void jcurl::slotDisconnected()
{
    connectionEnded(qobject_cast<QSslSocket *>(sender()));
}

void jcurl::connectionEnded(QSslSocket *socket)
{
    Exchange *exchange = exchangeOf(socket);
    if (!exchange)
        return;
    if (!exchange->request.isEmpty()) {
        finish(socket, QLatin1String(kConnectionClosed));
        return;
    }
    // What arrived before the end is still to be read; an answer without
    // a length ends here.
    readAnswer(socket);
    exchange = exchangeOf(socket);
    if (!exchange)
        return;
    exchange->answer.connectionClosed();
    finishWithOutcome(socket);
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
