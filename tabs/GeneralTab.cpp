/*
 * Builds the Basic tab. Four labelled combo boxes for media size, media type, source and
 * destination sit in a left grid, and the collate, duplex and colour button groups sit in a right
 * grid, with a vertical line between them. createControls makes the widgets and registers them in
 * optionControls and optionLabels under their option keys; through that registration the base Tab
 * loads, marks and collects them. reload runs with control signals blocked: it loads and marks
 * every option, then adjusts the colour and duplex groups when the model lacks those options or
 * offers a single colour choice. collectOptionValues also copies the chosen media size onto the
 * related size keys.
 */
#include "tabs/GeneralTab.h"

#include "model/OptionChoice.h"
#include "model/OptionModel.h"
#include "model/ProcessState.h"
#include "model/jOption.h"
#include "ui/ComboBoxEx.h"
#include "ui/IconFile.h"
#include "ui/JorButtonGroup.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// Fixed width given to makeBox for each of the four combo boxes, so that the left column lines up.
const int kBoxWidth = 215;

const char *const groupStyle =
    "JorButtonGroup{ none; margin-top: 8px; margin-bottom: 8px } QPushButton { border: none; outline: } ";

} // namespace

GeneralTab::GeneralTab(QWidget *parent) : Tab(parent)
{
    // createControls has to run first, because every widget pointer placed in the grids below
    // stays null until it does.
    createControls();
    connectControls();

    // Each label sits on the row above its combo, aligned to the bottom so that the pair reads as
    // one. The stretch on column 2 and row 12 takes the spare space, which keeps the combos packed
    // at the top left.
    auto *sizesGrid = new QGridLayout();
    sizesGrid->addWidget(pageSizeLabel, 0, 1, Qt::AlignBottom | Qt::AlignLeft);
    sizesGrid->addWidget(pageSizeCombo, 1, 1, Qt::AlignTop | Qt::AlignLeft);
    sizesGrid->addWidget(mediaTypeLabel, 2, 1, Qt::AlignBottom | Qt::AlignLeft);
    sizesGrid->addWidget(mediaTypeCombo, 3, 1, Qt::AlignTop | Qt::AlignLeft);
    sizesGrid->addWidget(inputSlotLabel, 4, 1, Qt::AlignBottom | Qt::AlignLeft);
    sizesGrid->addWidget(inputSlotCombo, 5, 1, Qt::AlignTop | Qt::AlignLeft);
    sizesGrid->addWidget(outputBinLabel, 7, 1, Qt::AlignBottom | Qt::AlignLeft);
    sizesGrid->addWidget(outputBinCombo, 8, 1, Qt::AlignTop | Qt::AlignLeft);
    sizesGrid->setColumnStretch(2, 1);
    sizesGrid->setRowStretch(12, 1);

    // The horizontal lines on rows 1 and 3 span four columns to separate the three groups. The
    // stretch on column 2 and row 9 keeps the groups at the top left.
    auto *groupsGrid = new QGridLayout();
    groupsGrid->addWidget(collateButtons, 0, 0, 1, 2, Qt::AlignLeft);
    groupsGrid->addWidget(makeLine(QFrame::HLine), 1, 0, 1, 4);
    groupsGrid->addWidget(duplexButtons, 2, 0, 1, 3, Qt::AlignLeft);
    groupsGrid->addWidget(makeLine(QFrame::HLine), 3, 0, 1, 4);
    groupsGrid->addWidget(colorButtons, 4, 0, 1, 2, Qt::AlignLeft);
    groupsGrid->setColumnStretch(2, 1);
    groupsGrid->setRowStretch(9, 1);
    duplexButtons->setStyleSheet(QString::fromLatin1(groupStyle));
    colorButtons->setStyleSheet(QString::fromLatin1(groupStyle));

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(sizesGrid);
    layout->addWidget(makeLine(QFrame::VLine), 1);
    layout->addLayout(groupsGrid);

    setTabOrder(pageSizeCombo, mediaTypeCombo);
    setTabOrder(mediaTypeCombo, inputSlotCombo);
    setTabOrder(inputSlotCombo, outputBinCombo);
    // Tab focus runs down the four combos and then into the collate buttons. Indexes 0 and 1 are
    // Off and On, in the order createControls adds them. If a button is absent, the links that
    // would use it are skipped.
    if (QPushButton *off = collateButtons->button(0)) {
        setTabOrder(outputBinCombo, off);
        if (QPushButton *on = collateButtons->button(1))
            setTabOrder(off, on);
    }

    // Colour clicks and media type changes are connected through connectToDialog instead of to
    // slots on this tab.
    connectToDialog(colorButtons, SIGNAL(buttonClicked(int)), SLOT(toggleColorMode()));
    connectToDialog(mediaTypeCombo, SIGNAL(currentIndexChanged(int)),
                    SLOT(togglePublishingFronAndBackLabel()));
}

