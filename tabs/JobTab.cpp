/*
 * Builds the Job tab: job storage (a mode combo with an access code or a custom box), job
 * accounting with a list of account IDs, job name and overwrite, e-mail notification, and user
 * login. Each feature has a JorCheckBoxButton with its inputs attached. reload() loads every
 * section from the printer's PPD options and from SettingsStore values, and slots keep the inputs
 * shown and enabled as the user works. The verify methods put constraint marks on the section
 * labels, and hasConstraints() reads those marks. collectOptionValues() writes option choices,
 * while extraOptionValues() writes the tab's own keys, with secrets passed through SecretCipher.
 * The account-ID list lives in accountIds and is edited through an AccountIdListDialog created on
 * first use; it is copied back when the user presses OK.
 */
#include "tabs/JobTab.h"

#include "model/OptionChoice.h"
#include "model/OptionModel.h"
#include "model/ProcessState.h"
#include "model/SecretCipher.h"
#include "model/jOption.h"
#include "profiles/SettingsStore.h"
#include "tabs/AccountIdEditorDialog.h"
#include "tabs/AccountIdListDialog.h"
#include "ui/ComboBoxEx.h"
#include "ui/IconFile.h"
#include "ui/JorCheckBoxButton.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>

namespace {

// Style for the error labels. The %1 in the border colour is filled in createControls with the
// name of the tab's background colour.
const char *const kErrorLabelStyle =
    "QLabel{color: red; font-family: Sans; font-size: 12px; border-width: 1px; border-color: %1; "
    "border-style: solid}";

// The e-mail address check of the notification section.
const char *const kEmailPattern =
    "^[a-zA-Z0-9!#$%&'*+\\-\\/=?^_`{|}~]+(\\.{0,1}[!#$%&'*+\\-\\/=?^_`{|}~]*[a-zA-Z0-9]+)*"
    "[!#$%&'*+\\-\\/=?^_`{|}~]*@[a-zA-Z0-9]+([-.][a-zA-Z0-9]+)*\\.[a-zA-Z]{2,}$";
// Shown in the e-mail error message as a sample address.
const char *const kExampleAddress = "user@example.com";

QString storedValue(const char *key)
{
    // Returns an empty string when nothing is stored under the key.
    return SettingsStore::readStoredValue(QLatin1String(key));
}

// A caption text with the translator's line-break mark ("\n" as two
// characters) turned into a rich-text break.
QString richCaption(const QString &text)
{
    QString caption = text;
    // For example, "Overwrite\njob name:" with the two characters becomes "Overwrite<br>job
    // name:".
    caption.replace(QLatin1String("\\n"), QLatin1String("<br>"));
    return caption;
}

// The job name a "JobName" choice key names: the key without its
// "Custom." prefix, which libcups hands over as "_Custom." (a choice of
// that name would read as a custom value).
QString defaultJobName(const QString &key)
{
    // Traces: "_Custom.Report" becomes "Custom.Report", then "Report". "Custom.Report" becomes
    // "Report". "Report" stays as it is.
    QString name = key;
    if (name.startsWith(QLatin1String("_Custom.")))
        name.remove(0, 1);
    if (name.startsWith(QLatin1String("Custom.")))
        name.remove(0, 7);
    return name;
}

bool isFourDigits(const QString &text)
{
    // Matches exactly four digits: "0123" matches, while "123" and "12345" do not. loadStorage
    // uses this to tell a plain stored code from an encrypted one.
    static const QRegularExpression fourDigits(QStringLiteral("^[0-9]{4}$"));
    return fourDigits.match(text).hasMatch();
}

// An account ID as the accounting section takes it: 1 to 8 digits.
bool isAccountId(const QString &text)
{
    // "1" and "12345678" match; "" and "123456789" do not.
    static const QRegularExpression id(QStringLiteral("^[0-9]{1,8}$"));
    return id.match(text).hasMatch();
}

} // namespace

JobTab::JobTab(QWidget *parent)
    : Tab(parent)
{
    // The order matters. The controls must exist before the base wires them. connectTabSignals
    // then replaces some of the base's dialog connections. buildLayout comes last because it calls
    // showStorageInputs and selectJobAccount, which use the controls.
    createControls();
    connectControls();
    connectTabSignals();
    buildLayout();
}

void JobTab::setTabName()
{
    tabTitle = tr("Job");
    tabTitle = tabName();
}

QIcon JobTab::tabIcon()
{
    return IconFile::icon(QStringLiteral(":/icons/tab-job"));
}

QIcon JobTab::constraintTabIcon()
{
    return IconFile::icon(QStringLiteral(":/icons/tab-job-constraint"));
}

bool JobTab::isAvailable()
{
    // The tab is offered only when the printer has at least one registered option.
    return hasAnyRegisteredOption();
}

