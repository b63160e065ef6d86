#pragma once
#include <QDialog>
#include <QString>

class QDialogButtonBox;
class QLabel;
class QLineEdit;

// The editor of one account ID and its description, shown window-modal
// over the account-ID list: either for a new ID or for one of the list
// (whose ID it remembers, so that an edit without a new ID only changes
// the description). The list decides what OK does.
class AccountIdEditorDialog : public QDialog {
    Q_OBJECT
public:
    explicit AccountIdEditorDialog(QWidget *parent);

    // Sets every text again through the translator.
    void retranslate();

    // Empty fields for a new ID ("New Account ID").
    void startNew();
    // The fields of an ID of the list ("Edit Account ID").
    void startEdit(const QString &id, const QString &description);
    bool creating() const { return creatingId; }
    // The ID the editor was opened for (empty for a new one).
    QString originalId() const { return editedId; }

    QLineEdit *idEdit() const { return accountIdEdit; }
    QLineEdit *descriptionEdit() const { return accountDescriptionEdit; }
    QDialogButtonBox *buttonBox() const { return buttons; }

private:
    QLabel *idLabel = nullptr;
    QLineEdit *accountIdEdit = nullptr;
    QLabel *descriptionLabel = nullptr;
    QLineEdit *accountDescriptionEdit = nullptr;
    QDialogButtonBox *buttons = nullptr;
    bool creatingId = true;
    QString editedId;
};
