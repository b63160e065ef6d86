#pragma once
#include "profiles/ProfileFormDialog.h"

// Renames a profile and changes its description.
class ProfileEditDialog : public ProfileFormDialog {
    Q_OBJECT
public:
    explicit ProfileEditDialog(QWidget *parent);

    // The profile to edit: its name (remembered) and its description
    // (with line breaks) fill the fields.
    void setProfile(const QString &name, const QString &description);
    QString profileName() const { return originalName; }

public slots:
    void editProfile();
    void checkProfileName();
    // Take the names of the installed queues and open the dialog
    // (show: without waiting, exec: modal).
    void show();
    int exec() override;

private:
    void prepareToOpen();

    QString originalName;
};
