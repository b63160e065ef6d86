/*
 * A fixed-size, window-modal form with an ID field, a description field and OK/Cancel buttons.
 * Tab::makeEdit receives a digit pattern for the ID and a pattern of up to 31 characters for the
 * description. startNew or startEdit sets the mode flag, the remembered ID and both fields before
 * the dialog is shown. The owning list reads the fields back through the accessors.
 */
#include "tabs/AccountIdEditorDialog.h"

#include "ui/Tab.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

AccountIdEditorDialog::AccountIdEditorDialog(QWidget *parent)
    : QDialog(parent)
{
    // Drops the title-bar help button. Window modality blocks input only to the parent window
    // chain, not the whole application.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowModality(Qt::WindowModal);
    setFixedSize(300, 165);

    idLabel = Tab::makeLabel(this, QString());
    accountIdEdit = Tab::makeEdit(this, QStringLiteral("lnEditCustomAccountID"), 8, QStringLiteral("[0-9]*"));
    descriptionLabel = Tab::makeLabel(this, QString());
    accountDescriptionEdit =
        Tab::makeEdit(this, QStringLiteral("lnEditCustomAccountIDDescription"), 0, QStringLiteral(".{0,31}"));
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setAccessibleName(QStringLiteral("butBoxCustomAccountIDEditor"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(idLabel);
    layout->addWidget(accountIdEdit);
    layout->addWidget(descriptionLabel);
    layout->addWidget(accountDescriptionEdit);
    layout->addWidget(buttons);

    // Called last because every widget must exist. creatingId starts true, so a fresh dialog is
    // titled "New Account ID".
    retranslate();
}

void AccountIdEditorDialog::retranslate()
{
    idLabel->setText(tr("Account ID:"));
    descriptionLabel->setText(tr("Description:"));
    buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    // The title follows the mode, so retranslating while the editor is open keeps "New" or "Edit".
    setWindowTitle(creatingId ? tr("New Account ID") : tr("Edit Account ID"));
}

void AccountIdEditorDialog::startNew()
{
    creatingId = true;
    // An empty editedId makes originalId() empty, so no existing ID counts as the one being kept.
    editedId.clear();
    accountIdEdit->clear();
    accountDescriptionEdit->clear();
    setWindowTitle(tr("New Account ID"));
}

void AccountIdEditorDialog::startEdit(const QString &id, const QString &description)
{
    creatingId = false;
    // Keeps the ID as opened, so the list can tell a renamed ID from an unchanged one.
    editedId = id;
    accountIdEdit->setText(id);
    accountDescriptionEdit->setText(description);
    setWindowTitle(tr("Edit Account ID"));
}
