/*
 * Lets the user pick a print queue from a three-column table (name, device URI, status) and shows
 * the installable options of the selected queue's PPD as check boxes or combo boxes. Selecting a
 * row loads the queue's PPD into a new OptionModel, and reload then builds or reuses the option
 * controls, fills them and takes their values as the baseline for the root-access warning. The
 * status column is filled by a separate status run that is started after a delay and numbered by
 * statusRunSerial, so the result of a replaced run is ignored. Removed option controls are parked
 * in retiredControls and freed only on the next removal or when the tab is destroyed.
 */
#include "tabs/PrinterTab.h"

#include "model/CupsPpd.h"
#include "model/OptionModel.h"
#include "model/ProcessState.h"
#include "model/jOption.h"
#include "printing/PrinterDiscovery.h"
#include "printing/QueuePpd.h"
#include "printing/TestPagePrinter.h"
#include "profiles/ProfileHost.h"
#include "profiles/SettingsStore.h"
#include "ui/ComboBoxEx.h"
#include "ui/IconFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>


namespace {

// Width given to each of the three columns when the listing finds no queue.
const int kEmptyColumnWidth = 186;

}  // namespace

PrinterTab::PrinterTab(QWidget *parent, StatusFill statusFill)
    : Tab(parent)
{
    tabTitle = tr("Printer");
    statusDelay.setSingleShot(true);
    statusDelay.setInterval(kStatusDelayMs);
    connect(&statusDelay, &QTimer::timeout, this, &PrinterTab::startStatusRefresh);
    createControls();
    connectControls();
    // With StatusFill::AtOnce the status column is filled before the constructor returns;
    // otherwise the listing's run stays in pendingStatus.
    fillPrinterTable(statusFill);

    // The model switch comes first, so that the dialog finds the new model.
    connect(printerTable, &QTableWidget::currentCellChanged, this, &PrinterTab::changePrinter);
    connectToDialog(printerTable, SIGNAL(currentCellChanged(int, int, int, int)),
                    SLOT(printerChanged(int, int, int, int)));
}

// Deleted at once rather than later, as the tab is going away; QPointer gives null for a control
// already destroyed, and deleting null does nothing.
PrinterTab::~PrinterTab()
{
    for (const QPointer<QWidget> &w : qAsConst(retiredControls))
        delete w.data();
}

// deleteLater frees a control only once control returns to the event loop, so a control whose
// signal is still running is not freed under it.
void PrinterTab::freeRetiredControls()
{
    for (const QPointer<QWidget> &w : qAsConst(retiredControls))
        if (w)
            w->deleteLater();
    retiredControls.clear();
}

void PrinterTab::setTabName()
{
    // The title was set at construction and stays.
    if (tabTitle.isEmpty())
        tabTitle = tr("Printer");
    tabTitle = tabName();
}

QIcon PrinterTab::tabIcon()
{
    return IconFile::icon(QStringLiteral(":/icons/tab-printer"));
}

QIcon PrinterTab::constraintTabIcon()
{
    return IconFile::icon(QStringLiteral(":/icons/tab-printer-constraint"));
}

// Available for every queue, and also when no queue is selected.
bool PrinterTab::isAvailable()
{
    return true;
}

