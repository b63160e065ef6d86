/*
 * Builds the name field, description field and OK / Cancel that the save and edit dialogs share,
 * and ties OK to ProfileFiles::isValidInput. The subclasses set the label texts, connect the
 * buttons and field changes to their own slots, and call refreshReservedNames before validateInput
 * when they open, because validation compares against reservedNames as last fetched. Messages go
 * through showMessage, which waits until the box is dismissed.
 */
#include "profiles/ProfileFormDialog.h"

#include "profiles/ProfileFiles.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

ProfileFormDialog::ProfileFormDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Window-modal blocks input to the parent window and its ancestors while the form is open, not
    // to other top-level windows.
    setWindowModality(Qt::WindowModal);

    nameLabel = new QLabel(this);
    nameLabel->setAccessibleName(QStringLiteral("lblProfileName"));
    nameEdit = new QLineEdit(this);
    nameEdit->setAccessibleName(QStringLiteral("lnEditProfileName"));
    // The field takes up to 251 characters; the byte limit of the name is
    // one of the rules that enable OK.
    nameEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral(".{0,251}")), nameEdit));
    descriptionLabel = new QLabel(this);
    descriptionLabel->setAccessibleName(QStringLiteral("lblProfileDescription"));
    descriptionEdit = new QPlainTextEdit(this);
    descriptionEdit->setAccessibleName(QStringLiteral("txtProfileDescription"));
    descriptionEdit->setMaximumSize(400, 50);
    descriptionEdit->setTabChangesFocus(true);
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // OK stays disabled until the first validateInput, which the subclasses run when they open.
    buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);

    auto *grid = new QGridLayout(this);
    grid->addWidget(nameLabel, 1, 1);
    grid->addWidget(nameEdit, 2, 1);
    grid->addWidget(descriptionLabel, 7, 1);
    grid->addWidget(descriptionEdit, 8, 1);
    grid->addWidget(buttonBox, 10, 1);
    // The layout fixes the size; the fields are wide enough for the
    // dialog's minimum of 350 x 200 pixels.
    nameEdit->setMinimumWidth(330);
    descriptionEdit->setMinimumSize(330, 50);
    grid->setRowMinimumHeight(9, 8);
    // SetFixedSize gives the dialog the layout's size hint and keeps the user from resizing it.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumSize(350, 200);
}

QString ProfileFormDialog::enteredName() const
{
    return nameEdit->text();
}

QString ProfileFormDialog::enteredDescription() const
{
    return descriptionEdit->toPlainText();
}

bool ProfileFormDialog::validateInput()
{
    // The result is stored so that isInputValid reports it without checking the fields again.
    inputValid = ProfileFiles::isValidInput(enteredName(), enteredDescription(), reservedNames);
    buttonBox->button(QDialogButtonBox::Ok)->setEnabled(inputValid);
    return inputValid;
}

void ProfileFormDialog::refreshReservedNames()
{
    reservedNames = ProfileFiles::reservedQueueNames();
}

void ProfileFormDialog::showMessage(const QString &objectName, const QString &title, const QString &text)
{
    // While the form is hidden, for example when the save dialog refuses to open, the box is
    // placed over the parent window instead.
    QWidget *owner = isVisible() ? this : parentWidget();
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, owner);
    box.setObjectName(objectName);
    box.exec();
}

void ProfileFormDialog::showNameInUse(const QString &name)
{
    showMessage(QStringLiteral("msgProfileNameInUse"), windowTitle(),
                tr("The name \"%1\" is already in use. Please choose another name.").arg(name));
}
