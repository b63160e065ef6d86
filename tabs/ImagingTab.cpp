/*
 * Builds the Imaging tab and lays its controls out in two grids with a vertical line between them.
 * Most controls are registered under PPD option keys in the base Tab's optionControls and
 * optionLabels maps, and the base loads them, reads them and marks constraints on them. This tab
 * itself handles Sparline, the colour mode and the two adjustment dialogs. Sparline is shown as an
 * Off/On button group plus a level combo built from the option's choices other than off. User
 * changes reach the option through sparlineChoiceShown() and markChoice, and collectOptionValues()
 * reads the same helper, so the value written matches what the controls show.
 */
#include "tabs/ImagingTab.h"

#include "model/OptionChoice.h"
#include "model/OptionModel.h"
#include "model/ProcessState.h"
#include "model/jOption.h"
#include "profiles/SettingsStore.h"
#include "tabs/adjustmentDialog.h"
#include "tabs/monoDialog.h"
#include "ui/ComboBoxEx.h"
#include "ui/IconFile.h"
#include "ui/JorButtonGroup.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// Width passed to makeBox for each option combo of this tab.
const int kComboWidth = 175;

// Creates a checkbox parented to the tab and sets the Latin-1 name as its accessible name.
QCheckBox *makeCheck(QWidget *parent, const QString &text, const char *name)
{
    auto *check = new QCheckBox(text, parent);
    check->setAccessibleName(QString::fromLatin1(name));
    return check;
}

// Sparline's off choice: found by key, else its first choice.
OptionChoice *sparlineOff(jOption *sparline)
{
    // Tries the base's lookup first. If it finds nothing, the first choice is used, so an option
    // whose off choice has an unexpected key still has one. A null option, or one with no choices,
    // yields null, and callers take that to mean there is no Sparline.
    if (OptionChoice *off = Tab::offChoiceOf(sparline))
        return off;
    return sparline && sparline->choiceCount() > 0 ? sparline->choices().first() : nullptr;
}

// The choices that switch Sparline on, in the PPD's order: "On", or its
// levels, whatever they are called.
QList<OptionChoice *> sparlineLevels(jOption *sparline)
{
    QList<OptionChoice *> levels;
    if (!sparline)
        return levels;
    // Every choice other than the off choice counts as a level. With choices Off, Level1 … Level5
    // the levels are Level1 … Level5 in PPD order; with Off and On the only level is On.
    OptionChoice *off = sparlineOff(sparline);
    const QList<OptionChoice *> choices = sparline->choices();
    for (OptionChoice *choice : choices) {
        if (choice != off)
            levels << choice;
    }
    return levels;
}

// The level the list starts from: "Level3" when the PPD has it, else the
// third level (the middle of the usual five), else the last.
int startLevel(const QList<OptionChoice *> &levels)
{
    for (int i = 0; i < levels.size(); ++i) {
        if (levels.at(i)->key() == QLatin1String("Level3"))
            return i;
    }
    // If no key is "Level3": with five levels qMin gives 2 (the third), with two levels 1 (the
    // last), with one level 0. With no levels it gives -1, which leaves the combo with no current
    // item.
    return qMin(2, levels.size() - 1);
}

} // namespace

