/*
 * Keeps a working copy of ID-to-description pairs in editedIds, shows it in a sortable two-column
 * table, and sends New and Edit through one shared editor dialog; Delete acts on editedIds
 * directly. startEditing copies the pairs in and shows the window. Each accepted edit or deletion
 * changes editedIds first, then rebuilds the table with loadTable and refreshes the Edit/Delete
 * state. Cancel hides both dialogs and empties the copy. fromStoredEntries and toStoredEntries
 * convert between the hash and "id=description" strings.
 */
#include "tabs/AccountIdListDialog.h"

#include "tabs/AccountIdEditorDialog.h"
#include "tabs/CustomAccountIdItem.h"

#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>

AccountIdListDialog::AccountIdListDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setFixedSize(400, 200);

    idTable = new QTableWidget(0, 2, this);
    idTable->setAccessibleName(QStringLiteral("tblCustomAccountID"));
    idTable->setColumnWidth(0, 143);
    idTable->setColumnWidth(1, 142);
    idTable->verticalHeader()->hide();
    idTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    idTable->setSelectionMode(QAbstractItemView::SingleSelection);
    idTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    idTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    idTable->horizontalHeader()->setStretchLastSection(true);
    idTable->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    idTable->setStyleSheet(
        QStringLiteral("QToolTip { color: #ffffff; background-color: #2a82da; border: 1px solid white; }"));
    // Turning sorting on with column 0 ascending sets a sort indicator that loadTable later reads
    // back.
    idTable->setSortingEnabled(true);
    idTable->sortByColumn(0, Qt::AscendingOrder);
    idTable->setTabKeyNavigation(false);

    newIdButton = new QPushButton(this);
    newIdButton->setAccessibleName(QStringLiteral("butNewCustomAccountID"));
    editIdButton = new QPushButton(this);
    editIdButton->setAccessibleName(QStringLiteral("butEditCustomAccountID"));
    deleteIdButton = new QPushButton(this);
    deleteIdButton->setAccessibleName(QStringLiteral("butDeleteCustomAccountID"));
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setAccessibleName(QStringLiteral("butBoxCustomAccountID"));

    auto *grid = new QGridLayout(this);
    // The table spans rows 0 to 3 and columns 0 to 1, the action buttons sit in column 2, and the
    // button box takes row 4, which absorbs the spare height.
    grid->addWidget(idTable, 0, 0, 4, 2);
    grid->addWidget(newIdButton, 0, 2);
    grid->addWidget(editIdButton, 1, 2);
    grid->addWidget(deleteIdButton, 2, 2);
    grid->addWidget(buttons, 4, 1, 1, 2);
    grid->setRowStretch(4, 1);

    // One editor is reused for every New and Edit. As a child of this dialog, its window modality
    // blocks this list while it is open.
    editorDialog = new AccountIdEditorDialog(this);

    connect(idTable, &QTableWidget::itemSelectionChanged, this, &AccountIdListDialog::updateButtons);
    connect(idTable, &QTableWidget::cellDoubleClicked, this, &AccountIdListDialog::editCurrentId);
    connect(editorDialog->idEdit(), &QLineEdit::textChanged, this, &AccountIdListDialog::updateButtons);
    connect(editorDialog->descriptionEdit(), &QLineEdit::textChanged, this, &AccountIdListDialog::updateButtons);
    connect(newIdButton, &QPushButton::clicked, this, &AccountIdListDialog::newId);
    connect(editIdButton, &QPushButton::clicked, this, &AccountIdListDialog::editCurrentId);
    connect(deleteIdButton, &QPushButton::clicked, this, &AccountIdListDialog::deleteCurrentId);
    connect(editorDialog->buttonBox(), &QDialogButtonBox::accepted, this, &AccountIdListDialog::confirmEditor);
    // Cancel in the editor only hides it; editedIds stays untouched and the fields are reset by
    // the next startNew or startEdit.
    connect(editorDialog->buttonBox(), &QDialogButtonBox::rejected, editorDialog, &QWidget::hide);
    connect(buttons, &QDialogButtonBox::rejected, this, &AccountIdListDialog::discard);

    retranslate();
}

void AccountIdListDialog::retranslate()
{
    setWindowTitle(tr("Account ID"));
    idTable->setHorizontalHeaderLabels({tr("Account ID"), tr("Description")});
    newIdButton->setText(tr("New"));
    editIdButton->setText(tr("Edit"));
    deleteIdButton->setText(tr("Delete"));
    buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    editorDialog->retranslate();
}

void AccountIdListDialog::startEditing(const QHash<QString, QString> &saved)
{
    // Edits then change only editedIds, because the hash is copied and detaches from the caller's
    // on first write. raise() brings an already open window to the front.
    editedIds = saved;
    show();
    raise();
}

