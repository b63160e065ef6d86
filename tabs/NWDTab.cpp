/*
 * Runs a tab that switches a print-policy server login on or off, keeps its server, port, user and
 * password, and checks them through an asynchronous login client. reload() fills the fields from
 * the settings store and posts the stored login, and verify() posts the current fields when the
 * user asks. Replies come back through verifySuccess and verifyFailure. These drop any reply whose
 * leading tag no longer matches the fields, merge delivered policies into the policies map and
 * mark the three policy options in the model through applyPolicies. markCustomConstraints turns
 * the flags serverReached, policiesReceived, certificateRefused and changedSinceConfirm into the
 * tab's conflict mark, and collectOptionValues writes the state back with the password encrypted.
 */
#include "tabs/NWDTab.h"

#include "model/OptionModel.h"
#include "model/ProcessState.h"
#include "model/SecretCipher.h"
#include "profiles/SettingsStore.h"
#include "tabs/NetWardenAnswer.h"
#include "tabs/jcurl.h"
#include "ui/IconFile.h"
#include "ui/JorButtonGroup.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Filled into an empty port whenever the switch is on, both in loadStoredLogin and in toggleNWD.
const char kDefaultPort[] = "9094";
const char kUnspecifiedError[] = "An unspecified error occured.";

} // namespace

// createControls must run before connectSignals, because the connections use the widgets and the
// client it creates. The grid has ten columns, with the server over columns 0-5 and the port over
// 7-9. The stretch on column 10 and row 15 keeps the controls packed at the top left.
NWDTab::NWDTab(QWidget *parent) : Tab(parent)
{
    createControls();
    connectSignals();
    setTabName();

    auto *grid = new QGridLayout(this);
    grid->addWidget(nwdButtons, 0, 0, 1, 4, Qt::AlignLeft);
    grid->addWidget(serverLabel, 1, 0, 1, 6);
    grid->addWidget(portLabel, 1, 7, 1, 3);
    grid->addWidget(serverLine, 2, 0, 1, 6);
    grid->addWidget(portLine, 2, 7, 1, 3);
    grid->addWidget(userLabel, 3, 0, 1, 10);
    grid->addWidget(userLine, 4, 0, 1, 10);
    grid->addWidget(passwordLabel, 5, 0, 1, 10);
    grid->addWidget(passwordLine, 6, 0, 1, 10);
    grid->addWidget(notifyCheck, 7, 0, 1, 5);
    grid->addWidget(continueRadio, 8, 1, 1, 3);
    grid->addWidget(cancelRadio, 9, 1, 1, 3);
    grid->addWidget(verifyPush, 10, 0, 1, 2, Qt::AlignLeft);
    grid->setColumnStretch(10, 1);
    grid->setRowStretch(15, 1);
}

// The client is made with new and no parent in createControls, so the tab deletes it here.
NWDTab::~NWDTab()
{
    delete client;
}

void NWDTab::setTabName()
{
    // The product's name, not translated.
    tabTitle = QStringLiteral("Tallix");
    tabTitle = tabName();
}

QIcon NWDTab::tabIcon()
{
    return IconFile::icon(QStringLiteral(":/icons/tab-nwd"));
}

QIcon NWDTab::constraintTabIcon()
{
    return IconFile::icon(QStringLiteral(":/icons/tab-nwd-constraint"));
}

bool NWDTab::isAvailable()
{
    // False with no model selected, and also false for a model whose hasJpslFilter() is true.
    return currentModel && !currentModel->hasJpslFilter();
}

