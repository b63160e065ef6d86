/*
 * Serves canned HTTPS answers on a loopback address. incomingConnection wraps each accepted socket
 * in server-side TLS. readFrom buffers bytes per socket until parseRequest finds one whole
 * request, records it, and hands the respond callback's Reply to answer. answer either splits the
 * reply into pieces that sendNextPiece writes with pauses between them, or, for header padding and
 * endless chunks, registers a generator with stream so that sendMore makes bytes only as the
 * socket drains. Per-socket state lives in dynamic properties and in the streams hash; the
 * handshake and byte counters keep growing for the server's whole life.
 */
#include "NetWardenStandIn.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QSslSocket>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include <memory>

namespace {

// Dynamic property names on each socket: the bytes of an unfinished request, whether that
// connection was already answered, and the pieces still to send.
const char kBufferProperty[] = "standInBuffer";
const char kAnsweredProperty[] = "standInAnswered";
const char kPiecesProperty[] = "standInPieces";
// An endless answer is written while less than this waits in the socket.
const qint64 kChunkBacklog = 1 << 20;
// Requests larger than this are not read further.
const int kMaxRequestSize = 1 << 20;

// Any code not listed gets the word Status, so the status line keeps its three parts.
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return QByteArrayLiteral("OK");
    case 400: return QByteArrayLiteral("Bad Request");
    case 401: return QByteArrayLiteral("Unauthorized");
    case 403: return QByteArrayLiteral("Forbidden");
    case 404: return QByteArrayLiteral("Not Found");
    case 500: return QByteArrayLiteral("Internal Server Error");
    case 503: return QByteArrayLiteral("Service Unavailable");
    default: return QByteArrayLiteral("Status");
    }
}

// Parses a complete request from the front of buffer; false while it is
// still incomplete. *consumed tells how many bytes it took.
bool parseRequest(const QByteArray &buffer, NetWardenStandIn::Request *request, int *consumed)
{
    // Nothing is parsed until the blank line after the headers has arrived; after that a body is
    // awaited only by Content-Length, and without that header the body is empty.
    const int headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return false;
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    // The request line is split on single blanks, so method and path are its first two words;
    // missing words come out as empty arrays.
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request->method = first.value(0);
    request->path = first.value(1);
    request->headers.clear();
    qint64 length = 0;
    for (int i = 1; i < lines.size(); ++i) {
        // Lines were split on LF, so a trailing CR is dropped here; lines with no name before a
        // colon are skipped.
        const QByteArray line = lines.at(i).endsWith('\r') ? lines.at(i).chopped(1) : lines.at(i);
        const int colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = line.left(colon);
        const QByteArray value = line.mid(colon + 1).trimmed();
        request->headers.append(qMakePair(name, value));
        // When Content-Length appears more than once, the last one counts.
        if (name.compare("Content-Length", Qt::CaseInsensitive) == 0)
            length = value.toLongLong();
    }
    const int bodyStart = headerEnd + 4;
    // Example: headers ending at offset 100 put the body at 104; with Content-Length 10 the buffer
    // needs 114 bytes, and consumed becomes 114.
    if (buffer.size() - bodyStart < length)
        return false;
    request->body = buffer.mid(bodyStart, int(length));
    *consumed = bodyStart + int(length);
    return true;
}

quint32 crc32(const QByteArray &data)
{
    // Table-driven CRC-32 for the gzip trailer: the 256-entry table is filled on the first call
    // and kept in statics after that.
    static quint32 table[256];
    static bool tableReady = false;
    if (!tableReady) {
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[i] = c;
        }
        tableReady = true;
    }
    // The register starts with all bits set and is inverted at the end; each byte updates it with
    // one table lookup.
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : data)
        crc = table[(crc ^ quint8(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// Low byte first: 0x01020304 is appended as the bytes 04, 03, 02, 01.
void appendLittleEndian(QByteArray *out, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        out->append(char((value >> (8 * i)) & 0xFF));
}

} // namespace

const char *const NetWardenStandIn::loginPath = "/ws/user_manager/MobileAccess/MobileAccessRestService/loginPost";

// Searches in arrival order, so later headers of the same name are reachable only through the
// headers list.
QByteArray NetWardenStandIn::Request::header(const QByteArray &name) const
{
    for (const auto &entry : headers) {
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0)
            return entry.second;
    }
    return QByteArray();
}

bool NetWardenStandIn::Request::hasHeader(const QByteArray &name) const
{
    return headerCount(name) > 0;
}

int NetWardenStandIn::Request::headerCount(const QByteArray &name) const
{
    int count = 0;
    for (const auto &entry : headers) {
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0)
            ++count;
    }
    return count;
}

