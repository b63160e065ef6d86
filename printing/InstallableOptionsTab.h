#pragma once

// Implemented by the tab that edits a queue's installable options (its
// finishers, feeders and storage): their values go into the queue's PPD
// through the root-authorized writer, never into the user's job defaults,
// the settings file or a profile.
class InstallableOptionsTab {
public:
    virtual ~InstallableOptionsTab() = default;
};
