// Apply: which options reach lpoptions and in what form (fixture PPD, no
// print system), then Apply end to end against a private cupsd with the
// real lpoptions, and with stand-ins for an lpoptions that fails.
#include "model/CupsPpd.h"
#include "model/OptionModel.h"
#include "model/ProcessState.h"
#include "printing/AppSettingsReset.h"
#include "printing/LpoptionsWriter.h"
#include "profiles/SettingsStore.h"
#include "support/CupsTestBed.h"
#include "support/EnvOverride.h"
#include "support/ProcessHelpers.h"
#include "support/TestUserDir.h"
#include "support/WidgetLookup.h"
#include "tabs/BookletTab.h"
#include "tabs/GeneralTab.h"
#include "tabs/PrinterTab.h"
#include "ui/ComboBoxEx.h"
#include "ui/JorButtonGroup.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>
#include <unistd.h>

namespace {

using Pairs = QList<QPair<QString, QString>>;

// A tab with fixed values.
class FixedTab : public Tab {
public:
    // The base Tab gets no parent, which only works because initTestCase allows tabs without a
    // main dialog; the two hashes come back unchanged as the tab's regular and extra option
    // values.
    FixedTab(const QHash<QString, QString> &values, const QHash<QString, QString> &extra = {})
        : Tab(nullptr), m_values(values), m_extra(extra)
    {
    }
    void setTabName() override { tabTitle = QStringLiteral("Fixed"); }
    bool isAvailable() override { return true; }
    void createControls() override {}
    QHash<QString, QString> collectOptionValues() override { return m_values; }
    QHash<QString, QString> extraOptionValues() override { return m_extra; }

private:
    QHash<QString, QString> m_values;
    QHash<QString, QString> m_extra;
};

// An unreadable or missing file gives an empty array, so a later contains() or QCOMPARE on it
// fails instead of aborting the test.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TstLpoptionsWriter : public QObject {
    Q_OBJECT

    ppd_file_t *ppd = nullptr;
    // The bed is created on demand by ensureBed and shared by every CUPS case; cleanupTestCase
    // stops it if it exists.
    std::unique_ptr<CupsTestBed> bed;
    // Serves as $HOME for the whole run, so lpoptions' user file and the settings reset stay in a
    // throwaway tree.
    QTemporaryDir home;
    std::unique_ptr<EnvOverride> env;

    // The CUPS cases share one scheduler, started by the first of them.
    bool ensureBed()
    {
        // A bed that exists but no longer runs is replaced by a fresh one, so a failed start is
        // retried by the next CUPS case.
        if (bed && bed->isRunning())
            return true;
        bed = std::make_unique<CupsTestBed>();
        if (!bed->start()) {
            qWarning("%s", qPrintable(bed->lastError()));
            return false;
        }
        // Both queues use the same fixture PPD: Q1 is driven through the real tabs, Q2 through
        // FixedTab values.
        return bed->addFixtureQueue("Q1", "jorvane-color-finisher.ppd")
            && bed->addFixtureQueue("Q2", "jorvane-color-finisher.ppd");
    }

    static bool selectModel(const QString &queue)
    {
        const QByteArray path = QFile::encodeName(CupsTestBed::fixturePath("jorvane-color-finisher.ppd"));
        ppd_file_t *file = ppdOpenFile(path.constData());
        if (!file)
            return false;
        auto *model = new OptionModel;
        model->loadFromPpd(file);
        model->setPrinterName(queue);
        ppdClose(file);
        setCurrentModel(model);
        return true;
    }

    // Output of "lpoptions -p queue" as run by the bed, that is, the option list the scheduler now
    // holds for that queue; the tool's success flag is not checked here.
    QString lpoptionsOf(const QString &queue)
    {
        QString output;
        bed->runTool("lpoptions", {"-p", queue}, &output);
        return output;
    }