ImagingTab::ImagingTab(QWidget *parent) : Tab(parent)
{
    // The controls must exist before connectControls wires them and before the grids below place
    // them.
    createControls();
    connectControls();

    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    auto *leftGrid = new QGridLayout();
    // The icon spans two rows in column 0. Each caption sits in columns 1–2 with its combo on the
    // next row; the bottom and top alignments keep each caption close to its combo.
    leftGrid->addWidget(printQualityIcon, 0, 0, 2, 1, Qt::AlignTop | Qt::AlignLeft);
    leftGrid->addWidget(printQualityLabel, 0, 1, 1, 2, left);
    leftGrid->addWidget(trapLabel, 1, 1, 1, 2, Qt::AlignBottom | Qt::AlignLeft);
    leftGrid->addWidget(trapCombo, 2, 1, 1, 2, Qt::AlignTop | Qt::AlignLeft);
    leftGrid->addWidget(glossCheck, 3, 1, 1, 2, left);
    leftGrid->addWidget(cieLabel, 4, 1, 1, 2, Qt::AlignBottom | Qt::AlignLeft);
    leftGrid->addWidget(cieCombo, 5, 1, 1, 2, Qt::AlignTop | Qt::AlignLeft);
    leftGrid->addWidget(halftoneLabel, 6, 1, 1, 2, Qt::AlignBottom | Qt::AlignLeft);
    leftGrid->addWidget(halftoneCombo, 7, 1, 1, 2, Qt::AlignTop | Qt::AlignLeft);
    leftGrid->addWidget(resolutionLabel, 8, 1, 1, 2, Qt::AlignBottom | Qt::AlignLeft);
    leftGrid->addWidget(resolutionCombo, 9, 1, 1, 2, Qt::AlignTop | Qt::AlignLeft);
    leftGrid->addWidget(makeLine(QFrame::HLine), 10, 0, 1, 6);
    auto *sparlineGrid = new QGridLayout();
    sparlineGrid->addWidget(sparlineButtons, 0, 0, 1, 2, left);
    sparlineGrid->addWidget(levelCombo, 0, 2, 1, 2, Qt::AlignBottom | Qt::AlignLeft);
    // Sparline's button group and level combo share one row in a nested grid that spans the left
    // grid's six columns.
    leftGrid->addLayout(sparlineGrid, 11, 0, 1, 6, Qt::AlignLeft);
    // The stretch in column 5 and row 17 takes up the spare space, so the controls stay packed at
    // the top left.
    leftGrid->setColumnStretch(5, 1);
    leftGrid->setRowStretch(17, 1);

    auto *rightGrid = new QGridLayout();
    rightGrid->addWidget(colorButtons, 0, 1, left);
    rightGrid->addWidget(makeLine(QFrame::HLine), 1, 0, 1, 3);
    rightGrid->addWidget(adjustmentIcon, 2, 0, 2, 1, Qt::AlignTop | Qt::AlignLeft);
    rightGrid->addWidget(adjustmentLabel, 2, 1, Qt::AlignBottom | Qt::AlignLeft);
    rightGrid->addWidget(adjustmentButton, 3, 1, Qt::AlignTop | Qt::AlignLeft);
    rightGrid->addWidget(reproductionLabel, 4, 1, Qt::AlignBottom | Qt::AlignLeft);
    rightGrid->addWidget(reproductionCombo, 5, 1, Qt::AlignTop | Qt::AlignLeft);
    rightGrid->addWidget(conversionLabel, 6, 1, Qt::AlignBottom | Qt::AlignLeft);
    rightGrid->addWidget(conversionCombo, 7, 1, Qt::AlignTop | Qt::AlignLeft);
    rightGrid->addWidget(makeLine(QFrame::HLine), 8, 0, 1, 3);
    rightGrid->addWidget(refinementCheck, 10, 1, left);
    rightGrid->addWidget(greyCheck, 11, 1, left);
    rightGrid->addWidget(moireCheck, 12, 1, left);
    // Same packing for the right grid: its spare width goes to column 2 and its spare height to
    // row 14.
    rightGrid->setColumnStretch(2, 1);
    rightGrid->setRowStretch(14, 1);

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(leftGrid);
    layout->addWidget(makeLine(QFrame::VLine));
    layout->addLayout(rightGrid);
}

void ImagingTab::setTabName()
{
    tabTitle = tr("Imaging");
    tabTitle = tabName();
}

QIcon ImagingTab::tabIcon()
{
    return IconFile::icon(QStringLiteral(":/icons/tab-imaging"));
}

