#include "tabs/AccountIdListDialog.h"

#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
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
    grid->addWidget(idTable, 0, 0, 4, 2);
    grid->addWidget(newIdButton, 0, 2);
    grid->addWidget(editIdButton, 1, 2);
    grid->addWidget(deleteIdButton, 2, 2);
    grid->addWidget(buttons, 4, 1, 1, 2);
    grid->setRowStretch(4, 1);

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
}
