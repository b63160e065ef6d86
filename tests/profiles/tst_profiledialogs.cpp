// The profile dialogs inside the real main dialog on a private cupsd: the
// naming rules of the save and edit dialogs, saving through "Save As...",
// the profile list and its details tree, editing and renaming, loading and
// applying a profile, deleting (loaded and not loaded), the 25-profile
// limit, and failures on a read-only per-user directory that keep the old
// profile and say so.
#include "app/MessageCatcher.h"
#include "support/CupsTestBed.h"
#include "support/EnvOverride.h"
#include "support/StoredSettings.h"
#include "support/TestUserDir.h"
#include "support/WidgetLookup.h"

#include "app/JorDialog.h"
#include "app/JorTabWidget.h"
#include "model/OptionModel.h"
#include "model/ProcessState.h"
#include "profiles/ProfileDialog.h"
#include "profiles/ProfileEditDialog.h"
#include "profiles/ProfileFiles.h"
#include "profiles/ProfileSaveDialog.h"
#include "profiles/SettingsStore.h"
#include "tabs/GeneralTab.h"
#include "tabs/PrinterTab.h"
#include "ui/ComboBoxEx.h"
#include "ui/JorButtonGroup.h"
#include "ui/Tab.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <functional>
#include <memory>
#include <sys/stat.h>

namespace {

// The colour queue that init() selects before every test. Selecting it leaves its own settings
// file, JColor.cfg, in the per-user directory, which is why nameRules expects exactly that one
// .cfg file after each cancelled save.
const char kQueue[] = "JColor";
// The model line that writeProfile puts after the header by default. modelPpdPath turns it into
// Jorvane_VELD_C7150.ppd, the copy that initTestCase places in the model PPD directory, so
// profiles written with it find their model PPD.
const char kModelLine[] = "[Jorvane VELD C7150]";

// Reads a file as UTF-8 text. A file that cannot be opened gives an empty string, so a comparison
// with a missing file fails instead of aborting the test.
QString readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Replaces the whole file with the UTF-8 text. Success means the file opened and write reported no
// error; the byte count is not compared, unlike writeBytes.
bool writeText(const QString &path, const QString &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) >= 0;
}

// The details tree as lines: "Section", then "  Label = Text" per child.
QStringList treeLines(QTreeWidget *tree)
{
    // Only the top level and its direct children are walked. For example, a section "Basic" with
    // one child whose columns are "Duplex" and "Long edge" gives the two lines "Basic" and "
    // Duplex = Long edge"; the value column keeps any newlines it holds.
    QStringList lines;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *section = tree->topLevelItem(i);
        lines << section->text(0);
        for (int c = 0; c < section->childCount(); ++c)
            lines << QStringLiteral("  ") + section->child(c)->text(0) + QStringLiteral(" = ")
                         + section->child(c)->text(1);
    }
    return lines;
}

// Takes the text of column 0 in each row. Every row needs an item in that column, or item()
// returns null and text() dereferences it.
QStringList rowTexts(QTableWidget *table)
{
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row)
        rows << table->item(row, 0)->text();
    return rows;
}

// Types text into a field key by key, as a keyboard would (also
// characters beyond ASCII).
void typeText(QWidget *field, const QString &text)
{
    // The characters go one at a time as key events with key code 0 that carry only text, so the
    // line edit handles them through its own key input rather than through setText. nameRules then
    // checks that the field holds exactly the name, so no character was dropped on the way.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &release);
    }
}

// A file that cannot be read gives the marker bytes instead of an empty array, so it never
// compares equal to expected contents, even empty ones.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Succeeds only if the file opened and every byte was written; the bytes are stored raw, with no
// encoding applied.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A tab that reports a conflict while told to, as any settings tab does
// when its options contradict each other.
class ConflictTab : public Tab {
    Q_OBJECT
public:
    // The main dialog is passed to Tab as the parent, so the tab is freed together with the
    // dialog.
    explicit ConflictTab(QWidget *dialog) : Tab(dialog) {}
    void setTabName() override { tabTitle = QStringLiteral("Conflict"); }
    void createControls() override {}
    bool isAvailable() override { return true; }
    // The dialog learns of the conflict only through this override, so a test must flip the flag
    // and then call setConstraints on the dialog to make it read the flag again.
    bool hasConstraints() override { return conflict; }
    // Starts out false, so adding the tab by itself leaves the Save buttons enabled.
    bool conflict = false;
};

// Runs act once the dialog is visible; meant for dialogs that a click
// opens modally. Stops polling when it goes out of scope.
class WhenOpen {
public:
    // The click that opens a modal dialog does not return until that dialog closes. The timer
    // keeps firing inside the dialog's own event loop, so act can fill in and close the dialog
    // while the test's click is still in progress.
    WhenOpen(QWidget *dialog, std::function<void()> act)
    {
        QObject::connect(&timer, &QTimer::timeout, [this, dialog, act] {
            // The early ticks fire before the dialog is shown; the done check keeps a tick that is
            // already queued from running act a second time.
            if (!dialog->isVisible() || done)
                return;
            // done is set and the timer stopped before act runs, because act clicks buttons that
            // process events and could otherwise trigger another tick inside itself.
            done = true;
            timer.stop();
            act();
        });
        timer.start(10);
    }
    // The test reads this after the click returns: true proves that act ran while the dialog was
    // open.
    bool done = false;

private:
    // The timer is a member, so it is destroyed with the WhenOpen object and polling ends at scope
    // exit, even if the dialog never opened.
    QTimer timer;
};

} // namespace

class TestProfileDialogs : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void nameRules_data();
    void nameRules();
    void editDialogAppliesTheSameRules();
    void saveAsWritesProfileAndListsIt();
    void saveFromProfileDialogSelectsNewRow();
    void modelPpdPath_data();
    void modelPpdPath();
    void detailsFromInstalledModelPpd();
    void details_data();
    void details();
    void factoryDefaultDetails();
    void editRoundTripAndRename();
    void loadThenApplyWritesQueue();
    void loadFactoryDefaultShowsPpdDefaults();
    void deleteProfile_data();
    void deleteProfile();
    void profileLimit();
    void readOnlyDirectoryKeepsOldProfile();

    void descriptionEncoding_data();
    void descriptionEncoding();
    void saveDialogOpensEmpty();
    void saveDisabledWhileConflict();
    void longestNameSavedAndRenamed();
    void renameKeepsBytesAndLoadedProfile();
    void renameOntoUsedNameRefused();
    void queueNamedLikeProfileKeepsProfile();