// Until setResponder is called, every request gets a 404 whose body is "no responder".
NetWardenStandIn::NetWardenStandIn(QObject *parent) : QTcpServer(parent)
{
    respond = [](const Request &) {
        Reply reply;
        reply.status = 404;
        reply.body = QByteArrayLiteral("no responder");
        return reply;
    };
}

NetWardenStandIn::~NetWardenStandIn()
{
    // The client sockets are children of the server; they are aborted here before the server goes
    // away.
    closeAll();
}

bool NetWardenStandIn::generateCertificate(const QString &dir, const QString &name,
                                           const QString &commonName, QString *error)
{
    const QString certificatePath = QDir(dir).filePath(name + QStringLiteral(".crt"));
    const QString keyPath = QDir(dir).filePath(name + QStringLiteral(".key"));
    // Runs openssl synchronously with its output and errors merged, so a failure message carries
    // what openssl printed.
    QProcess openssl;
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                   QStringLiteral("ec"), QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"),
                   QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("30"),
                   QStringLiteral("-subj"), QStringLiteral("/CN=") + commonName,
                   QStringLiteral("-keyout"), keyPath, QStringLiteral("-out"), certificatePath});
    // Closing stdin keeps openssl from waiting for input; the wait below blocks for up to 60
    // seconds.
    openssl.closeWriteChannel();
    if (!openssl.waitForFinished(60000) || openssl.exitStatus() != QProcess::NormalExit
        || openssl.exitCode() != 0) {
        if (error)
            *error = QStringLiteral("openssl failed: ") + QString::fromLocal8Bit(openssl.readAll())
                     + openssl.errorString();
        return false;
    }
    return true;
}

bool NetWardenStandIn::loadCertificate(const QString &certificatePath, const QString &keyPath, QString *error)
{
    QFile certificateFile(certificatePath);
    QFile keyFile(keyPath);
    if (!certificateFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot read %1 or %2").arg(certificatePath, keyPath);
        return false;
    }
    QSslCertificate newCertificate(certificateFile.readAll(), QSsl::Pem);
    const QByteArray keyData = keyFile.readAll();
    // The key is tried as EC first, the kind generateCertificate makes, then as RSA.
    QSslKey newKey(keyData, QSsl::Ec, QSsl::Pem);
    if (newKey.isNull())
        newKey = QSslKey(keyData, QSsl::Rsa, QSsl::Pem);
    if (newCertificate.isNull() || newKey.isNull()) {
        if (error)
            *error = QStringLiteral("%1 or %2 holds no usable certificate or key").arg(certificatePath, keyPath);
        return false;
    }
    // cert and key change only when both loaded. Connections accepted after this present them;
    // open ones keep what they started with.
    cert = newCertificate;
    key = newKey;
    return true;
}

bool NetWardenStandIn::listenOnLoopback(quint16 port, bool ipv6)
{
    return listen(ipv6 ? QHostAddress::LocalHostIPv6 : QHostAddress::LocalHost, port);
}

QByteArray NetWardenStandIn::gzipped(qint64 size, char fill)
{
    const QByteArray plain(int(size), fill);
    // qCompress gives the length (4 bytes), then a zlib stream: a 2-byte
    // header, the deflate data and a 4-byte checksum. gzip wants the
    // deflate data between a header of its own and CRC-32 and length.
    const QByteArray zlib = qCompress(plain, 9);
    QByteArray out("\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\x03", 10);
    // Example: a 30-byte qCompress result loses 6 bytes at the front and 4 at the end, leaving 20
    // bytes of deflate data.
    out += zlib.mid(6, zlib.size() - 6 - 4);
    appendLittleEndian(&out, crc32(plain));
    // gzip stores the length as 32 bits, so the cast keeps only its low 32 bits.
    appendLittleEndian(&out, quint32(size));
    return out;
}

