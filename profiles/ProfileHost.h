#pragma once
#include "model/OptionValueMap.h"

// What the profile dialogs need from the window that owns them. The
// dialogs know nothing of the tabs: the window collects the tabs' values
// for a profile, reloads the tabs after a profile was loaded and reruns
// its conflict passes.
class ProfileHost {
public:
    virtual ~ProfileHost() = default;
    // The option values of every settings tab, as Apply collects them.
    virtual OptionValueMap collectAllOptionValues() = 0;
    // Reloads every tab from the current settings file.
    virtual void profileChanged() = 0;
    // Reruns the conflict passes over all tabs.
    virtual void setConstraints() = 0;
};