private:
    QTableWidget *printerTable() const { return dialog->printerTabPtr()->table(); }
    ProfileDialog *profiles() const { return dialog->profileDialogPtr(); }
    // The main dialog's save dialog and the profile dialog's save dialog both use a button box
    // named butBoxProfileSave. Any other form is taken to be an edit dialog, with
    // butBoxProfileEdit; if no box of that name exists, findByName's result is dereferenced here.
    QPushButton *okOf(QWidget *form) const
    {
        return findByName<QDialogButtonBox>(form, form == dialog->profileSaveDialogPtr()
                                                         || form == profiles()->saveDialogPtr()
                                                     ? QStringLiteral("butBoxProfileSave")
                                                     : QStringLiteral("butBoxProfileEdit"))
            ->button(QDialogButtonBox::Ok);
    }
    // Reaches Cancel through the OK button's parent, which must be the QDialogButtonBox itself.
    QPushButton *cancelOf(QWidget *form) const
    {
        return qobject_cast<QDialogButtonBox *>(okOf(form)->parentWidget())->button(QDialogButtonBox::Cancel);
    }
    // Types name and description into a save or edit form.
    void fillForm(QWidget *form, const QString &name, const QString &description)
    {
        // A failing QVERIFY here returns only from this helper, not from the calling test.
        auto *nameField = findByName<QLineEdit>(form, QStringLiteral("lnEditProfileName"));
        auto *descriptionField = findByName<QPlainTextEdit>(form, QStringLiteral("txtProfileDescription"));
        QVERIFY(nameField && descriptionField);
        // The field is cleared first because typed characters are added at the cursor, after
        // whatever text is already there.
        nameField->clear();
        typeText(nameField, name);
        // The description is set directly, not typed key by key.
        descriptionField->setPlainText(description);
    }
    // "Save As..." of the main dialog, a name and a description, OK.
    void saveAs(const QString &name, const QString &description)
    {
        // The click returns with the main dialog's save dialog still shown, so the form is filled
        // directly here. The profile dialog's own save dialog and the edit dialog are modal and
        // are reached through WhenOpen instead.
        QTest::mouseClick(dialog->saveAsButtonPtr(), Qt::LeftButton);
        ProfileSaveDialog *save = dialog->profileSaveDialogPtr();
        QVERIFY(save->isVisible());
        fillForm(save, name, description);
        // A disabled OK button would swallow the click, and the check that the dialog closed would
        // fail with a less clear message.
        QVERIFY(okOf(save)->isEnabled());
        QTest::mouseClick(okOf(save), Qt::LeftButton);
        QVERIFY(!save->isVisible());
    }
    void openProfiles()
    {
        QTest::mouseClick(dialog->profilesButtonPtr(), Qt::LeftButton);
        QVERIFY(profiles()->isVisible());
    }
    void selectProfileRow(const QString &name)
    {
        // A negative row means the name is not listed in the profile table.
        const int row = rowOf(profiles()->profileTable(), name);
        QVERIFY2(row >= 0, qPrintable(name));
        // Making the row current runs the dialog's selection handling: the Edit and Delete buttons
        // and the details tree follow the selected row, as the tests check.
        profiles()->profileTable()->setCurrentCell(row, 0);
    }
    JorButtonGroup *duplexGroup() const
    {
        return findByName<JorButtonGroup>(dialog->generalTabPtr(), QStringLiteral("butGroupDuplex"));
    }
    ComboBoxEx *pageSizeCombo() const
    {
        return findByName<ComboBoxEx>(dialog->generalTabPtr(), QStringLiteral("cmbBxPageSize"));
    }
    // On the Basic tab, as a user would.
    void setBasic(const QString &duplexText, const QString &sizeText)
    {
        // The Basic tab is made current first, so the duplex button is on a visible page when it
        // is clicked, as it would be for a user.
        dialog->tabWidgetPtr()->setCurrentWidget(dialog->generalTabPtr());
        // The duplex buttons carry their shown text as their object name, so the text passed in
        // doubles as the name to look up.
        QPushButton *side = findByName<QPushButton>(duplexGroup(), duplexText);
        QVERIFY2(side, qPrintable(duplexText));
        QTest::mouseClick(side, Qt::LeftButton);
        const int index = pageSizeCombo()->findText(sizeText);
        QVERIFY2(index >= 0, qPrintable(sizeText));
        pageSizeCombo()->setCurrentIndex(index);
        // Confirms that the click checked the chosen side before a test relies on it.
        QCOMPARE(duplexGroup()->checkedText(), duplexText);
    }
    // Asks the private cupsd, through the test bed, for the defaults it holds for the colour
    // queue.
    QHash<QString, QString> queueDefaults() { return bed.queueDefaults(QLatin1String(kQueue)); }
    // A profile named N is stored as N.cfg in the per-user test directory.
    QString profileFile(const QString &name) const { return userDir->filePath(name + QStringLiteral(".cfg")); }
    // For example, writeProfile("Office", "Duplex=None\n") writes "[Profile]\n[Jorvane VELD
    // C7150]\nProfileDescription=\nDuplex=None\n": an empty description line followed by the body
    // as given.
    bool writeProfile(const QString &name, const QString &body, const QString &modelLine = QLatin1String(kModelLine))
    {
        return writeText(profileFile(name), QStringLiteral("[Profile]\n") + modelLine
                                                 + QStringLiteral("\nProfileDescription=\n") + body);
    }

    // The private cupsd and its queues, started once in initTestCase and stopped in
    // cleanupTestCase.
    CupsTestBed bed;
    QTemporaryDir home;
    // Receives copies of the maker's model PPDs under the file names that model lines lead to.
    QTemporaryDir modelPpds;
    // Held as a pointer so that cleanupTestCase can reset it, which restores HOME only after the
    // test bed has stopped.
    std::unique_ptr<EnvOverride> env;
    // Created anew in init() for each test, so profiles from one test never count toward another's
    // list or toward the 25-profile limit.
    std::unique_ptr<TestUserDir> userDir;
    std::unique_ptr<JorDialog> dialog;
    // modelPpdDirectory is a static member shared by every ProfileDialog, so its value from before
    // the run is kept here and written back in cleanupTestCase.
    QString previousPpdDirectory;
};

void TestProfileDialogs::initTestCase()
{
    QVERIFY(home.isValid() && modelPpds.isValid());
    // HOME points at the temporary directory before the test bed starts and before any dialog is
    // created.
    env = std::make_unique<EnvOverride>();
    env->set("HOME", QFile::encodeName(home.path()));
    QVERIFY2(bed.start(), qPrintable(bed.lastError()));
    QVERIFY2(bed.addFixtureQueue(QLatin1String(kQueue), QStringLiteral("jorvane-color-finisher.ppd")),
             qPrintable(bed.lastError()));
    // JMono is used by factoryDefaultDetails as a raster queue and by
    // queueNamedLikeProfileKeepsProfile as a queue name that is also a profile name.
    QVERIFY2(bed.addFixtureQueue(QStringLiteral("JMono"), QStringLiteral("jorvane-mono-minimal.ppd")),
             qPrintable(bed.lastError()));
    // A demo queue, whose model PPD the test setup installs into the
    // maker's directory.
    QVERIFY2(bed.addQueue(QStringLiteral("JDemo"),
                          QStringLiteral(PRINTDECK_SOURCE_DIR "/scripts/demo/jorvane-mono-m4050.ppd")),
             qPrintable(bed.lastError()));
    // The maker's model PPD of the colour queue, under the name a
    // profile's model line leads to.
    QVERIFY(QFile::copy(CupsTestBed::fixturePath(QStringLiteral("jorvane-color-finisher.ppd")),
                        modelPpds.filePath(QStringLiteral("Jorvane_VELD_C7150.ppd"))));
    // A model with a watermark text option.
    QVERIFY(QFile::copy(CupsTestBed::fixturePath(QStringLiteral("watermark-full.ppd")),
                        modelPpds.filePath(QStringLiteral("Jorvane_VELD_W5080.ppd"))));
    // The trailing slash is needed because modelPpdPath results are the directory followed
    // directly by the file name, as the modelPpdPath test compares.
    previousPpdDirectory = ProfileDialog::modelPpdDirectory;
    ProfileDialog::modelPpdDirectory = modelPpds.path() + QLatin1Char('/');
}

void TestProfileDialogs::cleanupTestCase()
{
    // The static directory is restored before the bed stops, mirroring the order of initTestCase
    // in reverse.
    ProfileDialog::modelPpdDirectory = previousPpdDirectory;
    bed.stop();
    env.reset();
}

void TestProfileDialogs::init()
{
    // The fresh directory is created before the dialog, so the dialog sees it from its first
    // moment.
    userDir = std::make_unique<TestUserDir>();
    // Consent to store settings is given before the dialog is created.
    QVERIFY(SettingsStore::writeConsent(true));
    dialog = std::make_unique<JorDialog>();
    dialog->show();
    // Selecting the queue sets the shared currentModel, which every later step of the tests reads.
    const int row = rowOf(printerTable(), QLatin1String(kQueue));
    QVERIFY(row >= 0);
    printerTable()->setCurrentCell(row, 0);
    QVERIFY(currentModel && currentModel->printerName() == QLatin1String(kQueue));
    // The tests start from a state in which Save As is enabled; saveDisabledWhileConflict turns it
    // off on purpose.
    QVERIFY(dialog->saveAsButtonPtr()->isEnabled());
}

void TestProfileDialogs::cleanup()
{
    // readOnlyDirectoryKeepsOldProfile makes the directory 0555; write permission has to come back
    // before TestUserDir can remove the files inside it.
    if (userDir)
        chmod(QFile::encodeName(userDir->path()).constData(), 0775);
    // The dialog goes first, then the shared globals currentModel and currentSettingsFile are
    // cleared, so the next test starts with no queue and no loaded file.
    dialog.reset();
    setCurrentModel(nullptr);
    currentSettingsFile.clear();
    userDir.reset();
}

