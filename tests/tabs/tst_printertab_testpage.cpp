// "Print Test Page" of the Printer tab inside the real main dialog on a
// private cupsd: the job lp queues carries the values the tabs show (not
// applied), nothing is stored, lp's failures reach the user, a value with a
// control character never reaches lp, and the button follows the selection
// and the conflict state.
#include "app/MessageCatcher.h"
#include "support/CupsTestBed.h"
#include "support/TestUserDir.h"
#include "support/WidgetLookup.h"

#include "app/JorDialog.h"
#include "model/OptionModel.h"
#include "model/ProcessState.h"
#include "printing/TestPagePrinter.h"
#include "profiles/SettingsStore.h"
#include "tabs/GeneralTab.h"
#include "tabs/PrinterTab.h"
#include "ui/ComboBoxEx.h"
#include "ui/Tab.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QtTest>

#include <cups/cups.h>
#include <memory>

namespace {

// Returns the file's bytes, or the marker <absent> when it cannot be opened, so a before/after
// comparison also holds when no settings file exists.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<absent>");
}

// The job's attributes as the scheduler keeps them (Get-Job-Attributes).
QHash<QString, QString> jobAttributes(const QString &queue, int jobId)
{
    QHash<QString, QString> values;
    // The request names the printer URI, the job id and the requesting user.
    ipp_t *request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    const QByteArray uri = "ipp://localhost/printers/" + queue.toUtf8();
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", jobId);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    // cupsDoRequest frees the request. A null response, as with no scheduler or an unknown job,
    // leaves the map empty.
    ipp_t *response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    if (!response)
        return values;
    for (ipp_attribute_t *attr = ippFirstAttribute(response); attr; attr = ippNextAttribute(response)) {
        // The separators between attribute groups carry no name and are skipped.
        if (!ippGetName(attr))
            continue;
        // Each value is rendered as text and cut to fit the 1024-byte buffer; a multi-valued
        // attribute comes out as one comma-joined string.
        char text[1024];
        ippAttributeString(attr, text, sizeof(text));
        values.insert(QString::fromUtf8(ippGetName(attr)), QString::fromUtf8(text));
    }
    ippDelete(response);
    return values;
}

// A tab whose conflict state the test sets.
class ConflictTab : public Tab {
public:
    // hasConstraints returns the flag the test sets, so the dialog's conflict pass can be driven
    // without any real option conflict.
    explicit ConflictTab(QWidget *dialog) : Tab(dialog) {}
    void setTabName() override { tabTitle = QStringLiteral("Probe"); }
    void createControls() override {}
    bool isAvailable() override { return true; }
    bool hasConstraints() override { return conflict; }
    bool conflict = false;
};

}  // namespace

class TestPrinterTabTestPage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void jobCarriesShownOptionsAndNothingIsStored();
    void lpFailureIsShown_data();
    void lpFailureIsShown();
    void controlCharacterNeverReachesLp_data();
    void controlCharacterNeverReachesLp();
    void buttonFollowsSelectionAndConflicts();

private:
    QTableWidget *table() const { return dialog->printerTabPtr()->table(); }
    QPushButton *testPageButton() const
    {
        return findByName<QPushButton>(dialog->printerTabPtr(), QStringLiteral("butPrintTestPage"));
    }
    bool select(const QString &queue)
    {
        const int row = rowOf(table(), queue);
        if (row < 0)
            return false;
        table()->setCurrentCell(row, 0);
        return currentModel && currentModel->printerName() == queue;
    }
    // Output of lpoptions -p for the queue, compared before and after a test print to show that no
    // queue option was stored.
    QString lpoptionsOf(const QString &queue)
    {
        QString output;
        bed->runTool(QStringLiteral("lpoptions"), {QStringLiteral("-p"), queue}, &output);
        return output;
    }

    // Held by pointer because each case builds its own scheduler in init and destroys it in
    // cleanup.
    std::unique_ptr<CupsTestBed> bed;
    std::unique_ptr<TestUserDir> userDir;
    std::unique_ptr<JorDialog> dialog;
};

void TestPrinterTabTestPage::initTestCase()
{
    // Every case relies on this installed test page file, so the whole run stops early without it.
    QVERIFY2(QFileInfo::exists(TestPagePrinter::testPagePath), "the CUPS test page is not installed");
}

void TestPrinterTabTestPage::cleanupTestCase() {}

