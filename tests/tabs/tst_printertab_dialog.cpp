// The Printer tab inside the real main dialog on a private cupsd: a
// selection reloads the other tabs from the new model, the root warning
// follows installable-option changes through the dialog's conflict pass,
// and changes of the installed queues while the panel is open.
#include "app/MessageCatcher.h"
#include "support/CupsTestBed.h"
#include "support/TestUserDir.h"
#include "support/WidgetLookup.h"

#include "app/JorDialog.h"
#include "model/OptionChoice.h"
#include "model/OptionModel.h"
#include "model/ProcessState.h"
#include "model/jOption.h"
#include "profiles/SettingsStore.h"
#include "tabs/GeneralTab.h"
#include "tabs/PrinterTab.h"
#include "ui/ComboBoxEx.h"

#include <QCheckBox>
#include <QLabel>
#include <QTableWidget>
#include <QtTest>
#include <memory>

namespace {

// Lists a combo box's entries in order, so whole choice lists can be compared.
QStringList itemTexts(QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts.append(combo->itemText(i));
    return texts;
}

// The text of the message the dialog raises when the installed queues differ from the known set.
const char *const kChangedText = "It looks like your installed printers have changed.\nReloading list now.";

}  // namespace

// Each case works on a freshly shown JorDialog with settings writes allowed. JColor and JMono stay
// installed for the whole run, and any queue a case adds is removed again before the case ends.
class TestPrinterTabDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void selectionReloadsTabsFromNewModel();
    void rootWarningThroughDialog();
    void otherQueueAddedKeepsSelectionSilently();
    void selectedQueueRemovedClearsSelection();
    void changeWithoutSelectionIsReported();
    void sameOptionsKeepControlsWithNewValues();

private:
    // Goes through the dialog on every call, so it keeps working when a case replaces the dialog.
    QTableWidget *table() const { return dialog->printerTabPtr()->table(); }
    // Selects the queue's row and reports whether the model now belongs to that queue. A queue
    // with no row, or one whose model fails to build, gives false.
    bool select(const QString &queue)
    {
        const int row = rowOf(table(), queue);
        if (row < 0)
            return false;
        table()->setCurrentCell(row, 0);
        return currentModel && currentModel->printerName() == queue;
    }

    CupsTestBed bed;
    std::unique_ptr<TestUserDir> userDir;
    std::unique_ptr<JorDialog> dialog;
};

void TestPrinterTabDialog::initTestCase()
{
    QVERIFY2(bed.start(), qPrintable(bed.lastError()));
    QVERIFY2(bed.addFixtureQueue("JColor", "jorvane-color-finisher.ppd"), qPrintable(bed.lastError()));
    QVERIFY2(bed.addFixtureQueue("JMono", "jorvane-mono-minimal.ppd"), qPrintable(bed.lastError()));
}

void TestPrinterTabDialog::cleanupTestCase()
{
    bed.stop();
}

void TestPrinterTabDialog::init()
{
    userDir = std::make_unique<TestUserDir>();
    // Settings writes are allowed for every case; the case fails if that cannot be recorded.
    QVERIFY(SettingsStore::writeConsent(true));
    dialog = std::make_unique<JorDialog>();
    dialog->show();
    // A JColor row shows that the new dialog filled the table while it was built.
    QVERIFY(rowOf(table(), "JColor") >= 0);
}

void TestPrinterTabDialog::cleanup()
{
    dialog.reset();
    setCurrentModel(nullptr);
    currentSettingsFile.clear();
    userDir.reset();
}

void TestPrinterTabDialog::selectionReloadsTabsFromNewModel()
{
    // Records every message box raised during the case; most cases end by requiring that none was
    // caught.
    MessageCatcher catcher;
    QVERIFY(select("JColor"));
    GeneralTab *general = dialog->generalTabPtr();
    auto *pageSize = qobject_cast<ComboBoxEx *>(general->controls().value("PageSize"));
    QVERIFY(pageSize);
    const QStringList colourSizes = itemTexts(pageSize);
    QVERIFY(colourSizes.contains(currentModel->findOption("PageSize")->defaultChoice()->text()));
    QVERIFY(findByName<QCheckBox>(dialog->printerTabPtr(), "chkBxOption01"));

    QVERIFY(select("JMono"));
    // Looked up again after the selection, because the General tab rebuilds its PageSize control
    // from the new model.
    pageSize = qobject_cast<ComboBoxEx *>(general->controls().value("PageSize"));
    QVERIFY(pageSize);
    // The mono fixture offers A4, Letter and A5 only.
    QCOMPARE(itemTexts(pageSize), QStringList({"A4", "Letter", "A5"}));
    QVERIFY(colourSizes != itemTexts(pageSize));
    QCOMPARE(pageSize->currentText(), currentModel->findOption("PageSize")->defaultChoice()->text());
    // JMono has no installable options, so the Printer tab shows no controls.
    QVERIFY(dialog->printerTabPtr()->controls().isEmpty());
    // The window title follows the selected queue.
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Printdeck - JMono"));
    QVERIFY2(catcher.messages.isEmpty(), qPrintable(catcher.names().join(' ')));
}