void TestProfileDialogs::nameRules_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("valid");

    QTest::newRow("plain name") << "Office" << "" << true;
    // The length limit is counted in UTF-8 bytes rather than characters: 125 two-byte characters
    // are 250 bytes and are accepted, while 130 of them are 260 bytes and are refused.
    // longestNameSavedAndRenamed shows that 251 bytes still save.
    QTest::newRow("251 ASCII characters") << QString(251, QLatin1Char('a')) << "" << true;
    QTest::newRow("125 two-byte characters (250 bytes)") << QString(125, QChar(0xE9)) << "" << true;
    QTest::newRow("130 two-byte characters (260 bytes)") << QString(130, QChar(0xE9)) << "" << false;
    QTest::newRow("empty") << "" << "" << false;
    // Factory Default is refused whatever its case or blanks, but a name that merely starts with
    // it, such as "Factory Default 2", is accepted.
    QTest::newRow("Factory Default") << "Factory Default" << "" << false;
    QTest::newRow("factory default, lower case") << "factory default" << "" << false;
    QTest::newRow("Factory Default, blanks") << "  Factory   Default " << "" << false;
    QTest::newRow("Factory Default 2") << "Factory Default 2" << "" << true;
    // Translated forms of the factory name are refused too, in any case and with blanks around
    // them.
    QTest::newRow("French") << QString::fromUtf8("PARAMÈTRES DU FABRICANT") << "" << false;
    QTest::newRow("German, blanks around") << " Werkseinstellung " << "" << false;
    QTest::newRow("Italian") << "impostazioni fabbrica" << "" << false;
    QTest::newRow("Spanish") << QString::fromUtf8("Valor predeterminado de fábrica") << "" << false;
    QTest::newRow("Portuguese") << QString::fromUtf8("padrão de FÁBRICA") << "" << false;
    // JColor and JMono are queues of the test bed, and a queue's name is refused as a profile name
    // in any case.
    QTest::newRow("queue name") << "JColor" << "" << false;
    QTest::newRow("queue name, other case") << "jmono" << "" << false;
    // A leading dot and ".." are refused, while dots inside a name, as in "a..b", are accepted.
    QTest::newRow("leading dot") << ".hidden" << "" << false;
    QTest::newRow("parent directory") << ".." << "" << false;
    QTest::newRow("dots inside") << "a..b" << "" << true;
    // Slashes, double quotes, back quotes and semicolons anywhere in a name make it invalid.
    QTest::newRow("slash") << "../escape" << "" << false;
    QTest::newRow("slash inside") << "a/b" << "" << false;
    QTest::newRow("double quote") << "a\"b" << "" << false;
    QTest::newRow("back quote") << "a`b" << "" << false;
    QTest::newRow("semicolon") << "a;b" << "" << false;
    // The description is limited to 1024 characters: 1025 already disables OK, even with a good
    // name.
    QTest::newRow("1024-character description") << "Office" << QString(1024, QLatin1Char('d')) << true;
    QTest::newRow("1025-character description") << "Office" << QString(1025, QLatin1Char('d')) << false;
}

void TestProfileDialogs::nameRules()
{
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(bool, valid);

    QTest::mouseClick(dialog->saveAsButtonPtr(), Qt::LeftButton);
    ProfileSaveDialog *save = dialog->profileSaveDialogPtr();
    QVERIFY(save->isVisible());
    // A freshly opened save dialog has an empty name, so OK starts out disabled.
    QVERIFY(!okOf(save)->isEnabled());
    fillForm(save, name, description);
    // The field takes every name of the table as typed.
    QCOMPARE(findByName<QLineEdit>(save, QStringLiteral("lnEditProfileName"))->text(), name);
    // The button's state and isInputValid must agree for every row of the table.
    QCOMPARE(okOf(save)->isEnabled(), valid);
    QCOMPARE(save->isInputValid(), valid);
    QTest::mouseClick(cancelOf(save), Qt::LeftButton);
    QVERIFY(!save->isVisible());
    // Only the queue's own settings file, written when init() selected the queue, remains
    // afterwards, so cancelling wrote no profile for any row, valid or not.
    QCOMPARE(QDir(userDir->path()).entryList({QStringLiteral("*.cfg")}),
             QStringList{QStringLiteral("JColor.cfg")});
}

void TestProfileDialogs::editDialogAppliesTheSameRules()
{
    // The profile is written straight to disk, and the profile dialog lists it when it opens.
    QVERIFY(writeProfile(QStringLiteral("Office"), QStringLiteral("Duplex=None\n")));
    openProfiles();
    selectProfileRow(QStringLiteral("Office"));
    ProfileEditDialog *edit = profiles()->editDialogPtr();
    QStringList refused;
    QStringList accepted;
    // The edit dialog is modal, so the checks run from WhenOpen while the Edit click further down
    // is still in progress.
    WhenOpen whenOpen(edit, [&] {
        auto *nameField = findByName<QLineEdit>(edit, QStringLiteral("lnEditProfileName"));
        // The dialog opens with the profile's own name, which may be kept.
        if (okOf(edit)->isEnabled())
            accepted << nameField->text();
        // Control characters come in by pasting.
        for (const QString &name : {QStringLiteral(".."), QStringLiteral("a/b"), QStringLiteral("x;y"),
                                    QStringLiteral(" werkseinstellung"), QStringLiteral("JMONO"),
                                    QStringLiteral("tab\there"), QStringLiteral("bell\a"),
                                    QString(QStringLiteral("del")) + QChar(0x7f),
                                    QStringLiteral("Other name")}) {
            // setText is used instead of typeText so that tab, bell and DEL reach the field
            // unchanged.
            nameField->setText(name);
            (okOf(edit)->isEnabled() ? accepted : refused) << name;
        }
        // Cancel closes the modal dialog, which lets the Edit click return.
        QTest::mouseClick(cancelOf(edit), Qt::LeftButton);
    });
    QTest::mouseClick(profiles()->editButtonPtr(), Qt::LeftButton);
    QVERIFY(whenOpen.done);
    // Of the nine names tried in the loop only "Other name" is accepted; "Office" comes from the
    // first check, when the dialog had just opened.
    QCOMPARE(accepted, (QStringList{QStringLiteral("Office"), QStringLiteral("Other name")}));
    QCOMPARE(refused.size(), 8);
    // Cancel changed nothing.
    QVERIFY(QFile::exists(profileFile(QStringLiteral("Office"))));
    QCOMPARE(rowTexts(profiles()->profileTable()),
             (QStringList{QStringLiteral("Factory Default"), QStringLiteral("Office")}));
}

void TestProfileDialogs::saveAsWritesProfileAndListsIt()
{
    // The "Long edge" choice is stored as DuplexNoTumble in the file, as the check of the written
    // lines shows.
    setBasic(QStringLiteral("Long edge"), QStringLiteral("A4"));
    saveAs(QStringLiteral("Office"), QStringLiteral("first line\nsecond line\nthird line"));

    // The description's line breaks are written as the two characters backslash and n, so the
    // whole description stays on the third line of the file.
    const QStringList lines = readAll(profileFile(QStringLiteral("Office"))).split(QLatin1Char('\n'));
    QVERIFY(lines.size() > 4);
    QCOMPARE(lines.mid(0, 3), (QStringList{QStringLiteral("[Profile]"), QLatin1String(kModelLine),
                                           QStringLiteral("ProfileDescription=first line\\nsecond line\\nthird line")}));
    // On failure the message shows every line of the file, joined with "|".
    QVERIFY2(lines.contains(QStringLiteral("Duplex=DuplexNoTumble")), qPrintable(lines.join('|')));
    QVERIFY(lines.contains(QStringLiteral("PageSize=A4")));
    // No recorded defaults in a profile.
    for (const QString &line : lines)
        QVERIFY2(!line.startsWith(QStringLiteral("Duplex=")) || !line.contains(QLatin1Char(';')), qPrintable(line));

    // The list: Factory Default first, then the profile files only (the
    // queue's own settings file is no profile).
    openProfiles();
    QTableWidget *table = profiles()->profileTable();
    QCOMPARE(rowTexts(table), (QStringList{QStringLiteral("Factory Default"), QStringLiteral("Office")}));
    // The table opens on Factory Default, which can be neither edited nor deleted; Save stays
    // available.
    QCOMPARE(table->currentRow(), 0);
    QVERIFY(!profiles()->editButtonPtr()->isEnabled());
    QVERIFY(!profiles()->deleteButtonPtr()->isEnabled());
    QVERIFY(profiles()->saveButtonPtr()->isEnabled());

    selectProfileRow(QStringLiteral("Office"));
    QVERIFY(profiles()->editButtonPtr()->isEnabled());
    QVERIFY(profiles()->deleteButtonPtr()->isEnabled());
    // In the details tree the description shows its real line breaks, not the escaped form stored
    // in the file.
    const QStringList tree = treeLines(profiles()->detailsTree());
    QCOMPARE(tree.mid(0, 2), (QStringList{QStringLiteral("Profiles"),
                                          QStringLiteral("  Description = first line\nsecond line\nthird line")}));
    QVERIFY2(tree.contains(QStringLiteral("  Duplex = Long edge")), qPrintable(tree.join('|')));
    QVERIFY(tree.contains(QStringLiteral("  Print size = A4")));

    // The same name again replaces the profile without asking.
    setBasic(QStringLiteral("Short edge"), QStringLiteral("A4"));
    profiles()->close();
    // A second save under the same name with an empty description must overwrite the file; no
    // message box is handled here, so the save has to complete without asking anything.
    saveAs(QStringLiteral("Office"), QString());
    QCOMPARE(storedValue(profileFile(QStringLiteral("Office")), QStringLiteral("Duplex")),
             QStringLiteral("DuplexTumble"));
}