void PrinterTab::createControls()
{
    setContentsMargins(3, 3, 3, 3);
    tabTitle = tr("Printer");

    auto *layout = new QVBoxLayout(this);

    // Columns are used by index elsewhere: 0 holds the queue name, 1 the device URI, 2 the status
    // text.
    printerTable = new QTableWidget(0, 3, this);
    printerTable->setAccessibleName(QStringLiteral("tblPrinters"));
    printerTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    printerTable->setSelectionMode(QAbstractItemView::SingleSelection);
    printerTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    printerTable->verticalHeader()->hide();
    printerTable->horizontalHeader()->setStretchLastSection(true);
    printerTable->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    printerTable->setTabKeyNavigation(false);
    printerTable->setHorizontalHeaderLabels({tr("Printers"), tr("Destination"), tr("Status")});
    layout->addWidget(printerTable);

    auto *captionGrid = new QGridLayout;
    installedCaption = new QLabel(tr("Installed options"), this);
    installedCaption->setEnabled(false);
    rootWarning = new QLabel(tr("Root access is required to make changes to installable options"),
                             this);
    rootWarning->setAccessibleName(QStringLiteral("lblRootWarning"));
    // The 1px border takes the label's background colour, so it keeps the frame's width without
    // showing a line.
    rootWarning->setStyleSheet(
        QStringLiteral("QLabel{color: red; font-family: Sans; font-size: 10px; border-width: 1px; "
                       "border-color: %1; border-style: solid}")
            .arg(QApplication::palette().color(rootWarning->backgroundRole()).name()));
    rootWarning->hide();
    captionGrid->addWidget(installedCaption, 0, 0);
    captionGrid->addWidget(rootWarning, 0, 3);
    testPageButton = new QPushButton(tr("Print Test Page"), this);
    testPageButton->setAccessibleName(QStringLiteral("butPrintTestPage"));
    testPageButton->setAutoDefault(false);
    // Stays disabled until updateTestPageButton finds a model, valid settings and a ProfileHost
    // dialog.
    testPageButton->setEnabled(false);
    connect(testPageButton, &QPushButton::clicked, this, &PrinterTab::printTestPage);
    captionGrid->addWidget(testPageButton, 0, 4, Qt::AlignRight);
    layout->addLayout(captionGrid);

    optionsArea = new QScrollArea(this);
    optionsArea->setWidgetResizable(true);
    auto *optionsWidget = new QWidget(optionsArea);
    optionsGrid = new QGridLayout(optionsWidget);
    optionsGrid->setColumnStretch(2, 1);
    optionsGrid->setRowStretch(999, 1);
    // SetFixedSize keeps the holder at its size hint, so the scroll area scrolls instead of
    // squeezing the option controls.
    optionsGrid->setSizeConstraint(QLayout::SetFixedSize);
    optionsArea->setWidget(optionsWidget);
    layout->addWidget(optionsArea);
}

// UniqueConnection lets connectControls run on every reload without connecting a slot twice; the
// tab's own slots are connected before the dialog's.
void PrinterTab::connectComboBox(QComboBox *comboBox)
{
    comboBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(comboBox, SIGNAL(currentIndexChanged(int)), this, SLOT(markOption(int)),
            Qt::UniqueConnection);
    connect(comboBox, SIGNAL(currentIndexChanged(int)), this, SLOT(checkForChanges(int)),
            Qt::UniqueConnection);
    connect(comboBox, SIGNAL(currentIndexChanged(int)), this, SLOT(enableOptions()),
            Qt::UniqueConnection);
    connectToDialog(comboBox, SIGNAL(currentIndexChanged(int)));
}

void PrinterTab::connectCheckBox(QCheckBox *checkBox)
{
    connect(checkBox, SIGNAL(stateChanged(int)), this, SLOT(markOption(int)),
            Qt::UniqueConnection);
    connect(checkBox, SIGNAL(stateChanged(int)), this, SLOT(checkForChanges(int)),
            Qt::UniqueConnection);
    connect(checkBox, SIGNAL(stateChanged(int)), this, SLOT(enableOptions()),
            Qt::UniqueConnection);
    connectToDialog(checkBox, SIGNAL(stateChanged(int)));
}

// Every translated caption is set again through tr.
void PrinterTab::printerChanging()
{
    // Header items are replaced (and the header laid out again) only when
    // a text differs.
    const QStringList headers{tr("Printers"), tr("Destination"), tr("Status")};
    for (int column = 0; column < headers.size(); ++column) {
        const QTableWidgetItem *header = printerTable->horizontalHeaderItem(column);
        if (!header || header->text() != headers.at(column)) {
            printerTable->setHorizontalHeaderLabels(headers);
            break;
        }
    }
    tabTitle = tr("Printer");

    // The status column is refreshed by one lpstat run, started once the
    // user rests on a queue (the run would otherwise compete with the
    // dialog for the print server and the processor, and moving through
    // the list with the arrow keys would start one per row passed), and
    // read when lpstat has ended.
    statusRefreshWanted = true;
    // Starting a running single-shot timer restarts it, so calls in quick succession end in one
    // refresh kStatusDelayMs after the last.
    statusDelay.start();

    rootWarning->setText(tr("Root access is required to make changes to installable options"));
    installedCaption->setText(tr("Installed options"));
    testPageButton->setText(tr("Print Test Page"));
}