void TestPrinterTabDialog::rootWarningThroughDialog()
{
    MessageCatcher catcher;
    QVERIFY(select("JColor"));
    PrinterTab *tab = dialog->printerTabPtr();
    // In the colour fixture Option8 is a check box and Option18 a combo box, so both kinds of
    // control feed the warning.
    auto *hardDisk = findByName<QCheckBox>(tab, "chkBxOption8");
    auto *finisher = findByName<ComboBoxEx>(tab, "cmbBxOption18");
    QVERIFY(hardDisk && finisher);
    QLabel *warning = findByName<QLabel>(tab, "lblRootWarning");
    QVERIFY(warning);
    // Here the dialog is shown, so plain isVisible gives the real state.
    QVERIFY(!warning->isVisible());

    hardDisk->click();
    QVERIFY(warning->isVisible());
    QVERIFY(tab->installedOptionsChanged());
    const int finisherWas = finisher->currentIndex();
    finisher->setCurrentIndex((finisherWas + 1) % finisher->count());
    hardDisk->click();
    QVERIFY(warning->isVisible());  // the finisher still differs
    finisher->setCurrentIndex(finisherWas);
    // The warning hides only once every installable control is back at its loaded value.
    QVERIFY(!warning->isVisible());
    QVERIFY(!tab->installedOptionsChanged());
    QVERIFY2(catcher.messages.isEmpty(), qPrintable(catcher.names().join(' ')));
}

void TestPrinterTabDialog::otherQueueAddedKeepsSelectionSilently()
{
    MessageCatcher catcher;
    QVERIFY(select("JMono"));
    OptionModel *model = currentModel;
    // Sorts before the selected queue and is of another maker: not listed,
    // but a change of the installed queues.
    QVERIFY(bed.addFixtureQueue("AAA_Tallix", "listing-other-maker.ppd"));
    QVERIFY(bed.addFixtureQueue("AAA_Jorvane", "listing-jorvane.ppd"));
    // Returns true because two queues appeared, yet with JMono still present the model and the
    // selection stay and no message is raised.
    QVERIFY(dialog->checkPrintersChanged());
    QCOMPARE(currentModel, model);
    QCOMPARE(table()->item(table()->currentRow(), 0)->text(), QStringLiteral("JMono"));
    // The other-maker queue becomes known but gets no row, while the same-maker queue is listed.
    QVERIFY(knownPrinters.contains("AAA_Tallix"));
    QVERIFY(rowOf(table(), "AAA_Jorvane") >= 0);
    // A second call finds the known set up to date and reports no change.
    QVERIFY(!dialog->checkPrintersChanged());
    QVERIFY2(catcher.messages.isEmpty(), qPrintable(catcher.names().join(' ')));
    QVERIFY(bed.removeQueue("AAA_Tallix"));
    QVERIFY(bed.removeQueue("AAA_Jorvane"));
}

void TestPrinterTabDialog::selectedQueueRemovedClearsSelection()
{
    QVERIFY(bed.addFixtureQueue("JGone", "jorvane-color-finisher.ppd"));
    // Reloaded by hand so JGone gets a row before it is selected.
    dialog->printerTabPtr()->reloadPrinterTable();
    QVERIFY(select("JGone"));
    QVERIFY(!dialog->printerTabPtr()->controls().isEmpty());
    // Removed from the scheduler only; the dialog does not notice until its next check.
    QVERIFY(bed.removeQueue("JGone"));

    // Any control change runs the conflict pass, which ends in the check.
    MessageCatcher catcher;
    findByName<QCheckBox>(dialog->printerTabPtr(), "chkBxOption8")->click();
    // QTRY_COMPARE waits, since the message may only appear once the event loop has run.
    QTRY_COMPARE(catcher.messages.size(), 1);
    QCOMPARE(catcher.messages.first().title, QStringLiteral("Error"));
    QCOMPARE(catcher.messages.first().text, QString::fromUtf8(kChangedText));
    // After the message the dialog has dropped the model, the selection, the stale row and the
    // installable controls, and has hidden the warning.
    QVERIFY(!currentModel);
    QVERIFY(table()->selectedItems().isEmpty());
    QCOMPARE(rowOf(table(), "JGone"), -1);
    QVERIFY(dialog->printerTabPtr()->controls().isEmpty());
    QVERIFY(!dialog->printerTabPtr()->rootWarningLabel()->isVisible());
}