void NWDTab::createControls()
{
    const QString colon = QStringLiteral(":");
    nwdButtons = new JorButtonGroup(this, QStringLiteral("Tallix") + colon);
    nwdButtons->setAccessibleName(QStringLiteral("butGroupNWD"));
    // The buttons are added in this order, so "Off" has index 0 and "On" has index 1; nwdOn()
    // relies on that order.
    addChoiceButton(nwdButtons, QT_TR_NOOP("Off"), QStringLiteral(":/icons/nwd-off"), {QStringLiteral("Off")});
    addChoiceButton(nwdButtons, QT_TR_NOOP("On"), QStringLiteral(":/icons/nwd-on"), {QStringLiteral("On")});

    serverLabel = makeLabel(this, tr("Server") + colon, QStringLiteral("lblNWDServer"));
    // Server: up to 260 non-whitespace characters. Port: up to 16 digits, with no range check.
    // User: a word character, then up to 63 word characters or spaces. Password: any 0 to 64
    // characters.
    serverLine = makeEdit(this, QStringLiteral("lnEditNWDServer"), 0, QStringLiteral("\\S{0,260}"));
    serverLine->setMinimumWidth(300);
    portLabel = makeLabel(this, tr("Port") + colon, QStringLiteral("lblNWDPort"));
    portLine = makeEdit(this, QStringLiteral("lnEditNWDPort"), 0, QStringLiteral("[0-9]{0,16}"));
    portLine->setFixedWidth(100);
    userLabel = makeLabel(this, tr("Login user name") + colon, QStringLiteral("lblNWDUser"));
    userLine = makeEdit(this, QStringLiteral("lnEditNWDUser"), 0, QStringLiteral("[\\w][\\w ]{0,63}"));
    passwordLabel = makeLabel(this, tr("Password") + colon, QStringLiteral("lblNWDPassword"));
    passwordLine = makeEdit(this, QStringLiteral("lnEditNWDPassword"), 0, QStringLiteral(".{0,64}"));
    passwordLine->setEchoMode(QLineEdit::Password);

    notifyCheck = new QCheckBox(tr("No notifications for policy conflicts") + colon, this);
    notifyCheck->setAccessibleName(QStringLiteral("chkBxNWDConflict"));
    continueRadio = new QRadioButton(tr("Continue printing"), this);
    continueRadio->setAccessibleName(QStringLiteral("rdButNWDContinue"));
    cancelRadio = new QRadioButton(tr("Cancel printing"), this);
    cancelRadio->setAccessibleName(QStringLiteral("rdButNWDCancel"));
    verifyPush = new QPushButton(tr("Verify"), this);
    verifyPush->setAccessibleName(QStringLiteral("butNWDVerify"));

    // Only the switch is registered as an option control; the login fields are read and written by
    // this tab alone.
    optionControls.insert(QStringLiteral("NWDToggle"), nwdButtons);

    client = new jcurl;
    // The policies start at "Off" so that applyPolicies marks the options off until an answer
    // delivers other values.
    policies.insert(QStringLiteral("NWDColorMode"), QStringLiteral("Off"));
    policies.insert(QStringLiteral("NWDSparline"), QStringLiteral("Off"));
    policies.insert(QStringLiteral("NWDDuplex"), QStringLiteral("Off"));
}

void NWDTab::connectSignals()
{
    connect(nwdButtons, QOverload<int>::of(&JorButtonGroup::buttonClicked), this, &NWDTab::toggleNWD);
    connectControls();
    connectToDialog(nwdButtons, SIGNAL(buttonClicked(int)));
    connect(verifyPush, &QPushButton::clicked, this, &NWDTab::verify);
    connect(notifyCheck, &QCheckBox::clicked, this, &NWDTab::toggleNotifications);
    // With UniqueConnection a second connectSignals call adds no duplicate connection, so a reply
    // reaches each slot once.
    connect(client, &jcurl::messageReady, this, &NWDTab::verifySuccess, Qt::UniqueConnection);
    connectToDialog(client, SIGNAL(messageReady(QString)));
    connect(client, &jcurl::errorReady, this, &NWDTab::verifyFailure, Qt::UniqueConnection);
    connectToDialog(client, SIGNAL(errorReady(QString)));
    // A direct connection runs the slot in the emitting thread and fills *replace before the emit
    // returns, so the client can read the user's choice right afterwards.
    connect(client, &jcurl::certificateChanged, this, &NWDTab::confirmCertificateChange,
            Qt::DirectConnection);
    for (QLineEdit *edit : {serverLine, portLine, userLine, passwordLine})
        connectToDialog(edit, SIGNAL(textEdited(QString)));
    connectToDialog(this, SIGNAL(colorchanged()), SLOT(toggleColorMode()));
}

bool NWDTab::nwdOn() const
{
    return nwdButtons->checkedIndex() == 1;
}

