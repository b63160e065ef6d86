// The profile operations of the real printdeck binary, run as a child
// process without any display against a private cupsd: --list-profiles,
// and --apply-profile NAME --printer QUEUE, which applies a clean profile
// as Apply does and writes nothing at all for a conflicting or unknown
// profile, an unknown queue or wrong arguments. The command writes what the
// panel writes when the same profile is loaded in its profile dialog and
// applied.
#include "app/MessageCatcher.h"
#include "support/CupsTestBed.h"
#include "support/StoredSettings.h"
#include "support/TestUserDir.h"
#include "support/WidgetLookup.h"

#include "app/JorDialog.h"
#include "model/OptionModel.h"
#include "model/ProcessState.h"
#include "profiles/ProfileDialog.h"
#include "profiles/ProfileFiles.h"
#include "profiles/SettingsStore.h"
#include "tabs/GeneralTab.h"
#include "tabs/PrinterTab.h"
#include "ui/ComboBoxEx.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include <memory>

namespace {

// Outcome of one printdeck run. The status keeps -100 when the process never starts, and printdeck
// sets -101 when it is killed after the timeout and -102 when it does not exit normally. The
// output streams stay empty in all three of these cases.
struct Run {
    int status = -100;
    QString out;
    QString err;
};

}  // namespace

// One CupsTestBed serves every test, from initTestCase to cleanupTestCase. Each test function gets
// a fresh user directory through init and cleanup. Queue options live in the shared bed and so
// outlive a test, which is why tests that compare lpoptions call resetLpoptions first.
class TestProfileCommand : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void listProfiles();
    void cleanProfileIsApplied();
    void conflictingProfileWritesNothing_data();
    void conflictingProfileWritesNothing();
    void refusedRunsWriteNothing_data();
    void refusedRunsWriteNothing();
    void telemetrySwitchComesFirst();
    void messagesTranslatedProblemLinesNot();
    void writesWhatTheProfileDialogAndApplyWrite();

private:
    // Runs printdeck with no display: DISPLAY, WAYLAND_DISPLAY and
    // QT_QPA_PLATFORM are removed from its environment.
    Run printdeck(const QStringList &arguments, const QString &locale = QString());
    void writeProfile(const QString &name, const QStringList &lines);
    // Sets the user's lpoptions for JMono to a known state and answers it.
    QString resetLpoptions();
    QString lpoptionsOfJMono();
    // The lines of a file, sorted (the writer follows the map's hash order).
    static QStringList sortedLines(const QString &path);

    CupsTestBed bed;
    std::unique_ptr<TestUserDir> userDir;
};

void TestProfileCommand::initTestCase()
{
    // The bed's last error becomes the failure message, so a cupsd that fails to start explains
    // itself.
    QVERIFY2(bed.start(), qPrintable(bed.lastError()));
    // JMono is the main queue for the command tests, Other is built from another maker's PPD, and
    // JColor is used by the panel comparison.
    QVERIFY2(bed.addFixtureQueue("JMono", "jorvane-mono-minimal.ppd"), qPrintable(bed.lastError()));
    QVERIFY2(bed.addFixtureQueue("Other", "listing-other-maker.ppd"), qPrintable(bed.lastError()));
    QVERIFY2(bed.addFixtureQueue("JColor", "jorvane-color-finisher.ppd"), qPrintable(bed.lastError()));
}

void TestProfileCommand::cleanupTestCase()
{
    bed.stop();
}

void TestProfileCommand::init()
{
    // A new TestUserDir for each test means profiles and settings files never leak from one test
    // into the next.
    userDir = std::make_unique<TestUserDir>();
    // QDir::mkdir returns false for a directory that already exists, so the test demands a
    // directory that is new.
    QVERIFY(QDir().mkdir(userDir->path()));
    // A4 and two-sided long edge are the fixture's defaults; Letter and A5
    // are its other sizes, and A5 is not allowed two-sided.
    writeProfile("office", {"PageSize=Letter", "Duplex=DuplexTumble"});
    writeProfile("a5-duplex", {"PageSize=A5", "Duplex=DuplexTumble"});
    writeProfile("duplex-a5", {"Duplex=DuplexNoTumble", "PageSize=A5"});
    // Tabloid is a size the fixture does not list, so this profile fails on a missing choice
    // rather than on a conflict.
    writeProfile("tabloid", {"PageSize=Tabloid", "Duplex=None"});
}

void TestProfileCommand::cleanup()
{
    // Destroying the TestUserDir ends this test's user state before the next init builds a new
    // one.
    userDir.reset();
}