int NetWardenStandIn::openConnections() const
{
    int count = 0;
    const QList<QSslSocket *> sockets = findChildren<QSslSocket *>();
    for (QSslSocket *socket : sockets) {
        // Disconnected sockets that are still waiting for deleteLater are not counted.
        if (socket->state() == QAbstractSocket::ConnectedState)
            ++count;
    }
    return count;
}

NetWardenStandIn::Responder NetWardenStandIn::accountResponder(const QString &user, const QString &password,
                                                               const QByteArray &policyBody)
{
    // The lambda captures copies of the account and the policy body, so the responder does not
    // depend on the strings passed in.
    return [user, password, policyBody](const Request &request) {
        Reply reply;
        if (request.method != "POST" || request.path != loginPath) {
            reply.status = 404;
            reply.body = QByteArrayLiteral("{\"Error\":\"NOT_FOUND\"}");
            return reply;
        }
        // Read as a form, as web servers do: a "+" stands for a blank.
        QByteArray form = request.body;
        // Writing + as %20 lets FullyDecoded turn it into a blank, while a plus sent as %2B still
        // decodes to a plus.
        form.replace('+', "%20");
        const QUrlQuery query(QString::fromUtf8(form));
        // userID must be present; a missing userPWD reads as an empty value.
        const bool known = query.hasQueryItem(QStringLiteral("userID"))
                           && query.queryItemValue(QStringLiteral("userID"), QUrl::FullyDecoded) == user
                           && query.queryItemValue(QStringLiteral("userPWD"), QUrl::FullyDecoded) == password;
        // Both outcomes keep status 200; only the body tells a login from a refusal.
        reply.body = known ? policyBody
                           : QByteArrayLiteral("{\"Error\":\"INVALID_USER_NAME_OR_PASSWORD\"}");
        return reply;
    };
}

void NetWardenStandIn::closeAll()
{
    const QList<QSslSocket *> sockets = findChildren<QSslSocket *>();
    for (QSslSocket *socket : sockets) {
        // abort drops the connection at once without flushing writes; the deletion waits for the
        // event loop.
        socket->abort();
        socket->deleteLater();
    }
}

void NetWardenStandIn::incomingConnection(qintptr socketDescriptor)
{
    // The server is the socket's parent, which is how findChildren in openConnections and closeAll
    // finds it.
    auto *socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(socketDescriptor)) {
        delete socket;
        return;
    }
    socket->setLocalCertificate(cert);
    socket->setPrivateKey(key);
    // Clients are never asked for a certificate.
    socket->setPeerVerifyMode(QSslSocket::VerifyNone);
    connect(socket, &QSslSocket::encrypted, this, [this]() { ++encryptedCount; });
    connect(socket, &QSslSocket::readyRead, this, [this, socket]() { readFrom(socket); });
    // A disconnect or any socket error deletes the socket later; destruction then clears its entry
    // in streams.
    connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QAbstractSocket::errorOccurred, socket,
            [socket](QAbstractSocket::SocketError) { socket->deleteLater(); });
    socket->startServerEncryption();
}

void NetWardenStandIn::readFrom(QSslSocket *socket)
{
    // Data is read and counted even after the answer, so receivedBytes also covers anything sent
    // past the first request.
    const QByteArray data = socket->readAll();
    receivedTotal += data.size();
    if (socket->property(kAnsweredProperty).toBool())
        return;
    QByteArray buffer = socket->property(kBufferProperty).toByteArray() + data;
    // Example: with 1 << 20 as the limit, a header that never ends is cut off once 1,048,577 bytes
    // have gathered.
    if (buffer.size() > kMaxRequestSize) {
        socket->abort();
        return;
    }
    Request request;
    int consumed = 0;
    if (!parseRequest(buffer, &request, &consumed)) {
        // The unfinished buffer stays on the socket and is joined with the next read.
        socket->setProperty(kBufferProperty, buffer);
        return;
    }
    socket->setProperty(kBufferProperty, QByteArray());
    // One request per connection: later bytes, even ones already in this buffer, are read and
    // counted but never parsed.
    socket->setProperty(kAnsweredProperty, true);
    received.append(request);
    // The request is recorded and signalled before the responder runs, so listeners see it even
    // when the reply is silent.
    emit requestReceived();
    answer(socket, respond(request));
}