// Stopping the timer first makes a direct call take the place of a pending timeout; without a
// wanted refresh nothing starts.
void PrinterTab::startStatusRefresh()
{
    statusDelay.stop();
    if (!statusRefreshWanted)
        return;
    statusRefreshWanted = false;
    QStringList queues;
    for (int row = 0; row < printerTable->rowCount(); ++row)
        if (QTableWidgetItem *item = printerTable->item(row, 0))
            queues.append(item->text());
    replaceStatusRun(std::make_unique<PrinterDiscovery::StatusRun>(queues));
    // A newer run or a reload of the table replaces this one.
    const quint64 run = statusRunSerial;
    // Example: run 4 is still going when run 5 replaces it; run 4's callback then sees serial 5
    // and does nothing.
    pendingStatus->whenDone(this, [this, run] {
        if (run == statusRunSerial)
            finishStatusRefresh();
    });
}

// The serial grows on every replacement, including a null one, so a callback of the run being
// dropped no longer matches; statusRuns counts only the non-null runs.
void PrinterTab::replaceStatusRun(std::unique_ptr<PrinterDiscovery::StatusRun> run)
{
    statusRefreshWanted = false;
    statusDelay.stop();
    ++statusRunSerial;
    pendingStatus = std::move(run);
    if (pendingStatus)
        ++statusRuns;
}

void PrinterTab::finishStatusRefresh()
{
    startStatusRefresh();
    if (!pendingStatus)
        return;
    // finish gets the names of the last listing and answers a map from queue name to status text;
    // the run is dropped right after.
    const QHash<QString, QString> status = pendingStatus->finish(knownPrinters);
    pendingStatus.reset();
    for (int row = 0; row < printerTable->rowCount(); ++row) {
        QTableWidgetItem *item = printerTable->item(row, 0);
        if (!item)
            continue;
        // A row whose queue is missing from the map keeps its status text.
        const auto text = status.constFind(item->text());
        if (text == status.constEnd())
            continue;
        if (QTableWidgetItem *cell = printerTable->item(row, 2))
            cell->setText(*text);
        else
            printerTable->setItem(row, 2, new QTableWidgetItem(*text));
    }
    // Set only by fillPrinterTable, so the columns are fitted to their contents once per listing,
    // after the statuses have arrived.
    if (sizeTableAfterStatus) {
        sizeTableAfterStatus = false;
        printerTable->resizeColumnsToContents();
        printerTable->resizeRowsToContents();
    }
}

void PrinterTab::reload()
{
    // Control signals stay blocked through the whole rebuild, so filling the controls calls no
    // markOption, checkForChanges or dialog slot.
    blockControlSignals(true);
    buildInstalledOptions();
    setTabName();
    clearConflictTable();
    clearConstraintMarks();
    updateOptionLabels();
    installedCaption->setEnabled(true);
    installedCaption->setText(tr("Installed options"));
    loadControls();
    markAllOptions();
    connectControls();
    // Must follow loadControls: the loaded values become the baseline, so the root warning starts
    // hidden; an earlier baseline would make every loaded value count as a change.
    rememberInstalledValues();
    enableOptions();
    blockControlSignals(false);
}

// Redraws the conflict marks without reloading the controls' values.
void PrinterTab::refreshMarks()
{
    blockControlSignals(true);
    clearConflictTable();
    clearConstraintMarks();
    markAllOptions();
    blockControlSignals(false);
}

