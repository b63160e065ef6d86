// The conflict passes of the real main dialog over a tab with one control
// of every kind: how many passes one user change runs, that a pass never
// starts inside another, how often the installed printers are checked,
// and that Return presses none of the dialog's buttons.
#include "MessageCatcher.h"
#include "support/TestUserDir.h"
#include "support/WidgetLookup.h"
#include "ui/TestTab.h"

#include "app/JorDialog.h"
#include "model/CupsPpd.h"
#include "model/OptionChoice.h"
#include "model/OptionModel.h"
#include "model/ProcessState.h"
#include "model/jOption.h"
#include "profiles/SettingsStore.h"
#include "tabs/PrinterTab.h"
#include "ui/ComboBoxEx.h"
#include "ui/JorCheckBoxButton.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include <algorithm>
#include <memory>

// Counts the passes that reach it and how deeply they nest. In flipping
// mode every pass toggles the toner-saving box with its signals live, as a
// tab's own slot would, which asks the dialog for another pass each time.
class CountingTab : public TestTab {
    Q_OBJECT
public:
    explicit CountingTab(QWidget *dialog) : TestTab(dialog) {}

    bool enableOptions() override
    {
        ++passes;
        ++depth;
        maxDepth = std::max(maxDepth, depth);
        const bool changed = TestTab::enableOptions();
        if (flipping)
            chkBxTbEco->setChecked(!chkBxTbEco->isChecked());
        --depth;
        return changed;
    }

    int passes = 0;
    int depth = 0;
    int maxDepth = 0;
    bool flipping = false;
};

class TestConflictPasses : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void oneUserChangeRunsItsPassesInOneRun();
    void flippingControlStopsAfterTenExtraPasses();
    void featureWithoutChoicesStaysOff();
    void returnPressesNoButton();

private:
    bool loadModel(const QByteArray &ppdPath);
    void select(const QString &text);
    QString marked(const char *key) const
    {
        jOption *option = currentModel->findOption(QLatin1String(key));
        return option && option->markedChoice() ? option->markedChoice()->key() : QString();
    }

    std::unique_ptr<TestUserDir> user;
    std::unique_ptr<JorDialog> dialog;
    CountingTab *tab = nullptr;
};

void TestConflictPasses::initTestCase()
{
    // No print system answers here: every destination list is empty.
    qputenv("CUPS_SERVER", "localhost:1");
}

void TestConflictPasses::init()
{
    user = std::make_unique<TestUserDir>();
    QVERIFY(SettingsStore::writeConsent(true));
    knownPrinters.clear();
    currentSettingsFile = user->filePath(QStringLiteral("passes.cfg"));
    dialog = std::make_unique<JorDialog>();
    tab = new CountingTab(dialog.get());
    dialog->addTab(tab);
}

void TestConflictPasses::cleanup()
{
    dialog.reset();
    tab = nullptr;
    setCurrentModel(nullptr);
    currentSettingsFile.clear();
    user.reset();
}

bool TestConflictPasses::loadModel(const QByteArray &ppdPath)
{
    ppd_file_t *ppd = ppdOpenFile(ppdPath.constData());
    if (!ppd)
        return false;
    auto *model = new OptionModel;
    model->loadFromPpd(ppd);
    model->setPrinterName(QStringLiteral("passes-queue"));
    ppdClose(ppd);
    setCurrentModel(model);
    return true;
}

void TestConflictPasses::select(const QString &text)
{
    const int index = tab->cmbBxInputSlot->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    tab->cmbBxInputSlot->setCurrentIndex(index);
}