QIcon ImagingTab::constraintTabIcon()
{
    return IconFile::icon(QStringLiteral(":/icons/tab-imaging-constraint"));
}

void ImagingTab::createControls()
{
    const QString colon = QStringLiteral(":");

    // Both dialogs are made once and parented to the tab. reload() calls loadSettings on both, and
    // the colour buttons pick which one is shown or reset.
    colorDialog = new adjustmentDialog(this);
    monochromeAdjustmentDialog = new monoDialog(this);

    printQualityLabel = makeCaption(tr("Print quality") + colon, "lblPrintQuality");
    trapLabel = makeCaption(tr("Trapping") + colon, "lblTrap");
    printQualityIcon = new QLabel(this);
    printQualityIcon->setPixmap(IconFile::pixmap(QStringLiteral(":/icons/print-quality")));
    printQualityIcon->setAccessibleName(QStringLiteral("iconTrapping"));
    trapCombo = makeBox("cmbBxTrap", kComboWidth);

    // Buttons are added in this order, so index 0 is "Full color" and index 1 is "Black & white".
    // showAdjustmentDialog, clearDialogSettings and enableOptionsForButtonGroup rely on these
    // indexes.
    colorButtons = new JorButtonGroup(this, tr("Color") + QStringLiteral(": "));
    colorButtons->setAccessibleName(QStringLiteral("butGroupColorModelImaging"));
    addChoiceButton(colorButtons, QT_TR_NOOP("Full color"), QStringLiteral(":/icons/color"), colorChoiceKeys);
    addChoiceButton(colorButtons, QT_TR_NOOP("Black & white"), QStringLiteral(":/icons/monochrome"),
                    grayChoiceKeys);

    greyCheck = makeCheck(this, tr("Print grays with black toner"), "chkBxGBTn");
    moireCheck = makeCheck(this, tr("Moire Prevention"), "chkBxJMoirePrevention");
    resolutionLabel = makeCaption(tr("Resolution") + colon, "lblResolution");
    resolutionCombo = makeBox("cmbBxResolution", kComboWidth);
    refinementCheck = makeCheck(this, tr("JIR"), "chkBxSmoothing");

    levelCombo = new ComboBoxEx();
    levelCombo->setAccessibleName(QStringLiteral("cmbBxSprl"));
    sparlineButtons = new JorButtonGroup(this, tr("Sparline") + colon);
    sparlineButtons->setAccessibleName(QStringLiteral("butGroupSprl"));
    // Index 0 is Off and index 1 is On. Everywhere in this file, checkedIndex() == 0 is read as
    // Sparline off.
    addChoiceButton(sparlineButtons, QT_TR_NOOP("Off"), QStringLiteral(":/icons/sparline-off"), offChoiceKeys);
    addChoiceButton(sparlineButtons, QT_TR_NOOP("On"), QStringLiteral(":/icons/sparline-on"), onChoiceKeys);

    glossCheck = makeCheck(this, tr("Gloss mode"), "chkBxJCGlossMode");
    adjustmentLabel = makeCaption(tr("Adjustment") + colon, "lblAdjustment");
    adjustmentIcon = new QLabel(this);
    adjustmentIcon->setPixmap(IconFile::pixmap(QStringLiteral(":/icons/adjustment")));
    adjustmentButton = new QPushButton(tr("Settings..."), this);
    adjustmentButton->setAccessibleName(QStringLiteral("butAdjustment"));
    adjustmentButton->setAutoDefault(false);

    halftoneLabel = makeCaption(tr("Halftone screen") + colon, "lblJCSCREENMODE");
    halftoneCombo = makeBox("cmbBxJCSCREENMODE", kComboWidth);
    reproductionLabel = makeCaption(tr("Color reproduction") + colon, "lblCrep");
    reproductionCombo = makeBox("cmbBxCrep", kComboWidth);
    conversionLabel = makeCaption(tr("Color conversion") + colon, "lblRCM");
    conversionCombo = makeBox("cmbBxRCM", kComboWidth);
    cieLabel = makeCaption(tr("CIE optimization") + colon, "lblCIE");
    cieCombo = makeBox("cmbBxCIE", kComboWidth);

    // Options the base loads and reads through these widgets. Sparline itself ("Sprl") is not
    // among them: only "cSprl" maps to the level combo, and the Sprl choice is set by the Sparline
    // methods below.
    optionControls.insert(QStringLiteral("JSCREENMODE"), halftoneCombo);
    optionControls.insert(QStringLiteral("Trap"), trapCombo);
    optionControls.insert(QStringLiteral("ColorModel"), colorButtons);
    optionControls.insert(QStringLiteral("GBTn"), greyCheck);
    optionControls.insert(QStringLiteral("JMoirePrevention"), moireCheck);
    optionControls.insert(QStringLiteral("Resolution"), resolutionCombo);
    optionControls.insert(QStringLiteral("Smoothing"), refinementCheck);
    optionControls.insert(QStringLiteral("cSprl"), levelCombo);
    optionControls.insert(QStringLiteral("JCGlossmode"), glossCheck);
    optionControls.insert(QStringLiteral("Crep"), reproductionCombo);
    optionControls.insert(QStringLiteral("RCM"), conversionCombo);
    optionControls.insert(QStringLiteral("CIE"), cieCombo);

    // Label widgets under the same keys. "Sprl" and "Cadj" appear here only, and the adjustment
    // icon is kept with the Cadj label as its companion.
    optionLabels.insert(QStringLiteral("JSCREENMODE"), halftoneLabel);
    optionLabels.insert(QStringLiteral("Trap"), trapLabel);
    optionLabels.insert(QStringLiteral("ColorModel"), colorButtons);
    optionLabels.insert(QStringLiteral("GBTn"), greyCheck);
    optionLabels.insert(QStringLiteral("JMoirePrevention"), moireCheck);
    optionLabels.insert(QStringLiteral("Smoothing"), refinementCheck);
    optionLabels.insert(QStringLiteral("JCGlossmode"), glossCheck);
    optionLabels.insert(QStringLiteral("Crep"), reproductionLabel);
    optionLabels.insert(QStringLiteral("RCM"), conversionLabel);
    optionLabels.insert(QStringLiteral("CIE"), cieLabel);
    optionLabels.insert(QStringLiteral("Sprl"), sparlineButtons);
    optionLabels.insert(QStringLiteral("Cadj"), adjustmentLabel);
    companionWidgets.insert(QStringLiteral("Cadj"), adjustmentIcon);

    // Qt runs slots in connection order. The tab's own slot is connected before connectToDialog,
    // so the Sparline choice is already marked when the dialog's slot runs.
    connect(sparlineButtons, QOverload<int>::of(&JorButtonGroup::buttonClicked), this,
            &ImagingTab::sparlineButtonToggled);
    connectToDialog(sparlineButtons, SIGNAL(buttonClicked(int)));
    connect(levelCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ImagingTab::sparlineComboBoxChanged);
    connectToDialog(levelCombo, SIGNAL(currentIndexChanged(int)));
    connect(adjustmentButton, &QPushButton::clicked, this, &ImagingTab::showAdjustmentDialog);
    connectToDialog(colorButtons, SIGNAL(buttonClicked(int)), SLOT(toggleColorMode()));
    // After a colour-mode click, the adjustments of the mode not chosen are reset: choosing index
    // 1 resets the colour dialog, and choosing 0 resets the monochrome dialog.
    connect(colorButtons, QOverload<int>::of(&JorButtonGroup::buttonClicked), this,
            QOverload<>::of(&ImagingTab::clearDialogSettings));
}

