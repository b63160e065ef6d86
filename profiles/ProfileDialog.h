#pragma once
#include <QDialog>
#include <QHash>
#include <QString>
#include <QStringList>

class OptionModel;
class ProfileEditDialog;
class ProfileHost;
class ProfileSaveDialog;
class QDialogButtonBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QTreeWidget;

// Lists the profiles with a read-only summary of the selected one, and
// loads, edits, renames and deletes them. Row 0 of the table is the
// Factory Default, the PPD defaults of the selected printer.
class ProfileDialog : public QDialog {
    Q_OBJECT
public:
    // host reloads the tabs after a load and collects values for the own
    // save dialog; it outlives the dialog.
    ProfileDialog(QWidget *parent, ProfileHost *host);
    ~ProfileDialog() override;

    // Where the maker's model PPDs are looked up for the details of a
    // profile ("/usr/share/jorvane/ppd9.1/", with the trailing slash).
    static QString modelPpdDirectory;
    // The model PPD that a profile's model line ("[ModelName]") names.
    // Empty when the line cannot name a file in modelPpdDirectory.
    static QString modelPpdPath(const QString &modelLine);

    // The profile file of a row; the per-user directory for row 0.
    QString profilePathOfRow(int row) const;

    QTableWidget *profileTable() const { return table; }
    QTreeWidget *detailsTree() const { return tree; }
    QPushButton *saveButtonPtr() const { return saveButton; }
    QPushButton *editButtonPtr() const { return editButton; }
    QPushButton *deleteButtonPtr() const { return deleteButton; }
    QDialogButtonBox *buttons() const { return buttonBox; }
    ProfileSaveDialog *saveDialogPtr() const { return saveDialog; }
    ProfileEditDialog *editDialogPtr() const { return editDialog; }

public slots:
    void fillProfileTable();
    // Enables "Save..." by settingsValid, then shows the dialog.
    void show();
    void launchProfileEditDialog();
    void loadDetailsFromCell(int row_end, int col_end, int row_start, int col_start);
    void loadProfile();
    void deleteProfile();

private:
    // loadProfile, then the host reloads the tabs and reruns its passes.
    void loadAndApply();
    // Key -> display text of the details of a row.
    QHash<QString, QString> detailTable(int row) const;
    QHash<QString, QString> factoryDefaultDetails() const;
    QHash<QString, QString> profileDetails(const QString &path) const;
    QString detailText(const OptionModel *model, const QString &key, const QString &value) const;
    void fillDetailsTree(const QHash<QString, QString> &details);
    QString currentRowName() const;

    ProfileHost *host;
    ProfileSaveDialog *saveDialog = nullptr;
    ProfileEditDialog *editDialog = nullptr;
    QLabel *selectLabel = nullptr;
    QTableWidget *table = nullptr;
    QPushButton *saveButton = nullptr;
    QPushButton *editButton = nullptr;
    QPushButton *deleteButton = nullptr;
    QTreeWidget *tree = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
    QPushButton *applyButton = nullptr;
    // The row names of the last fill, to find a profile that is new since.
    QStringList previousNames;
};
