// The Printer tab on a private cupsd: the printer table, the model switch
// on selection, the installable options and the root warning, and the
// table reload that keeps the selection.
#include "model/OptionChoice.h"
#include "model/OptionModel.h"
#include "model/ProcessState.h"
#include "model/jOption.h"
#include "support/CupsTestBed.h"
#include "support/EnvOverride.h"
#include "support/TestUserDir.h"
#include "support/WidgetLookup.h"
#include "tabs/PrinterTab.h"
#include "ui/ComboBoxEx.h"

#include <QCheckBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

// Stands in for the main dialog: records what reaches its slots and does
// what the real dialog does on a printer change (reload the tab).
class RecordingDialog : public QWidget {
    Q_OBJECT
public:
    // One recorded printer change: the new and previous rows as the dialog slot received them,
    // plus the model that was current at that moment. Tests use it to check that the tab switched
    // the model before the dialog was reached.
    struct Call {
        int row;
        int previousRow;
        OptionModel *model;  // currentModel when the dialog was reached
    };
    // Appended in call order, one entry per change that gets past the same-row guard. Tests
    // compare its size before and after an action to tell whether a selection reached the dialog
    // at all.
    QList<Call> printerChanges;
    // Counts calls to setConstraints. rootWarningFollowsChanges expects exactly one per control
    // change, so a change and its undo give two.
    int constraintPasses = 0;
    // Set by makeTab once the tab exists. While it is null, printerChanged only records and
    // reloads nothing.
    PrinterTab *tab = nullptr;

public slots:
    // The parameters are row, column, previous row and previous column. The columns are ignored,
    // so only a change of row counts.
    void printerChanged(int row, int, int previousRow, int)
    {
        if (row == previousRow)  // as the real dialog: nothing to switch
            return;
        // Recorded before any reload, so the entry holds the model the tab had already installed
        // when the dialog was reached. A null currentModel is recorded too, and
        // vanishedQueueLeavesNoModel relies on that.
        printerChanges.append({row, previousRow, currentModel});
        // With no model, as after selecting a queue that has vanished, the tab is left as it is.
        if (tab && currentModel) {
            // Each row change therefore asks the tab for a status refresh first.
            // selectionsInARowShareOneStatusRun checks that several such calls made without
            // returning to the event loop start only one run.
            tab->printerChanging();
            tab->reload();
        }
    }
    // The tab reaches this slot when an installable control changes; here it only counts the
    // calls.
    void setConstraints() { ++constraintPasses; }
};

namespace {

// Reads one column top to bottom into a list, putting an empty string where a cell has no item. A
// missing item then fails the comparison instead of dereferencing a null pointer.
QStringList columnTexts(QTableWidget *table, int column)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts.append(table->item(row, column) ? table->item(row, column)->text() : QString());
    return texts;
}

// Widgets scheduled with deleteLater remain children until the deferred delete runs. Tests call
// this before searching the tab for leftover controls.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

// Every case builds a fresh tab under a RecordingDialog, and all cases share one scheduler for the
// whole run. Order matters: the first case adds the queues the rest use, and later cases add and
// remove queues on that same scheduler.
class TestPrinterTab : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void emptyDestinationList();
    void tableListsMakerQueues();
    void selectingQueueBuildsModelFirst();
    void installableOptionsAsCheckBoxOrCombo();
    void rootWarningFollowsChanges_data();
    void rootWarningFollowsChanges();
    void queueWithoutInstallableOptions();
    void reselectingSameRowReloadsNothing();
    void reloadKeepsSelectionAndWidthsSilently();
    void vanishedQueueLeavesNoModel();
    void clearInstalledOptionsEmptiesSection();
    void printerChangingRefreshesStatus();
    void selectionsInARowShareOneStatusRun();

private:
    // The tab is parented to the dialog, so resetting the dialog in cleanup deletes the tab too.
    // That is why tab is a plain pointer that cleanup only nulls.
    void makeTab();

    // One scheduler for all cases: started in initTestCase and stopped in cleanupTestCase.
    CupsTestBed bed;
    // Its path becomes TMPDIR for the run, so selectingQueueBuildsModelFirst can check that no
    // temporary PPD copy is left behind in it.
    QTemporaryDir tmp;
    std::unique_ptr<EnvOverride> tmpDirOverride;
    // Recreated for every case. currentSettingsFile is expected to lie inside this case's
    // directory.
    std::unique_ptr<TestUserDir> userDir;
    std::unique_ptr<RecordingDialog> dialog;
    PrinterTab *tab = nullptr;
};