void NetWardenStandIn::answer(QSslSocket *socket, const Reply &reply)
{
    // Reply kinds are tried in order: silent, close, raw, then a built answer. A silent reply
    // leaves the connection open until the client or closeAll ends it.
    if (reply.silent)
        return;
    if (reply.closeWithoutAnswer) {
        socket->disconnectFromHost();
        return;
    }
    if (!reply.raw.isEmpty()) {
        sentTotal += socket->write(reply.raw);
        socket->disconnectFromHost();
        return;
    }
    const QByteArray statusLine =
        "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    QByteArray fields = "Content-Type: application/json\r\n";
    if (!reply.contentEncoding.isEmpty())
        fields += "Content-Encoding: " + reply.contentEncoding + "\r\n";
    QByteArray body = reply.body;
    // Chunking wins over untilClose; with neither, Content-Length comes from the body as given.
    if (reply.endlessChunks || reply.chunkSize > 0) {
        fields += "Transfer-Encoding: chunked\r\n";
        // An endless reply's body comes later from the stream, one framed chunk per call.
        body = reply.endlessChunks ? QByteArray() : chunked(reply.body, reply.chunkSize);
    } else if (!reply.untilClose) {
        fields += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    }
    fields += "Connection: close\r\n\r\n";

    if (reply.headerPadding > 0 || reply.endlessChunks) {
        // Made as the connection takes it, so that what is sent shows how
        // much the client read.
        struct Progress {
            // Padding still owed; a whole line is subtracted at once, so it can drop below zero.
            qint64 paddingLeft = 0;
            int lineSize = 0;
            int line = 0;
            qint64 fillLeft = 0;  // of the padding line begun
            bool inLine = false;
            bool statusSent = false;
            bool headerDone = false;
        };
        auto progress = std::make_shared<Progress>();
        progress->paddingLeft = reply.headerPadding;
        progress->lineSize = reply.headerLineSize;
        // With an empty body the endless chunk is 64 KiB of x; the same framed chunk is repeated
        // every call.
        const QByteArray chunk = reply.body.isEmpty() ? QByteArray(65536, 'x') : reply.body;
        const QByteArray framedChunk = QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n";
        const bool endless = reply.endlessChunks;
        // The generator holds copies of the lines and the chunk and shares progress, so its state
        // lasts between calls.
        stream(socket, [=]() {
            QByteArray out;
            if (!progress->statusSent) {
                progress->statusSent = true;
                out = statusLine;
            }
            const int blockSize = 64 * 1024;
            while (out.size() < blockSize && (progress->inLine || progress->paddingLeft > 0)) {
                if (!progress->inLine) {
                    const QByteArray prefix = "X-Padding-" + QByteArray::number(progress->line++) + ": ";
                    // Example: lineSize 1000 and the prefix "X-Padding-0: " (13 bytes) leave 985
                    // fill bytes, so the line with its CRLF is exactly 1000 bytes. The fill is
                    // never under one byte.
                    progress->fillLeft = qMax(1, progress->lineSize - prefix.size() - 2);
                    progress->paddingLeft -= prefix.size() + progress->fillLeft + 2;
                    progress->inLine = true;
                    out += prefix;
                }
                // Each call returns at most 64 KiB, so a long line is split across calls and
                // inLine resumes it.
                const qint64 fill = qMin(progress->fillLeft, qint64(blockSize - out.size()));
                out.append(int(fill), 'p');
                progress->fillLeft -= fill;
                if (progress->fillLeft == 0) {
                    out += "\r\n";
                    progress->inLine = false;
                }
            }
            if (!out.isEmpty())
                return out;
            // Call order: the status line, then padding blocks, then the usual headers with the
            // body, then framed chunks while endless; otherwise an empty block ends the stream.
            if (!progress->headerDone) {
                progress->headerDone = true;
                return fields + body;
            }
            return endless ? framedChunk : QByteArray();
        });
        return;
    }

    // Example: a 10-byte body with pieces 3 gives size 4 and parts of 4, 4 and 2 bytes. An empty
    // body still gives one part to carry the headers.
    const int count = qMax(1, qMin(reply.pieces, qMax(1, body.size())));
    const int size = (body.size() + count - 1) / qMax(1, count);
    QByteArrayList parts;
    for (int i = 0; i < count; ++i)
        parts.append(body.mid(i * size, size));
    parts[0].prepend(statusLine + fields);

    // The pending parts live on the socket, so each timer step reads the list and shortens it.
    socket->setProperty(kPiecesProperty, QVariant::fromValue(parts));
    sendNextPiece(socket, reply.pauseMs);
}