void TestPrinterTabDialog::changeWithoutSelectionIsReported()
{
    MessageCatcher catcher;
    // This case's fresh dialog has no selection.
    QVERIFY(!currentModel);
    QVERIFY(bed.addFixtureQueue("Tallix_T30", "listing-other-maker.ppd"));
    // Even an unlisted queue of another maker counts as a change, and with nothing selected it is
    // reported.
    QVERIFY(dialog->checkPrintersChanged());
    QTRY_COMPARE(catcher.messages.size(), 1);
    QCOMPARE(catcher.messages.first().text, QString::fromUtf8(kChangedText));
    QVERIFY(bed.removeQueue("Tallix_T30"));
}

QTEST_MAIN(TestPrinterTabDialog)
void TestPrinterTabDialog::sameOptionsKeepControlsWithNewValues()
{
    // A second queue of the colour model whose PPD has other installable
    // defaults: its selection keeps the controls shown but fills them with
    // its own values; a queue of another model replaces them.
    QVERIFY2(bed.addFixtureQueue("JColor2", "jorvane-color-finisher.ppd"), qPrintable(bed.lastError()));
    // lpadmin gives JColor2 other installable defaults, so the same PPD yields different shown
    // values.
    QVERIFY2(bed.runTool("lpadmin", {"-p", "JColor2", "-o", "Option18=Sorter", "-o", "Option8=False"}),
             qPrintable(bed.lastError()));
    // A new dialog is built after the queue changes so that its table lists JColor2; assigning it
    // destroys the dialog made in init.
    dialog = std::make_unique<JorDialog>();
    dialog->show();
    MessageCatcher catcher;
    PrinterTab *tab = dialog->printerTabPtr();

    QVERIFY(select("JColor"));
    // QPointer becomes null if its widget is deleted, so the identity checks below also show that
    // the controls were not rebuilt.
    QPointer<QCheckBox> hardDisk = findByName<QCheckBox>(tab, "chkBxOption8");
    QPointer<ComboBoxEx> finisher = findByName<ComboBoxEx>(tab, "cmbBxOption18");
    QVERIFY(hardDisk && finisher);
    QVERIFY(hardDisk->isChecked());
    QCOMPARE(finisher->currentText(), QStringLiteral("Stacker A"));
    // A pending change on JColor; selecting JColor2 must not carry it over.
    hardDisk->click();
    QVERIFY(tab->installedOptionsChanged());

    QVERIFY(select("JColor2"));
    // The option keys match, so the very same widgets stay and are refilled from JColor2's values.
    QCOMPARE(findByName<QCheckBox>(tab, "chkBxOption8"), hardDisk.data());
    QCOMPARE(findByName<ComboBoxEx>(tab, "cmbBxOption18"), finisher.data());
    QVERIFY(!hardDisk->isChecked());
    QCOMPARE(finisher->currentText(), QStringLiteral("Sorter"));
    QCOMPARE(itemTexts(finisher), QStringList({"Not installed", "Stacker A", "Stacker B", "Sorter"}));
    QVERIFY(!tab->installedOptionsChanged());
    QVERIFY(!findByName<QLabel>(tab, "lblRootWarning")->isVisible());
    // Their changes reach the new model and the root warning as before.
    finisher->setCurrentIndex(finisher->findText("Stacker B"));
    // The combo text Stacker B reaches the model as the choice key StackerB.
    QCOMPARE(currentModel->findOption("Option18")->markedChoice()->key(), QStringLiteral("StackerB"));
    QVERIFY(tab->installedOptionsChanged());

    // A model without installable options removes the controls. Coming back to JColor builds new
    // ones showing JColor's default, not the change made earlier.
    QVERIFY(select("JMono"));
    QVERIFY(tab->controls().isEmpty());
    QVERIFY(select("JColor"));
    auto *fresh = findByName<ComboBoxEx>(tab, "cmbBxOption18");
    QVERIFY(fresh);
    QCOMPARE(fresh->currentText(), QStringLiteral("Stacker A"));
    QCOMPARE(itemTexts(fresh), QStringList({"Not installed", "Stacker A", "Stacker B", "Sorter"}));
    QVERIFY2(catcher.messages.isEmpty(), qPrintable(catcher.names().join(' ')));
    // The dialog is destroyed before its queue is removed.
    dialog.reset();
    QVERIFY(bed.removeQueue("JColor2"));
}

#include "tst_printertab_dialog.moc"
