#pragma once
#include "tabs/CustomAccountIdItem.h"
#include "ui/Tab.h"

#include <QHash>
#include <QString>

class AccountIdEditorDialog;
class AccountIdListDialog;
class ComboBoxEx;
class JorCheckBoxButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The "Job" tab: job storage (proof and hold, job storage with an access
// code, private print, a custom document box), job accounting with a
// user-kept list of account IDs, the job name, an e-mail notice and a user
// login. Much of its state is no PPD option: it goes out through
// extraOptionValues() and comes back from the settings file on reload().
// Access code, box password and login name and password are only ever
// handed out in their encrypted stored form.
class JobTab : public Tab {
    Q_OBJECT
public:
    using CustomAccountIdItem = ::CustomAccountIdItem;

    explicit JobTab(QWidget *parent);

    void setTabName() override;
    void createControls() override;
    QIcon tabIcon() override;
    QIcon constraintTabIcon() override;
    bool isAvailable() override;
    void reload() override;
    QHash<QString, QString> collectOptionValues() override;
    QHash<QString, QString> extraOptionValues() override;
    void clearConstraintMarks() override;
    void prepareConstraints() override;
    bool hasConstraints() override;
    void printerChanging() override;
    void showConstraintMarks() override;
    void tabDisabled() override;

    // The saved account IDs (ID -> description) and the list's working copy.
    const QHash<QString, QString> &savedAccountIds() const { return accountIds; }
    const QHash<QString, QString> &workingAccountIds() const;
    // The account-ID list (and its editor) is made when first opened or
    // asked for.
    AccountIdListDialog *accountIdListDialog() const { return listDialogPtr(); }
    AccountIdEditorDialog *accountIdEditorDialog() const;
    ComboBoxEx *jobModeBox() const { return modeCombo; }

public slots:
    // Also brings the mode combo's private-print and custom-box items up to
    // date, so that a storage device changed on the Printer tab takes
    // effect in the same conflict pass.
    bool enableOptions() override;

    void verifyJobEmail();
    void verifyjobName();
    void verifyJobStorage();
    void verifySpecificJobAccountID();
    void verifyUserLogin();
    void enableCustomJobNameSettings(int index);
    void toggleJobSettingsInput(QString choice);
    void toggleJobSettingsCheckBox(bool checked);
    void toggleUserLogin();
    void loadCustomIDTable();
    void customAccountIDDoubleClicked(int row, int column);
    void checkCustomIDButtonStates();
    void createNewCustomAccountID();
    void deleteCustomAccountID();
    void editCustomAccountID();
    void jobEMailNotificationToggle(bool checked);
    void showNewCustomAccountIDDialog();
    void showCustomAccountIDDialog();
    void saveTempAccountIDs();
    void selectJobAccount();
    void verifyJobStoragePasswordLineEdit();

private:
    void connectTabSignals();
    void buildLayout();
    void setFixedTexts();
    void fillFixedCombos();
    void enableSections();
    void loadEmail();
    void loadJobName();
    void loadOverwrite();
    void loadStorage();
    void loadAccounting();
    void loadLogin();
    // Adds or removes the "Private print" and "Custom box" items by the
    // storage device; true when the combo had to leave a removed item.
    bool updateInsertedModeItems();
    // Shows the inputs that belong to the mode text; clears them when asked.
    void showStorageInputs(const QString &choice, bool clear);
    void refillAccountIdCombo();

    QString jobStorageText() const;
    bool storageChecked() const;
    bool modeIsJobStorage() const;
    bool modeIsPrivatePrint() const;
    bool modeIsCustomBox() const;
    bool privatePrintCodeFails() const;
    // A double quote in the login name or password (only a stored value
    // can hold one; the edits refuse it).
    bool loginHasQuote() const;
    static bool hasMark(const QLabel *label);

    // Job storage
    QLabel *modeLabel = nullptr;
    ComboBoxEx *modeCombo = nullptr;
    QLabel *accessCodeLabel = nullptr;
    QLineEdit *accessCodeEdit = nullptr;
    QLabel *boxNumberLabel = nullptr;
    QLineEdit *boxNumberEdit = nullptr;
    QLabel *boxPasswordLabel = nullptr;
    QLineEdit *boxPasswordEdit = nullptr;
    QLabel *storageError = nullptr;
    JorCheckBoxButton *storageButton = nullptr;
    // Job accounting
    QLabel *accountingLabel = nullptr;
    QLabel *accountingIcon = nullptr;
    QLineEdit *accountIdEdit = nullptr;
    QLabel *accountIdError = nullptr;
    QLabel *selectAccountLabel = nullptr;
    QComboBox *accountIdCombo = nullptr;
    QPushButton *accountListButton = nullptr;
    QComboBox *accountingModeCombo = nullptr;
    JorCheckBoxButton *accountingButton = nullptr;
    // Job name
    QLabel *jobNameLabel = nullptr;
    QLabel *jobNameIcon = nullptr;
    QComboBox *jobNameCombo = nullptr;
    QLineEdit *jobNameEdit = nullptr;
    QLabel *overwriteLabel = nullptr;
    QComboBox *overwriteCombo = nullptr;
    QLabel *jobNameError = nullptr;
    // E-mail
    JorCheckBoxButton *emailButton = nullptr;
    QLabel *emailLabel = nullptr;
    QLineEdit *emailEdit = nullptr;
    QLabel *emailError = nullptr;
    // User login
    QLabel *loginLabel = nullptr;
    JorCheckBoxButton *loginButton = nullptr;
    QLabel *loginNameLabel = nullptr;
    QLineEdit *loginNameEdit = nullptr;
    QLabel *loginPasswordLabel = nullptr;
    QLineEdit *loginPasswordEdit = nullptr;

    // Account-ID list: the saved IDs; the list dialog edits a copy.
    QHash<QString, QString> accountIds;
    mutable AccountIdListDialog *listDialog = nullptr;
    AccountIdListDialog *listDialogPtr() const;
};