void JobTab::createControls()
{
    // The rule is added to the existing style sheet, so disabled line edits get a grey background
    // without losing earlier rules.
    setStyleSheet(styleSheet() + QStringLiteral("QLineEdit:disabled{background-color: rgba(204, 204, 204, 100) }"));
    // Computed from the tab's background brush at creation time and shared by every error label.
    const QString errorStyle =
        QString::fromLatin1(kErrorLabelStyle).arg(palette().brush(backgroundRole()).color().name());
    // Error labels start hidden and word-wrapped. reload() hides them again each time.
    auto makeError = [&](const char *name = "") {
        QLabel *label = makeLabel(this, QString(), QLatin1String(name));
        label->setStyleSheet(errorStyle);
        label->setWordWrap(true);
        label->hide();
        return label;
    };

    // Job storage
    modeLabel = makeLabel(this, QString(), QStringLiteral("lblJCCollate1"));
    modeCombo = new ComboBoxEx(this);
    modeCombo->setAccessibleName(QStringLiteral("cmbBxJCCollate1"));
    modeCombo->setFixedWidth(180);
    accessCodeLabel = makeLabel(this, QString(), QStringLiteral("lblAccesCodeLabel"));
    accessCodeEdit = makeEdit(this, QStringLiteral("lnEditJobStorage"), 4);
    // The access code and the box password are typed without being shown.
    accessCodeEdit->setEchoMode(QLineEdit::Password);
    boxNumberLabel = makeLabel(this, QString(), QStringLiteral("lblBoxNumber"));
    boxNumberEdit = makeEdit(this, QStringLiteral("lnEditBoxNumber"), 4, QStringLiteral("[0-9]*"));
    boxPasswordLabel = makeLabel(this, QString(), QStringLiteral("lblBoxPassword"));
    boxPasswordEdit = makeEdit(this, QStringLiteral("lnEditBoxPassword"), 16);
    boxPasswordEdit->setEchoMode(QLineEdit::Password);
    storageError = makeError("lblStorageErrorMessage");
    storageButton = new JorCheckBoxButton(this, tr("Job storage:"), QStringLiteral(":/icons/storage"));
    storageButton->setAccessibleName(QStringLiteral("chkButJCCollate1"));
    // The mode combo goes with the storage button, with "None" as the text for off. reload()
    // removes that item by key as well, because the button matches it by text.
    attachWithOff(storageButton, modeCombo, QT_TR_NOOP("None"), {QStringLiteral("None")});
    // The storage inputs, including the error label, go with the storage button.
    // collectOptionValues walks these attached controls when the button is unchecked.
    for (QWidget *w : {static_cast<QWidget *>(accessCodeLabel), static_cast<QWidget *>(accessCodeEdit),
                       static_cast<QWidget *>(boxNumberLabel), static_cast<QWidget *>(boxNumberEdit),
                       static_cast<QWidget *>(storageError), static_cast<QWidget *>(boxPasswordLabel),
                       static_cast<QWidget *>(boxPasswordEdit)})
        storageButton->attach(w, noDefaultOffText);

    // Job accounting
    accountingLabel = makeLabel(this, QString(), QStringLiteral("lblJmManagment"));
    accountingIcon = makeLabel(this, QString());
    accountingIcon->setPixmap(IconFile::pixmap(QStringLiteral(":/icons/jobaccounting")));
    accountIdEdit = makeEdit(this, QStringLiteral("lnEditAccountID"), 8, QStringLiteral("[0-9]*"));
    accountIdError = makeError("lblAccountIDError");
    selectAccountLabel = makeLabel(this, QString());
    selectAccountLabel->hide();
    accountIdCombo = new QComboBox(this);
    accountIdCombo->setAccessibleName(QStringLiteral("cmbBxAccountID"));
    accountIdCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    accountIdCombo->setMinimumWidth(180);
    accountListButton = new QPushButton(this);
    accountListButton->setAccessibleName(QStringLiteral("butAccountID"));
    accountingModeCombo = new QComboBox(this);
    accountingModeCombo->setAccessibleName(QStringLiteral("cmbBxJmManagment"));
    accountingModeCombo->setFixedWidth(180);
    accountingButton = new JorCheckBoxButton(this, tr("Job accounting"), QStringLiteral(":/icons/accounting"));
    accountingButton->setAccessibleName(QStringLiteral("chkButJmManagment"));
    // The accounting inputs go with the accounting button in the same way.
    for (QWidget *w : {static_cast<QWidget *>(accountingModeCombo), static_cast<QWidget *>(accountIdEdit),
                       static_cast<QWidget *>(accountIdError), static_cast<QWidget *>(selectAccountLabel),
                       static_cast<QWidget *>(accountIdCombo), static_cast<QWidget *>(accountListButton)})
        accountingButton->attach(w, noDefaultOffText);

    // Job name
    jobNameLabel = makeLabel(this, QString(), QStringLiteral("lblJobName"));
    jobNameIcon = makeLabel(this, QString(), QStringLiteral("iconJobName"));
    jobNameIcon->setPixmap(IconFile::pixmap(QStringLiteral(":/icons/name")));
    jobNameCombo = new QComboBox(this);
    jobNameCombo->setAccessibleName(QStringLiteral("cmbBxJobName"));
    jobNameCombo->setMinimumWidth(200);
    jobNameEdit = makeEdit(this, QStringLiteral("lnEditJobName"), 128, QStringLiteral("^[^\" ][^\"]{255}$"));
    jobNameEdit->setMinimumWidth(200);
    overwriteLabel = makeLabel(this, QString(), QStringLiteral("lblOverwrite"));
    overwriteLabel->setTextFormat(Qt::RichText);
    overwriteCombo = new QComboBox(this);
    overwriteCombo->setAccessibleName(QStringLiteral("cmbBxOverwrite"));
    overwriteCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    overwriteCombo->setMinimumWidth(200);
    jobNameError = makeError();

    // E-mail
    emailButton = new JorCheckBoxButton(this, tr("Job e-mail notification"), QStringLiteral(":/icons/email"));
    emailButton->setAccessibleName(QStringLiteral("chkButJobEmail"));
    emailLabel = makeLabel(this, QString(), QStringLiteral("lblJobEmail"));
    emailLabel->setTextFormat(Qt::RichText);
    emailEdit = makeEdit(this, QStringLiteral("lnEditJobEmail"), 128,
                         QStringLiteral("[A-Za-z0-9.!#$%&'*+\\-\\/=?^_`{|}~@]{128}"));
    emailEdit->setMinimumWidth(200);
    emailError = makeError();

    // User login
    loginLabel = makeLabel(this, QString(), QStringLiteral("lblUserLogin"));
    loginButton = new JorCheckBoxButton(this, tr("User login"), QStringLiteral(":/icons/user"));
    loginButton->setAccessibleName(QStringLiteral("chkButUserLogin"));
    loginNameLabel = makeLabel(this, QString(), QStringLiteral("lblLoginUserName"));
    loginNameEdit = makeEdit(this, QStringLiteral("lnEditLoginUserName"), 256, QStringLiteral("^[^\" ][^\"]{255}$"));
    loginPasswordLabel = makeLabel(this, QString(), QStringLiteral("lblLoginPassword"));
    loginPasswordEdit = makeEdit(this, QStringLiteral("lnEditLoginPassword"), 256, QStringLiteral("^[^\"]+$"));
    loginPasswordEdit->setEchoMode(QLineEdit::Password);
    // The login inputs go with the login button. That button is not added to checkBoxButtons, so
    // collectOptionValues writes no first choices for these inputs.
    for (QWidget *w : {static_cast<QWidget *>(loginNameLabel), static_cast<QWidget *>(loginNameEdit),
                       static_cast<QWidget *>(loginPasswordLabel), static_cast<QWidget *>(loginPasswordEdit)})
        loginButton->attach(w, noDefaultOffText);
    // The six credential and number edits share one width so that they line up in the left grid.
    for (QLineEdit *edit : {accessCodeEdit, boxNumberEdit, boxPasswordEdit, accountIdEdit, loginNameEdit,
                            loginPasswordEdit})
        edit->setFixedWidth(180);

    // Texts and fixed combo items are set in their own methods because printerChanging calls them
    // again to pick up a new language.
    setFixedTexts();
    fillFixedCombos();

    // Options the base loads, reads and marks through these widgets. The labels and the accounting
    // icon are registered under their option keys.
    optionControls.insert(QStringLiteral("JCCollate1"), modeCombo);
    optionControls.insert(QStringLiteral("cJobStore"), storageButton);
    optionControls.insert(QStringLiteral("cJobAccount"), accountingButton);
    optionControls.insert(QStringLiteral("cJACLE"), accountIdEdit);
    optionControls.insert(QStringLiteral("cUserLogin"), loginButton);
    optionControls.insert(QStringLiteral("cJULE"), loginNameEdit);
    optionControls.insert(QStringLiteral("cJPLE"), loginPasswordEdit);
    optionControls.insert(QStringLiteral("cEmail"), emailButton);
    optionControls.insert(QStringLiteral("cJELE"), emailEdit);
    optionLabels.insert(QStringLiteral("JCCollate1"), modeLabel);
    optionLabels.insert(QStringLiteral("JmManagment"), accountingLabel);
    companionWidgets.insert(QStringLiteral("JmManagment"), accountingIcon);
    // Only storage and accounting are listed here, so only their attached options fall back to the
    // first choice when their button is off.
    checkBoxButtons.append(storageButton);
    checkBoxButtons.append(accountingButton);
}

AccountIdListDialog *JobTab::listDialogPtr() const
{
    // The list dialog is created on first use. The method is const, so the tab is cast to
    // non-const to parent the dialog and connect it.
    if (listDialog)
        return listDialog;
    auto *tab = const_cast<JobTab *>(this);
    listDialog = new AccountIdListDialog(tab);
    // The three connections run in this order on OK. First the working IDs are copied into
    // accountIds and the combo is refilled. Then the dialog's pass runs. Last, the accounting
    // check sees the new combo contents.
    connect(listDialog->buttonBox(), &QDialogButtonBox::accepted, tab, &JobTab::saveTempAccountIDs);
    tab->connectToDialog(listDialog->buttonBox(), SIGNAL(accepted()));
    connect(listDialog->buttonBox(), &QDialogButtonBox::accepted, tab, &JobTab::verifySpecificJobAccountID);
    return listDialog;
}

