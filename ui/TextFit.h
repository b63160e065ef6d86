#pragma once

class QWidget;

// The panel's fixed and least widths are chosen for the normal font. With
// a larger font a caption, button or combo box held to such a width would
// cut its text: widenFixedControls() gives each such widget under root at
// least the width of its size hint instead. The width the code set stays
// the least width (it is remembered on the widget), so the pass can run
// again after the controls were refilled; at the normal font it changes
// nothing.
class TextFit {
public:
    static void widenFixedControls(QWidget *root);

    // Whether the application's font is larger than the normal one (9 or
    // 10 points at about 96 dots per inch).
    static bool fontIsLarger();
};