void TestPrinterTab::initTestCase()
{
    // Fails early if the temporary directory could not be made, before TMPDIR is pointed at it.
    QVERIFY(tmp.isValid());
    QVERIFY2(bed.start(), qPrintable(bed.lastError()));
    tmpDirOverride = std::make_unique<EnvOverride>();
    // Set only after the scheduler has started. From then on, temporary files the tab creates
    // under TMPDIR land in tmp.
    tmpDirOverride->set("TMPDIR", QFile::encodeName(tmp.path()));
}

void TestPrinterTab::cleanupTestCase()
{
    bed.stop();
    tmpDirOverride.reset();
}

// Shared state the tab writes to is cleared before each case, so no model, settings path or
// printer set carries over from the previous case.
void TestPrinterTab::init()
{
    userDir = std::make_unique<TestUserDir>();
    setCurrentModel(nullptr);
    currentSettingsFile.clear();
    knownPrinters.clear();
}

// The dialog goes first and takes the tab with it; then the shared model and settings path are
// cleared and the user directory is dropped.
void TestPrinterTab::cleanup()
{
    dialog.reset();
    tab = nullptr;
    setCurrentModel(nullptr);
    currentSettingsFile.clear();
    userDir.reset();
}

void TestPrinterTab::makeTab()
{
    dialog = std::make_unique<RecordingDialog>();
    tab = new PrinterTab(dialog.get());
    dialog->tab = tab;
}

// Runs first, while the bed has no queue at all.
void TestPrinterTab::emptyDestinationList()
{
    makeTab();
    QTableWidget *table = findByName<QTableWidget>(tab, "tblPrinters");
    QVERIFY(table);
    QCOMPARE(table, tab->table());
    QCOMPARE(table->rowCount(), 0);
    QCOMPARE(table->columnCount(), 3);
    // In the empty table every column has the width 186. tableListsMakerQueues later checks that
    // filled columns differ from it.
    for (int column = 0; column < 3; ++column)
        QCOMPARE(table->columnWidth(column), 186);
    QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("Printers"));
    QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("Destination"));
    QCOMPARE(table->horizontalHeaderItem(2)->text(), QStringLiteral("Status"));
    // No queue exists yet, so the set of known printers starts empty.
    QVERIFY(knownPrinters.isEmpty());

    // The queues of the remaining tests.
    QVERIFY2(bed.addFixtureQueue("JColor", "jorvane-color-finisher.ppd"), qPrintable(bed.lastError()));
    QVERIFY2(bed.addFixtureQueue("JMono", "jorvane-mono-minimal.ppd"), qPrintable(bed.lastError()));
    // This third queue uses a PPD of another maker. The next case expects it in knownPrinters but
    // not in the table.
    QVERIFY2(bed.addFixtureQueue("Tallix_T10", "listing-other-maker.ppd"), qPrintable(bed.lastError()));
}