QList<QWidget *> NWDTab::loginWidgets() const
{
    return {serverLabel, serverLine, portLabel, portLine, userLabel, userLine,
            passwordLabel, passwordLine, notifyCheck, continueRadio, cancelRadio, verifyPush};
}

void NWDTab::setLoginWidgetsEnabled(bool enabled)
{
    const QList<QWidget *> widgets = loginWidgets();
    for (QWidget *widget : widgets)
        widget->setEnabled(enabled);
}

void NWDTab::markNwdChoice(const char *key, const QString &choice)
{
    if (currentModel)
        currentModel->markChoiceByKey(QString::fromLatin1(key), choice);
}

void NWDTab::reload()
{
    // Signals stay blocked for the whole reload, so loading values triggers no toggleNWD or dialog
    // update. loadStoredLogin must come before startStoredLogin, because the post and the tag
    // check use the fields it loads, including the default port. serverReached is reset so the
    // mark shows no connection until an answer arrives.
    blockControlSignals(true);
    setTabName();
    clearConflictTable();
    clearConstraintMarks();
    updateOptionLabels();
    loadControls();
    markAllOptions();
    afterReload();
    enableOptions();
    loadStoredLogin();
    serverReached = false;
    startStoredLogin();
    applyPolicies();
    blockControlSignals(false);
}

void NWDTab::loadStoredLogin()
{
    // Only the exact stored value "ON" turns the switch on; any other value, empty included, turns
    // it off.
    const bool on = SettingsStore::readStoredValue(QStringLiteral("NWD_enabled")) == QLatin1String("ON");
    nwdButtons->selectByText(on ? tr("On") : tr("Off"));
    confirmedOn = on;

    serverLine->setText(SettingsStore::readStoredValue(QStringLiteral("NWD_server")));
    portLine->setText(SettingsStore::readStoredValue(QStringLiteral("NWD_port")));
    userLine->setText(SettingsStore::readStoredValue(QStringLiteral("NWD_username")));
    // The confirmed copies are the baseline that checkForChanges compares with. They are taken
    // before the default port is filled in, so a stored login with the switch on and an empty port
    // counts as changed until a verify delivers policies.
    confirmedServer = serverLine->text();
    confirmedPort = portLine->text();
    confirmedUser = userLine->text();

    const QString storedPassword = SettingsStore::readStoredValue(QStringLiteral("NWD_password"));
    // An empty stored password stays empty and is not passed to decryptSecret.
    passwordLine->setText(storedPassword.isEmpty() ? storedPassword : SecretCipher::decryptSecret(storedPassword));
    confirmedPassword = passwordLine->text();

    notifyCheck->setChecked(SettingsStore::readStoredValue(QStringLiteral("NWD_notify")) == QLatin1String("ON"));
    const QString blocking = SettingsStore::readStoredValue(QStringLiteral("NWD_blocking"));
    // When the stored value is neither "OFF" nor "ON", neither radio is set here.
    // toggleNotifications below still checks continueRadio when notifications are off.
    if (blocking == QLatin1String("OFF"))
        continueRadio->setChecked(true);
    else if (blocking == QLatin1String("ON"))
        cancelRadio->setChecked(true);

    setLoginWidgetsEnabled(on);
    if (on) {
        markNwdChoice("NWDToggle", QStringLiteral("On"));
        if (portLine->text().isEmpty())
            portLine->setText(QString::fromLatin1(kDefaultPort));
    } else {
        // Switching off marks all four keys "Off", the three policy options included.
        for (const char *key : {"NWDToggle", "NWDColorMode", "NWDSparline", "NWDDuplex"})
            markNwdChoice(key, QStringLiteral("Off"));
    }
    toggleNotifications();
}

QString NWDTab::loginUrl(const QString &server, const QString &port)
{
    QString host = server;
    if (!host.startsWith(QLatin1Char('[')) && QHostAddress(host).protocol() == QAbstractSocket::IPv6Protocol)
        host = QLatin1Char('[') + host + QLatin1Char(']');
    return QStringLiteral("https://") + host + QLatin1Char(':') + port;
}