bool ImagingTab::isAvailable()
{
    // With no model loaded there is nothing to show.
    if (!currentModel)
        return false;
    if (hasAnyRegisteredOption())
        return true;
    // Sparline and the adjustments are edited here too, though no
    // registered control stands for them.
    for (const char *key : {"Sprl", "Cadj", "Madj"}) {
        if (currentModel->findOption(QString::fromLatin1(key)))
            return true;
    }
    return false;
}

void ImagingTab::reload()
{
    // Signals stay blocked while controls are filled, so loading does not run the tab's slots or
    // the dialog's pass. They are released only after markAllOptions.
    blockControlSignals(true);
    setTabName();
    clearConflictTable();
    clearConstraintMarks();
    updateOptionLabels();

    // The adjustment button is offered when the printer has either the colour (Cadj) or the
    // monochrome (Madj) adjustment option.
    const bool adjustable = currentOption(QStringLiteral("Cadj")) || currentOption(QStringLiteral("Madj"));
    adjustmentButton->setEnabled(false);
    adjustmentLabel->setEnabled(false);
    if (adjustable) {
        adjustmentButton->setEnabled(true);
        adjustmentLabel->setEnabled(true);
        adjustmentIcon->setEnabled(true);
    }
    // Each dialog reloads its own state for the current printer, whether or not the button is
    // enabled.
    colorDialog->loadSettings();
    monochromeAdjustmentDialog->loadSettings();

    printQualityIcon->setEnabled(true);
    printQualityLabel->setEnabled(true);
    resolutionLabel->setEnabled(true);

    loadControls();
    // Sparline is set up after loadControls, so the level combo and the button group reflect the
    // stored or default choice rather than whatever the base left in them.
    syncSparline();
    if (!currentOption(QStringLiteral("Resolution"))) {
        // A printer without a Resolution option still shows one fixed "600 dpi" entry.
        resolutionCombo->clear();
        resolutionCombo->addItem(tr("600 dpi"));
    }
    syncColorMode();
    markAllOptions();
    blockControlSignals(false);
}

