/*
 * Renames an existing profile and rewrites its description, using the form it shares with the save
 * dialog. setProfile must run first, because editProfile does nothing while originalName is empty.
 * Opening through show or exec reloads the reserved queue names and revalidates, and each edit of
 * either field revalidates again. On OK, ProfileFiles::renameProfile does the work; its result
 * decides whether the dialog stays open with a message or closes, and a renamed profile that was
 * the current settings file is followed to its new path.
 */
#include "profiles/ProfileEditDialog.h"

#include "model/ProcessState.h"
#include "profiles/ProfileFiles.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

ProfileEditDialog::ProfileEditDialog(QWidget *parent)
    : ProfileFormDialog(parent)
{
    setObjectName(QStringLiteral("dlgProfileEdit"));
    setWindowTitle(tr("Edit Profile"));
    nameLabel->setText(tr("Name:"));
    descriptionLabel->setText(tr("Description:"));
    buttonBox->setAccessibleName(QStringLiteral("butBoxProfileEdit"));
    buttonBox->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    buttonBox->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));

    // OK is not connected to accept: editProfile closes the dialog only after the file was
    // written, so any refusal keeps the user's input.
    connect(buttonBox, &QDialogButtonBox::accepted, this, &ProfileEditDialog::editProfile);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &ProfileEditDialog::close);
    connect(nameEdit, &QLineEdit::textChanged, this, &ProfileEditDialog::checkProfileName);
    connect(descriptionEdit, &QPlainTextEdit::textChanged, this, &ProfileEditDialog::checkProfileName);
}

void ProfileEditDialog::setProfile(const QString &name, const QString &description)
{
    originalName = name;
    nameEdit->setText(name);
    descriptionEdit->setPlainText(description);
    // This validates against the reserved names fetched at the last opening; prepareToOpen fetches
    // them again each time the dialog opens.
    validateInput();
}

void ProfileEditDialog::checkProfileName()
{
    validateInput();
}

void ProfileEditDialog::prepareToOpen()
{
    refreshReservedNames();
    validateInput();
    nameEdit->setFocus();
}

void ProfileEditDialog::show()
{
    prepareToOpen();
    QDialog::show();
}

int ProfileEditDialog::exec()
{
    prepareToOpen();
    return QDialog::exec();
}

void ProfileEditDialog::editProfile()
{
    // validateInput repeats the check that enables OK, because editProfile is a public slot and
    // can be reached without the button.
    if (originalName.isEmpty() || !validateInput())
        return;
    const QString name = enteredName();
    // Computed before renaming so that it can still be compared with currentSettingsFile
    // afterwards.
    const QString oldPath = ProfileFiles::profilePath(originalName);
    const ProfileFiles::RenameResult result = ProfileFiles::renameProfile(originalName, name, enteredDescription());
    switch (result) {
    case ProfileFiles::RenameResult::NameInUse:
        // Another profile (or a queue's settings) keeps its file; the dialog
        // stays open for another name.
        showNameInUse(name);
        return;
    case ProfileFiles::RenameResult::Failed:
        // Nothing changed on disk; the dialog stays open with the user's input.
        showMessage(QStringLiteral("msgProfileEditFailed"), tr("Edit Profile"),
                    tr("The profile could not be changed. The profile \"%1\" has been kept as it was.")
                        .arg(originalName));
        return;
    case ProfileFiles::RenameResult::OldKept:
    case ProfileFiles::RenameResult::Renamed:
        break;
    }
    // A loaded profile that was renamed stays the loaded one.
    if (currentSettingsFile == oldPath)
        currentSettingsFile = ProfileFiles::profilePath(name);
    // OldKept still means the new file was written, so the tracked path and originalName move to
    // the new name just as for Renamed; only the message is added.
    if (result == ProfileFiles::RenameResult::OldKept) {
        showMessage(QStringLiteral("msgProfileOldKept"), tr("Edit Profile"),
                    tr("The profile was saved as \"%1\", but the profile \"%2\" could not be removed.")
                        .arg(name, originalName));
    }
    originalName = name;
    close();
}