    // Clears the user's lpoptions defaults under the fake HOME, so a case that expects no file
    // cannot see one left by an earlier case.
    void removeUserOptions() { QFile::remove(home.path() + "/.cups/lpoptions"); }

private slots:
    void initTestCase()
    {
        // The writer is fed by stand-in tabs that have no main dialog.
        Tab::allowTabsWithoutDialog(true);
        QVERIFY(home.isValid());
        // lpoptions keeps the user's defaults in $HOME/.cups, and the reset
        // after Apply searches $HOME: both stay inside the test's own tree.
        env = std::make_unique<EnvOverride>();
        // HOME is set before any lpoptions or settings call, so nothing can touch the real user's
        // files.
        env->set("HOME", QFile::encodeName(home.path()));
        const QByteArray path = QFile::encodeName(CupsTestBed::fixturePath("jorvane-color-finisher.ppd"));
        // This PPD is kept open for all argument cases and closed in cleanupTestCase.
        ppd = ppdOpenFile(path.constData());
        QVERIFY(ppd);
    }

    void cleanupTestCase()
    {
        if (ppd)
            ppdClose(ppd);
        setCurrentModel(nullptr);
        if (bed)
            bed->stop();
        env.reset();
    }

    // timeoutMs is static and failingLpoptions lowers it to 2000, so it is restored after each
    // case to keep later cases from inheriting the short limit.
    void cleanup() { LpoptionsWriter::timeoutMs = 30000; }

    // Each row is the sequence of insertions into the map and the exact argv expected. "-p Q"
    // always comes first, then one "-o key=value" per kept option, in the order the fixture PPD
    // lists them.
    void arguments_data()
    {
        QTest::addColumn<Pairs>("inserted");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("PPD order, not map order")
            << Pairs{{"JCBooklet", "Left"}, {"OutputBin", "FLDTRAY"}, {"Duplex", "DuplexNoTumble"},
                     {"PageSize", "A4"}, {"Wclr", "Red"}}
            << QStringList{"-p", "Q", "-o", "PageSize=A4", "-o", "Duplex=DuplexNoTumble", "-o",
                           "OutputBin=FLDTRAY", "-o", "JCBooklet=Left", "-o", "Wclr=Red"};
        // None of these keys is an option of the fixture PPD, so nothing but the queue selector
        // remains.
        QTest::newRow("only keys the PPD does not know")
            << Pairs{{"CustomJobName", "report"}, {"cStpl", "True"}, {"ImageableArea", "A4"},
                     {"MediaSize", "A4"}}
            << QStringList{"-p", "Q"};
        QTest::newRow("empty values are not sent")
            << Pairs{{"PageSize", ""}, {"Duplex", "None"}, {"MediaType", ""}}
            << QStringList{"-p", "Q", "-o", "Duplex=None"};
        // Two insertions of Duplex: the later value is the one sent, and only once.
        QTest::newRow("the extra value wins")
            << Pairs{{"Duplex", "None"}, {"Duplex", "DuplexTumble"}}
            << QStringList{"-p", "Q", "-o", "Duplex=DuplexTumble"};
        QTest::newRow("a value with blanks is one argument")
            << Pairs{{"MediaType", "my own paper"}}
            << QStringList{"-p", "Q", "-o", "MediaType=\"my own paper\""};
        QTest::newRow("quotes and backslashes")
            << Pairs{{"MediaType", "a\"b\\c'd"}}
            << QStringList{"-p", "Q", "-o", "MediaType=\"a\\\"b\\\\c'd\""};
        // Without blanks no quoting is added; the value only has to survive cupsParseOptions,
        // since no shell is involved.
        QTest::newRow("shell words stay text")
            << Pairs{{"MediaType", "$(id);rm|x"}}
            << QStringList{"-p", "Q", "-o", "MediaType=$(id);rm|x"};
    }