QString NWDTab::currentTag() const
{
    // The tag is built from server, port and user but not from the password, so replies to logins
    // that differ only in the password carry the same tag.
    return jcurl::replyTag(loginUrl(serverLine->text(), portLine->text()), userLine->text());
}

void NWDTab::startStoredLogin()
{
    // The fields hold the stored login now (the port with its default), so
    // that the answer's tag matches them.
    const bool on = SettingsStore::readStoredValue(QStringLiteral("NWD_enabled")) == QLatin1String("ON");
    userStarted = false;
    certificateRefused = false;
    if (on) {
        policiesReceived = false;
        client->postLogin(loginUrl(serverLine->text(), portLine->text()), userLine->text(), passwordLine->text());
    }
    for (auto it = policies.begin(); it != policies.end(); ++it)
        it.value() = QStringLiteral("Off");
}

void NWDTab::verify()
{
    // The flags are reset so that the reply shows its message and the mark is decided anew; the
    // trailing true sets this request apart from the stored login.
    userStarted = true;
    policiesReceived = false;
    certificateRefused = false;
    client->postLogin(loginUrl(serverLine->text(), portLine->text()), userLine->text(), passwordLine->text(), true);
}

void NWDTab::toggleNWD()
{
    const bool on = nwdOn();
    setLoginWidgetsEnabled(on);
    markNwdChoice("NWDToggle", on ? QStringLiteral("On") : QStringLiteral("Off"));
    // Each switch by the user resets the notification settings to checked with "Continue
    // printing".
    notifyCheck->setChecked(true);
    continueRadio->setChecked(true);
    if (on && portLine->text().isEmpty())
        portLine->setText(QString::fromLatin1(kDefaultPort));
    if (!on) {
        for (const char *key : {"NWDColorMode", "NWDSparline", "NWDDuplex"})
            markNwdChoice(key, QStringLiteral("Off"));
    }
    toggleNotifications();
}

void NWDTab::toggleNotifications()
{
    // The radios can be used only when the checkbox is checked and the switch is on. Otherwise
    // continue is forced, which collectOptionValues then writes as NWD_blocking "OFF".
    const bool enabled = notifyCheck->isChecked() && nwdOn();
    continueRadio->setEnabled(enabled);
    cancelRadio->setEnabled(enabled);
    if (!enabled)
        continueRadio->setChecked(true);
}

void NWDTab::checkForChanges()
{
    // Any difference from the last confirmed login, the switch included, sets the flag. Only an
    // answer that delivers policies clears it again.
    changedSinceConfirm = nwdOn() != confirmedOn || serverLine->text() != confirmedServer
                          || portLine->text() != confirmedPort || userLine->text() != confirmedUser
                          || passwordLine->text() != confirmedPassword;
}

bool NWDTab::isStaleReply(const QString &message)
{
    // A message of the login client begins with the tag of its request; it
    // is stale unless that is the tag of a login with the current fields
    // (server, port and user, compared exactly).
    if (!message.startsWith(QLatin1String("<https://")))
        return false;
    // Example: after Verify the user types another server, so the old reply's tag differs from
    // currentTag() and the reply is dropped.
    return !message.startsWith(currentTag());
}

void NWDTab::verifySuccess(QString message)
{
    if (isStaleReply(message))
        return;
    // Only the leading tag goes; the body may hold "<" and ">" of its own.
    const QString tag = currentTag();
    // The part after the current tag is parsed; a message that does not start with the tag is
    // parsed whole.
    const QString body = message.startsWith(tag) ? message.mid(tag.size()) : message;
    const NetWardenAnswer answer = NetWardenAnswer::read(body.toUtf8());

    // Policies are merged even when policiesDelivered is false, but the certificate is remembered
    // only for a delivering answer.
    policiesReceived = answer.policiesDelivered;
    takePolicies(answer);
    // The certificate of a login that delivered policies is the one the
    // server has to present from now on.
    if (policiesReceived)
        client->rememberCertificate(tag);
    // serverReached becomes true even for an answer without policies; the mark then reports a
    // failed login.
    serverReached = true;
    certificateRefused = false;
    applyPolicies();
    // Only a delivering answer moves the confirmed baseline. After a refused login,
    // changedSinceConfirm keeps its earlier value.
    if (policiesReceived) {
        changedSinceConfirm = false;
        confirmedOn = nwdOn();
        confirmedServer = serverLine->text();
        confirmedPort = portLine->text();
        confirmedUser = userLine->text();
        confirmedPassword = passwordLine->text();
    }
    reportOutcome(answer);
}

