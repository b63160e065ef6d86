// The Tallix (NetWarden) tab in the real main dialog, logging in to a
// local HTTPS server of the tests: Verify with each kind of answer, the
// marks and the OK / Apply buttons, edits after a Verify, stale answers,
// the automatic login at reload, passwords sent as typed, unreachable
// servers, and a server whose certificate changed.
#include "model/TestPpd.h"
#include "support/TestUserDir.h"
#include "support/WidgetLookup.h"

#include "NetWardenStandIn.h"
#include "app/JorDialog.h"
#include "app/JorTabWidget.h"
#include "model/OptionChoice.h"
#include "model/OptionModel.h"
#include "model/ProcessState.h"
#include "model/SecretCipher.h"
#include "model/jOption.h"
#include "profiles/SettingsStore.h"
#include "tabs/GeneralTab.h"
#include "tabs/NWDTab.h"
#include "tabs/ServerCertificates.h"
#include "tabs/jcurl.h"
#include "ui/JorButtonGroup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// Printer names are this prefix plus the row passed to openModel, so each row gets its own
// settings file.
const char kQueue[] = "NWDQueue";
// The texts below are compared exactly with message boxes and mark tooltips, so they must match
// the tab's strings character for character.
const char kUnableText[] = "Unable to connect to the server.";
const char kRefusedText[] = "Login failed. The user name or password you entered is incorrect.";
const char kVerifyText[] = "You must click Verify after making changes.";
const char kFillText[] = "Server, Port, and Login user information must be filled out.";
const char kCertificateText[] =
    "The server presents another certificate than at the last successful login. The password was not sent.";
// The message box adds a hint to Verify, while the mark's tooltip carries only the first sentence
// (kCertificateText).
const char kCertificateBoxText[] =
    "The server presents another certificate than at the last successful login. The password was not sent.\n\n"
    "Press Verify to decide whether to accept the new certificate.";
const char kSuccessText[] =
    "Server and user credentials have been authenticated and policies have been applied.\n\n"
    "Credentials and policies will be checked again during printing.\n";

// A delivered answer that restricts colour only: NWDColorMode becomes "On", Sparline and duplex
// stay "Off".
const QByteArray kColourPolicy = QByteArrayLiteral(
    "{\"Policies\":{\"JE.FullColorPrint\":\"ON\",\"DR.DuplexRestriction\":\"PV.Off\","
    "\"DR.SparlineRestriction\":\"PV.Off\"}}");
// The opposite of kColourPolicy: colour free, duplex and Sparline restricted.
const QByteArray kDuplexSparlinePolicy = QByteArrayLiteral(
    "{\"Policies\":{\"JE.FullColorPrint\":\"OFF\",\"DR.DuplexRestriction\":\"PV.On\","
    "\"DR.SparlineRestriction\":\"PV.On\"}}");

// Closes the message boxes that open while it lives and records them. The
// question about a changed certificate is answered with a click on Yes
// when acceptCertificate is set, else with the Return key (its default
// button must be No); every other box is closed with OK.
class LoginBoxes : public QObject {
    Q_OBJECT
public:
    // A record of one box taken when poll first saw it, kept after the box is gone.
    struct Box {
        QString name;
        QString title;
        QString text;
    };
    // Kept in the order the boxes were seen; tests wait on its size to know a login has finished.
    QList<Box> boxes;
    bool acceptCertificate = false;

    // A 10 ms timer lets boxes be closed while the code that opened them is still waiting on them,
    // without the test having to step in.
    LoginBoxes()
    {
        connect(&timer, &QTimer::timeout, this, &LoginBoxes::poll);
        timer.start(10);
    }
    // The default filter keeps only the login message box, so certificate questions are left out
    // unless their name is passed.
    QStringList texts(const QString &name = QStringLiteral("msgNWDLogin")) const
    {
        QStringList result;
        for (const Box &box : boxes) {
            if (box.name == name)
                result << box.text;
        }
        return result;
    }

private slots:
    void poll()
    {
        const QList<QWidget *> windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows) {
            auto *box = qobject_cast<QMessageBox *>(window);
            // A box already hidden is skipped, so one that has been closed but not yet destroyed
            // is not recorded again.
            if (!box || !box->isVisible())
                continue;
            boxes.append({box->objectName(), box->windowTitle(), box->text()});
            // Only the certificate question is answered with Yes or Return; the Return path checks
            // that No is its default button.
            if (box->objectName() == QLatin1String("msgNWDCertificateChanged")) {
                if (acceptCertificate)
                    box->button(QMessageBox::Yes)->click();
                else
                    QTest::keyClick(box, Qt::Key_Return);
            } else {
                box->done(QMessageBox::Ok);
            }
        }
    }

private:
    QTimer timer;
};

// Null when the current model has no option of that key.
OptionChoice *marked(const char *key)
{
    jOption *option = currentOption(QString::fromLatin1(key));
    return option ? option->markedChoice() : nullptr;
}

// An empty string when the option or its marked choice is missing, so comparisons with "On" or
// "Off" fail instead of crashing.
QString markedKey(const char *key)
{
    OptionChoice *choice = marked(key);
    return choice ? choice->key() : QString();
}