void GeneralTab::setTabName()
{
    tabTitle = tr("Basic");
    tabTitle = tabName();
}

QIcon GeneralTab::tabIcon()
{
    return IconFile::icon(QStringLiteral(":/icons/tab-basic"));
}

QIcon GeneralTab::constraintTabIcon()
{
    return IconFile::icon(QStringLiteral(":/icons/tab-basic-constraint"));
}

// The tab is offered whenever a printer model is loaded.
bool GeneralTab::isAvailable()
{
    return currentModel != nullptr;
}

void GeneralTab::createControls()
{
    const QString colon = QStringLiteral(":");
    pageSizeLabel = makeCaption(tr("Media size") + colon, "lblPageSize");
    pageSizeCombo = makeBox("cmbBxPageSize", kBoxWidth);
    mediaTypeLabel = makeCaption(tr("Media type") + colon, "lblMediaType");
    mediaTypeCombo = makeBox("cmbBxMediaType", kBoxWidth);
    inputSlotLabel = makeCaption(tr("Source") + colon, "lblInputSlot");
    inputSlotCombo = makeBox("cmbBxInputSlot", kBoxWidth);
    outputBinLabel = makeCaption(tr("Destination") + colon, "lblOutputBin");
    outputBinCombo = makeBox("cmbBxOutputBin", kBoxWidth);

    // Each button gets the choice keys it stands for. The duplex buttons use the single choices
    // None, DuplexNoTumble and DuplexTumble, while collate and colour use the shared key lists.
    collateButtons = new JorButtonGroup(this, tr("Collate") + QStringLiteral(": "));
    collateButtons->setAccessibleName(QStringLiteral("butGroupCol"));
    addChoiceButton(collateButtons, QT_TR_NOOP("Off"), QStringLiteral(":/icons/collate-off"), offChoiceKeys);
    addChoiceButton(collateButtons, QT_TR_NOOP("On"), QStringLiteral(":/icons/collate-on"), onChoiceKeys);

    duplexButtons = new JorButtonGroup(this, tr("Duplex") + QStringLiteral(": "));
    duplexButtons->setAccessibleName(QStringLiteral("butGroupDuplex"));
    addChoiceButton(duplexButtons, QT_TR_NOOP("Off"), QStringLiteral(":/icons/duplex-off"), {QStringLiteral("None")});
    addChoiceButton(duplexButtons, QT_TR_NOOP("Long edge"), QStringLiteral(":/icons/duplex-long"),
                    {QStringLiteral("DuplexNoTumble")});
    addChoiceButton(duplexButtons, QT_TR_NOOP("Short edge"), QStringLiteral(":/icons/duplex-short"),
                    {QStringLiteral("DuplexTumble")});

    colorButtons = new JorButtonGroup(this, tr("Color") + QStringLiteral(": "));
    colorButtons->setAccessibleName(QStringLiteral("butGroupColorModelGeneral"));
    addChoiceButton(colorButtons, QT_TR_NOOP("Full color"), QStringLiteral(":/icons/color"), colorChoiceKeys);
    addChoiceButton(colorButtons, QT_TR_NOOP("Black & white"), QStringLiteral(":/icons/monochrome"),
                    grayChoiceKeys);
    colorButtons->setFixedWidth(200);
    colorButtons->setTitleActive(true);

    // Registering a control under an option key ties it to that option for the base class's load,
    // mark and collect passes. ColorModel has no label entry; clearConstraintMarks clears its
    // group title separately.
    optionControls.insert(QStringLiteral("PageSize"), pageSizeCombo);
    optionControls.insert(QStringLiteral("MediaType"), mediaTypeCombo);
    optionControls.insert(QStringLiteral("InputSlot"), inputSlotCombo);
    optionControls.insert(QStringLiteral("OutputBin"), outputBinCombo);
    optionControls.insert(QStringLiteral("Coll"), collateButtons);
    optionControls.insert(QStringLiteral("Duplex"), duplexButtons);
    optionControls.insert(QStringLiteral("ColorModel"), colorButtons);

    optionLabels.insert(QStringLiteral("PageSize"), pageSizeLabel);
    optionLabels.insert(QStringLiteral("MediaType"), mediaTypeLabel);
    optionLabels.insert(QStringLiteral("InputSlot"), inputSlotLabel);
    optionLabels.insert(QStringLiteral("OutputBin"), outputBinLabel);
    optionLabels.insert(QStringLiteral("Coll"), collateButtons);
    optionLabels.insert(QStringLiteral("Duplex"), duplexButtons);
}