void JobTab::setFixedTexts()
{
    const QString colon = QStringLiteral(":");
    // Each caption gets a colon added after translation.
    modeLabel->setText(tr("Job settings") + colon);
    accessCodeLabel->setText(tr("Access code") + colon);
    boxNumberLabel->setText(tr("Box number") + colon);
    boxPasswordLabel->setText(tr("Password") + colon);
    accountingLabel->setText(tr("Job accounting") + colon);
    accountIdError->setText(tr("Account ID must be 1 to 8 numbers in length"));
    selectAccountLabel->setText(tr("Select account ID"));
    accountListButton->setText(tr("Account ID List"));
    jobNameLabel->setText(tr("Job name") + colon);
    // The <font> wrapper makes the text rich text, so the <br> from richCaption is shown as a line
    // break.
    overwriteLabel->setText(QStringLiteral("<font>") + richCaption(tr("Overwrite job name:"))
                            + QStringLiteral("</font>"));
    emailLabel->setText(QStringLiteral("<font>") + richCaption(tr("Job e-mail notification")) + colon
                        + QStringLiteral("</font>"));
    loginLabel->setText(tr("User Login") + colon);
    loginNameLabel->setText(tr("Name:"));
    loginPasswordLabel->setText(tr("Password:"));
}

void JobTab::fillFixedCombos()
{
    // Blocked so that refilling does not run the job-name, overwrite or accounting slots.
    const QSignalBlocker jobNameBlocker(jobNameCombo);
    const QSignalBlocker overwriteBlocker(overwriteCombo);
    const QSignalBlocker accountingBlocker(accountingModeCombo);
    // The indexes are kept across a refill. qMax maps -1 (an empty combo on the first call) to 0,
    // so the first item is selected.
    const int jobNameIndex = jobNameCombo->currentIndex();
    const int overwriteIndex = overwriteCombo->currentIndex();
    const int accountingIndex = accountingModeCombo->currentIndex();
    // Refilled only when the texts differ (the language changed).
    setComboTexts(jobNameCombo, {tr("Application defined"), tr("Custom")});
    setComboTexts(overwriteCombo, {tr("Use job name + date and time"), tr("Replace existing file")});
    setComboTexts(accountingModeCombo, {tr("Use specific account ID"), tr("Select account ID")});
    jobNameCombo->setCurrentIndex(qMax(0, jobNameIndex));
    overwriteCombo->setCurrentIndex(qMax(0, overwriteIndex));
    accountingModeCombo->setCurrentIndex(qMax(0, accountingIndex));
}

void JobTab::connectTabSignals()
{
    // The edit is enabled or cleared before verifyjobName runs, because the check reads the edit's
    // text.
    connect(jobNameCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &JobTab::enableCustomJobNameSettings);
    connect(jobNameCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &JobTab::verifyjobName);
    connectToDialog(jobNameCombo, SIGNAL(currentIndexChanged(int)));
    connectToDialog(jobNameEdit, SIGNAL(textEdited(QString)));
    connect(jobNameEdit, &QLineEdit::textEdited, this, &JobTab::verifyjobName);

    // UniqueConnection keeps the slot from being connected twice to the same signal.
    connect(accountingButton, QOverload<bool>::of(&JorCheckBoxButton::toggled), this,
            &JobTab::verifySpecificJobAccountID, Qt::UniqueConnection);
    connectToDialog(accountIdEdit, SIGNAL(textEdited(QString)));
    connect(accountIdEdit, &QLineEdit::textEdited, this, &JobTab::verifySpecificJobAccountID);
    connect(accountingModeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &JobTab::selectJobAccount, Qt::UniqueConnection);
    connectToDialog(accountingModeCombo, SIGNAL(currentIndexChanged(int)));
    connect(accountingModeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &JobTab::verifySpecificJobAccountID, Qt::UniqueConnection);
    // The selected ID decides whether the section is complete.
    connectToDialog(accountIdCombo, SIGNAL(currentIndexChanged(int)));

    // The login edits use textChanged, which also fires for text set by code. Clearing them in
    // toggleUserLogin or loadLogin therefore also runs the login check.
    connect(loginButton, QOverload<bool>::of(&JorCheckBoxButton::toggled), this, &JobTab::toggleUserLogin);
    for (QLineEdit *edit : {loginNameEdit, loginPasswordEdit}) {
        connectToDialog(edit, SIGNAL(textChanged(QString)));
        connect(edit, &QLineEdit::textChanged, this, &JobTab::verifyUserLogin);
    }

    // The storage button and the mode combo change the mode first and run
    // the dialog's pass afterwards, so that the pass sees the new mode: the
    // base's connection to the dialog is made again behind the tab's slot.
    if (dialog)
        disconnect(storageButton, SIGNAL(toggled(bool)), dialog, SLOT(setConstraints()));
    connect(storageButton, QOverload<bool>::of(&JorCheckBoxButton::toggled), this,
            &JobTab::toggleJobSettingsCheckBox, Qt::UniqueConnection);
    connectToDialog(storageButton, SIGNAL(toggled(bool)));
    for (QLineEdit *edit : {accessCodeEdit, boxNumberEdit, boxPasswordEdit})
        connectToDialog(edit, SIGNAL(textEdited(QString)));
    if (dialog)
        disconnect(modeCombo, SIGNAL(currentIndexChanged(int)), dialog, SLOT(setConstraints()));
    connect(modeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this]() { toggleJobSettingsInput(modeCombo->currentText()); });
    connectToDialog(modeCombo, SIGNAL(currentIndexChanged(int)));

    connectToDialog(emailEdit, SIGNAL(textEdited(QString)));
    connect(emailEdit, &QLineEdit::textEdited, this, &JobTab::verifyJobEmail);
    // Toggling clears the address before verifyJobEmail runs. Checking the box therefore marks the
    // empty address until one is typed.
    connect(emailButton, QOverload<bool>::of(&JorCheckBoxButton::toggled), this,
            &JobTab::jobEMailNotificationToggle);
    connect(emailButton, QOverload<bool>::of(&JorCheckBoxButton::toggled), this, &JobTab::verifyJobEmail);

    // Account-ID list: the dialog handles its table, buttons and editor.
    connect(accountListButton, &QPushButton::clicked, this, &JobTab::showCustomAccountIDDialog);
    connect(accountListButton, &QPushButton::clicked, this, &JobTab::loadCustomIDTable);
    connect(accountListButton, &QPushButton::clicked, this, &JobTab::checkCustomIDButtonStates);
}