void ImagingTab::setLevelIndex(int index)
{
    // Blocked so that a change made by code does not reach sparlineComboBoxChanged or the dialog.
    const QSignalBlocker blocker(levelCombo);
    levelCombo->setCurrentIndex(index);
}

OptionChoice *ImagingTab::sparlineChoiceShown() const
{
    jOption *sparline = currentOption(QStringLiteral("Sprl"));
    if (!sparline)
        return nullptr;
    // The Off button shows the off choice whatever the combo holds.
    if (sparlineButtons->checkedIndex() == 0)
        return sparlineOff(sparline);
    const QList<OptionChoice *> levels = sparlineLevels(sparline);
    if (levels.isEmpty())
        return nullptr;
    // A single level is shown by the On button alone, because the combo is hidden.
    if (levels.size() == 1)
        return levels.first();
    // The combo index is clamped into the level list: -1 from an empty combo becomes 0, and 7 with
    // five levels becomes 4.
    return levels.value(qBound(0, levelCombo->currentIndex(), levels.size() - 1));
}

void ImagingTab::sparlineButtonToggled()
{
    jOption *sparline = currentOption(QStringLiteral("Sprl"));
    if (!sparline)
        return;
    const QList<OptionChoice *> levels = sparlineLevels(sparline);
    // When On, the combo can be used only if there are at least two levels to choose from.
    if (sparlineButtons->checkedIndex() != 0) {
        // With levels to choose from, the level list is used.
        levelCombo->setEnabled(levels.size() > 1);
    } else {
        // When Off, the combo is disabled and moved back to the start level, so switching on again
        // starts there and not at the last level picked.
        levelCombo->setEnabled(false);
        if (levels.size() > 1)
            setLevelIndex(startLevel(levels));
    }
    // The option gets the choice now shown, either the off choice or the current level.
    if (OptionChoice *shown = sparlineChoiceShown())
        sparline->markChoice(shown);
}

