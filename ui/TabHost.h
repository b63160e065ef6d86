#pragma once

class QWidget;

// A window that shows tabs in pages of its own. A tab made with such a
// window as its parent is built right inside the page parent: moving a
// built tab there would polish every widget of it a second time under the
// page's style sheets.
class TabHost {
public:
    virtual ~TabHost() = default;
    // The widget the tabs' pages live in.
    virtual QWidget *tabPageParent() const = 0;
};
