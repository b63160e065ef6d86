/*
 * Lookup helpers for tests of the colour and monochrome adjustment dialogs. Each passes the dialog
 * as the search root and a fixed object name to findByName<T>, typed as the expected widget class.
 * Overloads on adjustmentDialog and monoDialog share a helper name, such as customBox() or
 * buttons(), while each dialog keeps its own object name.
 */
#pragma once
// The widgets of the colour and monochrome adjustment dialogs, found by
// their accessible names.
#include "support/WidgetLookup.h"
#include "tabs/adjustmentDialog.h"
#include "tabs/monoDialog.h"
#include "ui/ComboBoxEx.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>

inline QCheckBox *customBox(adjustmentDialog *dialog)
{
    return findByName<QCheckBox>(dialog, QStringLiteral("chkBxCadj"));
}
// Overload resolution picks the object name from the dialog's static type, so a monoDialog pointer
// never searches for the colour dialog's name.
inline QCheckBox *customBox(monoDialog *dialog)
{
    return findByName<QCheckBox>(dialog, QStringLiteral("chkBxMadj"));
}
inline QRadioButton *hslButton(adjustmentDialog *dialog)
{
    return findByName<QRadioButton>(dialog, QStringLiteral("rdButHSL"));
}
inline QRadioButton *balanceButton(adjustmentDialog *dialog)
{
    return findByName<QRadioButton>(dialog, QStringLiteral("rdButColorBalance"));
}
inline ComboBoxEx *hueBox(adjustmentDialog *dialog)
{
    return findByName<ComboBoxEx>(dialog, QStringLiteral("cmbBxHue"));
}
inline QGroupBox *hueGroupBox(adjustmentDialog *dialog)
{
    return findByName<QGroupBox>(dialog, QStringLiteral("grpBxHueAdjustment"));
}
inline QGroupBox *levelsGroupBox(adjustmentDialog *dialog)
{
    return findByName<QGroupBox>(dialog, QStringLiteral("grpBxColorLevels"));
}
// The name is a prefix plus the caller's key: sliderFor(dialog, "X") looks up "sldrX". lineEditFor
// and labelFor use "lnEdit" and "lbl" with the same key, so one key reaches a slider, its edit and
// its label.
inline QSlider *sliderFor(adjustmentDialog *dialog, const QString &key)
{
    return findByName<QSlider>(dialog, QStringLiteral("sldr") + key);
}
inline QLineEdit *lineEditFor(adjustmentDialog *dialog, const QString &key)
{
    return findByName<QLineEdit>(dialog, QStringLiteral("lnEdit") + key);
}
inline QLabel *labelFor(adjustmentDialog *dialog, const QString &key)
{
    return findByName<QLabel>(dialog, QStringLiteral("lbl") + key);
}
inline QDialogButtonBox *buttons(adjustmentDialog *dialog)
{
    return findByName<QDialogButtonBox>(dialog, QStringLiteral("butBoxAdjustment"));
}
inline QDialogButtonBox *buttons(monoDialog *dialog)
{
    return findByName<QDialogButtonBox>(dialog, QStringLiteral("butBoxMonoAdjustment"));
}
// The monochrome dialog's edits and sliders take no key; each helper names one widget directly.
inline QLineEdit *brightnessEdit(monoDialog *dialog)
{
    return findByName<QLineEdit>(dialog, QStringLiteral("lnEditMalt"));
}
inline QSlider *brightnessSliderWidget(monoDialog *dialog)
{
    return findByName<QSlider>(dialog, QStringLiteral("sldrMalt"));
}
inline QLineEdit *contrastEdit(monoDialog *dialog)
{
    return findByName<QLineEdit>(dialog, QStringLiteral("lnEditMact"));
}
inline QSlider *contrastSliderWidget(monoDialog *dialog)
{
    return findByName<QSlider>(dialog, QStringLiteral("sldrMact"));
}
