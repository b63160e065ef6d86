// The Job tab inside the real main dialog on a private cupsd: what Apply
// writes in each storage mode, the stored secrets, the checks and their
// marks, the mode items that follow the storage device of the Printer tab,
// and what a reload brings back.
#include "JobTabDriver.h"

#include "model/OptionChoice.h"
#include "model/SecretCipher.h"
#include "model/jOption.h"
#include "ui/ComboBoxEx.h"
#include "app/JorTabWidget.h"
#include "tabs/PublishingTab.h"
#include "ui/Tab.h"

#include <QLabel>
#include <QRegularExpression>

namespace {

// Each test works the dialog through JobTabDriver d: it finds widgets by object name, changes
// them, calls apply(), and then reads back what the driver reports for a queue. That report comes
// in several forms: single stored values, value lists, the raw settings file text and lpoptions
// output. initTestCase starts the server once with four queues, each built from its own PPD file.
// init opens a new dialog on JFull before every test, and cleanup closes it. reselect(JFull,
// JPlain) forces the settings of JFull to be loaded again, so a test can compare what comes back
// with what was applied. Data-driven tests take their inputs and expected keys from rows filled by
// the matching _data function.
const QString kFull = QStringLiteral("JFull");
// Queue whose Job tab is enabled but offers no storage device, accounting, e-mail or login; it
// also serves as the second queue for reloads.
const QString kPlain = QStringLiteral("JPlain");
// Queue whose Job tab is disabled, so nothing typed on another queue may be written for it.
const QString kNone = QStringLiteral("JNone");
// Queue whose PPD defaults to a custom job name and whose storage mode has only two items besides
// its None choice.
const QString kNamed = QStringLiteral("JNamed");

// True only when value consists of exactly `digits` lowercase hex characters; the anchors reject
// longer values and uppercase fails. Short texts such as "alice" come out as 32 digits, and the
// 20-byte password comes out as 64.
bool isStoredSecret(const QString &value, int digits)
{
    return QRegularExpression(QStringLiteral("^[0-9a-f]{%1}$").arg(digits)).match(value).hasMatch();
}

// Lists the items in combo order, so a comparison also checks order and count; an empty combo
// gives an empty list.
QStringList itemTexts(QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// One value for each failing input that checksMarkTheirSection sets up in its first switch and
// mends in its second.
enum class Check { JobStorageCode, PrivatePrintCode, BoxZero, BoxAbove1000, TypedIdEmpty, ListEmpty,
                   LoginNameEmpty, EmailInvalid, JobNameEmpty };

} // namespace

// Registers Check with the meta-type system so that QTest::addColumn<Check> and QFETCH can carry
// it in test rows.
Q_DECLARE_METATYPE(Check)

class TstJobTab : public QObject {
    Q_OBJECT

private slots:
    // Maps each queue name to its PPD file; if the start fails, the message carries the bed's last
    // error, and QtTest then skips every test.
    void initTestCase()
    {
        QVERIFY2(d.start({{kFull, "job-full.ppd"}, {kPlain, "job-plain.ppd"}, {kNone, "jorvane-mono-minimal.ppd"},
                                 {kNamed, "job-custom-name.ppd"}}), qPrintable(d.bed.lastError()));
    }
    void cleanupTestCase() { d.stop(); }
    // A new dialog for each test means widget state from the previous test never carries over;
    // JFull is the queue the tests act on.
    void init()
    {
        d.openDialog();
        QVERIFY(d.select(kFull));
    }
    void cleanup() { d.closeDialog(); }

    // Each _data function fills the rows for the test of the same name, and QtTest runs that test
    // once per row.
    void placedAfterLayoutWithItsWidgets();
    void applyWritesStorageMode_data();
    void applyWritesStorageMode();
    void loginSecretsAndLegacyAccessCode();
    void checksMarkTheirSection_data();
    void checksMarkTheirSection();
    void modeItemsFollowStorageDevice();
    void uncheckingStorageSelectsProofAndHold();
    void accessCodeKeepsOnlyDigits();
    void printerWithoutJobNameOptionHasNoConflict();
    void otherSectionsRoundTrip();
    void printerWithoutJobFeaturesGetsNothingOfAnother();
    void applyKeepsSecretsOutOfFileAndLpoptions();
    void emailAddressCheck_data();
    void emailAddressCheck();
    void switchingOffDropsTheInput_data();
    void switchingOffDropsTheInput();
    void storedValuesLoad_data();
    void storedValuesLoad();
    void defaultJobNameAndOffModeOfThePpd();

private:
    // Check button whose unchecked state stands for the storage mode None; checking it enables the
    // mode combo.
    JorCheckBoxButton *storage() const { return d.widget<JorCheckBoxButton>("chkButJCCollate1"); }
    // Combo of the storage modes, which is also the control registered for the JCCollate1 option.
    ComboBoxEx *mode() const { return d.tab()->jobModeBox(); }
    QLineEdit *edit(const char *name) const { return d.widget<QLineEdit>(name); }
    QComboBox *combo(const char *name) const { return d.widget<QComboBox>(name); }
    QLabel *label(const char *name) const { return d.widget<QLabel>(name); }
    // Apply stays disabled while any check of the tab fails, so this serves as the conflict probe.
    bool applyEnabled() const { return d.button(QDialogButtonBox::Apply)->isEnabled(); }