QByteArray NetWardenStandIn::chunked(const QByteArray &body, int chunkSize)
{
    QByteArray out;
    // Called only with chunkSize above zero. Example: 10 bytes with chunkSize 4 give chunks of 4,
    // 4 and 2 bytes, the first size line reading 4;name=value. An empty body gives only the final
    // zero chunk and the trailer.
    for (int at = 0; at < body.size(); at += chunkSize) {
        const QByteArray chunk = body.mid(at, chunkSize);
        // an extension on the first chunk, as servers may send
        out += QByteArray::number(chunk.size(), 16) + (at == 0 ? ";name=value" : "") + "\r\n" + chunk + "\r\n";
    }
    return out + "0\r\nX-Checksum: none\r\n\r\n";
}

// Writes the first waiting piece; the next one follows after the pause, the
// connection closes after the last.
void NetWardenStandIn::sendNextPiece(QSslSocket *socket, int pauseMs)
{
    QByteArrayList parts = socket->property(kPiecesProperty).value<QByteArrayList>();
    if (parts.isEmpty())
        return;
    sentTotal += socket->write(parts.takeFirst());
    // flush writes the piece out now, so the pauses fall between pieces on the wire.
    socket->flush();
    socket->setProperty(kPiecesProperty, QVariant::fromValue(parts));
    if (parts.isEmpty()) {
        socket->disconnectFromHost();
        return;
    }
    // If the socket is deleted during the pause, the guard drops the remaining pieces.
    QPointer<QSslSocket> guarded(socket);
    QTimer::singleShot(pauseMs, this, [this, guarded, pauseMs]() {
        if (guarded)
            sendNextPiece(guarded, pauseMs);
    });
}

// Keeps about kChunkBacklog bytes waiting in the socket, for as long as
// the connection stays open and next has more; then the connection closes.
void NetWardenStandIn::stream(QSslSocket *socket, const std::function<QByteArray()> &next)
{
    // Replaces any earlier generator for this socket; the destroyed hook removes the entry once
    // the socket is gone.
    streams.insert(socket, next);
    connect(socket, &QObject::destroyed, this, [this, socket]() { streams.remove(socket); });
    // Each batch of encrypted bytes that is written refills the backlog, so output keeps pace with
    // what the client reads.
    connect(socket, &QSslSocket::encryptedBytesWritten, this, [this, socket]() { sendMore(socket); });
    sendMore(socket);
}

void NetWardenStandIn::sendMore(QSslSocket *socket)
{
    if (socket->state() != QAbstractSocket::ConnectedState || !streams.contains(socket))
        return;
    // Counts plain bytes waiting for encryption and encrypted bytes waiting to go out. Example:
    // with 900 KiB queued, two more 64 KiB blocks bring it to 1028 KiB and the loop stops.
    while (socket->bytesToWrite() + socket->encryptedBytesToWrite() < kChunkBacklog) {
        auto it = streams.find(socket);
        const QByteArray block = it.value()();
        // An empty block ends the stream: the generator is dropped and the socket disconnects
        // after its pending data is written.
        if (block.isEmpty()) {
            streams.remove(socket);
            socket->disconnectFromHost();
            return;
        }
        sentTotal += socket->write(block);
    }
}