// updateOptionLabels runs first, and then three captions are overwritten with fixed texts. Here
// the media size caption becomes "Print size", although createControls had set "Media size".
void GeneralTab::refreshCaptions()
{
    updateOptionLabels();
    const QString colon = QStringLiteral(":");
    outputBinLabel->setText(tr("Destination") + colon);
    inputSlotLabel->setText(tr("Source") + colon);
    pageSizeLabel->setText(tr("Print size") + colon);
}

void GeneralTab::reload()
{
    // Signals stay blocked so that loading values and marks does not fire the change slots. The
    // colour and duplex adjustments come after enableOptions, so they decide the final state of
    // those two groups.
    blockControlSignals(true);
    setTabName();
    clearConflictTable();
    clearConstraintMarks();
    refreshCaptions();
    loadControls();
    markAllOptions();
    enableOptions();
    adjustColorGroup();
    adjustDuplexGroup();
    colorButtons->repaint();
    blockControlSignals(false);
}

// Selects the black & white button by its text, disables the whole group and keeps the title
// active.
void GeneralTab::showMonochromeOnly()
{
    colorButtons->selectByText(tr("Black & white"));
    colorButtons->setGroupEnabled(false);
    colorButtons->setTitleActive(true);
}

void GeneralTab::adjustColorGroup()
{
    // With no ColorModel option, the group shows black & white. With exactly one choice, it is
    // locked to black & white. With two or more choices, it is left as loaded.
    jOption *option = currentOption(QStringLiteral("ColorModel"));
    if (!option) {
        // loadControls has disabled the group already
        colorButtons->selectByText(tr("Black & white"));
        colorButtons->setTitleActive(true);
    } else if (option->choiceCount() == 1) {
        showMonochromeOnly();
    }
}

void GeneralTab::adjustDuplexGroup()
{
    // A model with a Duplex option keeps its loaded selection. Otherwise, including when no model
    // is loaded, the group shows Off.
    if (currentModel && currentModel->findOption(QStringLiteral("Duplex")))
        return;
    duplexButtons->selectByText(tr("Off"));
    duplexButtons->setTitleActive(true);
}

void GeneralTab::clearConstraintMarks()
{
    Tab::clearConstraintMarks();
    colorButtons->markTitle(false);
}

QStringList GeneralTab::comboBoxItemTexts(jOption *option)
{
    QStringList texts;
    // Returns the display text of each choice except the one keyed Custom, in the option's order.
    // A null option gives an empty list.
    if (!option)
        return texts;
    const QList<OptionChoice *> choices = option->choices();
    for (OptionChoice *choice : choices) {
        if (choice->key() == QLatin1String("Custom"))
            continue;
        texts.append(choice->text());
    }
    return texts;
}

bool GeneralTab::enableOptionsForButtonGroup(JorButtonGroup *button_group, jOption *option)
{
    // The base pass runs first. For the colour group, an option left with only one choice then
    // forces the locked black & white view, as adjustColorGroup does on reload.
    const bool changed = Tab::enableOptionsForButtonGroup(button_group, option);
    if (button_group == colorButtons && option && option->key() == QLatin1String("ColorModel")
        && option->choiceCount() == 1)
        showMonochromeOnly();
    return changed;
}

QHash<QString, QString> GeneralTab::collectOptionValues()
{
    // The base fills the optionValues member, which is read and extended below and then returned.
    Tab::collectOptionValues();
    // The media size also goes out under the keys that follow it.
    const QString pageSize = optionValues.value(QStringLiteral("PageSize"));
    // An empty or absent size adds nothing. For example, PageSize A4 also sends A4 under
    // PageRegion, ImageableArea, PaperDimension and MediaSize.
    if (!pageSize.isEmpty()) {
        optionValues.insert(QStringLiteral("PageRegion"), pageSize);
        optionValues.insert(QStringLiteral("ImageableArea"), pageSize);
        optionValues.insert(QStringLiteral("PaperDimension"), pageSize);
        optionValues.insert(QStringLiteral("MediaSize"), pageSize);
    }
    return optionValues;
}