void TestPrinterTab::tableListsMakerQueues()
{
    makeTab();
    QTableWidget *table = tab->table();
    // Only the two queues of the fixture maker get rows; the third queue is left out.
    QCOMPARE(columnTexts(table, 0), QStringList({"JColor", "JMono"}));
    // Both fixture queues report the same device URI, so the column holds it twice.
    QCOMPARE(columnTexts(table, 1), QStringList({"file:/dev/null", "file:/dev/null"}));
    QCOMPARE(columnTexts(table, 2), QStringList({"Idle", "Idle"}));
    // knownPrinters holds every installed queue, whether it is listed or not.
    QCOMPARE(knownPrinters, QSet<QString>({"JColor", "JMono", "Tallix_T10"}));

    QCOMPARE(table->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(table->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
    QVERIFY(table->verticalHeader()->isHidden());
    QVERIFY(table->horizontalHeader()->stretchLastSection());
    QVERIFY(!table->tabKeyNavigation());
    // Filling the table selects no row and builds no model; a model appears only on selection.
    QVERIFY(table->currentRow() < 0);
    QVERIFY(!currentModel);

    // Sized to contents: the URI column is not the empty table's 186 px.
    QVERIFY(table->columnWidth(0) != 186 || table->columnWidth(1) != 186);
}

void TestPrinterTab::selectingQueueBuildsModelFirst()
{
    makeTab();
    QTableWidget *table = tab->table();
    // setCurrentCell emits the cell-change signal at once, so the model and the dialog's record
    // can be checked directly afterwards, with no event loop.
    table->setCurrentCell(rowOf(table, "JColor"), 0);

    QVERIFY(currentModel);
    QCOMPARE(currentModel->printerName(), QStringLiteral("JColor"));
    QCOMPARE(currentModel->modelName(), QStringLiteral("Jorvane VELD C7150"));
    QVERIFY(currentModel->findOption("PageSize"));
    // The settings file is named after the queue and placed in the user directory, for example
    // JColor.cfg.
    QCOMPARE(currentSettingsFile, userDirectory + "JColor.cfg");
    QVERIFY(currentSettingsFile.startsWith(userDir->path()));

    // The dialog was reached once, after the model had been switched.
    QCOMPARE(dialog->printerChanges.size(), 1);
    QCOMPARE(dialog->printerChanges.at(0).row, rowOf(table, "JColor"));
    // Equal pointers show that the model was already switched when the dialog slot ran.
    QCOMPARE(dialog->printerChanges.at(0).model, currentModel);

    // The temporary PPD copy is gone.
    QCOMPARE(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
             QStringList());

    // Another queue: a new model replaces the first.
    table->setCurrentCell(rowOf(table, "JMono"), 0);
    // The second selection replaces the model. Each of the two dialog records holds the model that
    // was current at its own call.
    QVERIFY(currentModel);
    QCOMPARE(currentModel->printerName(), QStringLiteral("JMono"));
    QCOMPARE(currentSettingsFile, userDirectory + "JMono.cfg");
    QCOMPARE(dialog->printerChanges.size(), 2);
    QCOMPARE(dialog->printerChanges.at(1).model, currentModel);
}

void TestPrinterTab::installableOptionsAsCheckBoxOrCombo()
{
    makeTab();
    tab->table()->setCurrentCell(rowOf(tab->table(), "JColor"), 0);
    QVERIFY(currentModel);

    // Every installable option has exactly one control. The loop then checks which kind of widget
    // was built for it.
    const QList<jOption *> installable = currentModel->installableOptions();
    QVERIFY(!installable.isEmpty());
    QCOMPARE(tab->controls().size(), installable.size());
    bool sawCheckBox = false, sawCombo = false;
    for (jOption *option : installable) {
        const QString key = option->key();
        // An option offering both True and False becomes a check box. Any other set of choices
        // gets a combo box with a separate label.
        if (option->hasChoice("True") && option->hasChoice("False")) {
            auto *box = findByName<QCheckBox>(tab, "chkBx" + key);
            QVERIFY2(box, qPrintable(key));
            QCOMPARE(tab->controls().value(key), box);
            // A check box is its own label, so labels() and controls() hold the same widget and no
            // lbl widget exists.
            QCOMPARE(tab->labels().value(key), box);
            QCOMPARE(box->text(), option->text());
            // The box is checked only when the option's default choice key is True.
            QCOMPARE(box->isChecked(), option->defaultChoice()->key() == "True");
            QVERIFY(!findByName<QLabel>(tab, "lbl" + key));
            sawCheckBox = true;
        } else {
            auto *combo = findByName<ComboBoxEx>(tab, "cmbBx" + key);
            auto *label = findByName<QLabel>(tab, "lbl" + key);
            QVERIFY2(combo && label, qPrintable(key));
            QCOMPARE(tab->controls().value(key), combo);
            QCOMPARE(tab->labels().value(key), label);
            // A combo box's label is the option text followed by a colon.
            QCOMPARE(label->text(), option->text() + ":");
            QCOMPARE(combo->count(), option->choiceCount());
            QCOMPARE(combo->currentText(), option->defaultChoice()->text());
            sawCombo = true;
        }
    }
    // The colour fixture has both kinds (Option01 Boolean, Option18 PickOne).
    QVERIFY(sawCheckBox);
    QVERIFY(sawCombo);
    QVERIFY(findByName<QLabel>(tab, "lblRootWarning"));
    // isVisibleTo(tab) judges visibility relative to the tab, which works even though the dialog
    // is never shown.
    QVERIFY(!tab->rootWarningLabel()->isVisibleTo(tab));
    // Right after selection the shown values equal the loaded ones, so nothing counts as changed.
    QVERIFY(!tab->installedOptionsChanged());
}

// Runs the same change-and-undo sequence once through a check box and once through a combo box.
void TestPrinterTab::rootWarningFollowsChanges_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("check box") << "chkBxOption01";
    QTest::newRow("combo box") << "cmbBxOption18";
}

void TestPrinterTab::rootWarningFollowsChanges()
{
    QFETCH(QString, control);
    makeTab();
    tab->table()->setCurrentCell(rowOf(tab->table(), "JColor"), 0);
    QVERIFY(currentModel);
    QLabel *warning = tab->rootWarningLabel();
    const int passesBefore = dialog->constraintPasses;

    if (auto *box = findByName<QCheckBox>(tab, control)) {
        // mid(5) strips the five-character chkBx prefix to give the option key; chkBxOption01
        // becomes Option01.
        const QString key = control.mid(5);
        const bool was = box->isChecked();
        box->setChecked(!was);
        QVERIFY(tab->installedOptionsChanged());
        QVERIFY(warning->isVisibleTo(tab));
        // The model follows the control.
        QCOMPARE(currentModel->findOption(key)->markedChoice()->key(),
                 QString(was ? "False" : "True"));
        box->setChecked(was);
    } else {
        auto *combo = findByName<ComboBoxEx>(tab, control);
        QVERIFY(combo);
        const int was = combo->currentIndex();
        // Steps to the next entry and wraps after the last one. With four entries, index 3 goes to
        // 0, so the index changes whenever there are at least two entries.
        combo->setCurrentIndex((was + 1) % combo->count());
        QVERIFY(tab->installedOptionsChanged());
        QVERIFY(warning->isVisibleTo(tab));
        combo->setCurrentIndex(was);
    }
    // Restoring the original value clears the changed flag and hides the warning again.
    QVERIFY(!tab->installedOptionsChanged());
    QVERIFY(!warning->isVisibleTo(tab));
    // One setConstraints call per control change: the change and its undo make two.
    QCOMPARE(dialog->constraintPasses, passesBefore + 2);

    // After an accepted write the shown values are the saved ones.
    if (auto *box = findByName<QCheckBox>(tab, control))
        box->setChecked(!box->isChecked());
    else if (auto *combo = findByName<ComboBoxEx>(tab, control))
        combo->setCurrentIndex((combo->currentIndex() + 1) % combo->count());
    QVERIFY(warning->isVisibleTo(tab));
    // The shown values become the new baseline, so they no longer count as changed.
    tab->rememberInstalledValues();
    QVERIFY(!tab->installedOptionsChanged());
    QVERIFY(!warning->isVisibleTo(tab));
    // A later check against the new baseline still finds nothing changed.
    tab->checkForChanges(0);
    QVERIFY(!tab->installedOptionsChanged());
}

void TestPrinterTab::queueWithoutInstallableOptions()
{
    makeTab();
    tab->table()->setCurrentCell(rowOf(tab->table(), "JColor"), 0);
    QVERIFY(!tab->controls().isEmpty());
    // JMono's PPD has no installable options, so switching to it must remove every control built
    // for JColor.
    tab->table()->setCurrentCell(rowOf(tab->table(), "JMono"), 0);
    QVERIFY(currentModel);
    QVERIFY(currentModel->installableOptions().isEmpty());
    // The old controls may only be scheduled for deletion, so deferred deletes are run before the
    // children are inspected.
    flushDeletes();
    QVERIFY(tab->controls().isEmpty());
    QVERIFY(tab->labels().isEmpty());
    // Scans every child by accessible name, so a leftover control is caught even if it has dropped
    // out of controls(). Only the root warning may keep the lbl prefix.
    for (QWidget *w : tab->findChildren<QWidget *>()) {
        const QString name = w->accessibleName();
        QVERIFY2(!name.startsWith("chkBx") && !name.startsWith("cmbBx")
                     && (!name.startsWith("lbl") || name == "lblRootWarning"),
                 qPrintable(name));
    }
}

void TestPrinterTab::reselectingSameRowReloadsNothing()
{
    makeTab();
    QTableWidget *table = tab->table();
    const int row = rowOf(table, "JColor");
    table->setCurrentCell(row, 0);
    OptionModel *model = currentModel;
    QVERIFY(model);
    QCheckBox *box = findByName<QCheckBox>(tab, "chkBxOption01");
    QVERIFY(box);
    box->setChecked(!box->isChecked());  // a pending change a reload would drop

    table->setCurrentCell(row, 1);  // another cell of the same row
    // Calls the handler directly with equal rows as well. Neither this path nor the cell move may
    // rebuild the model or the controls.
    tab->changePrinter(row, 0, row, 0);
    QCOMPARE(currentModel, model);
    QCOMPARE(dialog->printerChanges.size(), 1);
    QCOMPARE(findByName<QCheckBox>(tab, "chkBxOption01"), box);
    // The same check box object is still there, and the change made above is still pending.
    QVERIFY(tab->installedOptionsChanged());
}

void TestPrinterTab::reloadKeepsSelectionAndWidthsSilently()
{
    makeTab();
    QTableWidget *table = tab->table();
    table->setCurrentCell(rowOf(table, "JMono"), 0);
    OptionModel *model = currentModel;
    QVERIFY(model);
    // Two widths are set by hand and must survive the reload. The third is only read, since the
    // last section stretches.
    table->setColumnWidth(0, 150);
    table->setColumnWidth(1, 222);
    const int width2 = table->columnWidth(2);
    // The dialog record count before the reload; the reload must add nothing to it.
    const int changes = dialog->printerChanges.size();

    // A queue that sorts first moves the selected queue down one row.
    QVERIFY2(bed.addFixtureQueue("AAA_First", "listing-jorvane.ppd"), qPrintable(bed.lastError()));
    // AAA_First sorts ahead of the others, so JMono moves from row 1 to row 2, and the selection
    // must follow it there.
    tab->reloadPrinterTable();

    QCOMPARE(columnTexts(table, 0), QStringList({"AAA_First", "JColor", "JMono"}));
    QCOMPARE(table->currentRow(), rowOf(table, "JMono"));
    const QList<QTableWidgetItem *> selected = table->selectedItems();
    QVERIFY(!selected.isEmpty());
    for (QTableWidgetItem *item : selected)
        QCOMPARE(item->row(), rowOf(table, "JMono"));
    QCOMPARE(table->columnWidth(0), 150);
    QCOMPARE(table->columnWidth(1), 222);
    QCOMPARE(table->columnWidth(2), width2);
    // The reselection is silent: no new dialog record and the same model object.
    QCOMPARE(dialog->printerChanges.size(), changes);
    QCOMPARE(currentModel, model);
    QCOMPARE(knownPrinters, QSet<QString>({"AAA_First", "JColor", "JMono", "Tallix_T10"}));
    // If signals stayed blocked after the reload, later selections would emit nothing.
    QVERIFY(!table->signalsBlocked());

    // The selected queue removed: no row is selected any more.
    QVERIFY(bed.removeQueue("AAA_First"));
    // JMono_Spare takes JMono's place in the list, and JMono, the selected queue, is then removed.
    QVERIFY(bed.addFixtureQueue("JMono_Spare", "jorvane-mono-minimal.ppd"));
    QVERIFY(bed.removeQueue("JMono"));
    tab->reloadPrinterTable();
    QCOMPARE(columnTexts(table, 0), QStringList({"JColor", "JMono_Spare"}));
    // No row is current any more, yet the dialog count is unchanged: dropping the selection on
    // reload is silent as well.
    QCOMPARE(table->currentRow(), -1);
    QVERIFY(table->selectedItems().isEmpty());
    QCOMPARE(dialog->printerChanges.size(), changes);

    // Puts JMono back, so the queue set is the same as before this case.
    QVERIFY(bed.removeQueue("JMono_Spare"));
    QVERIFY(bed.addFixtureQueue("JMono", "jorvane-mono-minimal.ppd"));
}

void TestPrinterTab::vanishedQueueLeavesNoModel()
{
    makeTab();
    QTableWidget *table = tab->table();
    table->setCurrentCell(rowOf(table, "JColor"), 0);
    QVERIFY(currentModel);
    QVERIFY(bed.addFixtureQueue("JGone", "jorvane-mono-minimal.ppd"));
    tab->reloadPrinterTable();
    // JGone got a row from the reload above, and is now removed from the scheduler without another
    // reload, so its row outlives the queue.
    QVERIFY(bed.removeQueue("JGone"));

    // Selecting the stale row builds no model, and the settings path stays empty.
    table->setCurrentCell(rowOf(table, "JGone"), 0);
    QVERIFY(!currentModel);
    QVERIFY(currentSettingsFile.isEmpty());
    // The dialog is still reached and records a null model. RecordingDialog then skips the reload
    // because no model exists.
    QCOMPARE(dialog->printerChanges.last().model, static_cast<OptionModel *>(nullptr));
}

void TestPrinterTab::clearInstalledOptionsEmptiesSection()
{
    makeTab();
    QTableWidget *table = tab->table();
    table->setCurrentCell(rowOf(table, "JColor"), 0);
    QVERIFY(!tab->controls().isEmpty());
    findByName<QCheckBox>(tab, "chkBxOption01")->toggle();
    QVERIFY(tab->rootWarningLabel()->isVisibleTo(tab));

    // The model is cleared first. clearInstalledOptions must then drop the selection, the controls
    // and the pending change along with its warning.
    setCurrentModel(nullptr);
    tab->clearInstalledOptions();
    flushDeletes();
    QVERIFY(table->selectedItems().isEmpty());
    QVERIFY(tab->controls().isEmpty());
    QVERIFY(tab->labels().isEmpty());
    QVERIFY(!findByName<QCheckBox>(tab, "chkBxOption01"));
    // The toggled change is forgotten together with its controls, so both the changed flag and the
    // warning reset.
    QVERIFY(!tab->installedOptionsChanged());
    QVERIFY(!tab->rootWarningLabel()->isVisibleTo(tab));
}

void TestPrinterTab::printerChangingRefreshesStatus()
{
    makeTab();
    QTableWidget *table = tab->table();
    // Every listed queue starts as Idle in the status column.
    QCOMPARE(table->item(rowOf(table, "JMono"), 2)->text(), QStringLiteral("Idle"));
    QVERIFY(bed.pauseQueue("JMono"));
    tab->printerChanging();
    // finishStatusRefresh brings the pause into the column at once, without waiting on the event
    // loop.
    tab->finishStatusRefresh();
    QCOMPARE(table->item(rowOf(table, "JMono"), 2)->text(), QStringLiteral("Paused"));
    // Only the paused queue's cell changes.
    QCOMPARE(table->item(rowOf(table, "JColor"), 2)->text(), QStringLiteral("Idle"));
    QVERIFY(bed.resumeQueue("JMono"));

    // Left to itself, the run fills the column once lpstat is done.
    tab->printerChanging();
    // QTRY_COMPARE keeps processing events until the cell matches or its timeout passes.
    QTRY_COMPARE(table->item(rowOf(table, "JMono"), 2)->text(), QStringLiteral("Idle"));
}

void TestPrinterTab::selectionsInARowShareOneStatusRun()
{
    makeTab();
    QTableWidget *table = tab->table();
    QVERIFY(bed.pauseQueue("JMono"));
    // Status runs started so far; only the difference from this value matters.
    const int before = tab->statusRunsStarted();
    // Moving through the list (no pause for the event loop in between)
    // starts no run per row passed, and the one run after it reads the
    // state of now.
    for (const char *name : {"JColor", "JMono", "JColor", "JMono"})
        table->setCurrentCell(rowOf(table, name), 0);
    // Four row changes, starting from no current row, each reached printerChanging, yet none of
    // them started a run before events were processed.
    QCOMPARE(tab->statusRunsStarted(), before);
    QTRY_COMPARE(table->item(rowOf(table, "JMono"), 2)->text(), QStringLiteral("Paused"));
    // Exactly one run followed, and it saw the pause made before the selections.
    QCOMPARE(tab->statusRunsStarted(), before + 1);
    QVERIFY(bed.resumeQueue("JMono"));
}

QTEST_MAIN(TestPrinterTab)
#include "tst_printertab.moc"
