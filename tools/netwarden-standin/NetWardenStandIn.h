#pragma once
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QTcpServer>

#include <functional>

class QSslSocket;

// A small stand-in for the NetWarden print-management server: HTTPS on a
// loopback address, one request per connection. Every request is recorded
// as it arrived (method, path, headers in order, body); a responder
// decides the answer. The demo runs it as a program with one account, the
// tests drive it in-process with answers of their own.
class NetWardenStandIn : public QTcpServer {
    Q_OBJECT
public:
    struct Request {
        QByteArray method;
        QByteArray path;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        // The value of the first header of that name (case-insensitive); a
        // null array when there is none.
        QByteArray header(const QByteArray &name) const;
        bool hasHeader(const QByteArray &name) const;
        int headerCount(const QByteArray &name) const;
    };

    struct Reply {
        int status = 200;
        QByteArray body;
        // Sent in this many pieces of about equal size, with pauseMs
        // between them (the headers go with the first piece).
        int pieces = 1;
        int pauseMs = 0;
        // Sent as it is in place of an answer made of the fields above
        // (then the connection closes).
        QByteArray raw;
        // Keep the connection open and never answer.
        bool silent = false;
        // Close the connection without an answer.
        bool closeWithoutAnswer = false;
        // The body in chunks of this many bytes (0: with a Content-Length).
        int chunkSize = 0;
        // The body without a length: it ends with the connection.
        bool untilClose = false;
        // Hostile answers. A body sent in chunks that never end (until the
        // client closes the connection); the body then is the chunk.
        bool endlessChunks = false;
        // A "Content-Encoding" header for a body that is sent as given
        // (see gzipped()).
        QByteArray contentEncoding;
        // Header lines of about this many bytes in total ahead of the
        // usual ones, in lines of headerLineSize bytes; made and sent as
        // the client reads them.
        int headerPadding = 0;
        int headerLineSize = 1000;
    };

    using Responder = std::function<Reply(const Request &)>;

    static const char *const loginPath;

    explicit NetWardenStandIn(QObject *parent = nullptr);
    ~NetWardenStandIn() override;

    // Makes a self-signed certificate and its key with the openssl
    // command in dir ("<name>.crt", "<name>.key"); the common name is
    // commonName. False with *error set when openssl fails.
    static bool generateCertificate(const QString &dir, const QString &name, const QString &commonName,
                                    QString *error);
    // Loads the certificate and key the server presents from then on.
    bool loadCertificate(const QString &certificatePath, const QString &keyPath, QString *error);
    QSslCertificate certificate() const { return cert; }

    // Listens on 127.0.0.1, or on ::1 with ipv6 (port 0: any free port).
    bool listenOnLoopback(quint16 port = 0, bool ipv6 = false);
    // The gzip form of size bytes of fill (a small body that unpacks to a
    // large one).
    static QByteArray gzipped(qint64 size, char fill);

    void setResponder(const Responder &responder) { respond = responder; }
    // A responder for one account: a well-formed login of that user with
    // that password gets policyBody, any other user or password the
    // refusal body; another method or path gets 404.
    static Responder accountResponder(const QString &user, const QString &password,
                                      const QByteArray &policyBody);

    QList<Request> requests() const { return received; }
    void clearRequests() { received.clear(); }
    // Connections whose TLS handshake completed, and the bytes that
    // arrived inside TLS over all connections.
    int encryptedConnections() const { return encryptedCount; }
    qint64 receivedBytes() const { return receivedTotal; }
    // Bytes of answers written so far (before encryption), over all connections.
    qint64 sentBytes() const { return sentTotal; }
    // Connections that are still open.
    int openConnections() const;
    // Drops every open connection (a silent answer ends here).
    void closeAll();

signals:
    void requestReceived();

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    void readFrom(QSslSocket *socket);
    void answer(QSslSocket *socket, const Reply &reply);
    void sendNextPiece(QSslSocket *socket, int pauseMs);
    // The body in chunks, with a chunk extension and a trailer.
    static QByteArray chunked(const QByteArray &body, int chunkSize);
    void stream(QSslSocket *socket, const std::function<QByteArray()> &next);
    void sendMore(QSslSocket *socket);

    QSslCertificate cert;
    QSslKey key;
    Responder respond;
    QList<Request> received;
    QHash<QSslSocket *, std::function<QByteArray()>> streams;
    int encryptedCount = 0;
    qint64 receivedTotal = 0;
    qint64 sentTotal = 0;
};
