/*
 * Saves the values of all settings tabs, collected through ProfileHost, as a new or replacing
 * profile file under the entered name. Opening through show or exec first checks the profile
 * count, then fetches reserved queue names, clears both fields and validates, so each opening
 * starts empty. saveProfile repeats the checks before writing and refuses a path held by a
 * symbolic link or by a file that is no profile. It closes the dialog only after
 * SettingsStore::writeProfileFile succeeded.
 */
#include "profiles/ProfileSaveDialog.h"

#include "model/OptionModel.h"
#include "model/ProcessState.h"
#include "profiles/ProfileFiles.h"
#include "profiles/ProfileHost.h"
#include "profiles/SettingsStore.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

ProfileSaveDialog::ProfileSaveDialog(QWidget *parent, ProfileHost *host)
    : ProfileFormDialog(parent)
    , host(host)
{
    setObjectName(QStringLiteral("dlgProfileSave"));
    setWindowTitle(tr("Save Profile"));
    nameLabel->setText(tr("Name:"));
    descriptionLabel->setText(tr("Description") + QStringLiteral(":"));
    buttonBox->setAccessibleName(QStringLiteral("butBoxProfileSave"));
    buttonBox->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    buttonBox->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));

    connect(buttonBox, &QDialogButtonBox::accepted, this, &ProfileSaveDialog::saveProfile);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &ProfileSaveDialog::close);
    connect(nameEdit, &QLineEdit::textChanged, this, &ProfileSaveDialog::checkProfileNameAndDescription);
    connect(descriptionEdit, &QPlainTextEdit::textChanged, this,
            &ProfileSaveDialog::checkProfileNameAndDescription);
}

void ProfileSaveDialog::checkProfileNameAndDescription()
{
    validateInput();
}

bool ProfileSaveDialog::prepareToOpen()
{
    // The count covers only files read as profiles. Once 25 exist, the dialog does not open at
    // all, even for a name that would replace an existing profile.
    if (ProfileFiles::profileNames().size() >= ProfileFiles::kMaxProfiles) {
        showMessage(QStringLiteral("msgProfileLimit"), tr("Save Profile"),
                    tr("The profile could not be added. A maximum profile count of 25 has been reached."));
        return false;
    }
    refreshReservedNames();
    nameEdit->clear();
    descriptionEdit->clear();
    validateInput();
    nameEdit->setFocus();
    return true;
}

void ProfileSaveDialog::show()
{
    if (prepareToOpen())
        QDialog::show();
}

int ProfileSaveDialog::exec()
{
    // Returning Rejected without opening lets a caller waiting on exec treat the refusal like a
    // cancel.
    if (!prepareToOpen())
        return QDialog::Rejected;
    return QDialog::exec();
}

void ProfileSaveDialog::saveProfile()
{
    const QString name = enteredName();
    // currentModel may be null. This comparison is case-sensitive, unlike the reserved-name check
    // inside validateInput.
    if (currentModel && name == currentModel->printerName()) {
        showMessage(QStringLiteral("msgProfileNameReserved"), tr("Save Profile"), tr("This name is reserved"));
        return;
    }
    if (name.isEmpty()) {
        showMessage(QStringLiteral("msgProfileNameEmpty"), tr("Save Profile"),
                    tr("You must enter a profile name"));
        return;
    }
    // OK is disabled for such input; the check also guards every other way in.
    if (!validateInput())
        return;

    // A profile of that name is replaced; any other file (the settings of a
    // queue that is gone) is kept.
    const QString path = ProfileFiles::profilePath(name);
    if (QFileInfo(path).isSymLink() || (QFileInfo::exists(path) && !ProfileFiles::isProfileFile(path))) {
        showNameInUse(name);
        return;
    }
    // Without a host, the profile is written with an empty value map.
    const OptionValueMap values = host ? host->collectAllOptionValues() : OptionValueMap();
    // The description is encoded here and passed to writeProfileFile in its stored, one-line form.
    const QString description = ProfileFiles::encodeDescription(enteredDescription());
    if (!SettingsStore::writeProfileFile(path, values, description)) {
        // The previous file of that name, if any, is still whole.
        showMessage(QStringLiteral("msgProfileSaveFailed"), tr("Save Profile"),
                    tr("The profile \"%1\" could not be saved.").arg(name));
        return;
    }
    close();
}