void TestProfileDialogs::saveFromProfileDialogSelectsNewRow()
{
    // The lower-case "alpha" checks that the table sorts without regard to case.
    QVERIFY(writeProfile(QStringLiteral("alpha"), QString()));
    QVERIFY(writeProfile(QStringLiteral("Zulu"), QString()));
    openProfiles();
    selectProfileRow(QStringLiteral("Zulu"));
    // The profile dialog has its own save dialog, separate from the main dialog's, and this one is
    // modal.
    ProfileSaveDialog *save = profiles()->saveDialogPtr();
    QVERIFY(save != dialog->profileSaveDialogPtr());
    QString title;
    MessageCatcher catcher;
    WhenOpen whenOpen(save, [&] {
        title = save->windowTitle();
        fillForm(save, QStringLiteral("Mid"), QStringLiteral("x"));
        QTest::mouseClick(okOf(save), Qt::LeftButton);
    });
    QTest::mouseClick(profiles()->saveButtonPtr(), Qt::LeftButton);
    QVERIFY(whenOpen.done);
    QCOMPARE(title, QStringLiteral("Save Profiles"));
    // The names of any caught messages are printed if a message box appears.
    QVERIFY2(catcher.messages.isEmpty(), qPrintable(catcher.names().join(' ')));
    QTableWidget *table = profiles()->profileTable();
    // Sorted ignoring case; the profile just saved is the selected row.
    QCOMPARE(rowTexts(table), (QStringList{QStringLiteral("Factory Default"), QStringLiteral("alpha"),
                                           QStringLiteral("Mid"), QStringLiteral("Zulu")}));
    // Row 2 is "Mid", the profile just saved, in the sorted table.
    QCOMPARE(table->currentRow(), 2);
    QCOMPARE(treeLines(profiles()->detailsTree()).value(1), QStringLiteral("  Description = x"));

    // Refilling keeps the selected row.
    selectProfileRow(QStringLiteral("Zulu"));
    // Refilling the table after another row has been selected keeps that selection, here "Zulu" at
    // row 3.
    profiles()->fillProfileTable();
    QCOMPARE(table->currentRow(), 3);
}

void TestProfileDialogs::modelPpdPath_data()
{
    QTest::addColumn<QString>("modelLine");
    QTest::addColumn<QString>("fileName");
    // Blanks in the model line become underscores in the file name.
    QTest::newRow("blanks") << "[Jorvane VELD C7150]" << "Jorvane_VELD_C7150.ppd";
    // "B/W" becomes "Monochrome" and "JPDL" is left out of the file name.
    QTest::newRow("B/W and JPDL") << "[Jorvane VELD B/W M30 JPDL]" << "Jorvane_VELD_Monochrome_M30.ppd";
    // In this row both "ZE/VELD" and "JPSL" are left out of the file name.
    QTest::newRow("ZE/VELD and JPSL") << "[ZE/VELD Z1 JPSL]" << "ZE_Z1.ppd";
    QTest::newRow("other maker's brand kept") << "[Valmonte V2]" << "Valmonte_V2.ppd";
    // A model line from a file never leads out of the directory.
    QTest::newRow("path in the line") << "[Jorvane/../../../etc/passwd]" << "";
}

// An empty expected name stands for a null result from modelPpdPath; any other name is joined to
// the directory.
void TestProfileDialogs::modelPpdPath()
{
    QFETCH(QString, modelLine);
    QFETCH(QString, fileName);
    QCOMPARE(ProfileDialog::modelPpdPath(modelLine),
             fileName.isEmpty() ? QString() : ProfileDialog::modelPpdDirectory + fileName);
}

void TestProfileDialogs::detailsFromInstalledModelPpd()
{
    // The maker's directory itself, as the panel uses it.
    const QString installed = QStringLiteral("/usr/share/jorvane/ppd9.1/");
    // The test is skipped unless the demo model PPD is present in the maker's directory.
    if (!QFile::exists(installed + QStringLiteral("Jorvane_VELD_M4050.ppd")))
        QSKIP("the demo model PPDs are not installed (scripts/test.sh installs them as root)");
    // The destructor puts the directory back on every way out of the test, including a QVERIFY
    // that fails and returns early.
    struct Restore {
        QString directory = ProfileDialog::modelPpdDirectory;
        ~Restore() { ProfileDialog::modelPpdDirectory = directory; }
    } restore;
    ProfileDialog::modelPpdDirectory = installed;
    // The demo queue is selected, and the profile saved below is written for its model.
    const int row = rowOf(printerTable(), QStringLiteral("JDemo"));
    QVERIFY(row >= 0);
    printerTable()->setCurrentCell(row, 0);
    setBasic(QStringLiteral("Short edge"), QStringLiteral("A4"));
    saveAs(QStringLiteral("Demo"), QStringLiteral("demo"));
    openProfiles();
    selectProfileRow(QStringLiteral("Demo"));
    // The tree shows the values saved from the demo queue, read through the installed model PPD.
    const QStringList tree = treeLines(profiles()->detailsTree());
    QVERIFY2(tree.contains(QStringLiteral("  Duplex = Short edge")), qPrintable(tree.join('|')));
    QVERIFY(tree.contains(QStringLiteral("  Description = demo")));
    // The model PPD was found: no row falls back to "ERROR 3". (Keys the
    // demo model lacks, such as the colour adjustment the Imaging tab
    // always stores, read "ERROR 2" as they should.)
    QVERIFY2(tree.filter(QStringLiteral("ERROR 3")).isEmpty(), qPrintable(tree.join('|')));
}

void TestProfileDialogs::details_data()
{
    QTest::addColumn<QString>("modelLine");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QStringList>("tree");

    // A body that touches every section at least once; CustomJobName holds a backslash that is
    // escaped in the file.
    const QString everySection = QStringLiteral(
        "PageSize=A3\nMediaType=Bogus\nDuplex=DuplexTumble\nJCBooklet=Left\nStpl=Dual\nRotate=True\n"
        "Trap=On\nColorModel=Gray\nJmCoverModeEnabled=True\nJmIntLvEnabled=False\n"
        "JCCollate1=Custom1\nJmManagment=Default\nCustomJobName=My\\\\job\nEMailNotification=me@example.org\n"
        "UserLogin=True\nWren=True\nWtxt=Draft\nNWD_enabled=ON\n");
    // In the tree the sections come in a fixed order, whatever the order of the keys in the body,
    // and each section lists only the keys that the profile holds.
    QTest::newRow("every section, model PPD found")
        << QString::fromLatin1(kModelLine) << everySection
        << QStringList{"Profiles", "  Description = ",
                       "Basic", "  Print size = A3", "  Media type = ERROR 1", "  Duplex = Short edge",
                       "Layout", "  Booklet = Left edge binding",
                       "Finishing", "  Staple = Dual left", QString::fromUtf8("  Rotate 180° = True"),
                       "Imaging", "  Trapping = ERROR 2", "  Color mode = Black & white",
                       "Publishing", "  Cover mode = On", "  Transparency interleaving = Off",
                       "Job", "  Job settings = Private print", "  Job accounting = ERROR 1",
                       "  Job name = On", "  Job e-mail notification = me@example.org", "  User login = On",
                       "Watermark", "  Watermark = True", "  Text = ERROR 2",
                       "Tallix", "  Tallix = On"};
    // A number for JmManagment shows as On, "off" for e-mail notification shows as Off, and
    // Custom2 shows its choice text.
    QTest::newRow("choice texts and the other values of the special keys")
        << QString::fromLatin1(kModelLine)
        << QStringLiteral("JCCollate1=Custom2\nJmManagment=4711\nEMailNotification=off\nNWD_enabled=OFF\n"
                          "JmPageInsertEnabled=True\n")
        << QStringList{"Profiles", "  Description = ",
                       "Publishing", "  Page insert = On",
                       "Job", "  Job settings = Custom box", "  Job accounting = On",
                       "  Job e-mail notification = Off",
                       "Tallix", "  Tallix = Off"};
    // Without the model PPD, the description and every value read ERROR 3, while the Tallix
    // section still shows Off.
    QTest::newRow("model PPD missing")
        << QStringLiteral("[Jorvane VELD X999]") << QStringLiteral("Duplex=None\nStpl=Left\n")
        << QStringList{"Profiles", "  Description = ERROR 3", "Basic", "  Duplex = ERROR 3",
                       "Finishing", "  Staple = ERROR 3", "Tallix", "  Tallix = Off"};
    // A model line that leads to no PPD gives the same ERROR 3 rows.
    QTest::newRow("no model line")
        << QStringLiteral("[Tallix T10]") << QStringLiteral("Duplex=None\n")
        << QStringList{"Profiles", "  Description = ERROR 3", "Basic", "  Duplex = ERROR 3",
                       "Tallix", "  Tallix = Off"};
    // "_JPSL" is dropped from the PPD name: the colour model's PPD is used.
    QTest::newRow("JPSL model leaves out six sections")
        << QStringLiteral("[Jorvane VELD C7150 JPSL]") << everySection
        << QStringList{"Profiles", "  Description = ",
                       "Basic", "  Print size = A3", "  Media type = ERROR 1", "  Duplex = Short edge",
                       "Imaging", "  Trapping = ERROR 2", "  Color mode = Black & white"};
    // A text of the user's own is no choice of the option.
    QTest::newRow("custom watermark text")
        << QStringLiteral("[Jorvane VELD W5080]") << QStringLiteral("Wren=True\nWtxt=Quarterly figures\n")
        << QStringList{"Profiles", "  Description = ", "Watermark", "  Watermark = True",
                       "  Text = Custom watermark", "Tallix", "  Tallix = Off"};
    // A key written twice: the first value is the one shown, as the tabs
    // read it.
    QTest::newRow("first of duplicate keys")
        << QStringLiteral("[Jorvane VELD W5080]")
        << QStringLiteral("Wtxt=Original\nWtxt=Confidential\nColorModel=Gray\nColorModel=CMYK\n")
        << QStringList{"Profiles", "  Description = ", "Imaging", "  Color mode = Black & white",
                       "Watermark", "  Text = ORIGINAL", "Tallix", "  Tallix = Off"};
    // For a Generic model the cover mode key gets no row, and the description reads ERROR 3.
    QTest::newRow("Generic model leaves out Publishing")
        << QStringLiteral("[Jorvane VELD C7150 Generic]") << QStringLiteral("JmCoverModeEnabled=True\n")
        << QStringList{"Profiles", "  Description = ERROR 3", "Tallix", "  Tallix = Off"};
}

