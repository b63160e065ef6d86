#pragma once
#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QLineEdit;

// The editor of one account ID and its description, shown window-modal
// over the account-ID list. It only holds the widgets; the Job tab decides
// what OK does.
class AccountIdEditorDialog : public QDialog {
    Q_OBJECT
public:
    explicit AccountIdEditorDialog(QWidget *parent);

    // Sets every text again through the translator.
    void retranslate();

    QLineEdit *idEdit() const { return accountIdEdit; }
    QLineEdit *descriptionEdit() const { return accountDescriptionEdit; }
    QDialogButtonBox *buttonBox() const { return buttons; }

private:
    QLabel *idLabel = nullptr;
    QLineEdit *accountIdEdit = nullptr;
    QLabel *descriptionLabel = nullptr;
    QLineEdit *accountDescriptionEdit = nullptr;
    QDialogButtonBox *buttons = nullptr;
};
