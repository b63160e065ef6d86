#pragma once
#include <QDialog>
#include <QHash>
#include <QString>
#include <QStringList>

class AccountIdEditorDialog;
class QDialogButtonBox;
class QPushButton;
class QTableWidget;

// The list of saved account IDs with their descriptions: a sortable table,
// "New", "Edit" and "Delete" (through its editor), and OK / Cancel. It
// edits a working copy of the saved IDs (startEditing); the Job tab takes
// the copy on OK (workingCopy) and the copy is dropped on Cancel and by
// discard().
class AccountIdListDialog : public QDialog {
    Q_OBJECT
public:
    explicit AccountIdListDialog(QWidget *parent);

    // Sets every text of the list and the editor again through the translator.
    void retranslate();

    // A working copy of saved, shown in the list.
    void startEditing(const QHash<QString, QString> &saved);
    // Closes the list and the editor and drops the working copy.
    void discard();
    const QHash<QString, QString> &workingCopy() const { return editedIds; }

    // The table from the working copy, in its current sort order.
    void loadTable();
    // "Edit" and "Delete" only with a current row.
    void updateButtons();
    // The editor for a new ID / for the current row's ID.
    void newId();
    void editCurrentId();
    // The editor's OK: an empty or (for another ID) existing ID is refused
    // with a message and the editor stays open; else the ID goes into the
    // working copy (in place of the edited one) and the editor closes.
    void confirmEditor();
    void deleteCurrentId();

    // The saved IDs from "CustomAccountIDStore" entries ("ID=description";
    // the text after a further "=" is dropped, a repeated ID keeps its last
    // description) and back, in the order of the list.
    static QHash<QString, QString> fromStoredEntries(const QStringList &entries);
    static QStringList toStoredEntries(const QHash<QString, QString> &ids);

    AccountIdEditorDialog *editor() const { return editorDialog; }
    QTableWidget *table() const { return idTable; }
    QPushButton *newButton() const { return newIdButton; }
    QPushButton *editButton() const { return editIdButton; }
    QPushButton *deleteButton() const { return deleteIdButton; }
    QDialogButtonBox *buttonBox() const { return buttons; }

private:
    void showError(const QString &text);
    QString currentId() const;

    QTableWidget *idTable = nullptr;
    QPushButton *newIdButton = nullptr;
    QPushButton *editIdButton = nullptr;
    QPushButton *deleteIdButton = nullptr;
    QDialogButtonBox *buttons = nullptr;
    AccountIdEditorDialog *editorDialog = nullptr;
    QHash<QString, QString> editedIds;
};