// The child inherits the test's environment, with USER pointing at the private user. Without a
// locale argument, LC_ALL and LANG are left as they were.
Run TestProfileCommand::printdeck(const QStringList &arguments, const QString &locale)
{
    Run run;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("USER", userDir->userName());
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    if (!locale.isEmpty()) {
        // Both variables are set, so the locale chosen by the test wins over whatever the machine
        // has.
        env.insert("LC_ALL", locale);
        env.insert("LANG", locale);
    }
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(PRINTDECK_BINARY_DIR "/printdeck"), arguments);
    // A binary that cannot be started within 10 s returns the default Run with status -100.
    if (!process.waitForStarted(10000))
        return run;
    if (!process.waitForFinished(60000)) {
        // The process is killed and reaped after 60 s, so a hung child neither blocks the next
        // test nor outlives this one.
        process.kill();
        process.waitForFinished();
        run.status = -101;
        return run;
    }
    // A crash maps to -102, so it cannot be mistaken for a real exit code such as 0 or 1.
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -102;
    // Both streams are read only once the process has finished, so each holds everything it wrote.
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

// Writes NAME.cfg in the user directory: a fixed three-line header, then one line per entry of
// lines, in the given order. A failed open ends only this helper, not the calling test.
void TestProfileCommand::writeProfile(const QString &name, const QStringList &lines)
{
    QFile file(userDir->filePath(name + ".cfg"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Profile]\n[Jorvane VELD M2040]\nProfileDescription=made by the test\n");
    for (const QString &line : lines)
        file.write(line.toUtf8() + '\n');
}

QString TestProfileCommand::resetLpoptions()
{
    // The values are set explicitly on every call, so the snapshot that callers take does not
    // depend on earlier tests.
    bed.runTool("lpoptions", {"-p", "JMono", "-o", "PageSize=A4", "-o", "Duplex=None"});
    return lpoptionsOfJMono();
}

// Its output is the reference snapshot: unchanged text proves a run wrote no queue options.
QString TestProfileCommand::lpoptionsOfJMono()
{
    QString output;
    bed.runTool("lpoptions", {"-p", "JMono"}, &output);
    return output;
}

void TestProfileCommand::listProfiles()
{
    // A queue's settings file is no profile.
    QFile settings(userDir->filePath("JMono.cfg"));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    // A file named after the queue with a settings line in it must not be listed, even though it
    // sits beside the profiles.
    settings.write("PageSize=A4;A4\n");
    settings.close();

    const Run run = printdeck({"--list-profiles"});
    QCOMPARE(run.status, 0);
    // Only the four profiles from init appear, one per line and sorted by name; JMono is absent.
    QCOMPARE(run.out, QStringLiteral("a5-duplex\nduplex-a5\noffice\ntabloid\n"));
    QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
}

void TestProfileCommand::cleanProfileIsApplied()
{
    const QString before = resetLpoptions();
    QVERIFY2(before.contains("PageSize=A4") && before.contains("Duplex=None"), qPrintable(before));
    const QString settings = userDir->filePath("JMono.cfg");
    // The settings file must be absent beforehand, so its presence afterwards proves the command
    // wrote it.
    QVERIFY(!QFileInfo::exists(settings));

    const Run run = printdeck({"--apply-profile", "office", "--printer", "JMono"});
    // stderr is checked before the status, so an unexpected exit shows its message in the failure
    // output.
    QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
    QCOMPARE(run.status, 0);

    const QString after = lpoptionsOfJMono();
    QVERIFY2(after.contains("PageSize=Letter") && after.contains("Duplex=DuplexTumble"), qPrintable(after));
    // The command writes the queue's settings file as well as the lpoptions.
    QCOMPARE(storedValue(settings, "PageSize"), QStringLiteral("Letter"));
    QCOMPARE(storedValue(settings, "Duplex"), QStringLiteral("DuplexTumble"));
    // The profile itself is read, not changed; no consent was asked for.
    QCOMPARE(storedValue(userDir->filePath("office.cfg"), "PageSize"), QStringLiteral("Letter"));
    // No Settings file means the command stored no consent or telemetry answer on its own.
    QVERIFY(!QFileInfo::exists(userDir->filePath("Settings")));
}

void TestProfileCommand::conflictingProfileWritesNothing_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QString>("error");
    // The size rules the two-sided setting (the model's priorities): the
    // forbidden two-sided choice is named, in whatever order the profile
    // lists the two.
    QTest::newRow("size listed first") << "a5-duplex" << "Duplex=DuplexTumble: not available with PageSize: A5\n";
    QTest::newRow("duplex listed first") << "duplex-a5" << "Duplex=DuplexNoTumble: not available with PageSize: A5\n";
}

void TestProfileCommand::conflictingProfileWritesNothing()
{
    QFETCH(QString, profile);
    QFETCH(QString, error);

    const QString before = resetLpoptions();
    const Run run = printdeck({"--apply-profile", profile, "--printer", "JMono"});
    QCOMPARE(run.status, 1);
    // stderr is compared exactly: one problem line, with no program prefix.
    QCOMPARE(run.err, error);
    QVERIFY(run.out.isEmpty());
    // lpoptions unchanged and no JMono.cfg together show that nothing was written.
    QCOMPARE(lpoptionsOfJMono(), before);
    QVERIFY(!QFileInfo::exists(userDir->filePath("JMono.cfg")));
}