void TestProfileDialogs::details()
{
    QFETCH(QString, modelLine);
    QFETCH(QString, body);
    QFETCH(QStringList, tree);

    // The profile is written with the row's own model line, and the whole tree is compared line by
    // line.
    QVERIFY(writeProfile(QStringLiteral("Sample"), body, modelLine));
    openProfiles();
    selectProfileRow(QStringLiteral("Sample"));
    QCOMPARE(treeLines(profiles()->detailsTree()), tree);
}

void TestProfileDialogs::factoryDefaultDetails()
{
    openProfiles();
    // With Factory Default selected, the tree shows the queue's PPD defaults, with no Profiles
    // section.
    QCOMPARE(profiles()->profileTable()->currentRow(), 0);
    const QStringList colour = treeLines(profiles()->detailsTree());
    QCOMPARE(colour,
             (QStringList{"Basic", "  Print size = Letter", "  Media type = Plain paper", "  Source = Automatic",
                          "  Destination = Inner tray", "  Collate = On", "  Duplex = Off",
                          "Layout", "  Booklet = Off",
                          "Finishing", "  Separation = Off", "  Folding mode = Off", "  Staple = Off",
                          "  Punch = Off", QString::fromUtf8("  Rotate 180° = False"),
                          "Imaging", "  Gloss mode = False", "  Resolution = 600 dpi", "  Sparline = Off",
                          "  Color adjustment = False", "  Color mode = Full color",
                          "Publishing", "  Cover mode = Off", "  Page insert = Off",
                          "  Transparency interleaving = Off",
                          "Job", "  Job settings = Off", "  Job accounting = Off", "  User login = Off",
                          "Watermark", "  Watermark = False",
                          "Tallix", "  Tallix = Off"}));
    // The profile dialog is closed before another queue is selected.
    profiles()->close();

    // A raster queue counts as generic: no Publishing section.
    const int row = rowOf(printerTable(), QStringLiteral("JMono"));
    QVERIFY(row >= 0);
    printerTable()->setCurrentCell(row, 0);
    // JMono has a raster or PDF filter, which is what makes it count as generic.
    QVERIFY(currentModel->hasRasterOrPdfFilter());
    openProfiles();
    const QStringList mono = treeLines(profiles()->detailsTree());
    QVERIFY2(!mono.contains(QStringLiteral("Publishing")), qPrintable(mono.join('|')));
    // JMono's own default duplex, Long edge, differs from the colour queue's Off.
    QVERIFY(mono.contains(QStringLiteral("  Duplex = Long edge")));
}

void TestProfileDialogs::editRoundTripAndRename()
{
    setBasic(QStringLiteral("Long edge"), QStringLiteral("A4"));
    saveAs(QStringLiteral("Office"), QStringLiteral("one\ntwo\nthree"));
    // The file's exact contents are kept so the renamed file can be compared with them.
    const QString before = readAll(profileFile(QStringLiteral("Office")));
    openProfiles();
    selectProfileRow(QStringLiteral("Office"));
    ProfileEditDialog *edit = profiles()->editDialogPtr();

    QString shownName;
    QString shownDescription;
    QString title;
    WhenOpen whenOpen(edit, [&] {
        title = edit->windowTitle();
        shownName = findByName<QLineEdit>(edit, QStringLiteral("lnEditProfileName"))->text();
        shownDescription = findByName<QPlainTextEdit>(edit, QStringLiteral("txtProfileDescription"))->toPlainText();
        // The name and the description are changed in one edit.
        fillForm(edit, QStringLiteral("Office 2"), QStringLiteral("uno\ndos\ntres"));
        QTest::mouseClick(okOf(edit), Qt::LeftButton);
    });
    MessageCatcher catcher;
    QTest::mouseClick(profiles()->editButtonPtr(), Qt::LeftButton);
    QVERIFY(whenOpen.done);
    QVERIFY2(catcher.messages.isEmpty(), qPrintable(catcher.names().join(' ')));
    QVERIFY(!edit->isVisible());
    QCOMPARE(title, QStringLiteral("Edit Profile"));
    QCOMPARE(shownName, QStringLiteral("Office"));
    QCOMPARE(shownDescription, QStringLiteral("one\ntwo\nthree"));

    // Renamed: the old file is gone, the new one differs only in its
    // description line.
    QVERIFY(!QFile::exists(profileFile(QStringLiteral("Office"))));
    // Apart from the description line, the renamed file must match the old one character for
    // character.
    QString expected = before;
    expected.replace(QStringLiteral("ProfileDescription=one\\ntwo\\nthree"),
                     QStringLiteral("ProfileDescription=uno\\ndos\\ntres"));
    QCOMPARE(readAll(profileFile(QStringLiteral("Office 2"))), expected);
    QTableWidget *table = profiles()->profileTable();
    QCOMPARE(rowTexts(table), (QStringList{QStringLiteral("Factory Default"), QStringLiteral("Office 2")}));
    // The renamed profile is the row that is selected after the edit.
    QCOMPARE(table->currentRow(), 1);
    QCOMPARE(treeLines(profiles()->detailsTree()).value(1), QStringLiteral("  Description = uno\ndos\ntres"));

    // Description only, same name; a value that mentions the key stays.
    QVERIFY(writeProfile(QStringLiteral("Keep"), QStringLiteral("CustomJobName=ProfileDescription\n")));
    // The table is refilled so that the profile just written to disk is listed.
    profiles()->fillProfileTable();
    selectProfileRow(QStringLiteral("Keep"));
    WhenOpen again(edit, [&] {
        findByName<QPlainTextEdit>(edit, QStringLiteral("txtProfileDescription"))->setPlainText(QStringLiteral("new"));
        QTest::mouseClick(okOf(edit), Qt::LeftButton);
    });
    QTest::mouseClick(profiles()->editButtonPtr(), Qt::LeftButton);
    QVERIFY(again.done);
    QCOMPARE(readAll(profileFile(QStringLiteral("Keep"))),
             QStringLiteral("[Profile]\n") + QLatin1String(kModelLine)
                 + QStringLiteral("\nProfileDescription=new\nCustomJobName=ProfileDescription\n"));
}

