#pragma once

// What the root-password prompt reports back to the window that opened it.
// The prompt knows nothing else of that window: it forbids closing after
// Apply while it is open and reports a successful write of the installable
// options, and the window does the remembering and the writing of the
// user's defaults.
class AuthorizationClient {
public:
    virtual ~AuthorizationClient() = default;
    // False while the prompt is open; true again once the options were
    // written, so that OK may close the main window.
    virtual void setAcceptAllowed(bool allowed) = 0;
    // The installable options were written as root.
    virtual void installableOptionsWritten() = 0;
};
