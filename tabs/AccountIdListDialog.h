#pragma once
#include <QDialog>

class QDialogButtonBox;
class QPushButton;
class QTableWidget;

// The list of saved account IDs with their descriptions: a sortable table,
// "New", "Edit" and "Delete", and OK / Cancel. It only holds the widgets;
// the Job tab fills the table and reacts to the buttons.
class AccountIdListDialog : public QDialog {
    Q_OBJECT
public:
    explicit AccountIdListDialog(QWidget *parent);

    // Sets every text again through the translator.
    void retranslate();

    QTableWidget *table() const { return idTable; }
    QPushButton *newButton() const { return newIdButton; }
    QPushButton *editButton() const { return editIdButton; }
    QPushButton *deleteButton() const { return deleteIdButton; }
    QDialogButtonBox *buttonBox() const { return buttons; }

private:
    QTableWidget *idTable = nullptr;
    QPushButton *newIdButton = nullptr;
    QPushButton *editIdButton = nullptr;
    QPushButton *deleteIdButton = nullptr;
    QDialogButtonBox *buttons = nullptr;
};