// A check box gives "True" or "False", the two choices it stands for; a combo box gives its
// current text; any other widget gives an empty string.
QString PrinterTab::installedValueOf(QWidget *control) const
{
    if (auto *checkBox = qobject_cast<QCheckBox *>(control))
        return checkBox->isChecked() ? QStringLiteral("True") : QStringLiteral("False");
    if (auto *comboBox = qobject_cast<QComboBox *>(control))
        return comboBox->currentText();
    return QString();
}

void PrinterTab::rememberInstalledValues()
{
    savedInstalledValues.clear();
    for (auto it = optionControls.cbegin(); it != optionControls.cend(); ++it)
        savedInstalledValues.insert(it.key(), installedValueOf(it.value()));
    m_installedOptionsChanged = false;
    rootWarning->hide();
}

// The slot's argument is ignored, since every control is compared with its baseline. Example: a
// combo box switched away and back again counts as unchanged and hides the warning. A key missing
// from the baseline compares against an empty string.
void PrinterTab::checkForChanges(int value)
{
    Q_UNUSED(value);
    m_installedOptionsChanged = false;
    for (auto it = optionControls.cbegin(); it != optionControls.cend(); ++it) {
        if (installedValueOf(it.value()) != savedInstalledValues.value(it.key())) {
            m_installedOptionsChanged = true;
            break;
        }
    }
    rootWarning->setVisible(m_installedOptionsChanged);
}

void PrinterTab::removeInstalledControls()
{
    // The controls may be removed from inside one of their own signals (a
    // change runs the dialog's conflict pass, which may find the queue gone
    // and clear the selection), and a message box's event loop may run
    // before that signal returns. So they are only taken out of the tab
    // here and freed on the next removal.
    freeRetiredControls();

    // A check box is in both maps, as it serves as its own label; the set makes sure each widget
    // is retired only once.
    QSet<QWidget *> widgets;
    for (QWidget *w : qAsConst(optionControls))
        widgets.insert(w);
    for (QWidget *w : qAsConst(optionLabels))
        widgets.insert(w);
    for (QWidget *w : qAsConst(widgets)) {
        removeConflictMark(w);
        w->hide();
        optionsGrid->removeWidget(w);
        // Drops all connections from the control, so a retired control signals nothing before it
        // is freed.
        w->disconnect();
        // Taking the widget out of the holder means it is neither shown nor deleted with the
        // holder; retiredControls becomes its only owner.
        w->setParent(nullptr);
        retiredControls.append(w);
    }
    optionControls.clear();
    optionLabels.clear();
    savedInstalledValues.clear();
    // With the layout cleared, the next build never reuses controls and always creates new ones.
    installedLayout.clear();
    optionRow = 0;
}

void PrinterTab::clearInstalledOptions()
{
    printerTable->clearSelection();
    removeInstalledControls();
    // Scrolls the queue list back to its top; the test page button is then re-evaluated with the
    // controls gone.
    printerTable->verticalScrollBar()->setValue(0);
    installedCaption->setEnabled(false);
    m_installedOptionsChanged = false;
    rootWarning->hide();
    updateTestPageButton();
}

