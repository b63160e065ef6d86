#pragma once
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QPair>
#include <QSslError>
#include <QString>

class QNetworkAccessManager;
class QTimer;

// The login client of the NetWarden print-management server. postLogin
// posts the user ID and password over HTTPS; every answer comes back as
// one text that begins with the request's reply tag
// ("<" + base URL + " " + user ID + ">"): messageReady with the whole body
// of the answer, errorReady with the network module's error text or one of
// the client's own (below). Several requests may be in flight at once;
// their tags tell them apart.
//
// An answer is a few hundred bytes: one of more than maxBodySize bytes is
// cut off (the reply is aborted, errorReady says answerTooLarge), so is
// one whose header fields exceed maxHeaderSize bytes (headersTooLarge;
// the network module has read them by then), and a
// login that has not ended after the time limit (30 s) is aborted
// (errorReady says noAnswerInTime). The answer is asked for without
// compression, so that what arrives is what the server sent.
//
// Certificates that are self-signed or name another host are accepted,
// but each server's certificate is remembered at its first successful
// login (rememberCertificate) and a later answer under another certificate
// is refused before the password goes out (errorReady says
// certificateChangedError), unless the login was started by the user and
// the question certificateChanged was answered with yes.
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
    void slotReadyRead();
    void slotError(QNetworkReply::NetworkError error);

private slots:
    void slotSslErrors(const QList<QSslError> &errors);
    void slotEncrypted();
    void slotFinished();

private:
    // What the client knows of one reply in flight.
    struct ReplyState {
        QString tag;
        QString server;          // "host:port", the key of the remembered certificate
        bool userStarted = false;
        QByteArray body;         // the answer so far, at most maxBodySize bytes
        QString approved;        // fingerprint accepted for this request
        QString declined;        // fingerprint refused for this request
        QString failure;         // the client's own reason to end it
        bool errorSent = false;
        QTimer *timer = nullptr; // the time limit; a child of the reply
    };

    // Whether the reply may go on with the certificate it presents; asks
    // certificateChanged for a user-started login.
    bool approveCertificate(QNetworkReply *reply, const QString &presented);
    void emitError(QNetworkReply *reply);
    // Ends the reply with the client's own reason.
    void fail(QNetworkReply *reply, const char *reason);
    ReplyState *stateOf(QObject *sender);

    QNetworkAccessManager *manager;
    QHash<QNetworkReply *, ReplyState> replies;
    int timeLimitMs = 30000;
    // Reply tag -> server key and fingerprint of the certificate of the
    // answer being delivered under that tag.
    QHash<QString, QPair<QString, QString>> answeredUnder;
};