void JobTab::buildLayout()
{
    auto *left = new QGridLayout();
    left->addWidget(modeLabel, 0, 0, 1, 5, Qt::AlignBottom | Qt::AlignLeft);
    left->addWidget(storageButton, 1, 0, 2, 1, Qt::AlignTop | Qt::AlignLeft);
    left->addWidget(modeCombo, 1, 1, 1, 4, Qt::AlignLeft);
    // The access-code pair and the box-number pair share rows 2–3. showStorageInputs shows only
    // one pair at a time.
    left->addWidget(accessCodeLabel, 2, 1, 1, 4, Qt::AlignBottom | Qt::AlignLeft);
    left->addWidget(accessCodeEdit, 3, 1, 1, 4, Qt::AlignLeft);
    left->addWidget(boxNumberLabel, 2, 1, 1, 4, Qt::AlignBottom | Qt::AlignLeft);
    left->addWidget(boxNumberEdit, 3, 1, 1, 4, Qt::AlignLeft);
    left->addWidget(boxPasswordLabel, 4, 1, 1, 4, Qt::AlignBottom | Qt::AlignLeft);
    left->addWidget(boxPasswordEdit, 5, 1, 1, 4, Qt::AlignLeft);
    left->addWidget(storageError, 6, 1, 2, 4);
    left->addWidget(makeLine(QFrame::HLine, QFrame::Sunken), 8, 0, 1, 6);
    left->addWidget(accountingLabel, 9, 0, 1, 4, Qt::AlignBottom | Qt::AlignLeft);
    left->addWidget(accountingIcon, 9, 4, Qt::AlignLeft);
    left->addWidget(accountingButton, 10, 0, 2, 1, Qt::AlignTop | Qt::AlignLeft);
    left->addWidget(accountingModeCombo, 10, 1, 1, 4, Qt::AlignLeft);
    // The typed account ID and the list combo share a cell. selectJobAccount shows one of them.
    left->addWidget(accountIdEdit, 11, 1, 1, 4, Qt::AlignLeft);
    left->addWidget(accountIdCombo, 11, 1, 1, 4, Qt::AlignLeft);
    left->addWidget(accountListButton, 12, 1, 1, 4, Qt::AlignLeft);
    left->addWidget(accountIdError, 13, 1, 1, 4);
    left->addWidget(makeLine(QFrame::HLine, QFrame::Sunken), 14, 0, 1, 6);
    left->addWidget(loginLabel, 15, 0, 1, 5, Qt::AlignBottom | Qt::AlignLeft);
    left->addWidget(loginButton, 16, 0, 2, 1, Qt::AlignTop | Qt::AlignLeft);
    left->addWidget(loginNameLabel, 16, 1, 1, 4, Qt::AlignBottom | Qt::AlignLeft);
    left->addWidget(loginNameEdit, 17, 1, 1, 4, Qt::AlignLeft);
    left->addWidget(loginPasswordLabel, 18, 1, 1, 4, Qt::AlignBottom | Qt::AlignLeft);
    left->addWidget(loginPasswordEdit, 19, 1, 1, 4, Qt::AlignLeft);
    left->setColumnStretch(5, 1);
    left->setRowStretch(20, 1);

    auto *right = new QGridLayout();
    right->addWidget(jobNameLabel, 0, 0, 1, 5, Qt::AlignBottom | Qt::AlignLeft);
    right->addWidget(jobNameIcon, 1, 0, 2, 1, Qt::AlignTop | Qt::AlignLeft);
    right->addWidget(jobNameCombo, 1, 1, 1, 4, Qt::AlignLeft);
    right->addWidget(jobNameEdit, 2, 1, 1, 4, Qt::AlignLeft);
    right->addWidget(overwriteLabel, 3, 0, 1, 5, Qt::AlignBottom | Qt::AlignLeft);
    right->addWidget(overwriteCombo, 4, 0, 2, 5, Qt::AlignTop | Qt::AlignLeft);
    right->addWidget(makeLine(QFrame::HLine, QFrame::Sunken), 6, 0, 1, 5);
    right->addWidget(emailLabel, 7, 0, 2, 5, Qt::AlignBottom | Qt::AlignLeft);
    right->addWidget(emailButton, 9, 0, 2, 1, Qt::AlignTop | Qt::AlignLeft);
    right->addWidget(emailEdit, 9, 1, 1, 4, Qt::AlignLeft);
    right->addWidget(emailError, 11, 1, 1, 4);
    right->addWidget(jobNameError, 12, 1, 1, 4);
    right->setColumnStretch(13, 1);
    right->setRowStretch(14, 1);

    auto *row = new QHBoxLayout(this);
    // The tab's own margins frame the page already.
    row->setContentsMargins(0, 0, 0, 0);
    row->addLayout(left, 0);
    auto *divider = new QFrame(this);
    divider->setFrameShape(QFrame::VLine);
    divider->setFrameShadow(QFrame::Sunken);
    row->addWidget(divider);
    row->addLayout(right, 1);

    // Only one of each pair sharing a cell is shown at a time.
    showStorageInputs(QString(), false);
    // Shows either the typed ID or the list, according to the accounting mode combo.
    selectJobAccount();
}

// ---------------------------------------------------------------- reload