    // arguments() builds the map in row order, so for a duplicated key map.value() gives the value
    // the writer is expected to send.
    void arguments()
    {
        QFETCH(Pairs, inserted);
        QFETCH(QStringList, expected);
        OptionValueMap map;
        for (const auto &pair : inserted)
            map.insert(pair.first, pair.second);
        const QStringList args = LpoptionsWriter::lpoptionsArguments(ppd, "Q", map);
        QCOMPARE(args, expected);

        // lpoptions reads each -o argument with cupsParseOptions: every
        // value must come back whole.
        for (int i = 3; i < args.size(); i += 2) {
            cups_option_t *options = nullptr;
            const int count = cupsParseOptions(args.at(i).toUtf8().constData(), 0, &options);
            QCOMPARE(count, 1);
            const QString key = QString::fromUtf8(options[0].name);
            QCOMPARE(QString::fromUtf8(options[0].value), map.value(key));
            cupsFreeOptions(count, options);
        }
    }

    // Without a PPD no key can be matched against its options, so every pair is dropped.
    void argumentsWithoutPpd()
    {
        OptionValueMap map;
        map.insert("PageSize", "A4");
        QCOMPARE(LpoptionsWriter::lpoptionsArguments(nullptr, "Q", map), (QStringList{"-p", "Q"}));
    }

    // For a key that appears twice, the second tab's regular value replaces the first, while its
    // extra value is stored beside the earlier one. PageSize therefore holds A4 and A3, with
    // value() giving A3. The count of 5 is PageSize twice plus Duplex, Wren and CustomJobName.
    void collectAllOptionValues()
    {
        FixedTab first({{"PageSize", "A4"}, {"Duplex", "None"}});
        FixedTab second({{"Duplex", "DuplexTumble"}, {"Wren", "False"}},
                        {{"PageSize", "A3"}, {"CustomJobName", "job"}});
        const OptionValueMap map = LpoptionsWriter::collectAllOptionValues({&first, &second});
        // a later regular value replaces, an extra value is added beside
        QCOMPARE(map.values("Duplex"), QStringList{"DuplexTumble"});
        QCOMPARE(map.values("PageSize").size(), 2);
        QCOMPARE(map.value("PageSize"), QStringLiteral("A3"));
        QCOMPARE(map.value("CustomJobName"), QStringLiteral("job"));
        QCOMPARE(map.size(), 5);
    }

    void applyWritesTheQueueDefaults()
    {
        QVERIFY(ensureBed());
        // An empty gedit page-setup file exists first, so the final compare shows that Apply
        // rewrote it.
        TestUserDir userDir;
        const QString gedit = home.path() + "/.config/gedit/gedit-page-setup";
        QVERIFY(QDir().mkpath(home.path() + "/.config/gedit"));
        QVERIFY(QFile(gedit).open(QIODevice::WriteOnly));

        PrinterTab printerTab(nullptr);
        QTableWidget *table = printerTab.table();
        int row = -1;
        // The printer tab lists the bed's queues; selecting Q1's row must make it the current
        // model, which the QVERIFY below checks.
        for (int r = 0; r < table->rowCount(); ++r) {
            if (table->item(r, 0) && table->item(r, 0)->text() == "Q1")
                row = r;
        }
        QVERIFY(row >= 0);
        table->setCurrentCell(row, 0);
        QVERIFY(currentModel);
        printerTab.reload();
        // The printer tab's own values are captured so the test can show that none of their keys
        // reach the map sent to lpoptions.
        const QHash<QString, QString> installed = printerTab.collectOptionValues();

        GeneralTab general(nullptr);
        BookletTab booklet(nullptr);
        general.reload();
        booklet.reload();
        // The checks below expect this button to give Duplex=DuplexNoTumble; the booklet tab is
        // left untouched and is expected to give JCBooklet=None.
        findByName<JorButtonGroup>(&general, "butGroupDuplex")->button(1)->click();
        auto *size = findByName<ComboBoxEx>(&general, "cmbBxPageSize");
        size->setCurrentIndex(size->findText("A4"));

        const QList<Tab *> tabs{&printerTab, &general, &booklet};
        const OptionValueMap map = LpoptionsWriter::collectAllOptionValues(tabs);
        for (auto it = installed.cbegin(); it != installed.cend(); ++it)
            QVERIFY2(!map.contains(it.key()), qPrintable(it.key()));

        QCOMPARE(LpoptionsWriter::writeTolpoptions("Q1", tabs), LpoptionsWriter::Result::Applied);

        const QString options = lpoptionsOf("Q1");
        QVERIFY2(options.contains("Duplex=DuplexNoTumble"), qPrintable(options));
        QVERIFY2(options.contains("PageSize=A4"), qPrintable(options));
        QVERIFY2(options.contains("JCBooklet=None"), qPrintable(options));

        // The per-printer settings file records MediaSize=A4 next to PageSize. By the arguments
        // cases, MediaSize is a key the PPD lacks, so it is never passed to lpoptions.
        const QByteArray settings = readFile(SettingsStore::printerSettingsFilePath("Q1"));
        QVERIFY2(settings.contains("Duplex=DuplexNoTumble"), settings.constData());
        QVERIFY2(settings.contains("PageSize=A4"), settings.constData());
        QVERIFY2(settings.contains("MediaSize=A4"), settings.constData());

        // the other applications' settings were reset for the new size
        QCOMPARE(readFile(gedit), AppSettingsReset::pageSetupText("A4"));
    }