void TestPrinterTabTestPage::init()
{
    // A fresh scheduler per case: one case stops it.
    bed = std::make_unique<CupsTestBed>();
    QVERIFY2(bed->start(), qPrintable(bed->lastError()));
    QVERIFY2(bed->addFixtureQueue("JColor", "jorvane-color-finisher.ppd"), qPrintable(bed->lastError()));
    // A stopped queue keeps its jobs, so that they can be inspected.
    QVERIFY2(bed->pauseQueue("JColor"), qPrintable(bed->lastError()));
    userDir = std::make_unique<TestUserDir>();
    QVERIFY(SettingsStore::writeConsent(true));
    dialog = std::make_unique<JorDialog>();
    dialog->show();
    // The button exists even before any selection; buttonFollowsSelectionAndConflicts requires it
    // to start disabled.
    QVERIFY(testPageButton());
}

void TestPrinterTabTestPage::cleanup()
{
    dialog.reset();
    setCurrentModel(nullptr);
    currentSettingsFile.clear();
    userDir.reset();
    // The scheduler goes last, after the dialog that talks to it.
    bed.reset();
}

void TestPrinterTabTestPage::jobCarriesShownOptionsAndNothingIsStored()
{
    MessageCatcher catcher;
    QVERIFY(select("JColor"));
    QVERIFY(testPageButton()->isEnabled());

    // Changed in the tabs, not applied.
    Tab *general = dialog->generalTabPtr();
    auto *pageSize = qobject_cast<ComboBoxEx *>(general->controls().value("PageSize"));
    auto *mediaType = qobject_cast<ComboBoxEx *>(general->controls().value("MediaType"));
    QVERIFY(pageSize && mediaType);
    // Set in the General tab but never applied.
    pageSize->setCurrentIndex(pageSize->findText("A3"));
    mediaType->setCurrentIndex(mediaType->findText("Recycled paper"));
    QCOMPARE(pageSize->currentText(), QStringLiteral("A3"));
    QCOMPARE(mediaType->currentText(), QStringLiteral("Recycled paper"));

    // Snapshots of the stored settings file and the queue's lpoptions, compared again after
    // printing.
    const QString settingsPath = SettingsStore::printerSettingsFilePath("JColor");
    const QByteArray settingsBefore = readFile(settingsPath);
    const QString lpoptionsBefore = lpoptionsOf("JColor");
    // A3 is not already stored, so an A3 job can only come from the shown value.
    QVERIFY(!lpoptionsBefore.contains("PageSize=A3"));

    testPageButton()->click();
    QCOMPARE(catcher.names(), QStringList{"msgTestPageSent"});
    const QRegularExpressionMatch match =
        QRegularExpression("^Test page sent as job (JColor-(\\d+))\\.$").match(catcher.messages.first().text);
    QVERIFY2(match.hasMatch(), qPrintable(catcher.messages.first().text));

    QString jobs;
    QVERIFY2(bed->runTool("lpstat", {"-o", "JColor"}, &jobs), qPrintable(bed->lastError()));
    // The name must start a line and be followed by whitespace, so JColor-7 does not match a line
    // for JColor-70.
    QVERIFY2(jobs.contains(QRegularExpression("^" + match.captured(1) + "\\s", QRegularExpression::MultilineOption)),
             qPrintable(jobs));
    const QHash<QString, QString> attributes = jobAttributes("JColor", match.captured(2).toInt());
    // The job is named testprint, and each option carries its choice key: the shown Recycled paper
    // arrives as Recycled.
    QCOMPARE(attributes.value("job-name"), QStringLiteral("testprint"));
    QCOMPARE(attributes.value("PageSize"), QStringLiteral("A3"));
    QCOMPARE(attributes.value("MediaType"), QStringLiteral("Recycled"));

    // The job alone got the values.
    QCOMPARE(readFile(settingsPath), settingsBefore);
    // Neither lpoptions nor the shown value changed.
    QCOMPARE(lpoptionsOf("JColor"), lpoptionsBefore);
    QCOMPARE(pageSize->currentText(), QStringLiteral("A3"));
}

void TestPrinterTabTestPage::lpFailureIsShown_data()
{
    // In the stopped-scheduler row lpSays is empty, which every message contains, so that row only
    // requires lp to say something.
    QTest::addColumn<bool>("stopScheduler");
    QTest::addColumn<QString>("lpSays");
    QTest::newRow("queue deleted behind the panel") << false << "does not exist";
    QTest::newRow("scheduler stopped") << true << "";
}

