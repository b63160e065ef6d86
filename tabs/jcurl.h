#pragma once
#include "tabs/HttpAnswerReader.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSslError>
#include <QString>

class QSslSocket;
class QTimer;

// The login client of the NetWarden print-management server. postLogin
// posts the user ID and password over HTTPS (HTTP/1.1 on a TLS socket of
// its own, one connection per login, no proxy); every answer comes back as
// one text that begins with the request's reply tag
// ("<" + base URL + " " + user ID + ">"): messageReady with the whole body
// of the answer, errorReady with the connection's error text or one of
// the client's own (below). An answer with a status of 400 or more is an
// error ("Error transferring <URL> - server replied: <reason>"); a
// redirection is not followed, its body is the answer. Several requests
// may be in flight at once; their tags tell them apart.
//
// An answer is a few hundred bytes and is read within bounds, as it
// arrives: one whose body exceeds maxBodySize bytes is cut off
// (errorReady says answerTooLarge), so is one whose status line and header
// fields exceed maxHeaderSize bytes (headersTooLarge), and reading stops
// there. A login that has not ended after the time limit (30 s, from the
// connection to the end of the answer) is aborted (noAnswerInTime). The
// answer is asked for without compression, and a compressed one is
// refused (answerEncoded), so that what arrives is what the server sent.
//
// Certificates that are self-signed or name another host are accepted,
// but each server's certificate is remembered at its first successful
// login (rememberCertificate) and a later answer under another certificate
// is refused before the password goes out (errorReady says
// certificateChangedError), unless the login was started by the user and
// the question certificateChanged was answered with yes. Nothing of the
// request is written before the connection is encrypted and its
// certificate accepted.
class jcurl : public QObject {
    Q_OBJECT
public:
    jcurl();
    ~jcurl() override;

    // userStarted: the user pressed the button that started this login,
    // so a changed certificate may be offered to him for acceptance.
    void postLogin(const QString &baseUrl, const QString &userID, const QString &password,
                   bool userStarted = false);
    // Remembers the certificate the answer with this tag came under as its
    // server's certificate (call it from a receiver of messageReady).
    bool rememberCertificate(const QString &tag);

    // The time a login may take, in milliseconds (30 000 unless changed).
    void setTimeLimit(int milliseconds) { timeLimitMs = milliseconds; }
    int timeLimit() const { return timeLimitMs; }

    static QString replyTag(const QString &baseUrl, const QString &userID);
    // The request body: each value percent-encoded byte by byte (UTF-8),
    // so that "%", "+", "&" and "=" arrive as typed.
    static QByteArray loginBody(const QString &userID, const QString &password);
    static const char *const loginPath;
    static const int maxBodySize = 4 * 1024 * 1024;
    static const int maxHeaderSize = 64 * 1024;
    // The texts errorReady carries after the tag for the client's own failures.
    static const char *const answerTooLarge;
    static const char *const headersTooLarge;
    static const char *const noAnswerInTime;
    static const char *const answerEncoded;
    static const char *const answerMalformed;
    static const char *const certificateChangedError;

signals:
    void messageReady(QString message);
    void errorReady(QString message);
    // Asked (directly, while the connection waits) when a login started by
    // the user meets another certificate than the remembered one; the
    // login goes on only when a receiver sets *replace to true.
    void certificateChanged(const QString &server, const QString &rememberedFingerprint,
                            const QString &presentedFingerprint, bool *replace);

public slots:
    // Connected to each connection's readyRead and errorOccurred.
    void slotReadyRead();
    void slotError(QAbstractSocket::SocketError error);

private slots:
    void slotSslErrors(const QList<QSslError> &errors);
    void slotEncrypted();
    void slotDisconnected();

private:
    // What the client knows of one login in flight.
    struct Exchange {
        QString tag;
        QString server;          // "host:port", the key of the remembered certificate
        QString host;            // as the connection names it
        QString url;             // of the request, for the texts of HTTP errors
        bool userStarted = false;
        QByteArray request;      // written once the certificate is accepted
        QString approved;        // fingerprint accepted for this login
        QTimer *timer = nullptr; // the time limit; a child of the socket
        HttpAnswerReader answer{maxHeaderSize, maxBodySize};
    };

    Exchange *exchangeOf(QObject *socket);
    // Reads what has arrived, in pieces, for as long as the answer goes on.
    void readAnswer(QSslSocket *socket);
    // The certificate question of a user-started login, asked while the
    // handshake is paused.
    void askAboutCertificate(QSslSocket *socket, const QString &remembered, const QString &presented);
    // Ends the login: the connection is dropped, then the answer or the
    // error (failure) goes out. With later, both happen from the event
    // loop (inside the socket's handshake signals, which must not see the
    // socket go nor a message box's event loop run).
    void finish(QSslSocket *socket, const QString &failure, bool later = false);
    void deliver(const Exchange &exchange, const QString &failure);
    void finishWithOutcome(QSslSocket *socket);
    // The connection has ended, by the server or by the network.
    void connectionEnded(QSslSocket *socket);

    QHash<QSslSocket *, Exchange> exchanges;
    int timeLimitMs = 30000;
    // Reply tag -> server key and fingerprint of the certificate of the
    // answer being delivered under that tag.
    QHash<QString, QPair<QString, QString>> answeredUnder;
};