void TestProfileCommand::refusedRunsWriteNothing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");

    // Each row gives the exact stderr expected from a refused run, which must exit with status 1.
    QTest::newRow("unknown profile") << QStringList{"--apply-profile", "nosuch", "--printer", "JMono"}
                                     << "printdeck: There is no profile named \"nosuch\".\n";
    QTest::newRow("unknown queue") << QStringList{"--apply-profile", "office", "--printer", "NoSuchQueue"}
                                   << "printdeck: There is no Jorvane printer named \"NoSuchQueue\".\n";
    QTest::newRow("queue of another maker") << QStringList{"--apply-profile", "office", "--printer", "Other"}
                                            << "printdeck: There is no Jorvane printer named \"Other\".\n";
    // Both errors are reported. The profile line comes first even though --printer comes first on
    // the command line.
    QTest::newRow("both unknown")
        << QStringList{"--printer", "NoSuchQueue", "--apply-profile", "nosuch"}
        << "printdeck: There is no profile named \"nosuch\".\n"
           "printdeck: There is no Jorvane printer named \"NoSuchQueue\".\n";
    // A choice the printer lacks yields a problem line with no "printdeck:" prefix, like the
    // conflict lines.
    QTest::newRow("a size the printer lacks") << QStringList{"--apply-profile", "tabloid", "--printer", "JMono"}
                                              << "PageSize=Tabloid: not a choice of this printer\n";
    QTest::newRow("no queue") << QStringList{"--apply-profile", "office"}
                              << "printdeck: --apply-profile needs --printer QUEUE.\n";
    QTest::newRow("queue without profile") << QStringList{"--printer", "JMono"}
                                           << "printdeck: --printer is only used with --apply-profile NAME.\n";
    // --apply-profile as the last argument has no value to take.
    QTest::newRow("name missing") << QStringList{"--printer", "JMono", "--apply-profile"}
                                  << "printdeck: --apply-profile needs a value.\n";
    QTest::newRow("list and apply") << QStringList{"--list-profiles", "--apply-profile", "office", "--printer", "JMono"}
                                    << "printdeck: --list-profiles cannot be used with --apply-profile or --printer.\n";
}

void TestProfileCommand::refusedRunsWriteNothing()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);

    const QString before = resetLpoptions();
    // Comparing the file listing before and after catches any new file, Settings or a queue's .cfg
    // alike.
    const QStringList filesBefore = QDir(userDir->path()).entryList(QDir::Files);
    const Run run = printdeck(arguments);
    QCOMPARE(run.status, 1);
    QCOMPARE(run.err, error);
    QVERIFY(run.out.isEmpty());
    QCOMPARE(lpoptionsOfJMono(), before);
    QCOMPARE(QDir(userDir->path()).entryList(QDir::Files), filesBefore);
}

// With -t false next to a valid apply, the run succeeds and stores Telemetry=False in Settings.
// The lpoptions and JMono.cfg stay as they were, so only the telemetry switch takes effect.
void TestProfileCommand::telemetrySwitchComesFirst()
{
    const QString before = resetLpoptions();
    const Run run = printdeck({"--apply-profile", "office", "--printer", "JMono", "-t", "false"});
    QCOMPARE(run.status, 0);
    QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
    QCOMPARE(storedValue(userDir->filePath("Settings"), "Telemetry"), QStringLiteral("False"));
    QCOMPARE(lpoptionsOfJMono(), before);
    QVERIFY(!QFileInfo::exists(userDir->filePath("JMono.cfg")));
}

void TestProfileCommand::messagesTranslatedProblemLinesNot()
{
    // Italian: its texts here are plain ASCII, whatever the machine's
    // locales can encode.
    const QString italian = QStringLiteral("it_IT.UTF-8");
    Run run = printdeck({"--apply-profile", "office"}, italian);
    QCOMPARE(run.status, 1);
    // The usage error is translated, CODA included.
    QCOMPARE(run.err, QStringLiteral("printdeck: --apply-profile richiede --printer CODA.\n"));

    // Scripts read the problem lines: they keep their form in every language.
    const QString before = resetLpoptions();
    run = printdeck({"--apply-profile", "a5-duplex", "--printer", "JMono"}, italian);
    QCOMPARE(run.status, 1);
    // The problem line stays in English even under the Italian locale.
    QCOMPARE(run.err, QStringLiteral("Duplex=DuplexTumble: not available with PageSize: A5\n"));
    QCOMPARE(lpoptionsOfJMono(), before);

    // The tabs match choices by their translated texts: a clean profile
    // still applies as it is.
    run = printdeck({"--apply-profile", "office", "--printer", "JMono"}, italian);
    QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
    QCOMPARE(run.status, 0);
    const QString after = lpoptionsOfJMono();
    QVERIFY2(after.contains("PageSize=Letter") && after.contains("Duplex=DuplexTumble"), qPrintable(after));
}

