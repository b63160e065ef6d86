// A custom watermark text on a private cupsd: typed into the Watermark
// tab, saved with New and applied, it reaches the queue's lpoptions
// defaults as one value that libcups hands back exactly as typed (quoted
// and escaped once, for lpoptions, and never twice). Opening the panel
// again shows the text selected.
#include "app/MessageCatcher.h"
#include "support/CupsTestBed.h"
#include "support/EnvOverride.h"
#include "support/TestUserDir.h"
#include "support/WidgetLookup.h"

#include "app/JorDialog.h"
#include "app/JorTabWidget.h"
#include "model/AtomicFile.h"
#include "model/CupsPpd.h"
#include "model/ProcessState.h"
#include "profiles/SettingsStore.h"
#include "tabs/PrinterTab.h"
#include "tabs/WatermarkTab.h"
#include "ui/ComboBoxEx.h"
#include "ui/JorCheckBoxButton.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TestWatermarkTabCups : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void customTextReachesCupsAsTyped_data();
    void customTextReachesCupsAsTyped();
    void storedControlCharacterRefusedOnApply();

private:
    // What `lpoptions -p QUEUE` prints. It shows each value as it is,
    // in single quotes when it holds characters the shell would take.
    QString lpoptionsOutput(const QString &queue)
    {
        QString output;
        if (!bed.runTool(QStringLiteral("lpoptions"), {QStringLiteral("-p"), queue}, &output))
            return QStringLiteral("<lpoptions failed: %1>").arg(bed.lastError());
        return QLatin1Char(' ') + output.trimmed() + QLatin1Char(' ');
    }
    // The queue's option as libcups hands it to the panel and to jobs.
    static QString destinationValue(const QString &queue, const char *key)
    {
        cups_dest_t *dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.toUtf8().constData(), nullptr);
        if (!dest)
            return QStringLiteral("<no destination>");
        const char *value = cupsGetOption(key, dest->num_options, dest->options);
        const QString result = value ? QString::fromUtf8(value) : QString();
        cupsFreeDests(1, dest);
        return result;
    }
    // Types text key by key, as a keyboard does (the validator sees each).
    static void typeText(QWidget *widget, const QString &text)
    {
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    bool openAndSelect(const QString &queue)
    {
        dialog = std::make_unique<JorDialog>();
        dialog->show();
        QTableWidget *table = dialog->printerTabPtr()->table();
        const int row = rowOf(table, queue);
        if (row < 0)
            return false;
        table->setCurrentCell(row, 0);
        return currentModel != nullptr;
    }

    CupsTestBed bed;
    QTemporaryDir home;
    std::unique_ptr<EnvOverride> homeEnv;
    std::unique_ptr<TestUserDir> userDir;
    std::unique_ptr<JorDialog> dialog;
};

void TestWatermarkTabCups::initTestCase()
{
    QVERIFY(home.isValid());
    // lpoptions keeps the user's defaults under $HOME/.cups.
    homeEnv = std::make_unique<EnvOverride>();
    homeEnv->set("HOME", QFile::encodeName(home.path()));
    QVERIFY2(bed.start(), qPrintable(bed.lastError()));
    QVERIFY2(bed.addFixtureQueue(QStringLiteral("JWater"), QStringLiteral("watermark-full.ppd")),
             qPrintable(bed.lastError()));
    userDir = std::make_unique<TestUserDir>();
    QVERIFY(SettingsStore::writeConsent(true));
}

void TestWatermarkTabCups::cleanupTestCase()
{
    bed.stop();
    userDir.reset();
    homeEnv.reset();
}

void TestWatermarkTabCups::cleanup()
{
    dialog.reset();
    setCurrentModel(nullptr);
    currentSettingsFile.clear();
}

void TestWatermarkTabCups::customTextReachesCupsAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("blank and exclamation mark") << "Top Secret!";
    QTest::newRow("at, dollar and runs of blanks") << "pay $5  @desk";
    QTest::newRow("backslashes") << "C:\\temp\\ dir\\";
    QTest::newRow("quotes") << "say \"no\" 'yes'";
    QTest::newRow("non-ASCII letters") << QString::fromUtf8("Entwurf für Søren Ä");
    QTest::newRow("semicolon") << "Plan;B";
}

