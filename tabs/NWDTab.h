#pragma once
#include "ui/Tab.h"

#include <QHash>
#include <QString>

class JorButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class NetWardenAnswer;
class jcurl;

// The "Tallix" tab: the login to the NetWarden print-management server.
// The user switches NetWarden on, enters server, port, user name and
// password and presses Verify; the policies of the answer mark the
// options "NWDColorMode", "NWDSparline" and "NWDDuplex", whose built-in
// rules forbid colour, toner saving off and one-sided printing on the
// other tabs. While NetWarden is on, the tab stays in conflict (and so
// keeps OK and Apply disabled) until the current server, port and user
// have been verified and the server has delivered policies.
class NWDTab : public Tab {
    Q_OBJECT
public:
    explicit NWDTab(QWidget *parent);
    ~NWDTab() override;

    void setTabName() override;
    void createControls() override;
    QIcon tabIcon() override;
    QIcon constraintTabIcon() override;
    bool isAvailable() override;
    void reload() override;
    QHash<QString, QString> collectOptionValues() override;
    bool hasConstraints() override;
    void showConstraintMarks() override;
    void printerChanging() override;
    void tabDisabled() override;
    virtual void connectSignals();

    void loadStoredLogin();
    void startStoredLogin();
    bool isStaleReply(const QString &message);
    // Takes the policies of the answer body; whether it delivered any.
    bool readPolicies(const QString &body);
    void applyPolicies();
    void reportLoginResult(const QString &body);
    // The base URL of a login to that server and port ("https://" +
    // server + ":" + port; an IPv6 address gets its brackets).
    static QString loginUrl(const QString &server, const QString &port);

    jcurl *loginClient() const { return client; }
    QHash<QString, QString> policyValues() const { return policies; }
    JorButtonGroup *nwdGroup() const { return nwdButtons; }
    QLineEdit *serverEdit() const { return serverLine; }
    QLineEdit *portEdit() const { return portLine; }
    QLineEdit *userEdit() const { return userLine; }
    QLineEdit *passwordEdit() const { return passwordLine; }
    QPushButton *verifyButton() const { return verifyPush; }

signals:
    void colorchanged();

public slots:
    void verify();
    void markCustomConstraints();
    void toggleNWD();
    void toggleNotifications();
    void checkForChanges();
    void verifySuccess(QString message);
    void verifyFailure(QString message);
    void emit_colorchanged();

private slots:
    // Asks the user whether the server may go on with a certificate other
    // than the one remembered at the last successful login.
    void confirmCertificateChange(const QString &server, const QString &rememberedFingerprint,
                                  const QString &presentedFingerprint, bool *replace);

private:
    bool nwdOn() const;
    QList<QWidget *> loginWidgets() const;
    void setLoginWidgetsEnabled(bool enabled);
    void markNwdChoice(const char *key, const QString &choice);
    void showMessage(const QString &text);
    // The reply tag of a login with the current fields.
    QString currentTag() const;
    void takePolicies(const NetWardenAnswer &answer);
    void reportOutcome(const NetWardenAnswer &answer);
    QString certificateChangedText() const;

    JorButtonGroup *nwdButtons = nullptr;
    QLabel *serverLabel = nullptr;
    QLineEdit *serverLine = nullptr;
    QLabel *portLabel = nullptr;
    QLineEdit *portLine = nullptr;
    QLabel *userLabel = nullptr;
    QLineEdit *userLine = nullptr;
    QLabel *passwordLabel = nullptr;
    QLineEdit *passwordLine = nullptr;
    QCheckBox *notifyCheck = nullptr;
    QRadioButton *continueRadio = nullptr;
    QRadioButton *cancelRadio = nullptr;
    QPushButton *verifyPush = nullptr;

    jcurl *client = nullptr;
    QHash<QString, QString> policies;
    QString confirmedServer;
    QString confirmedPort;
    QString confirmedUser;
    QString confirmedPassword;
    bool confirmedOn = false;
    bool changedSinceConfirm = false;
    bool userStarted = false;
    bool serverReached = false;
    bool policiesReceived = true;
    // The last login was refused because the server presents another
    // certificate than the remembered one.
    bool certificateRefused = false;
    // The conflict flag as markCustomConstraints left it.
    bool loginConflict = false;
};