// Sorting makes two writes comparable even when the writer emits lines in a different order.
// SkipEmptyParts drops the empty piece after the final newline.
QStringList TestProfileCommand::sortedLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("<absent>")};
    QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    lines.sort();
    return lines;
}

void TestProfileCommand::writesWhatTheProfileDialogAndApplyWrite()
{
    // Collects the names of the messages the panel raises; exactly one, msgSettingsApplied, is
    // expected at the end.
    MessageCatcher catcher;
    // Consent is granted up front, so the panel's Apply can write without asking.
    QVERIFY(SettingsStore::writeConsent(true));
    const QString settings = SettingsStore::printerSettingsFilePath("JColor");
    // Picks JColor in the printer table and reports whether that made JColor the current model.
    // Every later control lookup depends on this.
    auto selectJColor = [](JorDialog &dialog) {
        QTableWidget *table = dialog.printerTabPtr()->table();
        table->setCurrentCell(rowOf(table, "JColor"), 0);
        return currentModel && currentModel->printerName() == QLatin1String("JColor");
    };

    // A profile saved from the panel, with values away from the defaults.
    {
        JorDialog dialog;
        dialog.show();
        QVERIFY(selectJColor(dialog));
        auto *pageSize = qobject_cast<ComboBoxEx *>(dialog.generalTabPtr()->controls().value("PageSize"));
        auto *mediaType = qobject_cast<ComboBoxEx *>(dialog.generalTabPtr()->controls().value("MediaType"));
        QVERIFY(pageSize && mediaType);
        // A3 and Thick paper differ from the defaults, so the profile carries values that a run
        // could not produce by leaving things alone.
        pageSize->setCurrentIndex(pageSize->findText("A3"));
        mediaType->setCurrentIndex(mediaType->findText("Thick paper"));
        // Saves every option the dialog collects, as the profile named saved.
        QVERIFY(SettingsStore::writeProfileFile(ProfileFiles::profilePath("saved"),
                                                dialog.collectAllOptionValues(), "from the panel"));
    }
    // The panel's model and both stores are cleared, so the command starts from no saved state for
    // JColor.
    setCurrentModel(nullptr);
    QVERIFY(QFile::remove(settings));
    bed.runTool("lpoptions", {"-x", "JColor"});

    const Run run = printdeck({"--apply-profile", "saved", "--printer", "JColor"});
    QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
    QCOMPARE(run.status, 0);
    const QStringList byCommand = sortedLines(settings);
    // Only the two changed options are checked here; the full sorted file is kept as the reference
    // for the panel's run.
    QVERIFY2(byCommand.contains("PageSize=A3;Letter") && byCommand.contains("MediaType=Thick;Plain"),
             qPrintable(byCommand.join(' ')));
    QString lpoptionsByCommand;
    QVERIFY(bed.runTool("lpoptions", {"-p", "JColor"}, &lpoptionsByCommand));

    // The same profile loaded in the profile dialog of the panel, then Apply.
    QVERIFY(QFile::remove(settings));
    bed.runTool("lpoptions", {"-x", "JColor"});
    {
        JorDialog dialog;
        dialog.show();
        QVERIFY(selectJColor(dialog));
        ProfileDialog *profiles = dialog.profileDialogPtr();
        // The table is filled before the lookup, since rowOf searches the rows that are present.
        profiles->fillProfileTable();
        const int row = rowOf(profiles->profileTable(), "saved");
        QVERIFY(row > 0);
        profiles->profileTable()->setCurrentCell(row, 0);
        // Emitting accepted loads the selected profile as pressing OK would, without opening the
        // dialog.
        emit profiles->buttons()->accepted();
        // Apply writes the loaded values in the same way the command's run was measured.
        dialog.slotButtonApply();
    }
    setCurrentModel(nullptr);
    currentSettingsFile.clear();
    QCOMPARE(catcher.names(), QStringList{"msgSettingsApplied"});
    // The panel's settings file must match the command's, line for line once sorted.
    QCOMPARE(sortedLines(settings), byCommand);
    QString lpoptionsByPanel;
    QVERIFY(bed.runTool("lpoptions", {"-p", "JColor"}, &lpoptionsByPanel));
    // The queue options written by the panel must equal the command's output exactly.
    QCOMPARE(lpoptionsByPanel, lpoptionsByCommand);
}

QTEST_MAIN(TestProfileCommand)
#include "tst_profilecommand.moc"
