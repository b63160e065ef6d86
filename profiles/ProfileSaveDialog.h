#pragma once
#include "profiles/ProfileFormDialog.h"

class ProfileHost;

// Stores the current values of all settings tabs as a named profile. The
// main dialog's "Save As..." and the profile dialog's "Save..." open one.
class ProfileSaveDialog : public ProfileFormDialog {
    Q_OBJECT
public:
    // host collects the tabs' values; it outlives the dialog.
    ProfileSaveDialog(QWidget *parent, ProfileHost *host);

public slots:
    void saveProfile();
    void checkProfileNameAndDescription();
    // Both refuse to open, with a message, while the per-user directory
    // already holds the most profiles allowed; otherwise they clear the
    // fields and open the dialog (show: without waiting, exec: modal).
    void show();
    int exec() override;

private:
    // The checks and preparations before the dialog opens.
    bool prepareToOpen();

    ProfileHost *host;
};