void ImagingTab::sparlineComboBoxChanged()
{
    // A disabled combo (Sparline off, or a single level) does not mark a choice, so filling or
    // resetting it cannot switch Sparline on.
    if (!levelCombo->isEnabledTo(this))
        return;
    jOption *sparline = currentOption(QStringLiteral("Sprl"));
    if (!sparline)
        return;
    if (OptionChoice *shown = sparlineChoiceShown())
        sparline->markChoice(shown);
}

void ImagingTab::syncSparline()
{
    jOption *sparline = currentOption(QStringLiteral("Sprl"));
    // Without the option, the group is disabled, the combo is hidden and the group shows Off.
    if (!sparline) {
        sparlineButtons->setGroupEnabled(false);
        levelCombo->hide();
        sparlineButtons->selectByText(tr("Off"));
        return;
    }
    sparlineButtons->setGroupEnabled(true);
    const QList<OptionChoice *> levels = sparlineLevels(sparline);
    {
        // Blocked so that refilling the combo does not run sparlineComboBoxChanged once for each
        // item added.
        const QSignalBlocker blocker(levelCombo);
        levelCombo->clear();
        for (OptionChoice *level : levels)
            levelCombo->addItem(level->text());
    }
    levelCombo->setVisible(levels.size() > 1);

    // The stored choice, else the PPD's default: on when it is one of the
    // levels (or "On"), whatever they are called.
    const QString stored = SettingsStore::readStoredValue(QStringLiteral("Sprl"));
    OptionChoice *chosen = stored.isEmpty() ? nullptr : sparline->findChoice(stored);
    if (!chosen)
        chosen = sparline->defaultChoice();
    // indexOf is -1 for the off choice or for null. For example, stored "Level5" among Level1 …
    // Level5 gives 4 and selects On, while stored "Off" gives -1, puts the combo at startLevel and
    // selects Off.
    const int level = levels.indexOf(chosen);
    setLevelIndex(level >= 0 ? level : startLevel(levels));
    if (level >= 0) {
        sparlineButtons->selectByText(tr("On"));
    } else {
        sparlineButtons->selectByText(tr("Off"));
        levelCombo->setEnabled(false);
    }
    // Sets whether the combo is enabled and marks the resulting choice on the option.
    sparlineButtonToggled();
}

void ImagingTab::showMonochromeOnly()
{
    // Used when the printer offers no colour choice: black and white is fixed and cannot be
    // changed.
    colorButtons->selectByText(tr("Black & white"));
    colorButtons->setGroupEnabled(false);
    colorButtons->setTitleActive(true);
}

void ImagingTab::syncColorMode()
{
    jOption *colorModel = currentOption(QStringLiteral("ColorModel"));
    // Without a ColorModel option, black and white is shown, and collectOptionValues writes "Gray"
    // for it. A single choice locks the group as well.
    if (!colorModel) {
        colorButtons->selectByText(tr("Black & white"));
        colorButtons->setTitleActive(true);
    } else if (colorModel->choiceCount() == 1) {
        showMonochromeOnly();
    }
}

bool ImagingTab::enableOptions()
{
    // The base's pass runs first. Sparline is adjusted here only when an off choice exists.
    bool changed = Tab::enableOptions();
    jOption *sparline = currentOption(QStringLiteral("Sprl"));
    OptionChoice *off = sparlineOff(sparline);
    if (!off)
        return changed;
    // Off is allowed, so the user may switch Sparline either way.
    if (!off->isConstrained()) {
        sparlineButtons->setGroupEnabled(true);
        return changed;
    }
    // Off is forbidden (a print-management policy): Sparline goes on.
    sparlineButtons->setGroupEnabled(false);
    sparlineButtons->setTitleActive(true);
    // If the group showed Off, it is moved to On and the level is marked through
    // sparlineButtonToggled. Returning true tells the caller that a value changed during the pass.
    if (sparlineButtons->checkedIndex() == 0) {
        sparlineButtons->setButton(1);
        sparlineButtonToggled();
        changed = true;
    }
    return changed;
}