void TestProfileDialogs::loadThenApplyWritesQueue()
{
    setBasic(QStringLiteral("Long edge"), QStringLiteral("A4"));
    saveAs(QStringLiteral("Office"), QString());
    // The widgets are changed after saving, so that loading the profile visibly brings the saved
    // values back.
    setBasic(QStringLiteral("Short edge"), QStringLiteral("Letter"));

    openProfiles();
    selectProfileRow(QStringLiteral("Office"));
    // The first button of the profile dialog's box is taken as OK, which loads the selected
    // profile and closes the dialog.
    QTest::mouseClick(profiles()->buttons()->buttons().first(), Qt::LeftButton);   // OK
    QVERIFY(!profiles()->isVisible());
    // Loading points the shared currentSettingsFile at the profile's file.
    QCOMPARE(currentSettingsFile, profileFile(QStringLiteral("Office")));
    QCOMPARE(duplexGroup()->checkedText(), QStringLiteral("Long edge"));
    QCOMPARE(pageSizeCombo()->currentText(), QStringLiteral("A4"));
    QVERIFY(dialog->buttons()->button(QDialogButtonBox::Apply)->isEnabled());

    MessageCatcher catcher;
    QTest::mouseClick(dialog->buttons()->button(QDialogButtonBox::Apply), Qt::LeftButton);
    // Apply shows exactly one message, msgSettingsApplied.
    QCOMPARE(catcher.names(), QStringList{QStringLiteral("msgSettingsApplied")});
    const QHash<QString, QString> queue = queueDefaults();
    QCOMPARE(queue.value(QStringLiteral("Duplex")), QStringLiteral("DuplexNoTumble"));
    QCOMPARE(queue.value(QStringLiteral("PageSize")), QStringLiteral("A4"));
    // Apply writes both the cupsd defaults and the queue's own settings file.
    const QString settings = SettingsStore::printerSettingsFilePath(QLatin1String(kQueue));
    QCOMPARE(storedValue(settings, QStringLiteral("Duplex")), QStringLiteral("DuplexNoTumble"));
    QCOMPARE(storedValue(settings, QStringLiteral("PageSize")), QStringLiteral("A4"));
    // Apply writes the queue's file, never the profile.
    QVERIFY(!readAll(profileFile(QStringLiteral("Office"))).contains(QLatin1Char(';')));
}

void TestProfileDialogs::loadFactoryDefaultShowsPpdDefaults()
{
    // These values are applied first so that the queue's stored settings differ from its PPD
    // defaults.
    setBasic(QStringLiteral("Long edge"), QStringLiteral("A4"));
    MessageCatcher catcher;
    QTest::mouseClick(dialog->buttons()->button(QDialogButtonBox::Apply), Qt::LeftButton);
    QCOMPARE(storedValue(SettingsStore::printerSettingsFilePath(QLatin1String(kQueue)), QStringLiteral("Duplex")),
             QStringLiteral("DuplexNoTumble"));

    openProfiles();
    QCOMPARE(profiles()->profileTable()->currentRow(), 0);
    // Apply of the profile dialog loads without closing it.
    QPushButton *apply = nullptr;
    // The Apply button is found by its role, not by its place in the box.
    for (QAbstractButton *button : profiles()->buttons()->buttons()) {
        if (profiles()->buttons()->buttonRole(button) == QDialogButtonBox::ApplyRole)
            apply = qobject_cast<QPushButton *>(button);
    }
    QVERIFY(apply);
    QTest::mouseClick(apply, Qt::LeftButton);
    QVERIFY(profiles()->isVisible());
    // Loading Factory Default sets currentSettingsFile to the per-user directory itself, not to
    // any file in it.
    QCOMPARE(currentSettingsFile, userDir->path());
    // The widgets show the PPD defaults, Off and Letter, not the Long edge and A4 applied above.
    QCOMPARE(duplexGroup()->checkedText(), QStringLiteral("Off"));
    QCOMPARE(pageSizeCombo()->currentText(), QStringLiteral("Letter"));
    // The only message is the one from the earlier Apply, which the catcher has held since before
    // it, so loading Factory Default adds no message.
    QVERIFY2(catcher.names() == QStringList{QStringLiteral("msgSettingsApplied")},
             qPrintable(catcher.names().join(' ')));
}

void TestProfileDialogs::deleteProfile_data()
{
    QTest::addColumn<bool>("deleteLoaded");
    QTest::newRow("the loaded profile") << true;
    QTest::newRow("another profile") << false;
}

void TestProfileDialogs::deleteProfile()
{
    QFETCH(bool, deleteLoaded);
    QVERIFY(writeProfile(QStringLiteral("Loaded"), QStringLiteral("Duplex=DuplexTumble\n")));
    QVERIFY(writeProfile(QStringLiteral("Other"), QStringLiteral("Duplex=DuplexNoTumble\n")));
    openProfiles();
    selectProfileRow(QStringLiteral("Loaded"));
    // "Loaded" is loaded first, so each data row deletes either the profile in use or another one.
    QTest::mouseClick(profiles()->buttons()->buttons().first(), Qt::LeftButton);   // OK
    QCOMPARE(currentSettingsFile, profileFile(QStringLiteral("Loaded")));
    QCOMPARE(duplexGroup()->checkedText(), QStringLiteral("Short edge"));

    openProfiles();
    const QString victim = deleteLoaded ? QStringLiteral("Loaded") : QStringLiteral("Other");
    selectProfileRow(victim);
    MessageCatcher catcher;
    // Deleting asks nothing and shows no message when it succeeds.
    QTest::mouseClick(profiles()->deleteButtonPtr(), Qt::LeftButton);
    QVERIFY2(catcher.messages.isEmpty(), qPrintable(catcher.names().join(' ')));
    QVERIFY(!QFile::exists(profileFile(victim)));
    QVERIFY(QFile::exists(profileFile(deleteLoaded ? QStringLiteral("Other") : QStringLiteral("Loaded"))));
    QCOMPARE(rowTexts(profiles()->profileTable()).size(), 2);
    // After a delete the selection falls back to row 0, Factory Default.
    QCOMPARE(profiles()->profileTable()->currentRow(), 0);
    // Deleting the loaded profile switches the loaded file to the queue's own settings file;
    // deleting another profile leaves the loaded file unchanged.
    QCOMPARE(currentSettingsFile, deleteLoaded ? SettingsStore::printerSettingsFilePath(QLatin1String(kQueue))
                                               : profileFile(QStringLiteral("Loaded")));
    // Row 0 cannot be deleted.
    QVERIFY(!profiles()->deleteButtonPtr()->isEnabled());
}

void TestProfileDialogs::profileLimit()
{
    // The 25 profiles are written straight to disk, not through the dialogs.
    for (int i = 1; i <= 25; ++i)
        QVERIFY(writeProfile(QStringLiteral("P%1").arg(i), QString()));
    const QString limitText =
        QStringLiteral("The profile could not be added. A maximum profile count of 25 has been reached.");
    {
        MessageCatcher catcher;
        // At the limit, Save As shows msgProfileLimit and never opens the save dialog.
        QTest::mouseClick(dialog->saveAsButtonPtr(), Qt::LeftButton);
        QCOMPARE(catcher.names(), QStringList{QStringLiteral("msgProfileLimit")});
        QCOMPARE(catcher.messages.first().title, QStringLiteral("Save Profile"));
        QCOMPARE(catcher.messages.first().text, limitText);
        QVERIFY(!dialog->profileSaveDialogPtr()->isVisible());
    }
    openProfiles();
    {
        MessageCatcher catcher;
        // The profile dialog's own Save button is refused the same way.
        QTest::mouseClick(profiles()->saveButtonPtr(), Qt::LeftButton);
        QCOMPARE(catcher.names(), QStringList{QStringLiteral("msgProfileLimit")});
        QVERIFY(!profiles()->saveDialogPtr()->isVisible());
    }
    // Deleting one opens the way again.
    selectProfileRow(QStringLiteral("P7"));
    QTest::mouseClick(profiles()->deleteButtonPtr(), Qt::LeftButton);
    // After deleting P7 the table holds 25 rows: Factory Default and the 24 profiles left.
    QCOMPARE(profiles()->profileTable()->rowCount(), 25);
    profiles()->close();
    saveAs(QStringLiteral("Fresh"), QString());
    QVERIFY(QFile::exists(profileFile(QStringLiteral("Fresh"))));
}

