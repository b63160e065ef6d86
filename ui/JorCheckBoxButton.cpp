/*
 * Builds a frame in which a picture button and a small check box share one grid cell, with the box
 * over the picture's lower left corner. The check box holds the state: a click on the picture
 * toggles it. Each toggle enables or disables the attached controls and re-emits the state as both
 * bool and int. Attached controls sit in parallel lists with their off text, untranslated off text
 * and off keys, found by the control's position in the list. prepareAttached must run after the
 * attached combo boxes have been filled, since it takes their off items out.
 */
#include "ui/JorCheckBoxButton.h"

#include "ui/ComboBoxEx.h"
#include "ui/IconFile.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QIcon>
#include <QPushButton>

JorCheckBoxButton::JorCheckBoxButton(QWidget *parent, const QString &text, const QIcon &icon)
    : QFrame(parent)
{
    build(text, icon);
}

JorCheckBoxButton::JorCheckBoxButton(QWidget *parent, const QString &text, const QString &iconPath)
    : QFrame(parent)
{
    build(text, IconFile::icon(iconPath));
}

void JorCheckBoxButton::build(const QString &text, const QIcon &icon)
{
    pictureButton = new QPushButton(this);
    pictureButton->setIcon(icon);
    pictureButton->setIconSize(QSize(50, 50));
    pictureButton->setStyleSheet(QStringLiteral("border: none; outline: none;"));

    checkBox = new QCheckBox(this);
    checkBox->setStyleSheet(QStringLiteral("margin: 0px"));

    layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pictureButton, 0, 0, Qt::AlignBottom);
    // The box is added to the same cell after the picture, so it is drawn over it, aligned to the
    // lower left corner.
    layout->addWidget(checkBox, 0, 0, Qt::AlignBottom | Qt::AlignLeft);

    setMinimumSize(50, 50);
    setAccessibleDescription(text);

    connect(pictureButton, &QPushButton::clicked, checkBox, &QCheckBox::toggle);
    connect(checkBox, &QCheckBox::toggled, this, &JorCheckBoxButton::set_enabled, Qt::UniqueConnection);
    connect(checkBox, &QCheckBox::toggled, this, &JorCheckBoxButton::emit_toggled, Qt::UniqueConnection);
    connect(checkBox, &QCheckBox::toggled, this, &JorCheckBoxButton::fire_signals, Qt::UniqueConnection);
    connect(pictureButton, &QPushButton::toggled, this, &JorCheckBoxButton::set_enabled, Qt::UniqueConnection);
    connect(pictureButton, &QPushButton::toggled, this, &JorCheckBoxButton::emit_toggled, Qt::UniqueConnection);
    connect(pictureButton, &QPushButton::toggled, this, &JorCheckBoxButton::fire_signals, Qt::UniqueConnection);
}

void JorCheckBoxButton::attach(QWidget *control, const QString &offText)
{
    attach(control, offText, QString(), QStringList());
}

void JorCheckBoxButton::attach(QWidget *control, const QString &offText, const QString &offSource,
                               const QStringList &offKeys)
{
    // A null control is ignored. Nothing checks for duplicates: attaching a control twice adds a
    // second entry, and every lookup finds the first one.
    if (!control)
        return;
    attached.append(control);
    offTexts.append(offText);
    offSources.append(offSource);
    offKeyLists.append(offKeys);
}

void JorCheckBoxButton::detach(QWidget *control)
{
    // Only the first entry for the control is removed, from all four lists at the same position.
    const int i = attached.indexOf(control);
    if (i < 0)
        return;
    attached.removeAt(i);
    offTexts.removeAt(i);
    offSources.removeAt(i);
    offKeyLists.removeAt(i);
}

QString JorCheckBoxButton::offText(QWidget *control) const
{
    const int i = attached.indexOf(control);
    return i < 0 ? QString() : offTexts.at(i);
}

QString JorCheckBoxButton::offSourceText(QWidget *control) const
{
    const int i = attached.indexOf(control);
    return i < 0 ? QString() : offSources.at(i);
}

QStringList JorCheckBoxButton::offKeys(QWidget *control) const
{
    const int i = attached.indexOf(control);
    return i < 0 ? QStringList() : offKeyLists.at(i);
}

bool JorCheckBoxButton::isChecked() const
{
    return checkBox->isChecked();
}

void JorCheckBoxButton::setChecked(bool checked)
{
    checkBox->setChecked(checked);
}

void JorCheckBoxButton::prepareAttached(const QHash<QWidget *, QString> &offItems)
{
    // Only ComboBoxEx controls are handled; other attached widgets are skipped. The off item is
    // the text offItems gives for the combo, else the stored off text. A combo that does not list
    // that text is left as it is.
    for (int i = 0; i < attached.size(); ++i) {
        auto *combo = qobject_cast<ComboBoxEx *>(attached.at(i));
        if (!combo)
            continue;
        const QString offItem = offItems.value(combo, offTexts.at(i));
        const int offIndex = combo->findText(offItem, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (offIndex < 0)
            continue;
        const bool offShown = offIndex == combo->currentIndex();
        combo->removeItem(offIndex);
        // A list that showed its off choice shows its first choice, wherever
        // the off choice was listed.
        if (offShown && combo->count() > 0)
            combo->setCurrentIndex(0);
    }
    // Unchecking here sends toggled through the inner box when the state actually changes, which
    // disables the attached controls.
    if (!featureOffered) {
        setEnabled(false);
        checkBox->setChecked(false);
    }
    // This is called directly because setChecked sends no signal when the box is already
    // unchecked, and the attached controls must still end disabled.
    if (!checkBox->isChecked())
        set_enabled(false);
}

void JorCheckBoxButton::emit_toggled()
{
    const bool state = checkBox->isChecked();
    emit toggled(state);
    emit toggled(int(state));
}

void JorCheckBoxButton::fire_signals()
{
    for (QWidget *w : qAsConst(attached)) {
        if (auto *combo = qobject_cast<QComboBox *>(w))
            combo->setCurrentIndex(combo->currentIndex());
    }
}

// The toggled state is passed straight to every attached control, so they are enabled exactly
// while the box is checked.
void JorCheckBoxButton::set_enabled(bool toggle)
{
    for (QWidget *w : qAsConst(attached))
        w->setEnabled(toggle);
}