    void valueWithBlanksArrivesWhole()
    {
        QVERIFY(ensureBed());
        TestUserDir userDir;
        FixedTab tab({{"MediaType", "my own paper"}, {"Duplex", "DuplexTumble"}});
        QCOMPARE(LpoptionsWriter::writeTolpoptions("Q2", {&tab}), LpoptionsWriter::Result::Applied);
        const QString options = lpoptionsOf("Q2");
        // Any of three quoting styles is accepted for how lpoptions lists the value; each shows
        // the value arrived as one option.
        QVERIFY2(options.contains("MediaType='my own paper'") || options.contains("MediaType=\"my own paper\"")
                     || options.contains("MediaType=my\\ own\\ paper"),
                 qPrintable(options));
    }

    // A control character in a key or a value (regular or extra) would
    // give the lpoptions file lines of its own (another default printer,
    // another queue's options): refused before anything is written.
    void controlCharacterRefused_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("extra");
        QTest::newRow("line feed in a value") << "MediaType" << "Plain\nDefault Q1" << false;
        QTest::newRow("tab in a value") << "MediaType" << "Plain\tpaper" << false;
        QTest::newRow("carriage return in an extra value") << "CustomWatermarkSet" << "A\rB" << true;
        QTest::newRow("line feed in a key") << "Dest Q1\nMediaType" << "Plain" << false;
        // DEL (0x7f) counts as a control character just like the C0 ones.
        QTest::newRow("delete character") << "MediaType" << QString("Plain") + QChar(0x7f) << false;
    }

    void controlCharacterRefused()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(bool, extra);
        QVERIFY(ensureBed());
        TestUserDir userDir;
        removeUserOptions();
        QHash<QString, QString> values{{"Duplex", "DuplexTumble"}};
        QHash<QString, QString> extraValues;
        (extra ? extraValues : values).insert(key, value);
        FixedTab tab(values, extraValues);
        // The key is reported even when the control character sits in the value.
        QCOMPARE(LpoptionsWriter::keyWithControlCharacter(LpoptionsWriter::collectAllOptionValues({&tab})), key);
        // Refusal happens before any writing: no settings file, no user lpoptions file, and even
        // the clean Duplex value never reaches the scheduler.
        QCOMPARE(LpoptionsWriter::writeTolpoptions("Q2", {&tab}), LpoptionsWriter::Result::Refused);
        QVERIFY(!QFile::exists(SettingsStore::printerSettingsFilePath("Q2")));
        QVERIFY(!QFile::exists(home.path() + "/.cups/lpoptions"));
        QVERIFY2(!lpoptionsOf("Q2").contains("Duplex=DuplexTumble"), qPrintable(lpoptionsOf("Q2")));

        // Printable text of any script passes.
        FixedTab plain({{"Duplex", "DuplexTumble"}, {"MediaType", QString::fromUtf8("Plain ü;\"x\"")}});
        // An empty result means no key or value holds a control character; umlauts, semicolons and
        // quotes all pass.
        QVERIFY(LpoptionsWriter::keyWithControlCharacter(LpoptionsWriter::collectAllOptionValues({&plain})).isEmpty());
    }

    void missingQueueWritesNothing()
    {
        QVERIFY(ensureBed());
        TestUserDir userDir;
        FixedTab tab({{"Duplex", "DuplexTumble"}});
        // An unknown queue gives PrinterMissing, and no settings file is created for it.
        QCOMPARE(LpoptionsWriter::writeTolpoptions("NoSuchQueue", {&tab}),
                 LpoptionsWriter::Result::PrinterMissing);
        QVERIFY(!QFile::exists(SettingsStore::printerSettingsFilePath("NoSuchQueue")));
    }

    void unreachableServerIsNoSuccess()
    {
        QVERIFY(ensureBed());
        TestUserDir userDir;
        removeUserOptions();
        FixedTab tab({{"Duplex", "DuplexTumble"}});
        EnvOverride closed;
        // The server address points at a loopback port expected to be closed.
        // cupsSetServer(nullptr) makes libcups drop its cached server so the new variable is read,
        // and the lpoptions child inherits it too.
        closed.set("CUPS_SERVER", "127.0.0.1:" + QByteArray::number(closedLoopbackPort()));
        cupsSetServer(nullptr);
        QVERIFY(LpoptionsWriter::writeTolpoptions("Q2", {&tab}) != LpoptionsWriter::Result::Applied);
    }

    // lpoptions stand-ins: exit 0 without writing (as the real one does
    // when the server is gone), an error status, a crash, a hang.
    void failingLpoptions_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::newRow("exit 0, nothing written") << QByteArray("exit 0\n");
        QTest::newRow("exit status 2") << QByteArray("exit 2\n");
        QTest::newRow("crash") << QByteArray("kill -SEGV $$\n");
        QTest::newRow("hang") << QByteArray("echo $$ > \"$0.pids\"\nsleep 600 &\necho $! >> \"$0.pids\"\nwait\n");
    }

    void failingLpoptions()
    {
        QFETCH(QByteArray, script);
        QVERIFY(ensureBed());
        TestUserDir userDir;
        removeUserOptions();
        QTemporaryDir bin;
        QVERIFY(bin.isValid());
        const QString standIn = bin.path() + "/lpoptions";
        QVERIFY(writeShellScript(standIn, script));
        EnvOverride path;
        path.set("PATH", QFile::encodeName(bin.path()) + ':' + qgetenv("PATH"));
        LpoptionsWriter::timeoutMs = 2000;

        FixedTab tab({{"Duplex", "DuplexTumble"}, {"PageSize", "A3"}});
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(LpoptionsWriter::writeTolpoptions("Q2", {&tab}), LpoptionsWriter::Result::Failed);
        QVERIFY2(timer.elapsed() < 15000, qPrintable(QString::number(timer.elapsed())));
        // the settings file is written before lpoptions runs
        QVERIFY(readFile(SettingsStore::printerSettingsFilePath("Q2")).contains("Duplex=DuplexTumble"));

        // Only the hang script records pids: its shell's, then the background sleep's. Every
        // recorded process, the sleep included, must be gone within 5 s. For the other scripts
        // there is no file, the split yields one empty entry, and it is skipped.
        const QList<QByteArray> pids = readFile(standIn + ".pids").split('\n');
        for (const QByteArray &pid : pids) {
            if (pid.trimmed().isEmpty())
                continue;
            QTRY_VERIFY2_WITH_TIMEOUT(processGone(pid.trimmed().toLongLong()), pid.constData(), 5000);
        }
        // The hang script's file ends in a line feed, so the split gives three entries, "shell",
        // "sleep" and an empty one, hence size − 1 = 2 pids.
        if (QTest::currentDataTag() == QByteArray("hang"))
            QCOMPARE(pids.size() - 1, 2);
    }
};

QTEST_MAIN(TstLpoptionsWriter)
#include "tst_lpoptionswriter.moc"