void TestProfileDialogs::readOnlyDirectoryKeepsOldProfile()
{
    QVERIFY(writeProfile(QStringLiteral("Office"), QStringLiteral("Duplex=DuplexTumble\n")));
    const QString before = readAll(profileFile(QStringLiteral("Office")));
    openProfiles();
    selectProfileRow(QStringLiteral("Office"));
    // Without write permission on the directory, no file in it can be created, renamed or removed;
    // cleanup() sets it back to 0775.
    QVERIFY(chmod(QFile::encodeName(userDir->path()).constData(), 0555) == 0);

    // Rename: refused by the directory, said so, the dialog keeps the input.
    ProfileEditDialog *edit = profiles()->editDialogPtr();
    MessageCatcher catcher;
    bool stillOpen = false;
    QString keptName;
    // OK is clicked, the dialog is checked to be still open and still holding the typed name, and
    // then Cancel closes it.
    WhenOpen whenOpen(edit, [&] {
        fillForm(edit, QStringLiteral("Renamed"), QStringLiteral("changed"));
        QTest::mouseClick(okOf(edit), Qt::LeftButton);
        stillOpen = edit->isVisible();
        keptName = findByName<QLineEdit>(edit, QStringLiteral("lnEditProfileName"))->text();
        QTest::mouseClick(cancelOf(edit), Qt::LeftButton);
    });
    QTest::mouseClick(profiles()->editButtonPtr(), Qt::LeftButton);
    QVERIFY(whenOpen.done);
    // The failed rename shows one message, msgProfileEditFailed, titled "Edit Profile".
    QCOMPARE(catcher.names(), QStringList{QStringLiteral("msgProfileEditFailed")});
    QCOMPARE(catcher.messages.first().title, QStringLiteral("Edit Profile"));
    QVERIFY(stillOpen);
    QCOMPARE(keptName, QStringLiteral("Renamed"));
    QCOMPARE(readAll(profileFile(QStringLiteral("Office"))), before);
    QVERIFY(!QFile::exists(profileFile(QStringLiteral("Renamed"))));
    // No file whose name contains "tmp", hidden ones included, is left in the directory after the
    // failed rename.
    QCOMPARE(QDir(userDir->path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("tmp")),
             QStringList());

    // Delete: the file stays, and the message says so.
    catcher.messages.clear();
    selectProfileRow(QStringLiteral("Office"));
    // The failed delete shows its message, and both the file and its row stay.
    QTest::mouseClick(profiles()->deleteButtonPtr(), Qt::LeftButton);
    QCOMPARE(catcher.names(), QStringList{QStringLiteral("msgProfileDeleteFailed")});
    QCOMPARE(readAll(profileFile(QStringLiteral("Office"))), before);
    QCOMPARE(rowTexts(profiles()->profileTable()),
             (QStringList{QStringLiteral("Factory Default"), QStringLiteral("Office")}));

    // Save: the message, and no file.
    profiles()->close();
    catcher.messages.clear();
    QTest::mouseClick(dialog->saveAsButtonPtr(), Qt::LeftButton);
    ProfileSaveDialog *save = dialog->profileSaveDialogPtr();
    fillForm(save, QStringLiteral("New"), QString());
    // The failed save shows its message and keeps the save dialog open; Cancel then closes it.
    QTest::mouseClick(okOf(save), Qt::LeftButton);
    QCOMPARE(catcher.names(), QStringList{QStringLiteral("msgProfileSaveFailed")});
    QVERIFY(save->isVisible());
    QVERIFY(!QFile::exists(profileFile(QStringLiteral("New"))));
    QTest::mouseClick(cancelOf(save), Qt::LeftButton);
}

void TestProfileDialogs::descriptionEncoding_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    // Both LF and CRLF are stored as one backslash-n, so a CRLF comes back as LF.
    QTest::newRow("line breaks") << "one\ntwo\r\nthree" << "one\\ntwo\\nthree";
    // The typed backslash is doubled, so the "\n" in "C:\new folder" is not read back as a line
    // break.
    QTest::newRow("a typed backslash-n") << "C:\\new folder" << "C:\\\\new folder";
    QTest::newRow("backslashes") << "\\\\server\\n\\" << "\\\\\\\\server\\\\n\\\\";
    // Text without backslashes or line breaks is stored unchanged.
    QTest::newRow("plain") << "Office; two-sided" << "Office; two-sided";
}

// A description goes on one line and comes back as typed; files written
// before backslashes were doubled read as they always did.
void TestProfileDialogs::descriptionEncoding()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QCOMPARE(ProfileFiles::encodeDescription(typed), stored);
    // The decoded text can only contain LF, so the expected value has every CRLF turned into LF.
    QString back = typed;
    back.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QCOMPARE(ProfileFiles::decodeDescription(stored), back);
    // Text with single backslashes: "\n" still decodes to a line break, and any other backslash,
    // as in "C:\temp", is kept as it is.
    QCOMPARE(ProfileFiles::decodeDescription(QStringLiteral("old\\nfile C:\\temp")),
             QStringLiteral("old\nfile C:\\temp"));
}

// Cancel and open again: neither the name nor the description of before
// is offered.
void TestProfileDialogs::saveDialogOpensEmpty()
{
    QTest::mouseClick(dialog->saveAsButtonPtr(), Qt::LeftButton);
    ProfileSaveDialog *save = dialog->profileSaveDialogPtr();
    fillForm(save, QStringLiteral("First"), QStringLiteral("first description"));
    // The first dialog is cancelled, and the same dialog object is opened again below.
    QTest::mouseClick(cancelOf(save), Qt::LeftButton);
    QTest::mouseClick(dialog->saveAsButtonPtr(), Qt::LeftButton);
    QVERIFY(save->isVisible());
    QCOMPARE(findByName<QLineEdit>(save, QStringLiteral("lnEditProfileName"))->text(), QString());
    QCOMPARE(findByName<QPlainTextEdit>(save, QStringLiteral("txtProfileDescription"))->toPlainText(), QString());
    // An empty name disables OK, as on the first opening.
    QVERIFY(!okOf(save)->isEnabled());
    // A name alone saves with an empty description.
    fillForm(save, QStringLiteral("Second"), QString());
    QTest::mouseClick(okOf(save), Qt::LeftButton);
    // An empty description is written as an empty ProfileDescription line.
    QVERIFY(readAll(profileFile(QStringLiteral("Second"))).contains(QStringLiteral("\nProfileDescription=\n")));
}

void TestProfileDialogs::saveDisabledWhileConflict()
{
    // The tab is created with the dialog as its parent, so it goes away with the dialog in
    // cleanup().
    auto *conflictTab = new ConflictTab(dialog.get());
    dialog->addTab(conflictTab);
    conflictTab->conflict = true;
    // setConstraints asks the tabs again, and a conflict disables both Save As and the profile
    // dialog's Save.
    dialog->setConstraints();
    QVERIFY(!dialog->saveAsButtonPtr()->isEnabled());
    openProfiles();
    QVERIFY(!profiles()->saveButtonPtr()->isEnabled());
    profiles()->close();

    conflictTab->conflict = false;
    // Once the conflict is cleared, setConstraints enables the profile dialog's Save again.
    dialog->setConstraints();
    openProfiles();
    QVERIFY(profiles()->saveButtonPtr()->isEnabled());
}

// 251 bytes in UTF-8 are saved and renamed to, not only accepted.
void TestProfileDialogs::longestNameSavedAndRenamed()
{
    // 125 two-byte characters plus one ASCII character make 251 UTF-8 bytes.
    const QString name = QString(125, QChar(0xE9)) + QLatin1Char('x');
    QCOMPARE(name.toUtf8().size(), 251);
    MessageCatcher catcher;
    saveAs(name, QStringLiteral("long"));
    QVERIFY2(catcher.messages.isEmpty(), qPrintable(catcher.names().join(' ')));
    QVERIFY(readAll(profileFile(name)).startsWith(QStringLiteral("[Profile]\n")));

    openProfiles();
    // The long name sorts directly after Factory Default.
    QCOMPARE(rowTexts(profiles()->profileTable()).value(1), name);
    selectProfileRow(name);
    // 251 ASCII characters, also 251 bytes, are used as the rename target.
    const QString renamed = QString(251, QLatin1Char('r'));
    ProfileEditDialog *edit = profiles()->editDialogPtr();
    WhenOpen whenOpen(edit, [&] {
        fillForm(edit, renamed, QStringLiteral("long"));
        QTest::mouseClick(okOf(edit), Qt::LeftButton);
    });
    QTest::mouseClick(profiles()->editButtonPtr(), Qt::LeftButton);
    QVERIFY(whenOpen.done);
    QVERIFY2(catcher.messages.isEmpty(), qPrintable(catcher.names().join(' ')));
    QVERIFY(!QFile::exists(profileFile(name)));
    QVERIFY(readAll(profileFile(renamed)).startsWith(QStringLiteral("[Profile]\n")));
    QCOMPARE(rowTexts(profiles()->profileTable()),
             (QStringList{QStringLiteral("Factory Default"), renamed}));
}