// False when the option or the choice is absent, so a model without the option reads as
// unconstrained.
bool constrained(const char *key, const char *choiceKey)
{
    jOption *option = currentModel->findOption(QString::fromLatin1(key));
    OptionChoice *choice = option ? option->findChoice(QString::fromLatin1(choiceKey)) : nullptr;
    return choice && choice->isConstrained();
}

} // namespace

class TestNWDTab : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void widgetsValidatorsAndPlace();
    void notAvailableForJpslModels();
    void switchingOnAndOff();
    void verifyAnswers_data();
    void verifyAnswers();
    void editingAfterVerify();
    void staleAnswerIgnored_data();
    void staleAnswerIgnored();
    void answerAfterSwitchingOffRestrictsNothing();
    void storedLoginRestored_data();
    void storedLoginRestored();
    void automaticLoginAtReload();
    void unreachablePort();
    void silentServerTimesOut();
    void ipv6Server_data();
    void ipv6Server();
    void changedCertificate();

private:
    NWDTab *tab() const { return dialog->nwdTabPtr(); }
    QPushButton *button(QDialogButtonBox::StandardButton which) const { return dialog->buttons()->button(which); }
    // The tests treat the tab as not blocking only when both OK and Apply are enabled.
    bool applyEnabled() const
    {
        return button(QDialogButtonBox::Apply)->isEnabled() && button(QDialogButtonBox::Ok)->isEnabled();
    }
    // The loopback server's port, chosen when it starts listening in init.
    QString port() const { return QString::number(server->serverPort()); }
    // The tooltip of the switch's conflict mark; empty without a mark.
    QString mark() const
    {
        // The conflict mark is found by the error icon's resource path in the title label's rich
        // text; its tooltip holds the message.
        QLabel *title = tab()->nwdGroup()->titleLabelWidget();
        return title->text().contains(QStringLiteral(":/icons/error")) ? title->toolTip() : QString();
    }
    // Settings as the tab stores them, with the password encrypted by SecretCipher. portText lets
    // a test point the automatic login at another port, such as a closed one.
    OptionValueMap storedLogin(const QString &password, const QString &portText = QString()) const
    {
        OptionValueMap stored;
        stored.insert("NWD_enabled", "ON");
        stored.insert("NWD_server", "127.0.0.1");
        stored.insert("NWD_port", portText.isEmpty() ? port() : portText);
        stored.insert("NWD_username", "alice");
        stored.insert("NWD_password", SecretCipher::encryptSecret(password));
        stored.insert("NWD_notify", "OFF");
        stored.insert("NWD_blocking", "OFF");
        return stored;
    }
    void openPrinter(const OptionValueMap &stored, const QString &fixture = "nwd-color-duplex.ppd", int row = 0)
    {
        TestPpd ppd = TestPpd::fromFixture(fixture);
        QVERIFY(ppd.ppd());
        openModel(ppd.load(), stored, row);
    }
    void openModel(OptionModel *model, const OptionValueMap &stored, int row)
    {
        // The settings file is written before printerChanged, so the dialog reads these values
        // when it switches to the printer.
        model->setPrinterName(QString::fromLatin1(kQueue) + QString::number(row));
        setCurrentModel(model);
        currentSettingsFile = SettingsStore::printerSettingsFilePath(model->printerName());
        QVERIFY(SettingsStore::writePrinterSettingsFile(currentSettingsFile, stored));
        // The previous row passed is row - 1, so for row 0 it is -1.
        dialog->printerChanged(row, 0, row - 1, 0);
    }
    // Clearing and typing go through key events, so the validators and the edit signals fire as
    // they do for a user.
    void type(QLineEdit *edit, const QString &text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
    // NetWarden switched on and the login typed in, as a user does it.
    void enterLogin(const QString &user, const QString &password)
    {
        // Button 1 is "On"; widgetsValidatorsAndPlace checks the order {"Off", "On"}.
        tab()->nwdGroup()->button(1)->click();
        type(tab()->serverEdit(), "127.0.0.1");
        type(tab()->portEdit(), port());
        type(tab()->userEdit(), user);
        type(tab()->passwordEdit(), password);
    }
    // Loads one of the pairs made in initTestCase; changing it while the server listens changes
    // the certificate that later logins see, which changedCertificate relies on.
    void useCertificate(const QString &name)
    {
        QString error;
        QVERIFY2(server->loadCertificate(certificates.filePath(name + ".crt"), certificates.filePath(name + ".key"),
                                         &error),
                 qPrintable(error));
    }
    void answerWith(const QByteArray &body)
    {
        // Every request gets the same body with the reply's default status.
        server->setResponder([body](const NetWardenStandIn::Request &) {
            NetWardenStandIn::Reply reply;
            reply.body = body;
            return reply;
        });
    }

    // Lives for the whole test case, so both certificates are generated only once.
    QTemporaryDir certificates;
    std::unique_ptr<TestUserDir> userDir;
    std::unique_ptr<NetWardenStandIn> server;
    std::unique_ptr<JorDialog> dialog;
};

void TestNWDTab::initTestCase()
{
    // No print system: the destination lists are empty.
    qputenv("CUPS_SERVER", "localhost:1");
    // Both certificate pairs are made for the name localhost in the temporary directory.
    QVERIFY(certificates.isValid());
    QString error;
    for (const char *name : {"first", "second"})
        QVERIFY2(NetWardenStandIn::generateCertificate(certificates.path(), name, "localhost", &error),
                 qPrintable(error));
}