void PrinterTab::buildInstalledOptions()
{
    // Without a model the controls shown are left as they are.
    if (!currentModel)
        return;
    const QList<jOption *> options = currentModel->installableOptions();
    // Which controls the options need, in order: the kind, key and text of
    // each.
    QStringList layout;
    for (jOption *option : options) {
        const bool check = option->hasChoice(QStringLiteral("False"))
                           && option->hasChoice(QStringLiteral("True"));
        // Example: an option "Duplexer" with the choices True and False yields "chkBxDuplexer", a
        // newline and its text; equal lists mean the same controls in the same order.
        layout << (check ? QStringLiteral("chkBx") : QStringLiteral("cmbBx")) + option->key()
                      + QLatin1Char('\n') + option->text();
    }
    // The frame is set only when it differs; changePrinter removes it for a queue without a PPD.
    if (optionsArea->frameShape() != QFrame::StyledPanel)
        optionsArea->setFrameShape(QFrame::StyledPanel);
    if (!optionControls.isEmpty() && layout == installedLayout) {
        // A queue with the same installable options (another queue of the
        // same model, typically): the controls shown are kept, and reload
        // fills them from the new model as it fills new ones. Only the
        // rich-text format a conflict mark gave a caption is undone.
        for (QWidget *caption : qAsConst(optionLabels))
            if (auto *label = qobject_cast<QLabel *>(caption))
                label->setTextFormat(Qt::AutoText);
        return;
    }
    removeInstalledControls();
    installedLayout = layout;

    QWidget *holder = optionsGrid->parentWidget();
    for (jOption *option : options) {
        const QString key = option->key();
        // Options with both "True" and "False" become one check box on one grid row; any other
        // option becomes a label row followed by a combo box row.
        if (option->hasChoice(QStringLiteral("False")) && option->hasChoice(QStringLiteral("True"))) {
            auto *checkBox = new QCheckBox(option->text(), holder);
            checkBox->setAccessibleName(QStringLiteral("chkBx") + key);
            checkBox->setStyleSheet(QStringLiteral("margin-bottom: 8px"));
            optionControls.insert(key, checkBox);
            optionLabels.insert(key, checkBox);
            optionsGrid->addWidget(checkBox, optionRow++, 0, Qt::AlignLeft);
        } else {
            auto *comboBox = new ComboBoxEx(holder);
            comboBox->setStyleSheet(QStringLiteral("margin-bottom: 8px"));
            comboBox->setAccessibleName(QStringLiteral("cmbBx") + key);
            auto *label = new QLabel(option->text() + QLatin1Char(':'), holder);
            label->setAccessibleName(QStringLiteral("lbl") + key);
            optionControls.insert(key, comboBox);
            optionLabels.insert(key, label);
            optionsGrid->addWidget(label, optionRow++, 0, Qt::AlignBottom | Qt::AlignLeft);
            optionsGrid->addWidget(comboBox, optionRow++, 0, Qt::AlignTop | Qt::AlignLeft);
        }
    }
}

void PrinterTab::fillPrinterTable(StatusFill statusFill)
{
    QSet<QString> names;
    std::unique_ptr<PrinterDiscovery::StatusRun> status;
    // listPrinters fills in the set of queue names and the status run alongside the rows.
    const QList<PrinterDiscovery::Row> rows = PrinterDiscovery::listPrinters(&names, &status);
    knownPrinters = names;

    printerTable->clearContents();
    printerTable->setRowCount(rows.size());
    for (int row = 0; row < rows.size(); ++row) {
        const PrinterDiscovery::Row &r = rows.at(row);
        printerTable->setItem(row, 0, new QTableWidgetItem(r.name));
        printerTable->setItem(row, 1, new QTableWidgetItem(r.deviceUri));
        // An empty status cell in each row gives finishStatusRefresh a cell to fill.
        printerTable->setItem(row, 2, new QTableWidgetItem);
    }
    // The listing's own run replaces any refresh still to come.
    replaceStatusRun(std::move(status));
    // Without queues no status is needed, so the run is dropped and the columns get a fixed width.
    if (rows.isEmpty()) {
        pendingStatus.reset();
        for (int column = 0; column < 3; ++column)
            printerTable->setColumnWidth(column, kEmptyColumnWidth);
        return;
    }
    sizeTableAfterStatus = true;
    if (statusFill == StatusFill::AtOnce)
        finishStatusRefresh();
}