void TestConflictPasses::oneUserChangeRunsItsPassesInOneRun()
{
    QVERIFY(loadModel(PRINTDECK_FIXTURES_DIR "/tabbase-constraints.ppd"));
    dialog->profileChanged();
    tab->chkBxTbEco->setChecked(true);
    QCOMPARE(marked("TbEco"), QStringLiteral("True"));

    tab->passes = 0;
    tab->maxDepth = 0;
    const int checksBefore = dialog->printerCheckCount();
    // Manual feed forbids plain paper and toner saving: the first pass
    // moves the media to film and unchecks the box (with the box's signals
    // blocked), the second finds nothing left to change.
    select(QStringLiteral("Manual feed"));
    QCOMPARE(tab->passes, 2);
    QCOMPARE(tab->maxDepth, 1);
    QCOMPARE(dialog->printerCheckCount() - checksBefore, 1);
    QCOMPARE(dialog->constraintPassDepth, 0);
    QVERIFY(!tab->chkBxTbEco->isChecked());
    QCOMPARE(marked("TbEco"), QStringLiteral("False"));
    QCOMPARE(tab->cmbBxTbMedia->currentText(), QStringLiteral("Transparency film"));
    QCOMPARE(marked("TbMedia"), QStringLiteral("Film"));

    // A change that forbids nothing runs one pass.
    tab->passes = 0;
    select(QStringLiteral("Automatic"));
    QCOMPARE(tab->passes, 1);
}

void TestConflictPasses::flippingControlStopsAfterTenExtraPasses()
{
    QVERIFY(loadModel(PRINTDECK_FIXTURES_DIR "/tabbase-constraints.ppd"));
    dialog->profileChanged();
    tab->flipping = true;
    tab->passes = 0;
    const int checksBefore = dialog->printerCheckCount();
    dialog->setConstraints();
    // Each pass asks for the next one; the run stops after ten extra
    // passes, none of them inside another.
    QCOMPARE(tab->passes, 11);
    QCOMPARE(tab->maxDepth, 1);
    QCOMPARE(dialog->printerCheckCount() - checksBefore, 1);
    QCOMPARE(dialog->constraintPassDepth, 0);

    // The next change starts a fresh run with the full budget.
    tab->flipping = false;
    tab->passes = 0;
    dialog->setConstraints();
    QCOMPARE(tab->passes, 1);
}

void TestConflictPasses::featureWithoutChoicesStaysOff()
{
    // The staple position offers nothing but its off choice.
    QFile source(QStringLiteral(PRINTDECK_FIXTURES_DIR "/tabbase-constraints.ppd"));
    QVERIFY(source.open(QIODevice::ReadOnly));
    QByteArray text = source.readAll();
    text.replace("*TbStplPos TopLeft/Top left: \"\"\n", "");
    text.replace("*TbStplPos TopRight/Top right: \"\"\n", "");
    const QString path = user->filePath(QStringLiteral("no-positions.ppd"));
    QFile target(path);
    QVERIFY(target.open(QIODevice::WriteOnly));
    target.write(text);
    target.close();
    QVERIFY(loadModel(QFile::encodeName(path)));

    QFile settings(currentSettingsFile);
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("TbStaple=True\n");
    settings.close();

    dialog->profileChanged();
    dialog->setConstraints();
    JorCheckBoxButton *staple = tab->chkButTbStaple;
    QVERIFY(!staple->isFeatureOffered());
    QVERIFY(!staple->isEnabled());
    QVERIFY(!staple->isChecked());
    QCOMPARE(marked("TbStaple"), QStringLiteral("False"));

    // Further passes, also after a change elsewhere, leave it off.
    select(QStringLiteral("Bypass tray"));
    QVERIFY(!staple->isEnabled());
    QVERIFY(!staple->isChecked());
    QCOMPARE(tab->collectOptionValues().value(QStringLiteral("TbStaple")), QStringLiteral("False"));
}

void TestConflictPasses::returnPressesNoButton()
{
    MessageCatcher catcher;
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    for (QAbstractButton *button : dialog->buttons()->buttons())
        QVERIFY2(!static_cast<QPushButton *>(button)->isDefault(), qPrintable(button->text()));
    // Apply would say "Select a printer." and OK would close the panel.
    dialog->buttons()->button(QDialogButtonBox::Ok)->setEnabled(true);
    auto *table = findByName<QTableWidget>(dialog.get(), QStringLiteral("tblPrinters"));
    QVERIFY(table);
    table->setFocus();
    QTest::keyClick(table, Qt::Key_Return);
    QTest::keyClick(dialog.get(), Qt::Key_Enter);
    QTest::qWait(50);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->result(), 0);
    QVERIFY2(catcher.messages.isEmpty(), qPrintable(catcher.names().join(',')));
}

QTEST_MAIN(TestConflictPasses)
#include "tst_conflictpasses.moc"