void NWDTab::takePolicies(const NetWardenAnswer &answer)
{
    // insert overwrites the keys the answer names and keeps all others. Extra keys are stored, but
    // applyPolicies reads only the three policy keys.
    for (auto it = answer.policies.cbegin(); it != answer.policies.cend(); ++it)
        policies.insert(it.key(), it.value());
}

bool NWDTab::readPolicies(const QString &body)
{
    // Parses a bare body with no leading tag and returns whether policies were delivered.
    const NetWardenAnswer answer = NetWardenAnswer::read(body.toUtf8());
    takePolicies(answer);
    return answer.policiesDelivered;
}

void NWDTab::applyPolicies()
{
    if (!currentModel)
        return;
    // An answer that arrives after NetWarden has been switched off
    // restricts nothing: the policy options stay "Off" with the switch.
    const bool on = nwdOn();
    for (const char *key : {"NWDColorMode", "NWDSparline", "NWDDuplex"}) {
        // An empty entry, whether missing from the map or sent empty, leaves the model's mark as
        // it is. colorchanged is emitted only when color mode becomes "On".
        const QString entry = on ? policies.value(QString::fromLatin1(key)) : QStringLiteral("Off");
        if (entry.isEmpty())
            continue;
        markNwdChoice(key, entry);
        if (qstrcmp(key, "NWDColorMode") == 0 && entry == QLatin1String("On"))
            emit colorchanged();
    }
}

void NWDTab::reportLoginResult(const QString &body)
{
    reportOutcome(NetWardenAnswer::read(body.toUtf8()));
}

// The message follows the same outcome as the tab's mark: only an answer
// that delivered policies is reported as authenticated, and an answer that
// did not is reported as the failed login the mark shows.
void NWDTab::reportOutcome(const NetWardenAnswer &answer)
{
    QString text;
    // Refused and NoPolicies share the failed-login text. Authenticated and Unspecified speak only
    // after a user-started Verify, and an empty text shows no box.
    switch (answer.outcome) {
    case NetWardenAnswer::Refused:
    case NetWardenAnswer::NoPolicies:
        text = tr("Login failed. The user name or password you entered is incorrect.");
        break;
    case NetWardenAnswer::NoPermission:
        text = tr("You do not have permission to print.");
        break;
    case NetWardenAnswer::Authenticated:
        if (userStarted)
            text = tr("Server and user credentials have been authenticated and policies have been applied.")
                   + QStringLiteral("\n\n") + tr("Credentials and policies will be checked again during printing.")
                   + QStringLiteral("\n");
        break;
    case NetWardenAnswer::Unspecified:
        if (userStarted)
            text = QString::fromLatin1(kUnspecifiedError);
        break;
    }
    if (!text.isEmpty())
        showMessage(text);
}

QString NWDTab::certificateChangedText() const
{
    return tr("The server presents another certificate than at the last successful login. "
              "The password was not sent.");
}

void NWDTab::verifyFailure(QString message)
{
    if (isStaleReply(message))
        return;
    serverReached = false;
    // Counts as a refused certificate only when the text after the current tag equals
    // certificateChangedError exactly. Any other error counts as an unreachable server.
    certificateRefused = message.startsWith(currentTag())
                         && message.mid(currentTag().size()) == QLatin1String(jcurl::certificateChangedError);
    applyPolicies();
    if (certificateRefused)
        showMessage(certificateChangedText() + QStringLiteral("\n\n")
                    + tr("Press Verify to decide whether to accept the new certificate."));
    else
        showMessage(tr("Unable to connect to the server."));
}

void NWDTab::emit_colorchanged()
{
    emit colorchanged();
}

void NWDTab::showMessage(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Tallix"), text, QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("msgNWDLogin"));
    box.exec();
}