void TestWatermarkTabCups::customTextReachesCupsAsTyped()
{
    QFETCH(QString, typed);
    const QString queue = QStringLiteral("JWater");
    MessageCatcher catcher;
    QVERIFY(openAndSelect(queue));
    WatermarkTab *tab = dialog->watermarkTabPtr();
    dialog->tabWidgetPtr()->setCurrentWidget(tab);

    auto *watermark = findByName<JorCheckBoxButton>(tab, "chkButWatermark");
    QVERIFY(watermark && watermark->isEnabled());
    if (!watermark->isChecked())
        QTest::mouseClick(watermark->box(), Qt::LeftButton);
    QVERIFY(watermark->isChecked());
    auto *edit = findByName<QLineEdit>(tab, "lnEditCustomWatermark");
    QVERIFY(edit && edit->isEnabled());
    edit->clear();
    typeText(edit, typed);
    QCOMPARE(edit->text(), typed);
    auto *newButton = findByName<QPushButton>(tab, "butNewCustomWatermark");
    QVERIFY(newButton->isEnabled());
    QTest::mouseClick(newButton, Qt::LeftButton);
    QCOMPARE(findByName<ComboBoxEx>(tab, QStringLiteral("cmbBxWtxt"))->currentText(), typed);

    QTest::mouseClick(dialog->buttons()->button(QDialogButtonBox::Apply), Qt::LeftButton);
    QCOMPARE(catcher.names(), QStringList{QStringLiteral("msgSettingsApplied")});

    const QString listed = lpoptionsOutput(queue);
    QVERIFY2(listed.contains(QStringLiteral(" Wtxt=")), qPrintable(listed));
    QVERIFY2(listed.contains(QStringLiteral(" Wren=True ")), qPrintable(listed));
    // What jobs get is the text typed: no quotes or backslashes of ours.
    QCOMPARE(destinationValue(queue, "Wtxt"), typed);

    // The panel opened again shows the text, selected, in the text edit.
    dialog.reset();
    setCurrentModel(nullptr);
    QVERIFY(openAndSelect(queue));
    tab = dialog->watermarkTabPtr();
    QCOMPARE(findByName<ComboBoxEx>(tab, QStringLiteral("cmbBxWtxt"))->currentText(), typed);
    QCOMPARE(findByName<QLineEdit>(tab, QStringLiteral("lnEditCustomWatermark"))->text(), typed);
    QCOMPARE(catcher.names(), QStringList{QStringLiteral("msgSettingsApplied")});
}

// A settings file whose remembered text holds a tab (written by hand, or
// by another program): Apply refuses it with a message, and neither the
// queue's lpoptions defaults nor the settings file change.
void TestWatermarkTabCups::storedControlCharacterRefusedOnApply()
{
    const QString queue = QStringLiteral("JWater");
    // The rows above left their text in the user's lpoptions file.
    QFile::remove(home.path() + QStringLiteral("/.cups/lpoptions"));
    const QByteArray settings = "Wren=True;False\nCustomWatermarkStore=Top\tSecret=0 8 3 23 0 0 0\n"
                                "CustomWatermarkSet=Top\tSecret\n";
    const QString path = SettingsStore::printerSettingsFilePath(queue);
    QVERIFY(AtomicFile::write(path, settings));
    MessageCatcher catcher;
    QVERIFY(openAndSelect(queue));
    WatermarkTab *tab = dialog->watermarkTabPtr();
    QCOMPARE(findByName<ComboBoxEx>(tab, QStringLiteral("cmbBxWtxt"))->currentText(), QStringLiteral("Top\tSecret"));

    QTest::mouseClick(dialog->buttons()->button(QDialogButtonBox::Apply), Qt::LeftButton);
    QCOMPARE(catcher.names(), QStringList{QStringLiteral("msgApplyRefused")});
    QVERIFY(!lpoptionsOutput(queue).contains(QStringLiteral("Wtxt")));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), settings);
}

QTEST_MAIN(TestWatermarkTabCups)
#include "tst_watermarktab_cups.moc"