void AccountIdListDialog::discard()
{
    editorDialog->hide();
    hide();
    // Emptying the copy before loadTable leaves an empty table, so discarded rows are not shown on
    // the next opening.
    editedIds.clear();
    loadTable();
}

void AccountIdListDialog::loadTable()
{
    // Saves the user's sort column and order. Sorting is switched off during inserts because a
    // sorting table can move a row after its column 0 item is set, and the column 1 item would
    // then land in the wrong row.
    const int column = idTable->horizontalHeader()->sortIndicatorSection();
    const Qt::SortOrder order = idTable->horizontalHeader()->sortIndicatorOrder();
    idTable->setSortingEnabled(false);
    idTable->clearContents();
    // clearContents alone would keep empty rows, so the row count is also reset to zero.
    idTable->setRowCount(0);
    for (auto it = editedIds.cbegin(); it != editedIds.cend(); ++it) {
        const int row = idTable->rowCount();
        idTable->insertRow(row);
        idTable->setItem(row, 0, new CustomAccountIdItem(it.key()));
        idTable->setItem(row, 1, new CustomAccountIdItem(it.value()));
    }
    idTable->setSortingEnabled(true);
    // If the user had sorted by description descending, the rebuilt table is again sorted by
    // column 1 descending.
    idTable->sortByColumn(column, order);
}

void AccountIdListDialog::updateButtons()
{
    // currentRow() is -1 when no row is current, so Edit and Delete are enabled only when a row
    // exists and one is current.
    const bool row = idTable->rowCount() > 0 && idTable->currentRow() >= 0;
    editIdButton->setEnabled(row);
    deleteIdButton->setEnabled(row);
}

QString AccountIdListDialog::currentId() const
{
    const int row = idTable->currentRow();
    // Always reads column 0, whichever cell is current. An empty result tells callers there is
    // nothing to act on.
    QTableWidgetItem *item = row >= 0 ? idTable->item(row, 0) : nullptr;
    return item ? item->text() : QString();
}

void AccountIdListDialog::newId()
{
    editorDialog->startNew();
    editorDialog->show();
}

void AccountIdListDialog::editCurrentId()
{
    const QString id = currentId();
    if (id.isEmpty())
        return;
    // The description comes from editedIds, not from the table cell.
    editorDialog->startEdit(id, editedIds.value(id));
    editorDialog->show();
}

void AccountIdListDialog::showError(const QString &text)
{
    // Parented to the editor so the warning appears over it. exec() blocks until dismissed, and
    // the editor stays open for correction.
    QMessageBox box(QMessageBox::Warning, tr("Account ID Error"), text, QMessageBox::Ok, editorDialog);
    box.setObjectName(QStringLiteral("msgAccountIDError"));
    box.exec();
}

void AccountIdListDialog::confirmEditor()
{
    const QString id = editorDialog->idEdit()->text();
    const QString description = editorDialog->descriptionEdit()->text();
    if (id.isEmpty()) {
        showError(tr("Account ID must be 1 to 8 numbers in length"));
        return;
    }
    // sameId is true only when editing without changing the ID. Editing "123" to "456" while "456"
    // exists fails; editing "123" and keeping "123" just replaces its description.
    const bool sameId = !editorDialog->creating() && id == editorDialog->originalId();
    if (editedIds.contains(id) && !sameId) {
        showError(tr("This Account ID already exists."));
        return;
    }
    // For a rename such as "123" to "456", the old key is removed first so only "456" remains.
    if (!editorDialog->creating() && !sameId)
        editedIds.remove(editorDialog->originalId());
    editedIds.insert(id, description);
    loadTable();
    updateButtons();
    editorDialog->hide();
}

void AccountIdListDialog::deleteCurrentId()
{
    const QString id = currentId();
    if (id.isEmpty())
        return;
    // Only the working copy changes; the caller's hash is untouched.
    editedIds.remove(id);
    loadTable();
    updateButtons();
}

QHash<QString, QString> AccountIdListDialog::fromStoredEntries(const QStringList &entries)
{
    QHash<QString, QString> ids;
    for (const QString &entry : entries) {
        // Section 0 is the text before the first '=' and section 1 the text up to any second '='.
        // So "42=Main=x" gives "42" and "Main". Entries with an empty ID are skipped, and a
        // repeated ID keeps the later description.
        const QString id = entry.section(QLatin1Char('='), 0, 0);
        if (!id.isEmpty())
            ids.insert(id, entry.section(QLatin1Char('='), 1, 1));
    }
    return ids;
}

QStringList AccountIdListDialog::toStoredEntries(const QHash<QString, QString> &ids)
{
    QStringList entries;
    // Keys are taken in the order CustomAccountIdItem::ordered returns rather than hash order, and
    // each is written back as "id=description".
    const QStringList ordered = CustomAccountIdItem::ordered(ids.keys());
    for (const QString &id : ordered)
        entries << id + QLatin1Char('=') + ids.value(id);
    return entries;
}