void NWDTab::confirmCertificateChange(const QString &server, const QString &rememberedFingerprint,
                                      const QString &presentedFingerprint, bool *replace)
{
    // A null pointer means there is nothing to answer, so no question is asked.
    if (!replace)
        return;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Tallix"),
                    tr("The server %1 presents another certificate than at the last successful login.")
                            .arg(server)
                        + QStringLiteral("\n\n") + tr("Remembered certificate (SHA-256):") + QLatin1Char('\n')
                        + rememberedFingerprint + QStringLiteral("\n\n") + tr("New certificate (SHA-256):")
                        + QLatin1Char('\n') + presentedFingerprint + QStringLiteral("\n\n")
                        + tr("Only accept the new certificate when your administrator has replaced the "
                             "server's certificate. Send your password to this server?"),
                    QMessageBox::Yes | QMessageBox::No, this);
    // No is the default button, so pressing Enter keeps the remembered certificate and does not
    // send the password.
    box.setDefaultButton(QMessageBox::No);
    box.setObjectName(QStringLiteral("msgNWDCertificateChanged"));
    *replace = box.exec() == QMessageBox::Yes;
}

void NWDTab::markCustomConstraints()
{
    checkForChanges();
    // The checks run in order: switch off means no mark and no conflict; an empty field disables
    // Verify and marks the switch; then come unconfirmed changes, success, failed login, refused
    // certificate and finally an unreachable server. loginConflict stays true in every marked
    // case.
    loginConflict = true;
    if (!nwdOn()) {
        setConstraintMark(nwdButtons, QString(), false);
        loginConflict = false;
        return;
    }
    verifyPush->setEnabled(false);
    if (serverLine->text().isEmpty() || portLine->text().isEmpty() || userLine->text().isEmpty()
        || passwordLine->text().isEmpty()) {
        setConstraintMark(nwdButtons, tr("Server, Port, and Login user information must be filled out."), true);
        return;
    }
    verifyPush->setEnabled(true);
    if (changedSinceConfirm) {
        setConstraintMark(nwdButtons, tr("You must click Verify after making changes."), true);
    } else if (serverReached && policiesReceived) {
        setConstraintMark(nwdButtons, QString(), false);
        loginConflict = false;
    } else if (serverReached) {
        setConstraintMark(nwdButtons, tr("Login failed. The user name or password you entered is incorrect."),
                          true);
    } else if (certificateRefused) {
        setConstraintMark(nwdButtons, certificateChangedText(), true);
    } else {
        setConstraintMark(nwdButtons, tr("Unable to connect to the server."), true);
    }
}

void NWDTab::showConstraintMarks()
{
    markCustomConstraints();
}

bool NWDTab::hasConstraints()
{
    // A tab that is not available for the selected printer shows nothing
    // and so holds no conflict of an earlier printer.
    return loginConflict && isAvailable();
}

void NWDTab::printerChanging()
{
    // Clears the conflict so it does not carry over to the new printer; the next
    // markCustomConstraints pass sets it again.
    loginConflict = false;
}

void NWDTab::tabDisabled()
{
    // As with a printer change, a disabled tab keeps no conflict.
    loginConflict = false;
}

QHash<QString, QString> NWDTab::collectOptionValues()
{
    const QString on = QStringLiteral("ON");
    const QString off = QStringLiteral("OFF");
    const bool enabled = nwdOn();
    optionValues.clear();
    // Writes "ON"/"OFF", the values loadStoredLogin reads. The password is encrypted only while
    // the switch is on; otherwise it is stored empty, so the next load has no password.
    // NWD_blocking is "ON" only when notifications are checked and cancel is chosen.
    optionValues.insert(QStringLiteral("NWD_enabled"), enabled ? on : off);
    optionValues.insert(QStringLiteral("NWD_notify"), notifyCheck->isChecked() ? on : off);
    optionValues.insert(QStringLiteral("NWD_server"), serverLine->text());
    optionValues.insert(QStringLiteral("NWD_blocking"), notifyCheck->isChecked() && cancelRadio->isChecked() ? on : off);
    optionValues.insert(QStringLiteral("NWD_port"), portLine->text());
    optionValues.insert(QStringLiteral("NWD_username"), userLine->text());
    optionValues.insert(QStringLiteral("NWD_password"),
                        enabled ? SecretCipher::encryptSecret(passwordLine->text()) : QString());
    return optionValues;
}