void TestNWDTab::init()
{
    // A fresh user directory for each test, so stored settings and remembered certificates do not
    // carry over.
    userDir = std::make_unique<TestUserDir>();
    QVERIFY(SettingsStore::writeConsent(true));
    // Printers known from an earlier test would otherwise stay in the global list.
    knownPrinters.clear();
    // A new server each test starts with no recorded requests and the first certificate.
    server = std::make_unique<NetWardenStandIn>();
    useCertificate("first");
    QVERIFY(server->listenOnLoopback());
    dialog = std::make_unique<JorDialog>();
    dialog->show();
    // The tab is made current so its widgets are shown while tests check them.
    dialog->tabWidgetPtr()->setCurrentWidget(tab());
}

void TestNWDTab::cleanup()
{
    // The dialog goes first, before the model, the settings path and the server it talks to.
    dialog.reset();
    setCurrentModel(nullptr);
    currentSettingsFile.clear();
    server.reset();
    userDir.reset();
}

void TestNWDTab::widgetsValidatorsAndPlace()
{
    const QStringList names{"butGroupNWD", "lblNWDServer", "lnEditNWDServer", "lblNWDPort", "lnEditNWDPort",
                            "lblNWDUser", "lnEditNWDUser", "lblNWDPassword", "lnEditNWDPassword",
                            "chkBxNWDConflict", "rdButNWDContinue", "rdButNWDCancel", "butNWDVerify"};
    for (const QString &name : names)
        QVERIFY2(findByName<QWidget>(tab(), name), qPrintable(name));
    // Button order matters: the helpers click button(1) for On and button(0) for Off.
    QCOMPARE(tab()->nwdGroup()->buttonTexts(), (QStringList{"Off", "On"}));
    QCOMPARE(tab()->controls().value("NWDToggle"), static_cast<QWidget *>(tab()->nwdGroup()));
    QCOMPARE(tab()->passwordEdit()->echoMode(), QLineEdit::Password);
    // the last tab, titled "Tallix"
    QCOMPARE(dialog->allTabs().last(), static_cast<Tab *>(tab()));
    QCOMPARE(dialog->tabWidgetPtr()->tabText(dialog->tabWidgetPtr()->count() - 1), QStringLiteral("Tallix"));
    QCOMPARE(tab()->tabName(), QStringLiteral("Tallix"));

    struct Case {
        QLineEdit *edit;
        QString text;
        bool accepted;
    };
    // 261 characters: the first 260 are accepted, the full length is rejected.
    const QString longServer(261, QLatin1Char('s'));
    const QList<Case> cases{
        {tab()->serverEdit(), "print.example:x/\\y", true},
        {tab()->serverEdit(), longServer.left(260), true},
        {tab()->serverEdit(), longServer, false},
        {tab()->serverEdit(), "two words", false},
        {tab()->portEdit(), "9094", true},
        {tab()->portEdit(), QString(16, '9'), true},
        {tab()->portEdit(), QString(17, '9'), false},
        {tab()->portEdit(), "90a", false},
        {tab()->userEdit(), QString::fromUtf8("Jörg_Meier 2"), true},
        {tab()->userEdit(), QString(64, 'u'), true},
        {tab()->userEdit(), QString(65, 'u'), false},
        {tab()->userEdit(), " alice", false},
        {tab()->userEdit(), "al-ice", false},
        {tab()->passwordEdit(), QString(64, '#'), true},
        {tab()->passwordEdit(), QString(65, '#'), false},
    };
    for (const Case &c : cases) {
        QString text = c.text;
        int position = 0;
        // Intermediate counts as accepted; only Invalid means the validator rejects the text.
        const bool accepted = c.edit->validator()->validate(text, position) != QValidator::Invalid;
        QVERIFY2(accepted == c.accepted, qPrintable(c.edit->accessibleName() + ": " + c.text));
    }
}

void TestNWDTab::notAvailableForJpslModels()
{
    // A conflict of the tab on one printer ...
    openPrinter(storedLogin("secret", QStringLiteral("1")));
    QVERIFY(dialog->tabWidgetPtr()->isTabEnabled(dialog->tabWidgetPtr()->indexOf(tab())));
    QCOMPARE(mark(), QString::fromLatin1(kUnableText));
    QVERIFY(!settingsValid);

    // ... does not block a printer for which the tab is not available.
    TestPpd jpsl = TestPpd::fromBody("*cupsFilter: \"application/vnd.cups-postscript 0 jorfilter_jpsl_H\"\n"
                                     + TestPpd::pickOne("ColorModel", "CMYK", {"CMYK", "Gray"}));
    // Closes the box from the failed automatic login on the first printer.
    LoginBoxes boxes;
    openModel(jpsl.load(), OptionValueMap(), 1);
    QVERIFY(currentModel->hasJpslFilter());
    QVERIFY(!dialog->tabWidgetPtr()->isTabEnabled(dialog->tabWidgetPtr()->indexOf(tab())));
    QVERIFY(!tab()->isAvailable());
    // The first printer's conflict no longer holds back OK and Apply.
    QVERIFY(applyEnabled());
}

