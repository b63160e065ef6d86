/*
 * Builds a tab for tests that holds one control of each kind: combo boxes with labels, a plain
 * check box, an icon button group, a check-box button with attached detail controls, and a slider.
 * Each control is registered under its option key in the maps optionControls, optionLabels and
 * companionWidgets, and in the list checkBoxButtons. The constructor fills these maps through
 * createControls before it calls connectControls, so every registered control already exists when
 * the connections are made. featureOffered decides whether stapling is offered from the staple
 * position option's choices.
 */
#include "TestTab.h"
#include "model/OptionChoice.h"
#include "model/ProcessState.h"
#include "model/jOption.h"

#include "ui/ComboBoxEx.h"
#include "ui/JorButtonGroup.h"
#include "ui/JorCheckBoxButton.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QSlider>

TestTab::TestTab(QWidget *dialog, bool named_)
    : Tab(dialog)
    , named(named_)
{
    // createControls must run before connectControls, which works on the controls that
    // createControls creates.
    createControls();
    connectControls();
}

void TestTab::setTabName()
{
    // A tab built with named false gets an empty title.
    tabTitle = named ? QStringLiteral("Test") : QString();
}

void TestTab::createControls()
{
    auto *grid = new QGridLayout(this);
    // Registers the label and the combo under the same option key, with accessible names "lbl"+key
    // and "cmbBx"+key, so that a lookup by name or by key finds both.
    auto addCombo = [&](const QString &key, QLabel *&label, ComboBoxEx *&combo, int row) {
        label = new QLabel(this);
        label->setAccessibleName(QStringLiteral("lbl") + key);
        combo = new ComboBoxEx(this);
        combo->setAccessibleName(QStringLiteral("cmbBx") + key);
        grid->addWidget(label, row, 0);
        grid->addWidget(combo, row, 1);
        optionControls.insert(key, combo);
        optionLabels.insert(key, label);
    };

    addCombo(QStringLiteral("InputSlot"), lblInputSlot, cmbBxInputSlot, 0);
    addCombo(QStringLiteral("TbMedia"), lblTbMedia, cmbBxTbMedia, 1);
    mediaCompanion = new QWidget(this);
    mediaCompanion->setAccessibleName(QStringLiteral("wdgTbMedia"));
    companionWidgets.insert(QStringLiteral("TbMedia"), mediaCompanion);

    chkBxTbEco = new QCheckBox(this);
    chkBxTbEco->setAccessibleName(QStringLiteral("chkBxTbEco"));
    grid->addWidget(chkBxTbEco, 2, 0, 1, 2);
    // A check box carries its own text, so it is registered as both the control and the label of
    // TbEco.
    optionControls.insert(QStringLiteral("TbEco"), chkBxTbEco);
    optionLabels.insert(QStringLiteral("TbEco"), chkBxTbEco);

    butGroupTbSide = new JorButtonGroup(this, QStringLiteral("Sides"));
    butGroupTbSide->setAccessibleName(QStringLiteral("butGroupTbSide"));
    butGroupTbSide->addButton(QStringLiteral("One-sided"), QStringLiteral(":/icons/duplex-off"));
    butGroupTbSide->addButton(QStringLiteral("Long edge"), QStringLiteral(":/icons/duplex-long"));
    butGroupTbSide->addButton(QStringLiteral("Short edge"), QStringLiteral(":/icons/duplex-short"));
    grid->addWidget(butGroupTbSide, 3, 0, 1, 2);
    // The button group shows its own title, so it is also the label of TbSide.
    optionControls.insert(QStringLiteral("TbSide"), butGroupTbSide);
    optionLabels.insert(QStringLiteral("TbSide"), butGroupTbSide);

    lblTbStaple = new QLabel(this);
    lblTbStaple->setAccessibleName(QStringLiteral("lblTbStaple"));
    chkButTbStaple = new JorCheckBoxButton(this, QStringLiteral("Staple"), QStringLiteral(":/icons/staple"));
    chkButTbStaple->setAccessibleName(QStringLiteral("chkButTbStaple"));
    grid->addWidget(lblTbStaple, 4, 0);
    grid->addWidget(chkButTbStaple, 4, 1);
    optionControls.insert(QStringLiteral("TbStaple"), chkButTbStaple);
    optionLabels.insert(QStringLiteral("TbStaple"), lblTbStaple);
    checkBoxButtons.append(chkButTbStaple);

    addCombo(QStringLiteral("TbStplPos"), lblTbStplPos, cmbBxTbStplPos, 5);
    addCombo(QStringLiteral("TbNoDef"), lblTbNoDef, cmbBxTbNoDef, 6);
    // The off texts given here decide what the button's preparation step removes from each
    // attached combo; "no_default" matches no item, so nothing is removed from the label.
    chkButTbStaple->attach(lblTbStplPos, QStringLiteral("no_default"));
    chkButTbStaple->attach(cmbBxTbStplPos, QStringLiteral("Off"));
    // A detail whose value stays while the feature is off.
    chkButTbStaple->attach(cmbBxTbNoDef, QStringLiteral("no_default"));

    sldTbLevel = new QSlider(Qt::Horizontal, this);
    sldTbLevel->setAccessibleName(QStringLiteral("sldTbLevel"));
    sldTbLevel->setRange(0, 2);
    grid->addWidget(sldTbLevel, 7, 1);
    // The slider has no entry in optionLabels.
    optionControls.insert(QStringLiteral("TbLevel"), sldTbLevel);

    // An option this printer does not have.
    addCombo(QStringLiteral("TbGone"), lblTbGone, cmbBxTbGone, 8);
    goneCompanion = new QWidget(this);
    goneCompanion->setAccessibleName(QStringLiteral("wdgTbGone"));
    companionWidgets.insert(QStringLiteral("TbGone"), goneCompanion);
}

bool TestTab::featureOffered(JorCheckBoxButton *button)
{
    if (button != chkButTbStaple)
        return Tab::featureOffered(button);
    // A missing TbStplPos option means stapling is not offered.
    jOption *positions = currentOption(QStringLiteral("TbStplPos"));
    if (!positions)
        return false;
    // One choice other than "None" is enough: choices {None} give false, while {None, TopLeft}
    // give true.
    for (OptionChoice *choice : positions->choices()) {
        if (choice->key() != QLatin1String("None"))
            return true;
    }
    return false;
}
