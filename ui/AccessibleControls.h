#pragma once
#include <QByteArray>
#include <QHash>
#include <QString>

class QLabel;
class QWidget;

// Keyboard and screen-reader access for the controls of a page, done the
// same way for every tab:
// - every caption becomes the buddy of the control it names: the control
//   registered under the same option key, else the control whose
//   accessible name has the caption's suffix ("lblX" and "cmbBxX"), else
//   the control next to it in the layout (right of it, or below it);
// - every control gets an accessible description with what a screen
//   reader should say: its caption's visible text, its own text, or for a
//   picture button of a button group the group's title and the choice;
// - picture buttons show where the focus is; a check-box button takes the
//   focus on its check box, so that Space toggles it; a button group hands
//   its focus to its buttons, which the arrow keys move between;
// - Tab goes through the controls in reading order of the page's layout.
// Accessible names are never changed. A description set by the code that
// built a control is kept; the ones set here follow the captions each time
// describe() runs again (after the page was refilled).
class AccessibleControls {
public:
    static void describe(QWidget *page, const QHash<QString, QWidget *> &controls,
                         const QHash<QString, QWidget *> &captions);

    // A digest of everything describe() goes by on the page: its widgets,
    // their kinds, names, texts, tips, visibility, check state and focus
    // policy. A page whose digest is the one it had after describe() ran
    // needs no new run.
    static QByteArray pageState(QWidget *page);

    // What a screen reader reads of a caption: its visible text without
    // markup, conflict marks and surplus blanks.
    static QString visibleText(const QLabel *caption);

    // Whether the widget is something the user operates (as opposed to a
    // caption, a picture, a line or a container).
    static bool isControl(const QWidget *widget);
};