void TestNWDTab::switchingOnAndOff()
{
    openPrinter(OptionValueMap());
    QCOMPARE(tab()->nwdGroup()->checkedText(), QStringLiteral("Off"));
    const QList<QWidget *> loginWidgets = {
        findByName<QWidget>(tab(), "lblNWDServer"), tab()->serverEdit(), findByName<QWidget>(tab(), "lblNWDPort"),
        tab()->portEdit(), findByName<QWidget>(tab(), "lblNWDUser"), tab()->userEdit(),
        findByName<QWidget>(tab(), "lblNWDPassword"), tab()->passwordEdit(),
        findByName<QWidget>(tab(), "chkBxNWDConflict"), findByName<QWidget>(tab(), "rdButNWDContinue"),
        findByName<QWidget>(tab(), "rdButNWDCancel"), tab()->verifyButton()};
    for (QWidget *widget : loginWidgets)
        QVERIFY2(!widget->isEnabled(), qPrintable(widget->accessibleName()));
    QVERIFY(applyEnabled());
    QCOMPARE(mark(), QString());

    auto *notify = findByName<QCheckBox>(tab(), "chkBxNWDConflict");
    auto *cancel = findByName<QRadioButton>(tab(), "rdButNWDCancel");
    auto *carryOn = findByName<QRadioButton>(tab(), "rdButNWDContinue");
    tab()->nwdGroup()->button(1)->click();
    // Switching on fills in 9094 as the port.
    QCOMPARE(tab()->portEdit()->text(), QStringLiteral("9094"));
    // All login widgets but the last, the Verify button, which stays disabled until server, user
    // and password are filled in.
    for (QWidget *widget : loginWidgets.mid(0, 11))
        QVERIFY2(widget->isEnabled(), qPrintable(widget->accessibleName()));
    QVERIFY(notify->isChecked());
    QVERIFY(carryOn->isChecked());
    QCOMPARE(markedKey("NWDToggle"), QStringLiteral("On"));
    // On forbids the panel's job accounting and the like (none on this
    // model) and blocks applying until a login has been verified.
    QCOMPARE(mark(), QString::fromLatin1(kFillText));
    QVERIFY(!tab()->verifyButton()->isEnabled());
    QVERIFY(!applyEnabled());

    // Blocking follows the notification box.
    cancel->click();
    // Choosing cancel is stored as blocking "ON".
    QHash<QString, QString> values = tab()->collectOptionValues();
    QCOMPARE(values.value("NWD_blocking"), QStringLiteral("ON"));
    // Unchecking the notification box disables cancel and moves the choice back to continue.
    notify->click();
    QVERIFY(!cancel->isEnabled());
    QVERIFY(carryOn->isChecked());

    type(tab()->serverEdit(), "127.0.0.1");
    type(tab()->userEdit(), "alice");
    // Without a password there is nothing to verify.
    QCOMPARE(mark(), QString::fromLatin1(kFillText));
    QVERIFY(!tab()->verifyButton()->isEnabled());
    type(tab()->passwordEdit(), "se\\cret");
    QCOMPARE(mark(), QString::fromLatin1(kVerifyText));
    QVERIFY(tab()->verifyButton()->isEnabled());
    values = tab()->collectOptionValues();
    // Notify and blocking are "OFF" after the clicks above, and the password is stored only in
    // encrypted form.
    QCOMPARE(values, (QHash<QString, QString>{{"NWD_enabled", "ON"},
                                              {"NWD_notify", "OFF"},
                                              {"NWD_server", "127.0.0.1"},
                                              {"NWD_blocking", "OFF"},
                                              {"NWD_port", "9094"},
                                              {"NWD_username", "alice"},
                                              {"NWD_password", SecretCipher::encryptSecret("se\\cret")}}));

    tab()->nwdGroup()->button(0)->click();
    QCOMPARE(markedKey("NWDToggle"), QStringLiteral("Off"));
    QCOMPARE(mark(), QString());
    QVERIFY(applyEnabled());
    values = tab()->collectOptionValues();
    QCOMPARE(values.value("NWD_enabled"), QStringLiteral("OFF"));
    // Switching off keeps the password key but stores it empty.
    QVERIFY(values.contains("NWD_password"));
    QCOMPARE(values.value("NWD_password"), QString(""));
}