void JobTab::reload()
{
    // Besides the base's blocking, these three combos are blocked explicitly, so loading them does
    // not run selectJobAccount, enableCustomJobNameSettings or the checks.
    blockControlSignals(true);
    const QSignalBlocker accountingBlocker(accountingModeCombo);
    const QSignalBlocker jobNameBlocker(jobNameCombo);
    const QSignalBlocker accountIdBlocker(accountIdCombo);
    for (QLabel *error : {storageError, accountIdError, jobNameError, emailError})
        error->hide();
    setTabName();
    clearConflictTable();
    clearConstraintMarks();
    updateOptionLabels();
    loadControls();
    // The mode's "None" choice is what the unchecked storage button means,
    // so the combo must not offer it while the button is checked (choosing
    // it would mark "None" with storage on). The button's own removal goes
    // by the display text "None"; a PPD that shows this choice under another
    // text (translated, or "Off") would keep it. So it goes here by its key,
    // unless it is the only item the combo has.
    if (jOption *collate = currentOption("JCCollate1")) {
        if (OptionChoice *none = collate->findChoice(QStringLiteral("None"))) {
            const int index = modeCombo->findText(none->text(), Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (index >= 0 && modeCombo->count() > 1)
                modeCombo->removeItem(index);
        }
    }
    // "Private print" and "Custom box" are added or removed to match the storage device before
    // loadStorage looks them up by text.
    updateInsertedModeItems();
    enableSections();
    loadEmail();
    loadJobName();
    loadOverwrite();
    loadStorage();
    loadAccounting();
    loadLogin();
    // Runs after all sections are loaded. If storage is off, "None" is marked last so that the
    // mark matches the unchecked button whatever markAllOptions chose.
    markAllOptions();
    if (!storageButton->isChecked() && currentModel)
        currentModel->markChoiceByKey(QStringLiteral("JCCollate1"), QStringLiteral("None"));
    // Sets or clears the e-mail mark for the address that was just loaded.
    verifyJobEmail();
    blockControlSignals(false);
}

void JobTab::enableSections()
{
    // Each section is enabled when its option exists in the printer's model.
    const bool email = currentOption("cEmail");
    emailButton->setEnabled(email);
    emailLabel->setEnabled(email);
    emailEdit->setEnabled(email);

    const bool jobName = currentOption("cJobName");
    for (QWidget *w : {static_cast<QWidget *>(jobNameCombo), static_cast<QWidget *>(jobNameLabel),
                       static_cast<QWidget *>(jobNameIcon), static_cast<QWidget *>(overwriteCombo),
                       static_cast<QWidget *>(overwriteLabel)})
        w->setEnabled(jobName);

    if (currentOption("JmManagment")) {
        accountingButton->setEnabled(true);
    } else {
        // The button is unchecked before it is disabled, so a printer without accounting never
        // keeps it on.
        accountingButton->setChecked(false);
        accountingButton->setEnabled(false);
    }
}

void JobTab::loadEmail()
{
    jOption *email = currentOption("cEmail");
    // Without the option the section is switched off and emptied. The check then clears any e-mail
    // mark left from the previous printer.
    if (!email) {
        emailButton->setChecked(false);
        emailButton->setEnabled(false);
        emailEdit->setEnabled(false);
        emailEdit->clear();
        verifyJobEmail();
        return;
    }
    // Only the exact stored value "True" marks the True choice; anything else, including nothing
    // stored, marks False.
    const bool on = storedValue("cEmail") == QLatin1String("True");
    email->markChoice(email->findChoice(on ? QStringLiteral("True") : QStringLiteral("False")));

    const QString address = storedValue("EMailNotification");
    // A stored address other than "off" or "False" wins over the option's marked choice.
    if (!address.isEmpty() && address != QLatin1String("off") && address != QLatin1String("False")) {
        emailButton->setChecked(true);
        emailEdit->setEnabled(true);
        emailEdit->setText(address);
    } else {
        OptionChoice *marked = email->markedChoice();
        const QString key = marked ? marked->key() : QString();
        // Otherwise the marked choice decides. No choice, "off" or "False" means no notification;
        // any other key is shown as the address with every "Custom." removed from it.
        if (!marked || key == QLatin1String("off") || key == QLatin1String("False")) {
            emailButton->setChecked(false);
            emailEdit->setEnabled(false);
            emailEdit->clear();
        } else {
            emailButton->setChecked(true);
            emailEdit->setEnabled(true);
            emailEdit->setText(QString(key).remove(QStringLiteral("Custom.")));
        }
    }
    verifyJobEmail();
}

void JobTab::loadJobName()
{
    // A stored custom name comes first. The PPD default is used only when nothing is stored.
    const QString stored = SettingsStore::readStoredValue(QStringLiteral("CustomJobName"));
    QString name = stored;
    if (name.isEmpty()) {
        // A default other than "off" names a custom job name ("Custom."
        // followed by the name). A printer without the option, or without a
        // name in its default, leaves the name to the application.
        jOption *option = currentOption("JobName");
        OptionChoice *def = option ? option->defaultChoice() : nullptr;
        const QString key = def ? def->key() : QString();
        // For example, a default of "Custom.Report" gives "Report" and selects Custom (index 1).
        // "off" in any letter case, or no default at all, leaves the name to the application
        // (index 0).
        if (!key.isEmpty() && key.compare(QLatin1String("off"), Qt::CaseInsensitive) != 0)
            name = defaultJobName(key);
    }
    if (!name.isEmpty()) {
        jobNameCombo->setCurrentIndex(1);
        jobNameEdit->setText(name);
        jobNameEdit->setEnabled(true);
    } else {
        jobNameCombo->setCurrentIndex(0);
        jobNameEdit->clear();
        jobNameEdit->setEnabled(false);
    }
    // Without the cJobName option, the edit stays disabled even when it shows a name.
    if (!currentOption("cJobName"))
        jobNameEdit->setEnabled(false);
}

void JobTab::loadOverwrite()
{
    QString value = storedValue("JobDate");
    if (value.isEmpty()) {
        jOption *option = currentOption("JobDate");
        if (option && option->defaultChoice())
            value = option->defaultChoice()->key();
    }
    // Only the exact value "false" selects "Replace existing file" (index 1), which is what
    // extraOptionValues writes for that item. Empty or any other value selects index 0.
    overwriteCombo->setCurrentIndex(value == QLatin1String("false") ? 1 : 0);
}

void JobTab::loadStorage()
{
    // Run again here so that the text lookups below can find the inserted items.
    updateInsertedModeItems();
    jOption *collate = currentOption("JCCollate1");
    const QString storageText = jobStorageText();
    auto selectText = [this](const QString &text) {
        // Empty text selects nothing (-1). Text not in the combo also gives -1 from findText.
        modeCombo->setCurrentIndex(
            text.isEmpty() ? -1 : modeCombo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    };

    // With no stored mode, the default choice's key is looked up as display text. A match selects
    // it and turns storage on.
    if (collate && storedValue("JCCollate1").isEmpty() && collate->defaultChoice()) {
        const int index = modeCombo->findText(collate->defaultChoice()->key(),
                                              Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0) {
            modeCombo->setCurrentIndex(index);
            storageButton->setChecked(true);
        }
    }
    // Both stored flags select their item. If both are set, "Private print" wins because it is
    // selected last.
    if (!storedValue("JobStorage").isEmpty())
        selectText(storageText);
    if (!storedValue("PrivatePrint").isEmpty())
        selectText(tr("Private print"));

    // A printer that stores no code shows none: never the code of the
    // printer loaded before.
    const QString accessCode = storedValue("AccessCode");
    // A four-digit value is taken as a plain code; anything else is decrypted, which matches how
    // extraOptionValues stores it.
    if (accessCode.isEmpty())
        accessCodeEdit->clear();
    else
        accessCodeEdit->setText(isFourDigits(accessCode) ? accessCode
                                                         : SecretCipher::decryptSecret(accessCode));

    // A stored box number selects "Custom box" when that item is offered. The number is shown
    // either way.
    const QString box = storedValue("CustomBox");
    if (!box.isEmpty()) {
        const int index = modeCombo->findText(tr("Custom box"), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0)
            modeCombo->setCurrentIndex(index);
        boxNumberEdit->setText(box);
    } else {
        boxNumberEdit->clear();
    }
    const QString boxPassword = storedValue("CustomBoxPassword");
    if (boxPassword.isEmpty())
        boxPasswordEdit->clear();
    else
        boxPasswordEdit->setText(SecretCipher::decryptSecret(boxPassword));

    if (!collate) {
        storageButton->setEnabled(false);
        storageButton->setChecked(false);
    } else {
        storageButton->setEnabled(true);
        QString mode = storedValue("JCCollate1");
        if (mode.isEmpty() && collate->defaultChoice())
            mode = collate->defaultChoice()->key();
        // Mode "None" means storage is off. The combo is moved to "Proof and hold", if present, to
        // be ready when storage is switched on.
        if (mode == QLatin1String("None")) {
            storageButton->setChecked(false);
            const int index =
                modeCombo->findText(tr("Proof and hold"), Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (index >= 0)
                modeCombo->setCurrentIndex(index);
        } else {
            const QString text = modeCombo->currentText();
            // The storage and inserted modes are not turned on here; the mode tests after
            // showStorageInputs check the button for them.
            if (text != tr("Job storage") && text != tr("Private print") && text != tr("Custom box"))
                storageButton->setChecked(true);
        }
    }

    // The inputs match the final mode. clear is false so the code and box values loaded above are
    // kept.
    showStorageInputs(modeCombo->currentText(), false);
    if (modeIsJobStorage() || modeIsPrivatePrint() || modeIsCustomBox())
        storageButton->setChecked(true);
}

void JobTab::loadAccounting()
{
    // The saved IDs belong to this printer's settings: they are read again
    // for every printer, so that one printer's list never goes out with
    // another's settings.
    accountIds = AccountIdListDialog::fromStoredEntries(
        SettingsStore::readStoredValues(QStringLiteral("CustomAccountIDStore")));
    // The typed ID is emptied before each load, so one printer's ID is not shown for another.
    accountIdEdit->clear();

    jOption *accounting = currentOption("JmManagment");
    if (!accounting) {
        // Without the option, the list is emptied and the shown input follows the mode combo.
        accountIdCombo->clear();
        selectJobAccount();
        return;
    }
    const QString stored = storedValue("JmManagment");
    QString value = stored;
    if (value.isEmpty() && accounting->defaultChoice())
        value = accounting->defaultChoice()->key();
    // Only a stored "Default" leaves the button unchecked here. When nothing is stored the button
    // starts checked, and the last branch below may uncheck it.
    accountingButton->setChecked(stored != QLatin1String("Default"));
    refillAccountIdCombo();

    const QString storedId = storedValue("CustomAccountID");
    // A stored ID that is in the list selects list mode and that ID. An ID not in the list is put
    // in the typed field.
    if (!storedId.isEmpty() && accountIds.contains(storedId)) {
        accountingModeCombo->setCurrentIndex(1);
        accountIdCombo->setCurrentIndex(accountIdCombo->findText(storedId));
    } else if (!storedId.isEmpty()) {
        accountIdEdit->setText(storedId);
        accountingModeCombo->setCurrentIndex(0);
    } else {
        // The value names an account ID ("MG" or "Custom." and the digits);
        // anything else (no default, "Default", an on/off choice) is no ID.
        const QString id = QString(value).remove(QStringLiteral("MG")).remove(QStringLiteral("Custom."));
        if (value != QLatin1String("Default") && isAccountId(id)) {
            accountIdEdit->setText(id);
            accountingModeCombo->setCurrentIndex(0);
        } else {
            accountingButton->setChecked(false);
            accountingModeCombo->setCurrentIndex(1);
        }
    }
    selectJobAccount();
}

void JobTab::loadLogin()
{
    const QList<QWidget *> section{loginNameLabel, loginNameEdit, loginPasswordLabel, loginPasswordEdit};
    // Without the option the whole section is disabled and emptied.
    if (!currentOption("cUserLogin")) {
        loginButton->setChecked(false);
        loginButton->setEnabled(false);
        loginLabel->setEnabled(false);
        loginNameEdit->clear();
        loginPasswordEdit->clear();
        for (QWidget *w : section)
            w->setEnabled(false);
        return;
    }
    loginButton->setEnabled(true);
    loginLabel->setEnabled(true);
    // Starts from an empty, unchecked state, so nothing is carried over from the previous printer.
    loginButton->setChecked(false);
    loginNameEdit->clear();
    loginPasswordEdit->clear();
    for (QWidget *w : section)
        w->setEnabled(true);

    const QString name = storedValue("UserLoginName");
    // A stored name turns login on and shows the decrypted name. Without one, the name edit and
    // its label stay disabled.
    if (!name.isEmpty()) {
        loginButton->setChecked(true);
        loginNameEdit->setText(SecretCipher::decryptSecret(name));
    } else {
        loginNameEdit->setEnabled(false);
        loginNameLabel->setEnabled(false);
    }
    const QString password = storedValue("UserLoginPass");
    // The password is shown decrypted when stored. Otherwise its edit and label are disabled.
    if (!password.isEmpty()) {
        loginPasswordEdit->setText(SecretCipher::decryptSecret(password));
    } else {
        loginPasswordEdit->setEnabled(false);
        loginPasswordLabel->setEnabled(false);
    }
}

// ------------------------------------------------------------ mode items

QString JobTab::jobStorageText() const
{
    // The PPD's display text for the JobStorage choice, or empty when the option or the choice is
    // missing.
    jOption *collate = currentOption("JCCollate1");
    OptionChoice *choice = collate ? collate->findChoice(QStringLiteral("JobStorage")) : nullptr;
    return choice ? choice->text() : QString();
}

bool JobTab::storageChecked() const
{
    return storageButton->isChecked();
}

bool JobTab::modeIsJobStorage() const
{
    const QString text = jobStorageText();
    // The empty-text guard keeps an empty combo text from counting as job storage on a printer
    // without that choice.
    return !text.isEmpty() && modeCombo->currentText() == text;
}

bool JobTab::modeIsPrivatePrint() const
{
    return modeCombo->currentText() == tr("Private print");
}

bool JobTab::modeIsCustomBox() const
{
    return modeCombo->currentText() == tr("Custom box");
}

bool JobTab::updateInsertedModeItems()
{
    // Blocked so that items changing or the current index moving does not run the mode slots. Any
    // resulting mark is applied explicitly at the end.
    const QSignalBlocker blocker(modeCombo);
    bool leftItem = false;
    auto removeItem = [&](const QString &text) {
        const int index = modeCombo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index < 0)
            return;
        // If the item being removed is the current one, the combo moves to index 0 first and
        // records that the user's mode was lost.
        if (modeCombo->currentIndex() == index) {
            modeCombo->setCurrentIndex(0);
            leftItem = true;
        }
        modeCombo->removeItem(modeCombo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    };
    auto addItem = [&](const QString &text) {
        if (modeCombo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
            modeCombo->addItem(text);
    };

    const QString privatePrint = tr("Private print");
    const QString customBox = tr("Custom box");
    // A printer without the storage option offers neither inserted item.
    if (!currentOption("JCCollate1")) {
        removeItem(privatePrint);
        removeItem(customBox);
    } else {
        jOption *device = currentOption("Option18");
        OptionChoice *selected = device ? device->markedChoice() : nullptr;
        // With no storage device marked (Option18), the item list is left as it is.
        if (!selected)
            return false;
        const QString key = selected->key();
        if (currentOption("ePrivatePrint") || currentOption("cPrivatePrint")) {
            // Private print is offered for any device except "None"; Custom box only for "SSDrive"
            // or "HardDisk". Each is handled only when its feature option exists.
            if (key != QLatin1String("None"))
                addItem(privatePrint);
            else
                removeItem(privatePrint);
        }
        if (currentOption("cCustomBox")) {
            if (key == QLatin1String("SSDrive") || key == QLatin1String("HardDisk"))
                addItem(customBox);
            else
                removeItem(customBox);
        }
    }
    if (leftItem) {
        // When the mode fell back to index 0, the option is marked from that item, and the inputs
        // for the new mode are shown and cleared. The return value tells the caller that a value
        // changed.
        markOptionFromControl(modeCombo->currentIndex(), modeCombo);
        showStorageInputs(modeCombo->currentText(), true);
    }
    return leftItem;
}

bool JobTab::enableOptions()
{
    // The item list is brought up to date before the base's pass, so the pass checks the items
    // that will actually be offered.
    const bool left = updateInsertedModeItems();
    const bool changed = Tab::enableOptions();
    // The base may have moved the mode off a forbidden item: the inputs
    // follow the item shown.
    showStorageInputs(modeCombo->currentText(), false);
    return left || changed;
}

void JobTab::showStorageInputs(const QString &choice, bool clear)
{
    const QString storageText = jobStorageText();
    // The access code goes with job storage or private print, and the box number and password go
    // with custom box. Any other mode hides both pairs.
    const bool code = (!storageText.isEmpty() && choice == storageText) || choice == tr("Private print");
    const bool box = choice == tr("Custom box");
    accessCodeLabel->setVisible(code);
    accessCodeEdit->setVisible(code);
    boxNumberLabel->setVisible(box);
    boxNumberEdit->setVisible(box);
    boxPasswordLabel->setVisible(box);
    boxPasswordEdit->setVisible(box);
    // When clear is true, only the fields of the newly shown mode are emptied, so a new mode
    // starts blank.
    if (!clear)
        return;
    if (code)
        accessCodeEdit->clear();
    if (box) {
        boxNumberEdit->clear();
        boxPasswordEdit->clear();
    }
}

void JobTab::toggleJobSettingsInput(QString choice)
{
    showStorageInputs(choice, true);
}

void JobTab::toggleJobSettingsCheckBox(bool checked)
{
    // Checking the button needs nothing here. Only switching storage off resets the mode.
    if (checked)
        return;
    {
        // The combo is moved to "Proof and hold", or to index 0, under a blocker, so its own slot
        // does not clear inputs a second time.
        const QSignalBlocker blocker(modeCombo);
        const int index = modeCombo->findText(tr("Proof and hold"), Qt::MatchExactly | Qt::MatchCaseSensitive);
        modeCombo->setCurrentIndex(index >= 0 ? index : 0);
    }
    // "None" is marked directly. Because of the connection order in connectTabSignals, the
    // dialog's pass runs after this.
    if (currentModel)
        currentModel->markChoiceByKey(QStringLiteral("JCCollate1"), QStringLiteral("None"));
    toggleJobSettingsInput(modeCombo->currentText());
}

void JobTab::verifyJobStoragePasswordLineEdit()
{
    static const QRegularExpression nonDigit(QStringLiteral("[^0-9]"));
    const QString text = accessCodeEdit->text();
    // Non-digits are stripped: "12a4" becomes "124". The blocker keeps this change from being
    // taken as user input.
    if (!text.contains(nonDigit))
        return;
    const QSignalBlocker blocker(accessCodeEdit);
    accessCodeEdit->setText(QString(text).remove(nonDigit));
}

// ------------------------------------------------------------ other slots

void JobTab::enableCustomJobNameSettings(int index)
{
    // Only "Custom" (index 1) enables the name edit. Going back to "Application defined" discards
    // the name.
    if (index == 1) {
        jobNameEdit->setEnabled(true);
    } else {
        jobNameEdit->setEnabled(false);
        jobNameEdit->clear();
    }
}

void JobTab::jobEMailNotificationToggle(bool checked)
{
    // The address is cleared both when checking and when unchecking.
    emailEdit->setEnabled(checked);
    emailEdit->clear();
}

void JobTab::toggleUserLogin()
{
    // Only unchecking clears the credentials. The textChanged connections then run the login
    // check.
    if (loginButton->isChecked())
        return;
    loginNameEdit->clear();
    loginPasswordEdit->clear();
}

void JobTab::selectJobAccount()
{
    // List mode (index 1) hides and clears the typed ID, so it is not written alongside a listed
    // one.
    if (accountingModeCombo->currentIndex() == 1) {
        accountIdEdit->hide();
        accountIdEdit->clear();
        accountIdCombo->show();
        accountListButton->show();
    } else {
        accountIdEdit->show();
        accountIdCombo->hide();
        accountListButton->hide();
    }
}

// ------------------------------------------------------------ validation

bool JobTab::hasMark(const QLabel *label)
{
    // A label counts as marked when its text contains the base's error-mark text. A null label is
    // not marked.
    return label && label->text().contains(Tab::errorMarkRemove);
}

bool JobTab::privatePrintCodeFails() const
{
    const QString code = accessCodeEdit->text();
    // Exactly four characters always pass. Otherwise ePrivatePrint fails only a non-empty code, so
    // with ePrivatePrint an empty code is accepted, while cPrivatePrint fails any code that is not
    // four long. For example, "12" fails under ePrivatePrint, and "" fails only under
    // cPrivatePrint.
    if (code.size() == 4)
        return false;
    return (currentOption("ePrivatePrint") && !code.isEmpty()) || currentOption("cPrivatePrint");
}

void JobTab::verifyJobStorage()
{
    QString message;
    if (storageChecked()) {
        const int codeLength = accessCodeEdit->text().size();
        // For job storage an empty code is accepted; only one to three characters fail.
        if (modeIsJobStorage() && codeLength >= 1 && codeLength <= 3) {
            message = tr("Access code must be 4 numbers in length.");
        } else if (modeIsPrivatePrint() && privatePrintCodeFails()) {
            message = tr("Access code must be 4 numbers in length.");
        } else if (modeIsCustomBox()) {
            const int box = boxNumberEdit->text().toInt();
            // toInt gives 0 for an empty or non-numeric text, so that fails like 0 does. "1000"
            // passes and "1001" fails.
            if (box > 1000 || box <= 0)
                message = tr("Enter a custom box number between 1 and 1000.");
        }
    }
    // An empty message clears the mark on the mode caption.
    setConstraintMark(modeLabel, message, !message.isEmpty());
}

void JobTab::verifySpecificJobAccountID()
{
    // With accounting off there is nothing to check. The mark is cleared and the typed ID dropped.
    if (!accountingButton->isChecked()) {
        setConstraintMark(accountingLabel, QString(), false);
        accountIdEdit->clear();
        return;
    }
    QString message;
    // Each mode is checked only for its own input: an empty typed ID in mode 0, or no listed ID in
    // mode 1.
    if (accountingModeCombo->currentIndex() == 0 && accountIdEdit->text().isEmpty())
        message = tr("Account ID must be 1 to 8 numbers in length");
    else if (accountingModeCombo->currentIndex() == 1 && accountIdCombo->currentText().isEmpty())
        message = tr("You must add an account ID to the list.");
    setConstraintMark(accountingLabel, message, !message.isEmpty());
}

bool JobTab::loginHasQuote() const
{
    const QChar quote = QLatin1Char('"');
    return loginNameEdit->text().contains(quote) || loginPasswordEdit->text().contains(quote);
}

void JobTab::verifyUserLogin()
{
    QString message;
    if (loginButton->isChecked()) {
        // A quote in the name or the password is reported before an empty name.
        if (loginHasQuote())
            message = tr("Value cannot contain the double quote (\") character.");
        else if (loginNameEdit->text().isEmpty())
            message = tr("User name must be at least one character long.");
    }
    setConstraintMark(loginLabel, message, !message.isEmpty());
}

void JobTab::verifyJobEmail()
{
    // Compiled once. The address must match the whole pattern, and it is checked only while
    // notification is on.
    static const QRegularExpression pattern(QString::fromLatin1(kEmailPattern));
    const bool bad = emailButton->isChecked() && !pattern.match(emailEdit->text()).hasMatch();
    const QString message = bad ? tr("Enter the e-mail address in a valid format.") + QLatin1Char('\n')
                                      + tr("For example: ") + QLatin1String(kExampleAddress)
                                : QString();
    setConstraintMark(emailLabel, message, bad);
}

void JobTab::verifyjobName()
{
    // Only "Custom" with an empty edit is marked.
    const bool bad = jobNameCombo->currentIndex() == 1 && jobNameEdit->text().isEmpty();
    setConstraintMark(jobNameLabel,
                      bad ? tr("The custom job name field requires a name within a 128 character limit.")
                          : QString(),
                      bad);
}

void JobTab::clearConstraintMarks()
{
    Tab::clearConstraintMarks();
    // The error-mark text is taken out of these four captions, which the verify methods mark
    // directly.
    for (QLabel *label : {accountingLabel, loginLabel, emailLabel, jobNameLabel})
        label->setText(withoutErrorMark(label->text()));
}

void JobTab::prepareConstraints()
{
    // Runs before the constraint pass: the mode items are brought up to date, the job name is
    // checked and the access code is reduced to digits.
    updateInsertedModeItems();
    verifyjobName();
    verifyJobStoragePasswordLineEdit();
}

void JobTab::showConstraintMarks()
{
    // The base marks first, then each section adds its own marks.
    Tab::showConstraintMarks();
    verifyJobStorage();
    verifyJobEmail();
    verifyUserLogin();
    verifySpecificJobAccountID();
    verifyjobName();
}

bool JobTab::hasConstraints()
{
    // An unavailable tab reports no conflicts, whatever its fields still hold.
    if (!isAvailable())
        return false;
    const bool storage = storageChecked();
    const bool email = emailButton->isChecked();
    const bool login = loginButton->isChecked();
    const bool accounting = accountingButton->isChecked();
    // Each term needs its feature switched on, except the custom job name, which counts when only
    // spaces have been typed.
    const bool conflict =
        (hasMark(modeLabel) && storage)
        || (email && (hasMark(emailLabel) || emailEdit->text().isEmpty()))
        || (login && (loginNameEdit->text().isEmpty() || hasMark(loginLabel) || loginHasQuote()))
        || (jobNameCombo->currentIndex() == 1 && jobNameEdit->text().trimmed().isEmpty())
        || (storage && modeIsCustomBox() && boxNumberEdit->text().isEmpty())
        || (storage && modeIsPrivatePrint() && privatePrintCodeFails())
        || (accounting && accountingModeCombo->currentIndex() == 0 && accountIdEdit->text().isEmpty())
        || (accounting && accountingModeCombo->currentIndex() == 1 && accountIdCombo->currentText().isEmpty());
    // Here the flag is only ever set, never cleared. The result therefore stays true from the
    // first conflict until the flag is reset.
    if (conflict)
        constraintsShown = true;
    return constraintsShown;
}

void JobTab::tabDisabled()
{
    // The tab is not reloaded for a printer without job features: what the
    // previous printer left in it is dropped, secrets first.
    for (QLineEdit *edit : {accessCodeEdit, boxNumberEdit, boxPasswordEdit, accountIdEdit, loginNameEdit,
                            loginPasswordEdit, emailEdit, jobNameEdit})
        edit->clear();
    // The account list is emptied and the combo is refilled empty. A list dialog left open is
    // discarded.
    accountIds.clear();
    refillAccountIdCombo();
    if (listDialog)
        listDialog->discard();
}

void JobTab::printerChanging()
{
    // The tab's own signals are held while texts and combos are rebuilt. The earlier blocked state
    // is restored afterwards, not simply switched off.
    const bool wasBlocked = blockSignals(true);
    // The list edits the IDs of the printer loaded so far: an OK after the
    // change would store them for the next one.
    if (listDialog)
        listDialog->discard();
    setFixedTexts();
    fillFixedCombos();
    if (listDialog)
        listDialog->retranslate();
    blockSignals(wasBlocked);
}

// ------------------------------------------------------- written values

QHash<QString, QString> JobTab::collectOptionValues()
{
    // The base fills optionValues from the registered controls first.
    Tab::collectOptionValues();
    if (!isAvailable())
        return optionValues;
    const QString mode = modeCombo->currentText();
    // When the mode is one of the texts this tab inserts, checked against both the English and the
    // translated text and ignoring case, the base's JCCollate1 value is dropped because
    // extraOptionValues writes that key itself.
    for (const QString &inserted : {QStringLiteral("Job storage"), QStringLiteral("Private print"),
                                    QStringLiteral("Custom box"), tr("Job storage"), tr("Private print"),
                                    tr("Custom box")}) {
        if (mode.compare(inserted, Qt::CaseInsensitive) == 0) {
            optionValues.remove(QStringLiteral("JCCollate1"));
            break;
        }
    }
    // A feature that is off writes its options' first choice.
    for (JorCheckBoxButton *button : qAsConst(checkBoxButtons)) {
        if (button->isChecked())
            continue;
        const QList<QWidget *> attached = button->attachedControls();
        for (QWidget *control : attached) {
            const QString key = keyOfControl(control);
            jOption *option = key.isEmpty() || !currentModel ? nullptr : currentModel->findOption(key);
            if (option && option->choiceCount() > 0)
                optionValues.insert(key, option->choiceAt(0)->key());
        }
    }
    return optionValues;
}

QHash<QString, QString> JobTab::extraOptionValues()
{
    // A printer without job features gets nothing from this tab: in
    // particular not what another printer left in its fields.
    if (!isAvailable())
        return QHash<QString, QString>();
    // Several account IDs go out under one key.
    QMultiHash<QString, QString> values;
    // replace keeps one value for each key. Only the account-ID store below uses insert and writes
    // several values under one key.
    const bool replace = overwriteCombo->currentIndex() == 1;
    // "false" for "Replace existing file" and "true" for the date-and-time naming, which
    // loadOverwrite reads back.
    values.replace(QStringLiteral("JobDate"), replace ? QStringLiteral("false") : QStringLiteral("true"));
    // The same address, or "off", is written under both keys.
    const QString address = emailButton->isChecked() ? emailEdit->text() : QStringLiteral("off");
    values.replace(QStringLiteral("Email"), address);
    values.replace(QStringLiteral("EMailNotification"), address);
    // Application-defined naming writes JobName "off" and no custom name.
    if (jobNameCombo->currentIndex() == 1)
        values.replace(QStringLiteral("CustomJobName"), jobNameEdit->text());
    else
        values.replace(QStringLiteral("JobName"), QStringLiteral("off"));
    if (replace)
        values.replace(QStringLiteral("ReplaceJob"), QStringLiteral("true"));

    if (storageChecked()) {
        const QString code = accessCodeEdit->text();
        // Each storage mode writes its flag and its JCCollate1 choice key.
        if (modeIsJobStorage()) {
            values.replace(QStringLiteral("JobStorage"), QStringLiteral("True"));
            values.replace(QStringLiteral("JCCollate1"), QStringLiteral("JobStorage"));
        } else if (modeIsPrivatePrint()) {
            values.replace(QStringLiteral("PrivatePrint"), QStringLiteral("True"));
            values.replace(QStringLiteral("JCCollate1"), QStringLiteral("Custom1"));
        } else if (modeIsCustomBox()) {
            QString box = boxNumberEdit->text();
            // Short box numbers are padded to four digits and written back into the edit: "7"
            // becomes "0007". An empty box is written as empty.
            if (!box.isEmpty() && box.size() < 4) {
                box = box.rightJustified(4, QLatin1Char('0'));
                boxNumberEdit->setText(box);
            }
            values.replace(QStringLiteral("CustomBox"), box);
            values.replace(QStringLiteral("JCCollate1"), QStringLiteral("Custom2"));
            const QString password = boxPasswordEdit->text();
            // The box password is encrypted when present; otherwise an empty value is written.
            values.replace(QStringLiteral("CustomBoxPassword"),
                          password.isEmpty() ? QString() : SecretCipher::encryptSecret(password));
        }
        // The access code is written only when it has exactly four characters, and it is
        // encrypted.
        if ((modeIsJobStorage() || modeIsPrivatePrint()) && code.size() == 4)
            values.replace(QStringLiteral("AccessCode"), SecretCipher::encryptSecret(code));
    }

    if (currentOption("JmManagment")) {
        QString id;
        // The ID comes from the typed field in mode 0 or from the list in mode 1. An empty ID
        // writes neither key.
        if (accountingButton->isChecked() && accountingButton->isEnabled()) {
            id = accountingModeCombo->currentIndex() == 0 ? accountIdEdit->text() : accountIdCombo->currentText();
            if (!id.isEmpty()) {
                values.replace(QStringLiteral("JmManagment"), id);
                values.replace(QStringLiteral("CustomAccountID"), id);
            }
        } else {
            // Accounting off, or a disabled button, writes "Default", which loadAccounting reads
            // as off.
            values.replace(QStringLiteral("JmManagment"), QStringLiteral("Default"));
        }
    }
    // The whole account list is written whether or not accounting is on, so the saved IDs are
    // kept.
    const QStringList entries = AccountIdListDialog::toStoredEntries(accountIds);
    for (const QString &entry : entries)
        values.insert(QStringLiteral("CustomAccountIDStore"), entry);

    const bool login = loginButton->isChecked();
    // The name and password are written only while login is on, and both are encrypted.
    values.replace(QStringLiteral("UserLogin"), login ? QStringLiteral("True") : QStringLiteral("False"));
    if (login) {
        values.replace(QStringLiteral("UserLoginName"), SecretCipher::encryptSecret(loginNameEdit->text()));
        values.replace(QStringLiteral("UserLoginPass"), SecretCipher::encryptSecret(loginPasswordEdit->text()));
    }
    return values;
}

// ------------------------------------------------------- account-ID list

void JobTab::refillAccountIdCombo()
{
    // Blocked so that refilling does not run the dialog's pass.
    const QSignalBlocker blocker(accountIdCombo);
    const QString previous = accountIdCombo->currentText();
    accountIdCombo->clear();
    const QStringList ids = CustomAccountIdItem::ordered(accountIds.keys());
    for (const QString &id : ids) {
        accountIdCombo->addItem(id);
        // Each ID shows its stored value as a tooltip.
        accountIdCombo->setItemData(accountIdCombo->count() - 1, accountIds.value(id), Qt::ToolTipRole);
    }
    const int index = accountIdCombo->findText(previous);
    // The previous selection is kept if it is still in the list. Otherwise the first ID is
    // selected, or none when the list is empty.
    accountIdCombo->setCurrentIndex(index >= 0 ? index : (ids.isEmpty() ? -1 : 0));
}

const QHash<QString, QString> &JobTab::workingAccountIds() const
{
    // Creates the list dialog on first use.
    return listDialogPtr()->workingCopy();
}

AccountIdEditorDialog *JobTab::accountIdEditorDialog() const
{
    return listDialogPtr()->editor();
}

void JobTab::showCustomAccountIDDialog()
{
    // The dialog edits a copy; accountIds changes only when saveTempAccountIDs runs on OK.
    listDialogPtr()->startEditing(accountIds);
}

void JobTab::loadCustomIDTable()
{
    listDialogPtr()->loadTable();
}

void JobTab::checkCustomIDButtonStates()
{
    listDialogPtr()->updateButtons();
}

void JobTab::customAccountIDDoubleClicked(int row, int column)
{
    Q_UNUSED(row);
    Q_UNUSED(column);
    // Row and column are not used: the dialog edits its current ID.
    editCustomAccountID();
}

void JobTab::showNewCustomAccountIDDialog()
{
    listDialogPtr()->newId();
}

void JobTab::editCustomAccountID()
{
    listDialogPtr()->editCurrentId();
}

void JobTab::createNewCustomAccountID()
{
    listDialogPtr()->confirmEditor();
}

void JobTab::deleteCustomAccountID()
{
    listDialogPtr()->deleteCurrentId();
}

void JobTab::saveTempAccountIDs()
{
    // The dialog's working copy becomes the tab's list. The dialog is then hidden and the combo
    // refilled, keeping the selection when it still exists.
    accountIds = listDialogPtr()->workingCopy();
    listDialogPtr()->hide();
    refillAccountIdCombo();
}
