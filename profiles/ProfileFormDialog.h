#pragma once
#include <QDialog>
#include <QStringList>

class QDialogButtonBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

// The form that the save and the edit dialog share: a profile name, a
// multi-line description and OK / Cancel. OK is enabled only while the
// input follows the naming rules (ProfileFiles::isValidInput).
class ProfileFormDialog : public QDialog {
    Q_OBJECT
public:
    explicit ProfileFormDialog(QWidget *parent);

    QLineEdit *nameField() const { return nameEdit; }
    QPlainTextEdit *descriptionField() const { return descriptionEdit; }
    QDialogButtonBox *buttons() const { return buttonBox; }
    const QStringList &reserved() const { return reservedNames; }
    bool isInputValid() const { return inputValid; }

protected:
    // Checks the fields, stores the result in inputValid and enables OK
    // by it.
    bool validateInput();
    // The name and the description as typed.
    QString enteredName() const;
    QString enteredDescription() const;
    // Takes the names that installed queues use.
    void refreshReservedNames();
    // A modal message box over the window that opened the form.
    void showMessage(const QString &objectName, const QString &title, const QString &text);
    // Says that a file of that name exists already and is kept.
    void showNameInUse(const QString &name);

    QLabel *nameLabel = nullptr;
    QLineEdit *nameEdit = nullptr;
    QLabel *descriptionLabel = nullptr;
    QPlainTextEdit *descriptionEdit = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
    QStringList reservedNames;
    bool inputValid = false;
};