void TestNWDTab::verifyAnswers_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("close");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("delivered");  // the answer carried policies
    QTest::addColumn<QStringList>("policies");  // colour, Sparline, duplex

    const QStringList off{"Off", "Off", "Off"};
    // The columns after body: HTTP status, whether the server drops the connection unanswered, the
    // box text, and the three expected policy marks.
    QTest::newRow("colour restricted") << kColourPolicy << 200 << false << kSuccessText << true
                                       << QStringList{"On", "Off", "Off"};
    QTest::newRow("duplex and Sparline restricted") << kDuplexSparlinePolicy << 200 << false << kSuccessText << true
                                                    << QStringList{"Off", "On", "On"};
    // The message says what the mark says: no policies, no authenticated login.
    QTest::newRow("no policies") << QByteArray("{\"Result\":\"OK\"}") << 200 << false << kRefusedText
                                 << false << off;
    QTest::newRow("policies not an object") << QByteArray("{\"Policies\":\"ON\"}") << 200 << false
                                            << kRefusedText << false << off;
    QTest::newRow("refused with empty policies")
        << QByteArray("{\"Error\":\"INVALID_USER_NAME_OR_PASSWORD\",\"Policies\":{}}") << 200 << false
        << kRefusedText << false << off;
    // Only the reply's own tag is taken off: angle brackets in the body stay.
    QTest::newRow("angle brackets around the policies")
        << QByteArray("{\"Note\":\"a<b\",\"Policies\":{\"JE.FullColorPrint\":\"ON\"},\"More\":\"c>d\"}") << 200
        << false << kSuccessText << true << QStringList{"On", "Off", "Off"};
    // Policy values are compared exactly.
    QTest::newRow("values in other case")
        << QByteArray("{\"Policies\":{\"JE.FullColorPrint\":\"on\",\"DR.DuplexRestriction\":\"pv.on\","
                      "\"DR.SparlineRestriction\":\"PV.ON\"}}")
        << 200 << false << kSuccessText << true << off;
    QTest::newRow("refused") << QByteArray("INVALID_USER_NAME_OR_PASSWORD") << 200 << false << kRefusedText
                             << false << off;
    QTest::newRow("refused as JSON") << QByteArray("{\"Error\":\"INVALID_USER_NAME_OR_PASSWORD\"}") << 200 << false
                                     << kRefusedText << false << off;
    // A no-permission answer still delivers policies, so the typed login counts as confirmed and
    // Apply is enabled despite the message.
    QTest::newRow("no permission to print")
        << QByteArray("{\"Policies\":{\"JE.MonoPrint\":\"ON\",\"JE.FullColorPrint\":\"OFF\"}}") << 200 << false
        << "You do not have permission to print." << true << off;
    QTest::newRow("invalid JSON") << QByteArray("{\"Policies\":{\"JE.FullColorPrint\":\"ON\"") << 200 << false
                                  << kRefusedText << false << off;
    QTest::newRow("no data at all") << QByteArray("OK") << 200 << false << "An unspecified error occured."
                                    << false << off;
    // A 500 status counts as unable to connect even though the body holds valid policies.
    QTest::newRow("HTTP error") << kColourPolicy << 500 << false << kUnableText << false << off;
    QTest::newRow("connection closed") << QByteArray() << 200 << true << kUnableText << false << off;
}

void TestNWDTab::verifyAnswers()
{
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(bool, close);
    QFETCH(QString, message);
    QFETCH(bool, delivered);
    QFETCH(QStringList, policies);
    // Captured by copy, since the responder outlives this function's locals until the reply is
    // built.
    server->setResponder([=](const NetWardenStandIn::Request &) {
        NetWardenStandIn::Reply reply;
        reply.status = status;
        reply.body = body;
        reply.closeWithoutAnswer = close;
        return reply;
    });
    openPrinter(OptionValueMap());
    QSignalSpy colourSignals(tab(), &NWDTab::colorchanged);
    LoginBoxes boxes;
    // The password is sent exactly as typed, backslashes and all.
    enterLogin("alice", "p\\a ss\\\\");
    QCOMPARE(mark(), QString::fromLatin1(kVerifyText));
    QVERIFY(!applyEnabled());

    tab()->verifyButton()->click();
    // Waits until the login's single box has been seen and closed.
    QTRY_COMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes.first().title, QStringLiteral("Tallix"));
    QCOMPARE(boxes.boxes.first().text, message);
    // A login without policies leaves the typed login unconfirmed.
    QCOMPARE(mark(), delivered ? QString() : QString::fromLatin1(kVerifyText));
    // Apply follows delivery: only an answer with policies confirms the login.
    QCOMPARE(applyEnabled(), delivered);

    QVERIFY(!server->requests().isEmpty());
    const NetWardenStandIn::Request request = server->requests().first();
    QCOMPARE(request.path, QByteArray(NetWardenStandIn::loginPath));
    QCOMPARE(request.body, QByteArray("userID=alice&userPWD=p%5Ca%20ss%5C%5C"));

    QCOMPARE(markedKey("NWDColorMode"), policies.at(0));
    QCOMPARE(markedKey("NWDSparline"), policies.at(1));
    QCOMPARE(markedKey("NWDDuplex"), policies.at(2));
    GeneralTab *basic = dialog->generalTabPtr();
    // A colour restriction emits colorchanged, constrains CMYK, disables the first colour button
    // of the general tab and moves ColorModel to Gray.
    const bool colour = policies.at(0) == "On";
    QCOMPARE(colourSignals.isEmpty(), !colour);
    QCOMPARE(constrained("ColorModel", "CMYK"), colour);
    QCOMPARE(basic->colorGroup()->button(0)->isEnabled(), !colour);
    QCOMPARE(markedKey("ColorModel"), colour ? QStringLiteral("Gray") : QStringLiteral("CMYK"));
    const bool duplex = policies.at(2) == "On";
    // A duplex restriction constrains None, disables its button and leaves Duplex marked on
    // another choice.
    QCOMPARE(constrained("Duplex", "None"), duplex);
    QCOMPARE(basic->duplexGroup()->button(0)->isEnabled(), !duplex);
    QCOMPARE(markedKey("Duplex") != "None", duplex);
    QCOMPARE(constrained("Sprl", "Off"), policies.at(1) == "On");
}

