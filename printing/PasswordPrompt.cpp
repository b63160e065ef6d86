/*
 * Asks for the root password and a method (sudo or su), then runs the root command with the option
 * items for the current model's queue and reports the outcome to the AuthorizationClient. Building
 * the prompt forbids the client's accept, and only a successful run allows it again and reports
 * the written options. The password lives only briefly as bytes that are zeroed after the run, and
 * sudo's cached credentials are dropped around it.
 */
#include "printing/PasswordPrompt.h"

#include "model/OptionModel.h"
#include "model/ProcessState.h"
#include "printing/AuthorizationClient.h"
#include "ui/ComboBoxEx.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

const char PasswordPrompt::errorMessageName[] = "msgCouldNotAuthorize";

// Text such as "A=1  B=2" becomes the items "A=1" and "B=2"; the empty part between repeated
// spaces is dropped.
PasswordPrompt::PasswordPrompt(AuthorizationClient *client, const QString &optionText)
    : PasswordPrompt(client, optionText.split(QLatin1Char(' '), Qt::SkipEmptyParts))
{
}

PasswordPrompt::PasswordPrompt(AuthorizationClient *client, const QStringList &optionItems)
    : QDialog(nullptr), client(client), m_optionItems(optionItems)
{
    // Each item is followed by a space, so the items above give "A=1 B=2 ".
    for (const QString &item : optionItems)
        optionArguments += item + QLatin1Char(' ');
    build();
}

void PasswordPrompt::build()
{
    setWindowTitle(tr("Password Prompt"));
    setWindowFlags(windowFlags() & ~(Qt::WindowContextHelpButtonHint | Qt::WindowMinimizeButtonHint
                                      | Qt::WindowMaximizeButtonHint));
    // A failed or rejected prompt leaves accept forbidden.
    if (client)
        client->setAcceptAllowed(false);

    label = new QLabel(tr("Please enter the root password."), this);
    label->setAccessibleName(QStringLiteral("lblPassword"));

    methodBox = new ComboBoxEx(this);
    methodBox->setAccessibleName(QStringLiteral("cmbBxMethod"));
    methodBox->addItem(QStringLiteral("sudo"));
    methodBox->addItem(QStringLiteral("su"));

    passwordField = new QLineEdit(this);
    passwordField->setAccessibleName(QStringLiteral("lnEditPassword"));
    passwordField->setEchoMode(QLineEdit::Password);
    passwordField->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);

    okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setAccessibleName(QStringLiteral("butOK"));
    connect(okButton, &QPushButton::clicked, this, &PasswordPrompt::okButtonSlot);

    auto *grid = new QGridLayout(this);
    grid->addWidget(label, 1, 1, 1, 3, Qt::AlignCenter);
    grid->addWidget(methodBox, 2, 1, Qt::AlignRight);
    grid->addWidget(passwordField, 2, 2, Qt::AlignLeft);
    grid->addWidget(okButton, 3, 2, Qt::AlignRight);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    passwordField->setFocus();
}

void PasswordPrompt::okButtonSlot()
{
    const QString methodText = methodBox->currentText();
    QByteArray password = passwordField->text().toUtf8();
    // The field is emptied at once, so the password does not stay in the widget after OK.
    passwordField->clear();

    RootCommand::Method method = RootCommand::Sudo;
    // Unknown method text, no current model or an empty printer name each fail authorization
    // without running anything.
    const bool knownMethod = RootCommand::methodFromText(methodText, &method);
    const QString queue = currentModel ? currentModel->printerName() : QString();

    // The button stays disabled and the wait cursor shows while the run blocks.
    okButton->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Cached sudo credentials are forgotten before and after every attempt,
    // so that the password is checked each time.
    RootCommand::forgetSudoCredentials();
    m_authorized = knownMethod && !queue.isEmpty()
        && m_rootCommand.run(method, password, queue, m_optionItems);
    password.fill('\0');
    RootCommand::forgetSudoCredentials();
    QApplication::restoreOverrideCursor();
    okButton->setEnabled(true);

    if (!m_authorized) {
        QMessageBox box(QMessageBox::NoIcon, tr("Error"), tr("Could not authorize."), QMessageBox::Ok, this);
        box.setObjectName(QLatin1String(errorMessageName));
        box.exec();
        done(QDialog::Rejected);
        return;
    }

    // With no client, only the dialog result tells of success.
    if (client) {
        client->setAcceptAllowed(true);
        client->installableOptionsWritten();
    }
    done(QDialog::Accepted);
}