    JobTabDriver d;
};

void TstJobTab::placedAfterLayoutWithItsWidgets()
{
    JorTabWidget *tabs = d.dialog->tabWidgetPtr();
    // The Job tab must sit directly after the publishing tab.
    QCOMPARE(tabs->indexOf(d.tab()), tabs->indexOf(d.dialog->publishingTabPtr()) + 1);
    QVERIFY(tabs->isTabEnabled(tabs->indexOf(d.tab())));
    QCOMPARE(tabs->tabText(tabs->indexOf(d.tab())), QStringLiteral("Job"));

    // Every caption, message and icon label must exist under its object name; a null result fails
    // with that name.
    for (const char *name : {"lblJCCollate1", "lblAccesCodeLabel", "lblBoxNumber", "lblBoxPassword",
                             "lblStorageErrorMessage", "lblJmManagment", "lblAccountIDError", "lblJobName",
                             "iconJobName", "lblOverwrite", "lblJobEmail", "lblUserLogin", "lblLoginUserName",
                             "lblLoginPassword"})
        QVERIFY2(label(name), name);
    for (const char *name : {"chkButJCCollate1", "chkButJmManagment", "chkButJobEmail", "chkButUserLogin"})
        QVERIFY2(d.widget<JorCheckBoxButton>(name), name);
    for (const char *name : {"cmbBxAccountID", "cmbBxJmManagment", "cmbBxJobName", "cmbBxOverwrite"})
        QVERIFY2(combo(name), name);
    QVERIFY(d.widget<QPushButton>("butAccountID"));
    // The controls map binds JCCollate1 to the mode combo, and the labels map binds JmManagment to
    // the caption that the checks mark.
    QCOMPARE(d.tab()->controls().value("JCCollate1"), static_cast<QWidget *>(mode()));
    QCOMPARE(d.tab()->labels().value("JmManagment"), static_cast<QWidget *>(label("lblJmManagment")));

    // Lengths and echo of the edits.
    const struct {
        const char *name;
        int maxLength;
        bool password;
    } edits[] = {{"lnEditJobStorage", 4, true},      {"lnEditBoxNumber", 4, false},
                 {"lnEditBoxPassword", 16, true},    {"lnEditAccountID", 8, false},
                 {"lnEditJobName", 128, false},      {"lnEditJobEmail", 128, false},
                 {"lnEditLoginUserName", 256, false}, {"lnEditLoginPassword", 256, true}};
    for (const auto &e : edits) {
        QLineEdit *line = edit(e.name);
        QVERIFY2(line, e.name);
        QCOMPARE(line->maxLength(), e.maxLength);
        // Compares only "is Password" with the flag, so any other echo mode counts as unmasked.
        QCOMPARE(line->echoMode() == QLineEdit::Password, e.password);
    }
    // Index 1, "Custom", is what enables the job name edit elsewhere in these tests.
    QCOMPARE(itemTexts(combo("cmbBxJobName")), (QStringList{"Application defined", "Custom"}));
    QCOMPARE(itemTexts(combo("cmbBxOverwrite")),
             (QStringList{"Use job name + date and time", "Replace existing file"}));
    // Index 0 asks for a typed ID, and index 1 picks from a saved list.
    QCOMPARE(itemTexts(combo("cmbBxJmManagment")), (QStringList{"Use specific account ID", "Select account ID"}));
    // The storage device (hard disk) offers both inserted modes; "None" is
    // the unchecked button.
    QCOMPARE(itemTexts(mode()),
             (QStringList{"Proof and hold", "Job storage", "Quick copy", "Private print", "Custom box"}));
}

// Each row picks a mode and typed inputs, then lists the plain entries, the absent keys and the
// encrypted entries that Apply must leave.
void TstJobTab::applyWritesStorageMode_data()
{
    QTest::addColumn<QString>("modeText");   // empty: storage unchecked
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("boxPassword");
    QTest::addColumn<QStringList>("plain");  // KEY=VALUE that must be stored
    QTest::addColumn<QStringList>("absent"); // keys that must not be stored
    QTest::addColumn<QStringList>("secrets"); // KEY=plain text, stored encrypted
    QTest::addColumn<QString>("shownBox");

    // Unchecked storage stores None with cJobStore=False and none of the per-mode keys.
    QTest::newRow("unchecked") << QString() << QString() << QString() << QString()
                               << QStringList{"JCCollate1=None", "cJobStore=False"}
                               << QStringList{"JobStorage", "PrivatePrint", "AccessCode", "CustomBox"}
                               << QStringList() << QString();
    // "Proof and hold" maps to the choice Proof and needs no code.
    QTest::newRow("proof and hold") << "Proof and hold" << QString() << QString() << QString()
                                    << QStringList{"JCCollate1=Proof", "cJobStore=True"}
                                    << QStringList{"JobStorage", "PrivatePrint", "AccessCode", "CustomBox"}
                                    << QStringList() << QString();
    // The typed code is stored as AccessCode, encrypted rather than in plain text.
    QTest::newRow("job storage") << "Job storage" << "1234" << QString() << QString()
                                 << QStringList{"JCCollate1=JobStorage", "JobStorage=True", "cJobStore=True"}
                                 << QStringList{"PrivatePrint", "CustomBox"} << QStringList{"AccessCode=1234"}
                                 << QString();
    // An empty code is accepted for job storage; AccessCode is then not stored at all, and no
    // check fires.
    QTest::newRow("job storage without code") << "Job storage" << QString() << QString() << QString()
                                              << QStringList{"JCCollate1=JobStorage", "JobStorage=True"}
                                              << QStringList{"AccessCode"} << QStringList() << QString();
    // "Private print" maps to the choice Custom1 and sets PrivatePrint.
    QTest::newRow("private print") << "Private print" << "0042" << QString() << QString()
                                   << QStringList{"JCCollate1=Custom1", "PrivatePrint=True"}
                                   << QStringList{"JobStorage", "CustomBox"} << QStringList{"AccessCode=0042"}
                                   << QString();
    // Box 7 is stored and shown padded to four digits as 0007. The C++ literal holds one
    // backslash, which must survive the encryption unchanged.
    QTest::newRow("custom box 7") << "Custom box" << QString() << "7" << "s3cret\\box"
                                  << QStringList{"JCCollate1=Custom2", "CustomBox=0007"}
                                  << QStringList{"JobStorage", "PrivatePrint", "AccessCode"}
                                  << QStringList{"CustomBoxPassword=s3cret\\box"} << "0007";
    // 1000 is the upper bound and stays as is. An empty password is still written, as a key with
    // an empty value.
    QTest::newRow("custom box 1000 without password")
        << "Custom box" << QString() << "1000" << QString()
        << QStringList{"JCCollate1=Custom2", "CustomBox=1000", "CustomBoxPassword="} << QStringList{"AccessCode"}
        << QStringList() << "1000";
}

void TstJobTab::applyWritesStorageMode()
{
    QFETCH(QString, modeText);
    QFETCH(QString, code);
    QFETCH(QString, box);
    QFETCH(QString, boxPassword);
    QFETCH(QStringList, plain);
    QFETCH(QStringList, absent);
    QFETCH(QStringList, secrets);
    QFETCH(QString, shownBox);

    // An empty modeText selects the unchecked row.
    if (modeText.isEmpty()) {
        // A stored mode first, so that unchecking has something to undo.
        JobTabDriver::setChecked(storage(), true);
        QVERIFY(JobTabDriver::choose(mode(), "Quick copy"));
        JobTabDriver::setChecked(storage(), false);
    } else {
        JobTabDriver::setChecked(storage(), true);
        QVERIFY(JobTabDriver::choose(mode(), modeText));
        // Only non-empty inputs are typed, so the fields a row leaves blank stay untouched.
        if (!code.isEmpty())
            JobTabDriver::type(edit("lnEditJobStorage"), code);
        if (!box.isEmpty())
            JobTabDriver::type(edit("lnEditBoxNumber"), box);
        if (!boxPassword.isEmpty())
            JobTabDriver::type(edit("lnEditBoxPassword"), boxPassword);
    }
    QVERIFY(applyEnabled());
    // A single msgSettingsApplied means Apply reported no error.
    QCOMPARE(d.apply(), QStringList{"msgSettingsApplied"});

    for (const QString &entry : plain) {
        // section('=', 0, 0) takes the key, and section('=', 1) takes everything after the first
        // '='. For "CustomBoxPassword=" this gives the key CustomBoxPassword and an expected list
        // holding one empty string.
        const QString key = entry.section('=', 0, 0);
        QCOMPARE(d.storedValues(kFull, key), QStringList{entry.section('=', 1)});
    }
    // Absent means no stored value at all, not an empty one.
    for (const QString &key : absent)
        QVERIFY2(d.storedValues(kFull, key).isEmpty(), qPrintable(key));
    for (const QString &entry : secrets) {
        const QString key = entry.section('=', 0, 0);
        const QString text = entry.section('=', 1);
        // Each secret must be 32 hex digits, must decrypt to the typed text, and must not appear
        // anywhere in the raw settings file.
        const QString value = d.stored(kFull, key);
        QVERIFY2(isStoredSecret(value, 32), qPrintable(key + "=" + value));
        QCOMPARE(SecretCipher::decryptSecret(value), text);
        QVERIFY(!d.settingsText(kFull).contains(text.toUtf8()));
    }
    // After Apply the box edit shows the padded number, for example 0007 for a typed 7.
    if (!shownBox.isEmpty())
        QCOMPARE(edit("lnEditBoxNumber")->text(), shownBox);

    // A reload brings the mode and its inputs back.
    QVERIFY(d.reselect(kFull, kPlain));
    QCOMPARE(storage()->isChecked(), !modeText.isEmpty());
    // When storage is unchecked the combo shows its first item, "Proof and hold", even though None
    // is stored.
    QCOMPARE(mode()->currentText(), modeText.isEmpty() ? QStringLiteral("Proof and hold") : modeText);
    QCOMPARE(edit("lnEditJobStorage")->text(), code);
    QCOMPARE(edit("lnEditBoxNumber")->text(), shownBox);
    QCOMPARE(edit("lnEditBoxPassword")->text(), boxPassword);
    // isVisibleTo(tab) checks visibility relative to the tab, so the result does not depend on
    // whether the dialog is on screen. The code edit is visible for job storage and private print,
    // and the box edit only for the custom box.
    QCOMPARE(edit("lnEditJobStorage")->isVisibleTo(d.tab()), !code.isEmpty() || modeText == "Private print"
                                                                || modeText == "Job storage");
    QCOMPARE(edit("lnEditBoxNumber")->isVisibleTo(d.tab()), modeText == "Custom box");
    // Reloaded values must raise no conflict, including job storage with no code.
    QVERIFY(applyEnabled());
}

void TstJobTab::loginSecretsAndLegacyAccessCode()
{
    JorCheckBoxButton *login = d.widget<JorCheckBoxButton>("chkButUserLogin");
    // Checking login must enable the name edit before typing.
    JobTabDriver::setChecked(login, true);
    QVERIFY(edit("lnEditLoginUserName")->isEnabled());
    JobTabDriver::type(edit("lnEditLoginUserName"), "alice");
    // 20 bytes: two cipher blocks.
    JobTabDriver::type(edit("lnEditLoginPassword"), "correct-horse-batter");
    QCOMPARE(d.apply(), QStringList{"msgSettingsApplied"});
    QCOMPARE(d.stored(kFull, "UserLogin"), QStringLiteral("True"));
    const QString name = d.stored(kFull, "UserLoginName");
    const QString password = d.stored(kFull, "UserLoginPass");
    // The five-byte name fits one block and gives 32 digits; the 20-byte password gives 64.
    QVERIFY2(isStoredSecret(name, 32), qPrintable(name));
    QVERIFY2(isStoredSecret(password, 64), qPrintable(password));
    QCOMPARE(SecretCipher::decryptSecret(name), QStringLiteral("alice"));

    // After the reload both edits show the decrypted text; the password is only checked here.
    QVERIFY(d.reselect(kFull, kPlain));
    QVERIFY(login->isChecked());
    QCOMPARE(edit("lnEditLoginUserName")->text(), QStringLiteral("alice"));
    QCOMPARE(edit("lnEditLoginPassword")->text(), QStringLiteral("correct-horse-batter"));

    // A file of an older version keeps the access code as four digits; a
    // stored secret that does not decode leaves its field empty.
    QVERIFY(d.writeSettings(kFull, {{"JCCollate1", "Custom1"}, {"PrivatePrint", "True"}, {"AccessCode", "4711"},
                                    {"UserLogin", "True"}, {"UserLoginName", "abc"},
                                    {"UserLoginPass", SecretCipher::encryptSecret("pw")}}));
    QVERIFY(d.reselect(kFull, kPlain));
    // Custom1 loads back as "Private print", and the plain code is shown as typed.
    QCOMPARE(mode()->currentText(), QStringLiteral("Private print"));
    QVERIFY(storage()->isChecked());
    QCOMPARE(edit("lnEditJobStorage")->text(), QStringLiteral("4711"));
    QVERIFY(login->isChecked());
    // The undecodable name loads as empty, while the valid password still decodes.
    QCOMPARE(edit("lnEditLoginUserName")->text(), QString());
    QCOMPARE(edit("lnEditLoginPassword")->text(), QStringLiteral("pw"));
    // The empty name is a conflict the user has to mend.
    QVERIFY(d.tab()->hasConstraints());
    // Applied again, the legacy code goes out in its stored form.
    JobTabDriver::type(edit("lnEditLoginUserName"), "bob");
    QVERIFY(applyEnabled());
    QCOMPARE(d.apply(), QStringList{"msgSettingsApplied"});
    const QString accessCode = d.stored(kFull, "AccessCode");
    // The legacy plain code is rewritten as a 32-digit secret that decrypts to 4711.
    QVERIFY2(isStoredSecret(accessCode, 32), qPrintable(accessCode));
    QCOMPARE(SecretCipher::decryptSecret(accessCode), QStringLiteral("4711"));
}

void TstJobTab::checksMarkTheirSection_data()
{
    // Each row gives the failing input, the object name of the caption that must carry the mark,
    // and the tooltip text it must show.
    QTest::addColumn<Check>("check");
    QTest::addColumn<QString>("labelName");
    QTest::addColumn<QString>("message");
    const QString codeMessage = QStringLiteral("Access code must be 4 numbers in length.");
    const QString boxMessage = QStringLiteral("Enter a custom box number between 1 and 1000.");
    // Three digits, one short of the four required.
    QTest::newRow("job storage code of 3") << Check::JobStorageCode << "lblJCCollate1" << codeMessage;
    // Unlike job storage, private print fails with an empty code.
    QTest::newRow("private print without code") << Check::PrivatePrintCode << "lblJCCollate1" << codeMessage;
    // 0 and 1001 lie just outside the accepted range of 1 to 1000.
    QTest::newRow("box 0") << Check::BoxZero << "lblJCCollate1" << boxMessage;
    QTest::newRow("box 1001") << Check::BoxAbove1000 << "lblJCCollate1" << boxMessage;
    // Index 0, "Use specific account ID", with the ID edit left empty.
    QTest::newRow("typed account ID empty") << Check::TypedIdEmpty << "lblJmManagment"
                                            << "Account ID must be 1 to 8 numbers in length";
    // Index 1, "Select account ID", with no saved IDs in the list.
    QTest::newRow("no saved account ID") << Check::ListEmpty << "lblJmManagment"
                                         << "You must add an account ID to the list.";
    QTest::newRow("login name empty") << Check::LoginNameEmpty << "lblUserLogin"
                                      << "User name must be at least one character long.";
    // The address has no dot after the at sign.
    QTest::newRow("e-mail address invalid") << Check::EmailInvalid << "lblJobEmail"
                                            << "Enter the e-mail address in a valid format.\n"
                                               "For example: user@example.com";
    // Index 1, "Custom", with the name edit left empty.
    QTest::newRow("custom job name empty")
        << Check::JobNameEmpty << "lblJobName"
        << "The custom job name field requires a name within a 128 character limit.";
}

void TstJobTab::checksMarkTheirSection()
{
    QFETCH(Check, check);
    QFETCH(QString, labelName);
    QFETCH(QString, message);
    // The temporary from toLatin1 lives until the end of the statement, which is long enough for
    // label() to look the name up.
    QLabel *caption = label(labelName.toLatin1().constData());
    QVERIFY(caption);
    // Precondition: the fresh dialog shows no mark and Apply is enabled.
    QVERIFY(applyEnabled());
    QVERIFY(!caption->text().contains(Tab::errorMarkRemove));

    auto *accountingMode = combo("cmbBxJmManagment");
    switch (check) {
    case Check::JobStorageCode:
        JobTabDriver::setChecked(storage(), true);
        QVERIFY(JobTabDriver::choose(mode(), "Job storage"));
        JobTabDriver::type(edit("lnEditJobStorage"), "123");
        break;
    case Check::PrivatePrintCode:
        JobTabDriver::setChecked(storage(), true);
        QVERIFY(JobTabDriver::choose(mode(), "Private print"));
        break;
    case Check::BoxZero:
    case Check::BoxAbove1000:
        JobTabDriver::setChecked(storage(), true);
        QVERIFY(JobTabDriver::choose(mode(), "Custom box"));
        JobTabDriver::type(edit("lnEditBoxNumber"), check == Check::BoxZero ? "0" : "1001");
        break;
    case Check::TypedIdEmpty:
        JobTabDriver::setChecked(d.widget<JorCheckBoxButton>("chkButJmManagment"), true);
        // The index is set directly on the combo.
        accountingMode->setCurrentIndex(0);
        break;
    case Check::ListEmpty:
        JobTabDriver::setChecked(d.widget<JorCheckBoxButton>("chkButJmManagment"), true);
        accountingMode->setCurrentIndex(1);
        break;
    case Check::LoginNameEmpty:
        JobTabDriver::setChecked(d.widget<JorCheckBoxButton>("chkButUserLogin"), true);
        JobTabDriver::type(edit("lnEditLoginPassword"), "secret");
        break;
    case Check::EmailInvalid:
        JobTabDriver::setChecked(d.widget<JorCheckBoxButton>("chkButJobEmail"), true);
        JobTabDriver::type(edit("lnEditJobEmail"), "someone@example");
        break;
    case Check::JobNameEmpty:
        // The job name has no check button; choosing Custom alone is enough to fail.
        combo("cmbBxJobName")->setCurrentIndex(1);
        break;
    }
    // The mark is appended to the end of the caption, and the tooltip carries the row's message.
    QVERIFY2(caption->text().endsWith(Tab::errorMarkAdd), qPrintable(caption->text()));
    QCOMPARE(caption->toolTip(), message);
    // A conflict disables both Apply and OK, and hasConstraints reports it.
    QVERIFY(!applyEnabled());
    QVERIFY(!d.button(QDialogButtonBox::Ok)->isEnabled());
    QVERIFY(d.tab()->hasConstraints());

    // Mending the input removes the mark and frees Apply.
    switch (check) {
    case Check::JobStorageCode:
    case Check::PrivatePrintCode:
        // "1234" mends both code rows, since private print was left with an empty code.
        JobTabDriver::type(edit("lnEditJobStorage"), "1234");
        break;
    case Check::BoxZero:
    case Check::BoxAbove1000:
        // 12 lies inside the range of 1 to 1000.
        JobTabDriver::type(edit("lnEditBoxNumber"), "12");
        break;
    case Check::TypedIdEmpty:
        // "77" has two digits, which is within the allowed 1 to 8.
        JobTabDriver::type(edit("lnEditAccountID"), "77");
        break;
    case Check::ListEmpty:
        // The empty list is mended by switching accounting off, not by adding an ID.
        JobTabDriver::setChecked(d.widget<JorCheckBoxButton>("chkButJmManagment"), false);
        break;
    case Check::LoginNameEmpty:
        JobTabDriver::type(edit("lnEditLoginUserName"), "carol");
        break;
    case Check::EmailInvalid:
        QTest::keyClicks(edit("lnEditJobEmail"), ".org");
        break;
    case Check::JobNameEmpty:
        JobTabDriver::type(edit("lnEditJobName"), "Minutes");
        break;
    }
    QVERIFY2(!caption->text().contains(Tab::errorMarkRemove), qPrintable(caption->text()));
    QCOMPARE(caption->toolTip(), QString());
    QVERIFY(applyEnabled());
}

void TstJobTab::modeItemsFollowStorageDevice()
{
    // This is the storage device option on the Printer tab; the mode items follow its choice.
    auto *device = findByName<QComboBox>(d.dialog->printerTabPtr(), "cmbBxOption18");
    QVERIFY(device);
    JobTabDriver::setChecked(storage(), true);
    QVERIFY(JobTabDriver::choose(mode(), "Private print"));
    QVERIFY(edit("lnEditJobStorage")->isVisibleTo(d.tab()));

    // No storage device: neither inserted mode, the combo back on its first
    // item, and job storage itself forbidden.
    QVERIFY(JobTabDriver::choose(device, "Not installed"));
    QVERIFY(!itemTexts(mode()).contains("Private print"));
    QVERIFY(!itemTexts(mode()).contains("Custom box"));
    QCOMPARE(mode()->currentIndex(), 0);
    QVERIFY(!storage()->isChecked());
    QVERIFY(!storage()->isEnabled());
    QVERIFY(!edit("lnEditJobStorage")->isVisibleTo(d.tab()));

    // A USB memory holds private prints but no document box.
    QVERIFY(JobTabDriver::choose(device, "USB memory"));
    QVERIFY(itemTexts(mode()).contains("Private print"));
    QVERIFY(!itemTexts(mode()).contains("Custom box"));
    QVERIFY(storage()->isEnabled());

    QVERIFY(JobTabDriver::choose(device, "SSD"));
    // mid(size - 2) takes the last two items, which are the two modes added for this device.
    QCOMPARE(itemTexts(mode()).mid(itemTexts(mode()).size() - 2), (QStringList{"Private print", "Custom box"}));
    JobTabDriver::setChecked(storage(), true);
    QVERIFY(JobTabDriver::choose(mode(), "Custom box"));
    // Removing the selected custom box moves both the combo and the option model's marked choice
    // to Proof.
    QVERIFY(JobTabDriver::choose(device, "USB memory"));
    QCOMPARE(mode()->currentIndex(), 0);
    QCOMPARE(currentModel->findOption("JCCollate1")->markedChoice()->key(), QStringLiteral("Proof"));
    QVERIFY(!edit("lnEditBoxNumber")->isVisibleTo(d.tab()));
}

void TstJobTab::uncheckingStorageSelectsProofAndHold()
{
    JobTabDriver::setChecked(storage(), true);
    QVERIFY(JobTabDriver::choose(mode(), "Job storage"));
    // The mode combo is enabled only while storage is checked.
    QVERIFY(mode()->isEnabled());
    QCOMPARE(currentModel->findOption("JCCollate1")->markedChoice()->key(), QStringLiteral("JobStorage"));
    JobTabDriver::setChecked(storage(), false);
    // Unchecking shows "Proof and hold" in the now disabled combo, while the model marks None; the
    // shown text and the stored choice differ on purpose.
    QCOMPARE(mode()->currentText(), QStringLiteral("Proof and hold"));
    QVERIFY(!mode()->isEnabled());
    QCOMPARE(currentModel->findOption("JCCollate1")->markedChoice()->key(), QStringLiteral("None"));
    QVERIFY(!edit("lnEditJobStorage")->isVisibleTo(d.tab()));
}

void TstJobTab::accessCodeKeepsOnlyDigits()
{
    JobTabDriver::setChecked(storage(), true);
    QVERIFY(JobTabDriver::choose(mode(), "Job storage"));
    // Seven keystrokes, of which only the four digits are kept.
    QTest::keyClicks(edit("lnEditJobStorage"), "1a2-b34");
    QCOMPARE(edit("lnEditJobStorage")->text(), QStringLiteral("1234"));
}

void TstJobTab::printerWithoutJobNameOptionHasNoConflict()
{
    // An access code stored for one printer never shows for another.
    JobTabDriver::setChecked(storage(), true);
    QVERIFY(JobTabDriver::choose(mode(), "Job storage"));
    JobTabDriver::type(edit("lnEditJobStorage"), "2580");
    QCOMPARE(d.apply(), QStringList{"msgSettingsApplied"});

    // JPlain is selected without applying anything to it first.
    QVERIFY(d.select(kPlain));
    JorTabWidget *tabs = d.dialog->tabWidgetPtr();
    QVERIFY(tabs->isTabEnabled(tabs->indexOf(d.tab())));
    // On JPlain the job name defaults to application defined, with an empty, disabled edit and no
    // mark.
    QCOMPARE(combo("cmbBxJobName")->currentText(), QStringLiteral("Application defined"));
    QVERIFY(combo("cmbBxJobName")->isEnabled());
    QCOMPARE(edit("lnEditJobName")->text(), QString());
    QVERIFY(!edit("lnEditJobName")->isEnabled());
    QVERIFY(!label("lblJobName")->text().contains(Tab::errorMarkRemove));
    QVERIFY(!d.tab()->hasConstraints());
    QVERIFY(applyEnabled());
    // The code applied for JFull is not shown on JPlain.
    QCOMPARE(edit("lnEditJobStorage")->text(), QString());
    // This printer has no storage device, accounting, e-mail or login.
    QVERIFY(!itemTexts(mode()).contains("Private print"));
    QVERIFY(!d.widget<JorCheckBoxButton>("chkButJmManagment")->isEnabled());
    QVERIFY(!d.widget<JorCheckBoxButton>("chkButJobEmail")->isEnabled());
    QVERIFY(!d.widget<JorCheckBoxButton>("chkButUserLogin")->isEnabled());

    // Job storage with no code applies cleanly on JPlain.
    JobTabDriver::setChecked(storage(), true);
    QVERIFY(JobTabDriver::choose(mode(), "Job storage"));
    QCOMPARE(edit("lnEditJobStorage")->text(), QString());
    QVERIFY(applyEnabled());
    QCOMPARE(d.apply(), QStringList{"msgSettingsApplied"});
    // Apply writes JobName=off and no AccessCode for JPlain.
    QCOMPARE(d.stored(kPlain, "JobName"), QStringLiteral("off"));
    QVERIFY(d.storedValues(kPlain, "AccessCode").isEmpty());
}

void TstJobTab::otherSectionsRoundTrip()
{
    auto *accounting = d.widget<JorCheckBoxButton>("chkButJmManagment");
    auto *email = d.widget<JorCheckBoxButton>("chkButJobEmail");
    combo("cmbBxJobName")->setCurrentIndex(1);
    // The C++ literal holds one backslash; the stored form doubles it, and the reload shows one
    // again.
    JobTabDriver::type(edit("lnEditJobName"), "Quarterly \\ report");
    combo("cmbBxOverwrite")->setCurrentIndex(1);
    JobTabDriver::setChecked(email, true);
    JobTabDriver::type(edit("lnEditJobEmail"), "someone@example.org");
    JobTabDriver::setChecked(accounting, true);
    combo("cmbBxJmManagment")->setCurrentIndex(0);
    JobTabDriver::type(edit("lnEditAccountID"), "12345");
    QVERIFY(applyEnabled());
    QCOMPARE(d.apply(), QStringList{"msgSettingsApplied"});

    // The e-mail address is stored under both Email and EMailNotification. The typed ID is stored
    // under both JmManagment and CustomAccountID. "Replace existing file" becomes JobDate=false
    // with ReplaceJob=true, and UserLogin=False is written although login was never touched.
    const QList<QPair<QString, QString>> expected{
        {"CustomJobName", "Quarterly \\\\ report"}, {"JobDate", "false"}, {"ReplaceJob", "true"},
        {"Email", "someone@example.org"}, {"EMailNotification", "someone@example.org"},
        {"cEmail", "True"}, {"cJobAccount", "True"}, {"JmManagment", "12345"}, {"CustomAccountID", "12345"},
        {"UserLogin", "False"}};
    for (const auto &entry : expected)
        QCOMPARE(d.storedValues(kFull, entry.first), QStringList{entry.second});
    // With a custom name, only CustomJobName is stored and JobName is not.
    QVERIFY(d.storedValues(kFull, "JobName").isEmpty());
    QVERIFY(d.storedValues(kFull, "UserLoginName").isEmpty());

    QVERIFY(d.reselect(kFull, kPlain));
    QCOMPARE(combo("cmbBxJobName")->currentIndex(), 1);
    QCOMPARE(edit("lnEditJobName")->text(), QStringLiteral("Quarterly \\ report"));
    QCOMPARE(combo("cmbBxOverwrite")->currentIndex(), 1);
    QVERIFY(email->isChecked());
    QCOMPARE(edit("lnEditJobEmail")->text(), QStringLiteral("someone@example.org"));
    QVERIFY(accounting->isChecked());
    QCOMPARE(combo("cmbBxJmManagment")->currentIndex(), 0);
    QCOMPARE(edit("lnEditAccountID")->text(), QStringLiteral("12345"));
    QVERIFY(applyEnabled());

    // Everything off again.
    combo("cmbBxJobName")->setCurrentIndex(0);
    combo("cmbBxOverwrite")->setCurrentIndex(0);
    JobTabDriver::setChecked(email, false);
    JobTabDriver::setChecked(accounting, false);
    QCOMPARE(d.apply(), QStringList{"msgSettingsApplied"});
    // Switching off writes explicit off values and removes CustomJobName, ReplaceJob and
    // CustomAccountID.
    const QList<QPair<QString, QString>> off{{"JobName", "off"}, {"JobDate", "true"}, {"Email", "off"},
                                             {"EMailNotification", "off"}, {"JmManagment", "Default"}};
    for (const auto &entry : off)
        QCOMPARE(d.storedValues(kFull, entry.first), QStringList{entry.second});
    for (const char *key : {"CustomJobName", "ReplaceJob", "CustomAccountID"})
        QVERIFY2(d.storedValues(kFull, key).isEmpty(), key);

    QVERIFY(d.reselect(kFull, kPlain));
    QCOMPARE(combo("cmbBxJobName")->currentIndex(), 0);
    QCOMPARE(combo("cmbBxOverwrite")->currentIndex(), 0);
    QVERIFY(!email->isChecked());
    QVERIFY(!edit("lnEditJobEmail")->isEnabled());
    QVERIFY(!accounting->isChecked());
    // With accounting off, the reload puts the mode combo on index 1, not on the index 0 set
    // earlier.
    QCOMPARE(combo("cmbBxJmManagment")->currentIndex(), 1);
}

void TstJobTab::printerWithoutJobFeaturesGetsNothingOfAnother()
{
    // Inputs are made on JFull but never applied before JUMPING to JNone.
    JobTabDriver::setChecked(d.widget<JorCheckBoxButton>("chkButUserLogin"), true);
    JobTabDriver::type(edit("lnEditLoginUserName"), "alice");
    JobTabDriver::setChecked(storage(), true);
    QVERIFY(JobTabDriver::choose(mode(), "Private print"));
    JobTabDriver::type(edit("lnEditJobStorage"), "1357");

    QVERIFY(d.select(kNone));
    JorTabWidget *tabs = d.dialog->tabWidgetPtr();
    // The Job tab is disabled for JNone, and Apply must write none of the keys typed on JFull.
    QVERIFY(!tabs->isTabEnabled(tabs->indexOf(d.tab())));
    QCOMPARE(d.apply(), QStringList{"msgSettingsApplied"});
    for (const char *key : {"UserLogin", "UserLoginName", "AccessCode", "PrivatePrint", "JobName", "Email"})
        QVERIFY2(d.storedValues(kNone, key).isEmpty(), key);
    // Selecting JNone also clears the edits that were typed.
    QCOMPARE(edit("lnEditLoginUserName")->text(), QString());
    QCOMPARE(edit("lnEditJobStorage")->text(), QString());
}

void TstJobTab::applyKeepsSecretsOutOfFileAndLpoptions()
{
    // The access code, the login name, the login password and the box password; none of them may
    // appear in plain text.
    const QStringList secrets{"8642", "alice-login-name", "pw-for-alice", "box-pass-77"};
    JobTabDriver::setChecked(storage(), true);
    QVERIFY(JobTabDriver::choose(mode(), "Private print"));
    JobTabDriver::type(edit("lnEditJobStorage"), secrets.at(0));
    JobTabDriver::setChecked(d.widget<JorCheckBoxButton>("chkButUserLogin"), true);
    JobTabDriver::type(edit("lnEditLoginUserName"), secrets.at(1));
    JobTabDriver::type(edit("lnEditLoginPassword"), secrets.at(2));
    QCOMPARE(d.apply(), QStringList{"msgSettingsApplied"});

    // Returns an empty string when nothing leaks. Otherwise it returns a message when lpoptions
    // fails or lacks the mode, which shows the output was really read, or else the first secret
    // found in the file or in lpoptions.
    auto leaks = [&]() {
        QString lpoptions;
        if (!d.bed.runTool("lpoptions", {"-p", kFull}, &lpoptions))
            return QStringLiteral("lpoptions failed");
        // Custom1 is the stored choice for private print.
        if (!lpoptions.contains("JCCollate1=Custom1"))
            return QStringLiteral("lpoptions misses the mode: ") + lpoptions;
        const QString file = QString::fromUtf8(d.settingsText(kFull));
        for (const QString &secret : secrets) {
            if (file.contains(secret) || lpoptions.contains(secret))
                return secret;
        }
        return QString();
    };
    QCOMPARE(leaks(), QString());

    // The second Apply switches to the custom box. All four secrets, including the earlier ones,
    // must still be absent, and the mode must now read Custom2.
    QVERIFY(JobTabDriver::choose(mode(), "Custom box"));
    JobTabDriver::type(edit("lnEditBoxNumber"), "12");
    JobTabDriver::type(edit("lnEditBoxPassword"), secrets.at(3));
    QCOMPARE(d.apply(), QStringList{"msgSettingsApplied"});
    QString lpoptions;
    QVERIFY(d.bed.runTool("lpoptions", {"-p", kFull}, &lpoptions));
    QVERIFY2(lpoptions.contains("JCCollate1=Custom2"), qPrintable(lpoptions));
    const QString file = QString::fromUtf8(d.settingsText(kFull));
    for (const QString &secret : secrets)
        QVERIFY2(!file.contains(secret) && !lpoptions.contains(secret), qPrintable(secret));
}

void TstJobTab::emailAddressCheck_data()
{
    // An address needs a local part, a single at sign, and a top-level domain of at least two
    // letters.
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("valid");
    QTest::newRow("two-letter top-level domain") << "someone@example.de" << true;
    QTest::newRow("dots and subdomains") << "first.last@mail.example.co.uk" << true;
    QTest::newRow("plus and hyphen") << "a+b@my-host.org" << true;
    QTest::newRow("no top-level domain") << "someone@example" << false;
    QTest::newRow("one-letter top-level domain") << "someone@example.c" << false;
    QTest::newRow("no local part") << "@example.org" << false;
    QTest::newRow("two at signs") << "a@b@example.org" << false;
}

void TstJobTab::emailAddressCheck()
{
    QFETCH(QString, address);
    QFETCH(bool, valid);
    JobTabDriver::setChecked(d.widget<JorCheckBoxButton>("chkButJobEmail"), true);
    JobTabDriver::type(edit("lnEditJobEmail"), address);
    // The edit keeps the full text even when the address is invalid; only the mark and Apply
    // follow validity.
    QCOMPARE(edit("lnEditJobEmail")->text(), address);
    QCOMPARE(label("lblJobEmail")->text().contains(Tab::errorMarkRemove), !valid);
    QCOMPARE(applyEnabled(), valid);
}

void TstJobTab::switchingOffDropsTheInput_data()
{
    QTest::addColumn<QString>("section");
    QTest::newRow("user login") << "login";
    QTest::newRow("typed account ID") << "accounting";
    QTest::newRow("custom job name") << "job name";
}

// Switching a section off and on again, or choosing Application defined and then Custom again,
// must leave its edits empty rather than restore the old text.
void TstJobTab::switchingOffDropsTheInput()
{
    QFETCH(QString, section);
    auto *login = d.widget<JorCheckBoxButton>("chkButUserLogin");
    auto *accounting = d.widget<JorCheckBoxButton>("chkButJmManagment");
    QList<QLineEdit *> edits;
    if (section == "login") {
        JobTabDriver::setChecked(login, true);
        edits = {edit("lnEditLoginUserName"), edit("lnEditLoginPassword")};
        JobTabDriver::type(edits.at(0), "alice");
        JobTabDriver::type(edits.at(1), "secret");
        JobTabDriver::setChecked(login, false);
        JobTabDriver::setChecked(login, true);
    } else if (section == "accounting") {
        JobTabDriver::setChecked(accounting, true);
        combo("cmbBxJmManagment")->setCurrentIndex(0);
        edits = {edit("lnEditAccountID")};
        JobTabDriver::type(edits.at(0), "4711");
        JobTabDriver::setChecked(accounting, false);
        JobTabDriver::setChecked(accounting, true);
    } else {
        combo("cmbBxJobName")->setCurrentIndex(1);
        edits = {edit("lnEditJobName")};
        JobTabDriver::type(edits.at(0), "Minutes");
        combo("cmbBxJobName")->setCurrentIndex(0);
        // Application defined disables the job name edit.
        QVERIFY(!edits.at(0)->isEnabled());
        combo("cmbBxJobName")->setCurrentIndex(1);
    }
    // qAsConst keeps the range-for from detaching the list.
    for (QLineEdit *line : qAsConst(edits))
        QVERIFY2(line->text().isEmpty(), qPrintable(line->accessibleName() + ": " + line->text()));
}

void TstJobTab::storedValuesLoad_data()
{
    QTest::addColumn<QString>("stored");
    QTest::newRow("e-mail notice stored as False") << "email False";
    QTest::newRow("login name with a double quote") << "quoted login";
}

void TstJobTab::storedValuesLoad()
{
    QFETCH(QString, stored);
    if (stored == "email False") {
        // A stored "False" loads as unchecked with an empty address, not as the address "False".
        QVERIFY(d.writeSettings(kFull, {{"EMailNotification", "False"}, {"Email", "False"}}));
        QVERIFY(d.reselect(kFull, kPlain));
        QVERIFY(!d.widget<JorCheckBoxButton>("chkButJobEmail")->isChecked());
        QCOMPARE(edit("lnEditJobEmail")->text(), QString());
        QVERIFY(applyEnabled());
    } else {
        // The edit's validator keeps a quote out while typing; a stored
        // value may hold one.
        QVERIFY(d.writeSettings(kFull, {{"UserLogin", "True"},
                                        {"UserLoginName", SecretCipher::encryptSecret("al\"ice")},
                                        {"UserLoginPass", SecretCipher::encryptSecret("pw")}}));
        QVERIFY(d.reselect(kFull, kPlain));
        QVERIFY(d.widget<JorCheckBoxButton>("chkButUserLogin")->isChecked());
        // The stored quote loads and is shown, but it raises a conflict whose message blocks
        // Apply.
        QCOMPARE(edit("lnEditLoginUserName")->text(), QStringLiteral("al\"ice"));
        QCOMPARE(label("lblUserLogin")->toolTip(),
                 QStringLiteral("Value cannot contain the double quote (\") character."));
        QVERIFY(d.tab()->hasConstraints());
        QVERIFY(!applyEnabled());
    }
}

void TstJobTab::defaultJobNameAndOffModeOfThePpd()
{
    // JNamed loads its PPD defaults on selection.
    QVERIFY(d.select(kNamed));
    // The default "Custom.Quarterly" names the job "Quarterly".
    QCOMPARE(combo("cmbBxJobName")->currentText(), QStringLiteral("Custom"));
    QCOMPARE(edit("lnEditJobName")->text(), QStringLiteral("Quarterly"));
    // The mode's "None" choice, shown as "Off" here, is the unchecked
    // button and no item of the combo.
    QCOMPARE(itemTexts(mode()), (QStringList{"Proof and hold", "Job storage"}));
    QVERIFY(!storage()->isChecked());
    // Checking storage marks the first item, Proof, in the option model.
    JobTabDriver::setChecked(storage(), true);
    QCOMPARE(currentModel->findOption("JCCollate1")->markedChoice()->key(), QStringLiteral("Proof"));
    QVERIFY(applyEnabled());
    QCOMPARE(d.apply(), QStringList{"msgSettingsApplied"});
    // Apply stores the default name as CustomJobName and the mode as Proof.
    QCOMPARE(d.stored(kNamed, "CustomJobName"), QStringLiteral("Quarterly"));
    QCOMPARE(d.stored(kNamed, "JCCollate1"), QStringLiteral("Proof"));
}

// QTEST_MAIN supplies main, creates the application object and runs every private slot of
// TstJobTab.
QTEST_MAIN(TstJobTab)
#include "tst_jobtab.moc"