void TestNWDTab::editingAfterVerify()
{
    answerWith(kColourPolicy);
    openPrinter(OptionValueMap());
    LoginBoxes boxes;
    enterLogin("alice", "secret");
    tab()->verifyButton()->click();
    QTRY_COMPARE(boxes.boxes.size(), 1);
    QVERIFY(applyEnabled());

    // Editing the server asks for another Verify ...
    QTest::keyClicks(tab()->serverEdit(), "x");
    QCOMPARE(mark(), QString::fromLatin1(kVerifyText));
    QVERIFY(!applyEnabled());
    // ... until it reads as verified again.
    QTest::keyClick(tab()->serverEdit(), Qt::Key_Backspace);
    QCOMPARE(mark(), QString());
    QVERIFY(applyEnabled());
    // The same for the password.
    QTest::keyClicks(tab()->passwordEdit(), "2");
    QCOMPARE(mark(), QString::fromLatin1(kVerifyText));
    QVERIFY(!applyEnabled());
}

void TestNWDTab::staleAnswerIgnored_data()
{
    QTest::addColumn<QString>("field");
    QTest::newRow("server") << "lnEditNWDServer";
    QTest::newRow("port") << "lnEditNWDPort";
    QTest::newRow("user") << "lnEditNWDUser";
}

void TestNWDTab::staleAnswerIgnored()
{
    QFETCH(QString, field);
    // Two pieces with a 400 ms pause keep the answer in flight long enough to edit a field.
    server->setResponder([](const NetWardenStandIn::Request &) {
        NetWardenStandIn::Reply reply;
        reply.body = kColourPolicy;
        reply.pieces = 2;
        reply.pauseMs = 400;
        return reply;
    });
    openPrinter(OptionValueMap());
    LoginBoxes boxes;
    enterLogin("alice", "secret");
    QSignalSpy requests(server.get(), &NetWardenStandIn::requestReceived);
    QSignalSpy answers(tab()->loginClient(), &jcurl::messageReady);
    tab()->verifyButton()->click();
    QTRY_COMPARE(requests.count(), 1);
    // The user changes one field while the answer is on its way.
    QTest::keyClicks(findByName<QLineEdit>(tab(), field), "2");
    QTRY_COMPARE(answers.count(), 1);
    // The answer starts with a tag naming the address and user it was sent for, which no longer
    // match the edited fields.
    QVERIFY(answers.first().first().toString().startsWith(
        QStringLiteral("<https://127.0.0.1:%1 alice>").arg(port())));
    // Lets queued handling of the answer run before checking that no box opened.
    QCoreApplication::processEvents();
    QVERIFY(boxes.boxes.isEmpty());
    // The stale answer leaves the colour policy at "Off".
    QCOMPARE(tab()->policyValues().value("NWDColorMode"), QStringLiteral("Off"));
    QCOMPARE(markedKey("NWDColorMode"), QStringLiteral("Off"));
    QCOMPARE(mark(), QString::fromLatin1(kVerifyText));
    QVERIFY(!applyEnabled());
}

void TestNWDTab::answerAfterSwitchingOffRestrictsNothing()
{
    server->setResponder([](const NetWardenStandIn::Request &) {
        NetWardenStandIn::Reply reply;
        reply.body = kColourPolicy;
        reply.pieces = 2;
        reply.pauseMs = 400;
        return reply;
    });
    openPrinter(OptionValueMap());
    LoginBoxes boxes;
    enterLogin("alice", "secret");
    QSignalSpy requests(server.get(), &NetWardenStandIn::requestReceived);
    QSignalSpy answers(tab()->loginClient(), &jcurl::messageReady);
    tab()->verifyButton()->click();
    QTRY_COMPARE(requests.count(), 1);
    // Switched off while the answer is in flight.
    tab()->nwdGroup()->button(0)->click();
    QTRY_COMPARE(answers.count(), 1);
    // The box still opens, but the answer restricts nothing and leaves no mark.
    QTRY_COMPARE(boxes.boxes.size(), 1);
    QCOMPARE(markedKey("NWDColorMode"), QStringLiteral("Off"));
    QVERIFY(!constrained("ColorModel", "CMYK"));
    QCOMPARE(mark(), QString());
    QVERIFY(applyEnabled());
}

void TestNWDTab::storedLoginRestored_data()
{
    QTest::addColumn<QString>("notify");
    QTest::addColumn<QString>("blocking");
    QTest::addColumn<bool>("cancelPrinting");
    // Cancel is restored only when both notify and blocking are "ON"; with notify "OFF" a stored
    // blocking "ON" restores as continue.
    QTest::newRow("cancel printing") << "ON" << "ON" << true;
    QTest::newRow("continue printing") << "ON" << "OFF" << false;
    QTest::newRow("notifications off") << "OFF" << "ON" << false;
}

void TestNWDTab::storedLoginRestored()
{
    QFETCH(QString, notify);
    QFETCH(QString, blocking);
    QFETCH(bool, cancelPrinting);
    // A silent server keeps the automatic login at load from answering while the widgets are
    // checked.
    server->setResponder([](const NetWardenStandIn::Request &) {
        NetWardenStandIn::Reply reply;
        reply.silent = true;
        return reply;
    });
    OptionValueMap stored = storedLogin("secret");
    stored.insert("NWD_notify", notify);
    stored.insert("NWD_blocking", blocking);
    openPrinter(stored);
    auto *notifyBox = findByName<QCheckBox>(tab(), "chkBxNWDConflict");
    auto *cancel = findByName<QRadioButton>(tab(), "rdButNWDCancel");
    QCOMPARE(notifyBox->isChecked(), notify == "ON");
    QCOMPARE(cancel->isChecked(), cancelPrinting);
    QCOMPARE(findByName<QRadioButton>(tab(), "rdButNWDContinue")->isChecked(), !cancelPrinting);
    QCOMPARE(cancel->isEnabled(), notify == "ON");
    const QHash<QString, QString> values = tab()->collectOptionValues();
    // The collected blocking value follows the radio button, so the notifications-off row stores
    // "ON" but collects "OFF".
    QCOMPARE(values.value("NWD_blocking"), cancelPrinting ? QStringLiteral("ON") : QStringLiteral("OFF"));
    QCOMPARE(values.value("NWD_notify"), notify);
}