// Renaming a loaded profile that has no description line, with a
// description that holds a backslash-n: every other line is kept byte for
// byte (bytes that are no UTF-8, CRLF), the description is added after the
// header and comes back as typed, and the renamed profile stays loaded.
void TestProfileDialogs::renameKeepsBytesAndLoadedProfile()
{
    // The header lines end in CRLF, which must survive the rename byte for byte.
    const QByteArray header = QByteArray("[Profile]\r\n") + kModelLine + "\r\n";
    // The body mixes CRLF and LF, has bytes that are not UTF-8 and an escaped backslash-n, and its
    // last line has no line break.
    const QByteArray body = "Duplex=DuplexTumble\r\nCustomJobName=Caf\xe9 \xff\\\\n\nPageSize=A4";
    QVERIFY(writeBytes(profileFile(QStringLiteral("Raw")), header + body));
    openProfiles();
    selectProfileRow(QStringLiteral("Raw"));
    // The profile is loaded first, so the rename must carry the loaded state over to the new name.
    QTest::mouseClick(profiles()->buttons()->buttons().first(), Qt::LeftButton);   // OK: load
    QCOMPARE(currentSettingsFile, profileFile(QStringLiteral("Raw")));
    QCOMPARE(duplexGroup()->checkedText(), QStringLiteral("Short edge"));

    openProfiles();
    selectProfileRow(QStringLiteral("Raw"));
    ProfileEditDialog *edit = profiles()->editDialogPtr();
    const QString description = QStringLiteral("C:\\new folder\nsecond line");
    QString shown = QStringLiteral("<not opened>");
    WhenOpen whenOpen(edit, [&] {
        shown = findByName<QPlainTextEdit>(edit, QStringLiteral("txtProfileDescription"))->toPlainText();
        fillForm(edit, QStringLiteral("Renamed"), description);
        QTest::mouseClick(okOf(edit), Qt::LeftButton);
    });
    MessageCatcher catcher;
    QTest::mouseClick(profiles()->editButtonPtr(), Qt::LeftButton);
    QVERIFY(whenOpen.done);
    QVERIFY2(catcher.messages.isEmpty(), qPrintable(catcher.names().join(' ')));
    // A file with no description line opens with an empty description.
    QCOMPARE(shown, QString());
    QVERIFY(!QFile::exists(profileFile(QStringLiteral("Raw"))));
    // The new description line goes right after the header, ends in LF, and is encoded with a
    // doubled backslash and an escaped line break; the body after it is unchanged.
    QCOMPARE(readBytes(profileFile(QStringLiteral("Renamed"))),
             header + "ProfileDescription=C:\\\\new folder\\nsecond line\n" + body);
    // currentSettingsFile follows the rename to the new file.
    QCOMPARE(currentSettingsFile, profileFile(QStringLiteral("Renamed")));
    QCOMPARE(treeLines(profiles()->detailsTree()).value(1),
             QStringLiteral("  Description = ") + description);

    // The description comes back as typed, and a change of the description
    // alone again keeps every other byte.
    QString shownAgain;
    WhenOpen again(edit, [&] {
        shownAgain = findByName<QPlainTextEdit>(edit, QStringLiteral("txtProfileDescription"))->toPlainText();
        findByName<QPlainTextEdit>(edit, QStringLiteral("txtProfileDescription"))->setPlainText(QStringLiteral("new"));
        QTest::mouseClick(okOf(edit), Qt::LeftButton);
    });
    QTest::mouseClick(profiles()->editButtonPtr(), Qt::LeftButton);
    QVERIFY(again.done);
    QCOMPARE(shownAgain, description);
    // The second edit replaces the description line it added before, and the rest of the bytes
    // stay as they were.
    QCOMPARE(readBytes(profileFile(QStringLiteral("Renamed"))), header + "ProfileDescription=new\n" + body);
    // The tabs read the renamed file.
    profiles()->close();
    setBasic(QStringLiteral("Long edge"), QStringLiteral("A4"));
    // profileChanged reloads the widgets from the loaded file, overriding the Long edge set just
    // before; Short edge then proves that the renamed file is the one read.
    dialog->profileChanged();
    QCOMPARE(duplexGroup()->checkedText(), QStringLiteral("Short edge"));
}

// Neither another profile nor another file (the settings of a queue that
// is gone) is replaced by a rename, nor the other file by a save.
void TestProfileDialogs::renameOntoUsedNameRefused()
{
    QVERIFY(writeProfile(QStringLiteral("Alpha"), QStringLiteral("Duplex=None\n")));
    QVERIFY(writeProfile(QStringLiteral("Beta"), QStringLiteral("Duplex=DuplexTumble\n")));
    // "Gone" has no profile header and uses the ";" form of a queue's settings file; it still
    // counts as a used name.
    QVERIFY(writeText(profileFile(QStringLiteral("Gone")), QStringLiteral("Duplex=None;None\n")));
    const QByteArray alpha = readBytes(profileFile(QStringLiteral("Alpha")));
    const QByteArray beta = readBytes(profileFile(QStringLiteral("Beta")));
    const QByteArray gone = readBytes(profileFile(QStringLiteral("Gone")));
    openProfiles();
    ProfileEditDialog *edit = profiles()->editDialogPtr();
    // Each target is tried from "Alpha". The message must name the target, and the edit dialog
    // stays open until Cancel.
    for (const QString &target : {QStringLiteral("Beta"), QStringLiteral("Gone")}) {
        selectProfileRow(QStringLiteral("Alpha"));
        MessageCatcher catcher;
        bool stillOpen = false;
        WhenOpen whenOpen(edit, [&] {
            fillForm(edit, target, QStringLiteral("changed"));
            QTest::mouseClick(okOf(edit), Qt::LeftButton);
            stillOpen = edit->isVisible();
            QTest::mouseClick(cancelOf(edit), Qt::LeftButton);
        });
        QTest::mouseClick(profiles()->editButtonPtr(), Qt::LeftButton);
        QVERIFY(whenOpen.done);
        QCOMPARE(catcher.names(), QStringList{QStringLiteral("msgProfileNameInUse")});
        QVERIFY(catcher.messages.first().text.contains(target));
        QVERIFY(stillOpen);
    }
    // Byte comparisons show that none of the three files was touched by the refused renames.
    QCOMPARE(readBytes(profileFile(QStringLiteral("Alpha"))), alpha);
    QCOMPARE(readBytes(profileFile(QStringLiteral("Beta"))), beta);
    QCOMPARE(readBytes(profileFile(QStringLiteral("Gone"))), gone);
    profiles()->close();

    MessageCatcher catcher;
    QTest::mouseClick(dialog->saveAsButtonPtr(), Qt::LeftButton);
    ProfileSaveDialog *save = dialog->profileSaveDialogPtr();
    // Save As onto the name of that file is refused with the same message, and the save dialog
    // stays open.
    fillForm(save, QStringLiteral("Gone"), QString());
    QTest::mouseClick(okOf(save), Qt::LeftButton);
    QCOMPARE(catcher.names(), QStringList{QStringLiteral("msgProfileNameInUse")});
    QVERIFY(save->isVisible());
    QTest::mouseClick(cancelOf(save), Qt::LeftButton);
    QCOMPARE(readBytes(profileFile(QStringLiteral("Gone"))), gone);
}

// A queue that appears with the name of a saved profile: selecting and
// applying it never reads or replaces the profile, which stays listed.
void TestProfileDialogs::queueNamedLikeProfileKeepsProfile()
{
    QVERIFY(writeProfile(QStringLiteral("JMono"), QStringLiteral("Duplex=DuplexTumble\n")));
    const QByteArray before = readBytes(profileFile(QStringLiteral("JMono")));
    // With a profile holding JMono.cfg, the queue's own settings go to the hidden file .JMono.cfg
    // instead.
    const QString aside = userDir->filePath(QStringLiteral(".JMono.cfg"));
    const int row = rowOf(printerTable(), QStringLiteral("JMono"));
    QVERIFY(row >= 0);
    printerTable()->setCurrentCell(row, 0);
    QCOMPARE(currentModel->printerName(), QStringLiteral("JMono"));
    QCOMPARE(currentSettingsFile, aside);
    // The first selection wrote the queue's defaults aside.
    QVERIFY(QFile::exists(aside));
    // Long edge comes from the queue's defaults, not from the profile's DuplexTumble.
    QCOMPARE(duplexGroup()->checkedText(), QStringLiteral("Long edge"));

    setBasic(QStringLiteral("Off"), QStringLiteral("A4"));
    MessageCatcher catcher;
    QTest::mouseClick(dialog->buttons()->button(QDialogButtonBox::Apply), Qt::LeftButton);
    QCOMPARE(catcher.names(), QStringList{QStringLiteral("msgSettingsApplied")});
    // Apply stores the "Off" choice as None in the hidden file, and the profile's bytes stay
    // unchanged.
    QCOMPARE(storedValue(aside, QStringLiteral("Duplex")), QStringLiteral("None"));
    QCOMPARE(readBytes(profileFile(QStringLiteral("JMono"))), before);

    openProfiles();
    QVERIFY(rowTexts(profiles()->profileTable()).contains(QStringLiteral("JMono")));
    profiles()->close();
    // Selected again, the queue reads its own settings.
    printerTable()->setCurrentCell(rowOf(printerTable(), QLatin1String(kQueue)), 0);
    printerTable()->setCurrentCell(rowOf(printerTable(), QStringLiteral("JMono")), 0);
    QCOMPARE(currentSettingsFile, aside);
    QCOMPARE(duplexGroup()->checkedText(), QStringLiteral("Off"));
}

// QTEST_MAIN provides main(), which runs every private slot in the order they are declared.
QTEST_MAIN(TestProfileDialogs)
#include "tst_profiledialogs.moc"