void PrinterTab::reloadPrinterTable()
{
    // The reload reads every status afresh.
    replaceStatusRun(nullptr);
    // With the table's signals blocked, the rebuild fires no currentCellChanged, so neither
    // changePrinter nor the dialog's printerChanged runs; the earlier blocking state is restored
    // at the end.
    const bool tableWasBlocked = printerTable->blockSignals(true);
    blockControlSignals(true);

    const int previousRow = printerTable->currentRow();
    QString selectedName;
    if (previousRow >= 0)
        if (QTableWidgetItem *item = printerTable->item(previousRow, 0))
            selectedName = item->text();
    // Column widths are restored after the rebuild, so a reload does not undo the user's sizing.
    int widths[3];
    for (int column = 0; column < 3; ++column)
        widths[column] = printerTable->columnWidth(column);

    printerTable->setRowCount(0);
    buildPrinterTable();

    for (int column = 0; column < 3; ++column)
        printerTable->setColumnWidth(column, widths[column]);

    // The selection follows the queue, not the row number: queues added or
    // removed above it must not move the selection onto another queue
    // while the model still belongs to the first one.
    int row = -1;
    // Example: "lab" was at row 2 and a queue is added above it; the search finds it at row 3.
    // With several rows of the same name the first is taken.
    if (!selectedName.isEmpty()) {
        for (int r = 0; r < printerTable->rowCount(); ++r) {
            QTableWidgetItem *item = printerTable->item(r, 0);
            if (item && item->text() == selectedName) {
                row = r;
                break;
            }
        }
    }
    if (row >= 0) {
        printerTable->setCurrentCell(row, 0);
        printerTable->selectRow(row);
    } else {
        // A queue that is gone leaves no current cell; with signals blocked, the model is not
        // switched here.
        printerTable->setCurrentCell(-1, -1);
        printerTable->clearSelection();
    }

    blockControlSignals(false);
    printerTable->blockSignals(tableWasBlocked);
}

void PrinterTab::changePrinter(int row, int collumn, int prev_row, int prev_collumn)
{
    Q_UNUSED(collumn);
    Q_UNUSED(prev_collumn);
    // A move within the same row (another column) leaves the model alone.
    if (row == prev_row)
        return;

    QString name;
    if (row >= 0)
        if (QTableWidgetItem *item = printerTable->item(row, 0))
            name = item->text();

    // Fetching the PPD asks the server for the queue: a queue it no longer
    // knows has no PPD. The selection asks for the destination list only
    // once, in the dialog's printers check at the end of its conflict run.
    setCurrentModel(nullptr);
    const QueuePpd ppd(name.isEmpty() ? nullptr : name.toUtf8().constData());
    if (ppd.get()) {
        auto *model = new OptionModel;
        model->loadFromPpd(ppd.get());
        model->setPrinterName(name);
        setCurrentModel(model);
    } else {
        optionsArea->setFrameShape(QFrame::NoFrame);
    }

    // Without a model there is no settings file path.
    currentSettingsFile =
        currentModel ? SettingsStore::printerSettingsFilePath(name) : QString();
    // Enabled again by the conflict pass that follows a selection.
    testPageButton->setEnabled(false);
}

void PrinterTab::updateTestPageButton()
{
    // All three are needed: a model, settings found valid, and a dialog that is a ProfileHost,
    // which printTestPage uses to collect the option values.
    testPageButton->setEnabled(currentModel && settingsValid && dynamic_cast<ProfileHost *>(dialog));
}

void PrinterTab::printTestPage()
{
    auto *host = dynamic_cast<ProfileHost *>(dialog);
    // The conditions behind the button are checked again before anything is sent.
    if (!currentModel || !host)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The call returns only with its result, and the wait cursor covers it.
    const TestPagePrinter::Result result =
        TestPagePrinter::print(currentModel->printerName(), host->collectAllOptionValues());
    QApplication::restoreOverrideCursor();

    // The object name and title stay those of an error unless the page was sent.
    QString name = QStringLiteral("msgTestPageError");
    QString title = tr("Error");
    QString text;
    switch (result.status) {
    case TestPagePrinter::Status::Sent:
        name = QStringLiteral("msgTestPageSent");
        title = tr("Print Test Page");
        text = tr("Test page sent as job %1.").arg(result.jobId);
        break;
    case TestPagePrinter::Status::Refused:
        // detail names the option whose value held the control character.
        text = tr("The test page was not sent: the value of %1 contains a control character.").arg(result.detail);
        break;
    case TestPagePrinter::Status::Failed:
        // An empty detail means lp gave nothing to show, so a fixed text takes its place.
        text = result.detail.isEmpty()
            ? tr("The test page could not be sent: lp did not run or did not finish.")
            : tr("The test page could not be sent.") + QLatin1Char('\n') + result.detail;
        break;
    }
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, this);
    box.setObjectName(name);
    box.exec();
}