bool ImagingTab::enableOptionsForButtonGroup(JorButtonGroup *button_group, jOption *option)
{
    const bool changed = Tab::enableOptionsForButtonGroup(button_group, option);
    // Only the ColorModel group gets more than the base's handling.
    if (!button_group || !option || option->key() != QLatin1String("ColorModel"))
        return changed;
    if (option->choiceCount() == 1) {
        showMonochromeOnly();
    } else if (OptionChoice *marked = option->markedChoice()) {
        // The keys "CMYK" and "RGB" select "Full color" (0). Any other marked key selects "Black &
        // white" (1).
        const bool colour = marked->key() == QLatin1String("CMYK") || marked->key() == QLatin1String("RGB");
        button_group->setButton(colour ? 0 : 1);
    }
    return changed;
}

void ImagingTab::clearConstraintMarks()
{
    Tab::clearConstraintMarks();
    // The title mark is cleared only while the group is enabled. A group locked by
    // showMonochromeOnly keeps the title state set there.
    if (colorButtons->isEnabledTo(this))
        colorButtons->markTitle(false);
}

void ImagingTab::printerChanging()
{
    const QString colon = QStringLiteral(":");
    // These texts are set again so that they follow a change of language.
    adjustmentLabel->setText(tr("Adjustment") + colon);
    adjustmentButton->setText(tr("Settings..."));
    resolutionLabel->setText(tr("Resolution") + colon);
}

void ImagingTab::showAdjustmentDialog()
{
    // Index 0 ("Full color") opens the colour dialog. Any other index, including -1 when nothing
    // is checked, opens the monochrome dialog.
    if (colorButtons->checkedIndex() != 0)
        monochromeAdjustmentDialog->exec();
    else
        colorDialog->exec();
}

void ImagingTab::clearDialogSettings(int selection)
{
    if (selection != 0)
        colorDialog->resetStates();
    else
        monochromeAdjustmentDialog->resetStates();
}

void ImagingTab::clearDialogSettings()
{
    // Resets the dialog that does not match the mode now checked.
    clearDialogSettings(colorButtons->checkedIndex());
}

QHash<QString, QString> ImagingTab::extraOptionValues()
{
    // This tab writes no values outside the option values.
    return QHash<QString, QString>();
}

QHash<QString, QString> ImagingTab::collectOptionValues()
{
    // The base fills optionValues first. The inserts below add to it and replace values under the
    // same keys.
    Tab::collectOptionValues();
    if (!currentModel)
        return optionValues;
    const bool hasColorModel = currentOption(QStringLiteral("ColorModel")) != nullptr;
    if (!hasColorModel)
        optionValues.insert(QStringLiteral("ColorModel"), QStringLiteral("Gray"));

    // Sparline: the choice the group and the level list show, one of the
    // option's own.
    if (OptionChoice *shown = sparlineChoiceShown())
        optionValues.insert(QStringLiteral("Sprl"), shown->key());

    // A raster or PDF filter takes no adjustment values.
    const bool raster = currentModel->hasRasterOrPdfFilter();
    // Colour adjustments are written only when the printer has a ColorModel option; monochrome
    // adjustments whenever there is no raster or PDF filter. Both are written after the Sparline
    // value and replace any base values with the same keys.
    if (hasColorModel && !raster) {
        const QList<QPair<QString, QString>> colour = colorDialog->optionValueList();
        for (const auto &pair : colour)
            optionValues.insert(pair.first, pair.second);
    }
    if (!raster) {
        const QList<QPair<QString, QString>> mono = monochromeAdjustmentDialog->optionValueList();
        for (const auto &pair : mono)
            optionValues.insert(pair.first, pair.second);
    }
    return optionValues;
}