void TestNWDTab::automaticLoginAtReload()
{
    // The C++ literal is pa\ss\\w"rd; its backslashes and quote must reach the server unchanged.
    const QString password = QStringLiteral("pa\\ss\\\\w\"rd");
    answerWith(kColourPolicy);
    LoginBoxes boxes;
    QSignalSpy requests(server.get(), &NetWardenStandIn::requestReceived);
    openPrinter(storedLogin(password));
    QCOMPARE(tab()->nwdGroup()->checkedText(), QStringLiteral("On"));
    QCOMPARE(tab()->passwordEdit()->text(), password);
    // Until the answer is there, the tab holds OK and Apply back.
    QCOMPARE(mark(), QString::fromLatin1(kUnableText));
    QVERIFY(!settingsValid);

    // Waits for the automatic login's answer to make the settings valid.
    QTRY_VERIFY(settingsValid);
    QVERIFY(applyEnabled());
    QCOMPARE(requests.count(), 1);
    // Each backslash becomes %5C and the quote becomes %22.
    QCOMPARE(server->requests().first().body, QByteArray("userID=alice&userPWD=pa%5Css%5C%5Cw%22rd"));
    QCOMPARE(mark(), QString());
    QCOMPARE(markedKey("NWDColorMode"), QStringLiteral("On"));
    QCOMPARE(markedKey("ColorModel"), QStringLiteral("Gray"));
    // An automatic login that succeeds shows nothing.
    QVERIFY(boxes.boxes.isEmpty());

    // An answer without policies keeps the values it had ...
    answerWith("{\"Result\":\"OK\"}");
    tab()->verifyButton()->click();
    QTRY_COMPARE(boxes.boxes.size(), 1);
    QCOMPARE(tab()->policyValues().value("NWDColorMode"), QStringLiteral("On"));
    QCOMPARE(markedKey("NWDColorMode"), QStringLiteral("On"));
    QCOMPARE(mark(), QString::fromLatin1(kRefusedText));

    // ... while the automatic login at reload starts from "Off".
    server->setResponder([](const NetWardenStandIn::Request &) {
        NetWardenStandIn::Reply reply;
        reply.silent = true;
        return reply;
    });
    // Reloading the profile starts another automatic login, while the server now stays silent.
    dialog->profileChanged();
    dialog->setConstraints();
    QCOMPARE(tab()->policyValues().value("NWDColorMode"), QStringLiteral("Off"));
    QCOMPARE(markedKey("NWDColorMode"), QStringLiteral("Off"));
    QCOMPARE(mark(), QString::fromLatin1(kUnableText));
    // Three requests: the first automatic login, the Verify, and the login at this reload.
    QTRY_COMPARE(requests.count(), 3);
    QCOMPARE(server->requests().last().body, QByteArray("userID=alice&userPWD=pa%5Css%5C%5Cw%22rd"));
    // The silent server never confirms the login, so OK and Apply stay held back.
    QVERIFY(!applyEnabled());
}

void TestNWDTab::unreachablePort()
{
    // A port is taken from a listening socket that is closed again, so nothing answers on it
    // during the test.
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost));
    const QString closed = QString::number(probe.serverPort());
    probe.close();

    LoginBoxes boxes;
    openPrinter(storedLogin("secret", closed));
    // Also the automatic login says so.
    QTRY_COMPARE(boxes.texts(), QStringList{kUnableText});
    QCOMPARE(boxes.boxes.first().title, QStringLiteral("Tallix"));
    QCOMPARE(mark(), QString::fromLatin1(kUnableText));
    QVERIFY(!applyEnabled());

    tab()->verifyButton()->click();
    // The Verify adds a second login box with the same text.
    QTRY_COMPARE(boxes.texts().size(), 2);
    QCOMPARE(boxes.texts().last(), QString::fromLatin1(kUnableText));
    QCOMPARE(mark(), QString::fromLatin1(kUnableText));
}

void TestNWDTab::silentServerTimesOut()
{
    server->setResponder([](const NetWardenStandIn::Request &) {
        NetWardenStandIn::Reply reply;
        reply.silent = true;
        return reply;
    });
    openPrinter(OptionValueMap());
    // A short limit lets the silent server's timeout fall within the QTRY wait.
    tab()->loginClient()->setTimeLimit(500);
    LoginBoxes boxes;
    enterLogin("alice", "secret");
    tab()->verifyButton()->click();
    // The timeout reads as unable to connect.
    QTRY_COMPARE(boxes.texts(), QStringList{kUnableText});
    // nothing was confirmed: the login typed in still asks for a Verify
    QCOMPARE(mark(), QString::fromLatin1(kVerifyText));
    QVERIFY(!applyEnabled());
}

