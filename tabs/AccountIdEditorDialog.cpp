#include "tabs/AccountIdEditorDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

AccountIdEditorDialog::AccountIdEditorDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowModality(Qt::WindowModal);
    setFixedSize(300, 165);

    idLabel = new QLabel(this);
    accountIdEdit = new QLineEdit(this);
    accountIdEdit->setAccessibleName(QStringLiteral("lnEditCustomAccountID"));
    accountIdEdit->setMaxLength(8);
    accountIdEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), accountIdEdit));
    descriptionLabel = new QLabel(this);
    accountDescriptionEdit = new QLineEdit(this);
    accountDescriptionEdit->setAccessibleName(QStringLiteral("lnEditCustomAccountIDDescription"));
    accountDescriptionEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral(".{0,31}")), accountDescriptionEdit));
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setAccessibleName(QStringLiteral("butBoxCustomAccountIDEditor"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(idLabel);
    layout->addWidget(accountIdEdit);
    layout->addWidget(descriptionLabel);
    layout->addWidget(accountDescriptionEdit);
    layout->addWidget(buttons);

    retranslate();
}

void AccountIdEditorDialog::retranslate()
{
    idLabel->setText(tr("Account ID:"));
    descriptionLabel->setText(tr("Description:"));
    buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
}