void TestPrinterTabTestPage::lpFailureIsShown()
{
    QFETCH(bool, stopScheduler);
    QFETCH(QString, lpSays);

    MessageCatcher catcher;
    QVERIFY(select("JColor"));
    QVERIFY(testPageButton()->isEnabled());

    QString expected;
    if (stopScheduler) {
        // The scheduler goes away while libcups and lp still point at it.
        const QByteArray server = qgetenv("CUPS_SERVER");
        bed->stop();
        qputenv("CUPS_SERVER", server);
        cupsSetServer(nullptr);
    } else {
        QVERIFY2(bed->removeQueue("JColor"), qPrintable(bed->lastError()));
    }
    // What lp itself says on this failure.
    QProcess lp;
    // Runs lp by hand on the same queue and file to capture its exact stderr, which the dialog
    // must show after its own first line.
    lp.start("lp", {"-d", "JColor", TestPagePrinter::testPagePath});
    QVERIFY(lp.waitForFinished(30000));
    QVERIFY(lp.exitCode() != 0);
    expected = QString::fromLocal8Bit(lp.readAllStandardError()).trimmed();
    QVERIFY(!expected.isEmpty());
    QVERIFY2(expected.contains(lpSays), qPrintable(expected));

    testPageButton()->click();
    if (stopScheduler) {
        // Once the click is done the server setting is removed and libcups reset, so the next case
        // does not inherit it.
        qunsetenv("CUPS_SERVER");
        cupsSetServer(nullptr);
    }
    QCOMPARE(catcher.names(), QStringList{"msgTestPageError"});
    // The message is the fixed first line followed by lp's trimmed stderr.
    QCOMPARE(catcher.messages.first().text, QStringLiteral("The test page could not be sent.\n") + expected);
}

void TestPrinterTabTestPage::controlCharacterNeverReachesLp_data()
{
    QTest::addColumn<QString>("value");
    // Each row puts one control character into an otherwise plain value.
    QTest::newRow("line feed") << QStringLiteral("Plain\nDefault JMono");
    QTest::newRow("carriage return") << QStringLiteral("Plain\r");
    QTest::newRow("tab") << QStringLiteral("Plain\tThick");
    QTest::newRow("delete") << QStringLiteral("Plain\x7f");
    QTest::newRow("C1 next line") << QString(QStringLiteral("Plain")) + QChar(0x85);
}

void TestPrinterTabTestPage::controlCharacterNeverReachesLp()
{
    QFETCH(QString, value);
    OptionValueMap map;
    map.insert("PageSize", "A4");
    map.insert("MediaType", value);
    // Calls the printer directly, without the dialog, with a valid PageSize and a MediaType that
    // holds the control character.
    const TestPagePrinter::Result result = TestPagePrinter::print("JColor", map);
    QCOMPARE(int(result.status), int(TestPagePrinter::Status::Refused));
    // detail names the refused option key, so the page size was accepted.
    QCOMPARE(result.detail, QStringLiteral("MediaType"));
    QString jobs;
    bed->runTool("lpstat", {"-o", "JColor"}, &jobs);
    // The queue is paused and keeps its jobs, so an empty lpstat listing means nothing was
    // submitted.
    QVERIFY2(jobs.trimmed().isEmpty(), qPrintable(jobs));
}

void TestPrinterTabTestPage::buttonFollowsSelectionAndConflicts()
{
    MessageCatcher catcher;
    // No printer is selected yet, so the button starts disabled.
    QVERIFY(!testPageButton()->isEnabled());
    auto *probe = new ConflictTab(dialog.get());
    // Added to the dialog's tabs so that setConstraints consults its hasConstraints.
    dialog->addTab(probe);
    QVERIFY(select("JColor"));
    QVERIFY(testPageButton()->isEnabled());

    probe->conflict = true;
    dialog->setConstraints();
    // A conflict clears settingsValid and disables the button; clearing the conflict enables it
    // again.
    QVERIFY(!settingsValid);
    QVERIFY(!testPageButton()->isEnabled());
    probe->conflict = false;
    dialog->setConstraints();
    QVERIFY(testPageButton()->isEnabled());

    dialog->unselectPrinters();
    // With the selection gone the button is disabled again.
    QVERIFY(!testPageButton()->isEnabled());
    QVERIFY2(catcher.messages.isEmpty(), qPrintable(catcher.names().join(' ')));
}

QTEST_MAIN(TestPrinterTabTestPage)
#include "tst_printertab_testpage.moc"