void TestNWDTab::ipv6Server_data()
{
    QTest::addColumn<QString>("serverText");
    QTest::newRow("in brackets") << "[::1]";
    QTest::newRow("bare address") << "::1";
}

void TestNWDTab::ipv6Server()
{
    QFETCH(QString, serverText);
    // A new server replaces the one from init.
    server.reset(new NetWardenStandIn);
    useCertificate("first");
    // The test is skipped on machines without an IPv6 loopback.
    if (!server->listenOnLoopback(0, true))
        QSKIP("no IPv6 loopback");
    // This responder answers with the policy only for the matching user and password; other logins
    // are refused, as changedCertificate shows.
    server->setResponder(NetWardenStandIn::accountResponder("alice", "secret", kColourPolicy));
    openPrinter(OptionValueMap());
    LoginBoxes boxes;
    enterLogin("alice", "secret");
    // The server text from enterLogin is replaced by this row's IPv6 form.
    type(tab()->serverEdit(), serverText);
    tab()->verifyButton()->click();
    QTRY_COMPARE(boxes.texts(), QStringList{kSuccessText});
    QCOMPARE(mark(), QString());
    QVERIFY(applyEnabled());
    QCOMPARE(markedKey("NWDColorMode"), QStringLiteral("On"));
    // Exactly one request reached the server.
    QCOMPARE(server->requests().size(), 1);
}

void TestNWDTab::changedCertificate()
{
    server->setResponder(NetWardenStandIn::accountResponder("alice", "secret", kColourPolicy));
    openPrinter(OptionValueMap());
    LoginBoxes boxes;
    // Remembered certificates are looked up by host and port.
    const QString key = QStringLiteral("127.0.0.1:") + port();
    // A login that delivers no policies does not make its certificate the
    // server's.
    enterLogin("alice", "wrong");
    tab()->verifyButton()->click();
    QTRY_COMPARE(boxes.texts(), QStringList{kRefusedText});
    // The refused login leaves nothing remembered.
    QCOMPARE(ServerCertificates::remembered(key), QString());
    boxes.boxes.clear();
    type(tab()->passwordEdit(), "secret");
    tab()->verifyButton()->click();
    QTRY_COMPARE(boxes.texts(), QStringList{kSuccessText});
    const QString first = ServerCertificates::fingerprint(server->certificate());
    QCOMPARE(ServerCertificates::remembered(key), first);
    QVERIFY(applyEnabled());

    // Someone else answers on that port: the user is asked, presses Return
    // (the question's default is No), and the password never reaches that
    // server.
    useCertificate("second");
    const QString second = ServerCertificates::fingerprint(server->certificate());
    server->clearRequests();
    // The byte count taken here proves below that the server received nothing more, not just no
    // whole request.
    const qint64 bytesBefore = server->receivedBytes();
    tab()->verifyButton()->click();
    QTRY_COMPARE(boxes.texts().size(), 2);
    QCOMPARE(boxes.texts().last(), QString::fromLatin1(kCertificateBoxText));
    const QStringList questions = boxes.texts("msgNWDCertificateChanged");
    QCOMPARE(questions.size(), 1);
    // The question shows both the remembered and the new fingerprint.
    QVERIFY(questions.first().contains(first));
    QVERIFY(questions.first().contains(second));
    QVERIFY(server->requests().isEmpty());
    QCOMPARE(server->receivedBytes(), bytesBefore);
    // The mark keeps the refusal and the remembered certificate stays the first one.
    QCOMPARE(mark(), QString::fromLatin1(kCertificateText));
    QVERIFY(!applyEnabled());
    QCOMPARE(ServerCertificates::remembered(key), first);

    // The automatic login at reload is refused without a question, and
    // says why.
    QVERIFY(SettingsStore::writePrinterSettingsFile(currentSettingsFile, storedLogin("secret")));
    dialog->profileChanged();
    QTRY_COMPARE(boxes.texts().size(), 3);
    QCOMPARE(boxes.texts().last(), QString::fromLatin1(kCertificateBoxText));
    QCOMPARE(mark(), QString::fromLatin1(kCertificateText));
    // Still one question: the reload refused without asking.
    QCOMPARE(boxes.texts("msgNWDCertificateChanged").size(), 1);
    QVERIFY(server->requests().isEmpty());

    // The user accepts the new certificate: the login goes through and the
    // new certificate is the remembered one.
    boxes.acceptCertificate = true;
    tab()->verifyButton()->click();
    QTRY_COMPARE(boxes.texts().size(), 4);
    QCOMPARE(boxes.texts().last(), QString::fromLatin1(kSuccessText));
    // A second question, answered with Yes this time.
    QCOMPARE(boxes.texts("msgNWDCertificateChanged").size(), 2);
    QCOMPARE(server->requests().size(), 1);
    // The password has no special characters, so the body carries it unencoded.
    QCOMPARE(server->requests().first().body, QByteArray("userID=alice&userPWD=secret"));
    QCOMPARE(ServerCertificates::remembered(key), second);
    QVERIFY(applyEnabled());
}

// Widgets need a full application, unlike the GUI-less answer test.
QTEST_MAIN(TestNWDTab)
#include "tst_nwdtab.moc"
