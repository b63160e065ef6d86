#pragma once
#include <QHash>
#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QPair>
#include <QSslError>
#include <QString>

class QNetworkAccessManager;

// The login client of the NetWarden print-management server. postLogin
// posts the user ID and password over HTTPS; every answer comes back as
// one text that begins with the request's reply tag
// ("<" + base URL + " " + user ID + ">"): messageReady with the whole body
// of the answer, errorReady with the network module's error text. Several
// requests may be in flight at once; their tags tell them apart.
//
// Certificates that are self-signed or name another host are accepted,
// but each server's certificate is remembered at its first successful
// login (rememberCertificate) and a later answer under another certificate
// is refused before the password goes out, unless the login was started
// by the user and the question certificateChanged was answered with yes.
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

    static QString replyTag(const QString &baseUrl, const QString &userID);
    static const char *const loginPath;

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
    // Whether the reply may go on with the certificate it presents; asks
    // certificateChanged for a user-started login.
    bool approveCertificate(QNetworkReply *reply, const QString &presented);
    void emitError(QNetworkReply *reply);

    QNetworkAccessManager *manager;
    // Reply tag -> server key and fingerprint of the certificate of the
    // answer being delivered under that tag.
    QHash<QString, QPair<QString, QString>> answeredUnder;
};
