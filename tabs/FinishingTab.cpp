/*
 * The finishing tab. It has separation and rotate button groups, plus check-box buttons for
 * tri-fold, Z-fold, bi-fold, engineering fold, punch and staple, each with attached detail combos
 * that are tied to option keys. reload first syncs the staple, punch, rotate and separation
 * controls from the stored settings with signals blocked. It then lets the base Tab load, places
 * the fold rows, sets the fold buttons from the single stored fold type "FldA" and restores the
 * staple and punch modes. A fold toggle marks the fold type and mode keys in currentModel, resets
 * the details of a feature switched off and swaps the tri-fold and Z-fold rows, which share cells.
 * collectOptionValues adds the fold type and the off choice of each detail of a feature that is
 * off.
 */
#include "tabs/FinishingTab.h"

#include "model/OptionChoice.h"
#include "model/OptionModel.h"
#include "model/ProcessState.h"
#include "model/RotateLabelText.h"
#include "model/jOption.h"
#include "profiles/SettingsStore.h"
#include "ui/ComboBoxEx.h"
#include "ui/IconFile.h"
#include "ui/JorButtonGroup.h"
#include "ui/JorCheckBoxButton.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

namespace {

// This fixed width is given to every fold detail combo; the punch and staple combos are created
// with 0 instead.
const int kFoldComboWidth = 200;

// Marks a choice of an option in the current model. While no model is set it does nothing, so the
// fold marking code can run before a printer is chosen.
void markKey(const char *key, const char *choiceKey)
{
    if (currentModel)
        currentModel->markChoiceByKey(QLatin1String(key), QLatin1String(choiceKey));
}

// A stored staple position that stands for stapling on.
bool namesStaplePosition(const QString &stored)
{
    // This is a case-sensitive substring test. A stored value such as "DualRear" counts as
    // stapling on, because it contains "Rear". "None" or an empty value counts as off.
    for (const char *word : {"Center", "Rear", "Front", "BookletStitch", "Internal"}) {
        if (stored.contains(QLatin1String(word), Qt::CaseSensitive))
            return true;
    }
    return false;
}

} // namespace

FinishingTab::FinishingTab(QWidget *parent)
    : Tab(parent)
{
    // The order matters: connectSignals loops over checkBoxButtons, and buildLayout places the
    // members, and createControls fills both of these.
    createControls();
    connectSignals();
    buildLayout();
}

void FinishingTab::setTabName()
{
    tabTitle = tr("Finishing");
    tabTitle = tabName();
}

QIcon FinishingTab::tabIcon()
{
    return IconFile::icon(QStringLiteral(":/icons/tab-finishing"));
}

QIcon FinishingTab::constraintTabIcon()
{
    return IconFile::icon(QStringLiteral(":/icons/tab-finishing-constraint"));
}

bool FinishingTab::isAvailable()
{
    return hasAnyRegisteredOption();
}

JorCheckBoxButton *FinishingTab::makeButton(const QString &text, const QString &icon, const QString &name)
{
    auto *button = new JorCheckBoxButton(this, text, icon);
    button->setAccessibleName(name);
    return button;
}

void FinishingTab::createControls()
{
    const QString colon = QStringLiteral(":");

    // The buttons are added in the order None, Jog, Rot, so they have the indices 0, 1 and 2 that
    // syncSeparation uses.
    separationButtons = new JorButtonGroup(this, tr("Separation") + QStringLiteral(": "));
    separationButtons->setAccessibleName(QStringLiteral("butGroupSep"));
    addChoiceButton(separationButtons, QT_TR_NOOP("Off"), QStringLiteral(":/icons/separation-off"),
                    {QStringLiteral("None")});
    addChoiceButton(separationButtons, QT_TR_NOOP("Offset jobs"), QStringLiteral(":/icons/separation-offset"),
                    {QStringLiteral("Jog")});
    addChoiceButton(separationButtons, QT_TR_NOOP("Rotate copies"), QStringLiteral(":/icons/separation-rotate"),
                    {QStringLiteral("Rot")});

    triFoldLabel = makeCaption(tr("Tri-Fold") + colon, QStringLiteral("lblTriFld"));
    triFoldCheck = makeButton(tr("Tri-Fold"), QStringLiteral(":/icons/trifold"), QStringLiteral("chkButTriFld"));
    triFoldSideLabel = makeCaption(tr("Print side") + colon, QStringLiteral("lblFldB"));
    triFoldSideCombo = makeBox(QStringLiteral("cmbBxFldB"), kFoldComboWidth, this);
    triFoldDirectionLabel = makeCaption(tr("Direction of fold") + colon, QStringLiteral("lblFldC"));
    triFoldDirectionCombo = makeBox(QStringLiteral("cmbBxFldC"), kFoldComboWidth, this);
    triFoldSheetsLabel = makeCaption(tr("Number of sheets") + colon, QStringLiteral("lblFldD"));
    triFoldSheetsCombo = makeBox(QStringLiteral("cmbBxFldD"), kFoldComboWidth, this);

    zFoldLabel = makeCaption(tr("Z-Fold") + colon, QStringLiteral("lblTriFldZ"));
    zFoldCheck = makeButton(tr("Z-Fold"), QStringLiteral(":/icons/zfold"), QStringLiteral("chkButTriFldZ"));
    zFoldDirectionLabel = makeCaption(tr("Direction of fold") + colon, QStringLiteral("lblZFldC"));
    zFoldDirectionCombo = makeBox(QStringLiteral("cmbBxZFldC"), kFoldComboWidth, this);
    zFoldSheetsLabel = makeCaption(tr("Number of sheets") + colon, QStringLiteral("lblZFldD"));
    zFoldSheetsCombo = makeBox(QStringLiteral("cmbBxZFldD"), kFoldComboWidth, this);

    engrFoldLabel = makeCaption(tr("Engineering Fold") + colon, QStringLiteral("lblHalfZFld"));
    engrFoldCheck = makeButton(tr("Engineering Fold"), QStringLiteral(":/icons/efold"),
                               QStringLiteral("chkButHalfZFld"));

    biFoldLabel = makeCaption(tr("Bi-Fold") + colon, QStringLiteral("lblBiFld"));
    biFoldCheck = makeButton(tr("Bi-Fold"), QStringLiteral(":/icons/bifold"), QStringLiteral("chkButBiFld"));
    biFoldSideLabel = makeCaption(tr("Print side") + colon, QStringLiteral("cmbBxLblBiFld"));
    biFoldSideCombo = makeBox(QStringLiteral("cmbBxBiFld"), kFoldComboWidth, this);
    biFoldSheetsLabel = makeCaption(tr("Number of sheets") + colon, QStringLiteral("lblFldB"));
    biFoldSheetsCombo = makeBox(QStringLiteral("cmbBxFldA"), kFoldComboWidth, this);

    punchTitle = makeCaption(tr("Punch") + QStringLiteral(": "), QStringLiteral("lblHolePunch"));
    punchMethodLabel = makeCaption(tr("Punch Method:"), QStringLiteral("lblPnch"));
    punchCheck = makeButton(tr("Punch"), QStringLiteral(":/icons/punch"), QStringLiteral("chkButPnch"));
    punchCombo = makeBox(QStringLiteral("cmbBxPnch"), 0, this);

    stapleTitle = makeCaption(tr("Staple:"), QStringLiteral("lblStaple"));
    stapleLocationLabel = makeCaption(tr("Staple location:"), QStringLiteral("lblStpl"));
    stapleCheck = makeButton(tr("Staple:"), QStringLiteral(":/icons/staple"), QStringLiteral("chkButStpl"));
    stapleCombo = makeBox(QStringLiteral("cmbBxStpl"), 0, this);
    stapleMethodLabel = makeCaption(tr("Staple method"), QStringLiteral("lblScnt"));
    stapleMethodCombo = makeBox(QStringLiteral("cmbBxScnt"), 0, this);

    rotateButtons = new JorButtonGroup(this, rotateLabelText() + QStringLiteral(": "));
    rotateButtons->setAccessibleName(QStringLiteral("butGroupRot"));
    addChoiceButton(rotateButtons, QT_TR_NOOP("Off"), QStringLiteral(":/icons/Rotate-180-off"), offChoiceKeys);
    addChoiceButton(rotateButtons, QT_TR_NOOP("On"), QStringLiteral(":/icons/Rotate-180-on"), onChoiceKeys);

    // The separator is kept as a member so that placeZFold can hide it together with the
    // engineering fold.
    engrFoldSeparator = makeLine(QFrame::HLine);

    // Attached controls: labels have no choice of their own, combo boxes
    // lose their "Off" item and list only the choices of the feature on.
    triFoldCheck->attach(triFoldSideLabel, noDefaultOffText);
    // Each label is attached directly before its combo. greyMissingDetails pairs a caption with
    // the combo that follows it in the attached list.
    attachWithOff(triFoldCheck, triFoldSideCombo, QT_TR_NOOP("Off"));
    triFoldCheck->attach(triFoldDirectionLabel, noDefaultOffText);
    attachWithOff(triFoldCheck, triFoldDirectionCombo, QT_TR_NOOP("Off"));
    triFoldCheck->attach(triFoldSheetsLabel, noDefaultOffText);
    attachWithOff(triFoldCheck, triFoldSheetsCombo, QT_TR_NOOP("Off"));
    zFoldCheck->attach(zFoldDirectionLabel, noDefaultOffText);
    attachWithOff(zFoldCheck, zFoldDirectionCombo, QT_TR_NOOP("Off"));
    zFoldCheck->attach(zFoldSheetsLabel, noDefaultOffText);
    attachWithOff(zFoldCheck, zFoldSheetsCombo, QT_TR_NOOP("Off"));
    biFoldCheck->attach(biFoldSideLabel, noDefaultOffText);
    attachWithOff(biFoldCheck, biFoldSideCombo, QT_TR_NOOP("Off"));
    biFoldCheck->attach(biFoldSheetsLabel, noDefaultOffText);
    attachWithOff(biFoldCheck, biFoldSheetsCombo, QT_TR_NOOP("Off"));
    punchCheck->attach(punchMethodLabel, noDefaultOffText);
    attachWithOff(punchCheck, punchCombo, QT_TR_NOOP("Off"));
    stapleCheck->attach(stapleMethodLabel, noDefaultOffText);
    attachWithOff(stapleCheck, stapleMethodCombo, QT_TR_NOOP("Off"));
    stapleCheck->attach(stapleLocationLabel, noDefaultOffText);
    attachWithOff(stapleCheck, stapleCombo, QT_TR_NOOP("Off"));

    // The "c..." keys map the fold, punch and staple mode options to their check-box buttons. The
    // other keys map settings to the button groups and detail combos. resetDetail and
    // collectOptionValues find a combo's option through keyOfControl.
    optionControls.insert(QStringLiteral("Sep"), separationButtons);
    optionControls.insert(QStringLiteral("FldB"), triFoldSideCombo);
    optionControls.insert(QStringLiteral("FldC"), triFoldDirectionCombo);
    optionControls.insert(QStringLiteral("FldD"), triFoldSheetsCombo);
    optionControls.insert(QStringLiteral("ZFldC"), zFoldDirectionCombo);
    optionControls.insert(QStringLiteral("ZFldD"), zFoldSheetsCombo);
    optionControls.insert(QStringLiteral("BiFldB"), biFoldSideCombo);
    optionControls.insert(QStringLiteral("BFpS"), biFoldSheetsCombo);
    optionControls.insert(QStringLiteral("Rotate"), rotateButtons);
    optionControls.insert(QStringLiteral("Pnch"), punchCombo);
    optionControls.insert(QStringLiteral("Stpl"), stapleCombo);
    optionControls.insert(QStringLiteral("Scnt"), stapleMethodCombo);
    optionControls.insert(QStringLiteral("cTriFld"), triFoldCheck);
    optionControls.insert(QStringLiteral("cBiFld"), biFoldCheck);
    optionControls.insert(QStringLiteral("cHole"), punchCheck);
    optionControls.insert(QStringLiteral("cStpl"), stapleCheck);
    optionControls.insert(QStringLiteral("cEngrFld"), engrFoldCheck);
    optionControls.insert(QStringLiteral("cTriFldZ"), zFoldCheck);

    // The four fold labels are not registered here. Their conflict marks come from
    // checkFoldConstraints and markCustomConstraint instead.
    optionLabels.insert(QStringLiteral("Sep"), separationButtons);
    optionLabels.insert(QStringLiteral("Rotate"), rotateButtons);
    optionLabels.insert(QStringLiteral("Pnch"), punchMethodLabel);
    optionLabels.insert(QStringLiteral("Stpl"), stapleTitle);
    optionLabels.insert(QStringLiteral("Scnt"), stapleMethodLabel);

    // These six feature buttons are the ones walked by connectSignals, collectOptionValues and
    // greyMissingDetails.
    checkBoxButtons = {punchCheck, stapleCheck, triFoldCheck, biFoldCheck, engrFoldCheck, zFoldCheck};
    // foldConflict is set by markCustomConstraint for an "FldA" constraint, cleared by
    // clearConstraintMarks and read by hasConstraints.
    foldConflict = false;
}

void FinishingTab::connectSignals()
{
    // QOverload selects the bool overload of toggled. Qt::UniqueConnection keeps a repeated
    // connect from adding the same slot twice.
    const auto toggled = QOverload<bool>::of(&JorCheckBoxButton::toggled);
    connect(punchCheck, toggled, this, &FinishingTab::togglePunch, Qt::UniqueConnection);
    connect(stapleCheck, toggled, this, &FinishingTab::toggleStaple, Qt::UniqueConnection);

    // Slots on one signal run in the order they were connected. So a fold toggle marks the model
    // first, then updates the conflict marks, then changes the rows and details.
    connect(triFoldCheck, toggled, this, &FinishingTab::markFold, Qt::UniqueConnection);
    connect(triFoldCheck, toggled, this, &FinishingTab::checkFoldConstraints, Qt::UniqueConnection);
    connect(triFoldCheck, toggled, this, &FinishingTab::toggleTriFold, Qt::UniqueConnection);

    connect(biFoldCheck, toggled, this, &FinishingTab::markFold, Qt::UniqueConnection);
    connect(biFoldCheck, toggled, this, &FinishingTab::checkFoldConstraints, Qt::UniqueConnection);
    connect(biFoldCheck, toggled, this, &FinishingTab::toggleBiFold, Qt::UniqueConnection);

    connect(engrFoldCheck, toggled, this, &FinishingTab::markFold, Qt::UniqueConnection);
    connect(engrFoldCheck, toggled, this, &FinishingTab::checkFoldConstraints, Qt::UniqueConnection);
    connect(engrFoldCheck, toggled, this, &FinishingTab::toggleBiFold, Qt::UniqueConnection);

    connect(zFoldCheck, toggled, this, &FinishingTab::markFold, Qt::UniqueConnection);
    connect(zFoldCheck, toggled, this, &FinishingTab::checkFoldConstraints, Qt::UniqueConnection);
    connect(zFoldCheck, toggled, this, &FinishingTab::toggleBiFold, Qt::UniqueConnection);
    connect(zFoldCheck, toggled, this, &FinishingTab::toggleZFold, Qt::UniqueConnection);

    // greyMissingDetails is connected after the feature slots, so it sees the detail combos after
    // any reset.
    for (JorCheckBoxButton *button : qAsConst(checkBoxButtons))
        connect(button, toggled, this, &FinishingTab::greyMissingDetails, Qt::UniqueConnection);

    connectControls();
}

void FinishingTab::buildLayout()
{
    // Captions sit at the bottom of their cell above a combo, and combos sit at the top of theirs.
    // Pictures span both rows and are centred vertically.
    const Qt::Alignment caption = Qt::AlignLeft | Qt::AlignBottom;
    const Qt::Alignment box = Qt::AlignLeft | Qt::AlignTop;
    const Qt::Alignment picture = Qt::AlignLeft | Qt::AlignVCenter;

    mainGrid = new QGridLayout();
    mainGrid->setVerticalSpacing(2);
    // Fold titles sit on rows of their own and may run over the sub-setting
    // column, so that a long title does not widen the picture column.
    mainGrid->addWidget(separationButtons, 0, 0, 1, 3, Qt::AlignLeft);
    mainGrid->addWidget(makeLine(QFrame::HLine), 1, 0, 1, 4);
    mainGrid->addWidget(triFoldLabel, 2, 0, 1, 3, caption);
    // The tri-fold picture spans rows 3 and 4, beside the print-side caption and its combo.
    mainGrid->addWidget(triFoldCheck, 3, 0, 2, 1, picture);
    mainGrid->addWidget(triFoldSideLabel, 3, 1, caption);
    mainGrid->addWidget(triFoldSideCombo, 4, 1, box);
    mainGrid->addWidget(triFoldDirectionLabel, 5, 1, caption);
    mainGrid->addWidget(triFoldDirectionCombo, 6, 1, box);
    mainGrid->addWidget(triFoldSheetsLabel, 7, 1, caption);
    mainGrid->addWidget(triFoldSheetsCombo, 8, 1, box);
    // The Z-fold sub-settings share the cells of the tri-fold direction and
    // sheets rows; only one of the two sets is shown at a time.
    mainGrid->addWidget(zFoldLabel, 5, 0, caption);
    mainGrid->addWidget(zFoldCheck, 6, 0, 2, 1, picture);
    mainGrid->addWidget(zFoldDirectionLabel, 5, 1, caption);
    mainGrid->addWidget(zFoldDirectionCombo, 6, 1, box);
    mainGrid->addWidget(zFoldSheetsLabel, 7, 1, caption);
    mainGrid->addWidget(zFoldSheetsCombo, 8, 1, box);
    // Row 9 stays empty between the last tri-fold combo and this separator.
    mainGrid->addWidget(makeLine(QFrame::HLine), 10, 0, 1, 4);
    mainGrid->addWidget(biFoldLabel, 11, 0, 1, 3, caption);
    mainGrid->addWidget(biFoldCheck, 12, 0, 2, 1, picture);
    mainGrid->addWidget(biFoldSideLabel, 12, 1, caption);
    mainGrid->addWidget(biFoldSideCombo, 13, 1, box);
    mainGrid->addWidget(biFoldSheetsLabel, 14, 1, caption);
    mainGrid->addWidget(biFoldSheetsCombo, 15, 1, box);
    mainGrid->addWidget(engrFoldSeparator, 17, 0, 1, 4);
    mainGrid->addWidget(engrFoldLabel, 18, 0, 1, 3, caption);
    mainGrid->addWidget(engrFoldCheck, 19, 0, 2, 1, picture);
    // The stretch on column 3 and row 21 takes up the spare space, keeping the grid at the top
    // left.
    mainGrid->setColumnStretch(3, 1);
    mainGrid->setRowStretch(21, 1);

    auto *rightGrid = new QGridLayout();
    rightGrid->setVerticalSpacing(2);
    rightGrid->addWidget(stapleTitle, 0, 0, 1, 2, caption);
    rightGrid->addWidget(stapleCheck, 1, 0, 2, 1, picture);
    rightGrid->addWidget(stapleLocationLabel, 1, 1, caption);
    rightGrid->addWidget(stapleCombo, 2, 1, box);
    rightGrid->addWidget(stapleMethodLabel, 3, 1, caption);
    rightGrid->addWidget(stapleMethodCombo, 4, 1, box);
    rightGrid->addWidget(makeLine(QFrame::HLine), 5, 0, 1, 4);
    rightGrid->addWidget(punchTitle, 6, 0, 1, 2, caption);
    rightGrid->addWidget(punchMethodLabel, 7, 1, caption);
    // The punch picture spans rows 7 and 8, beside the method caption and its combo.
    rightGrid->addWidget(punchCheck, 7, 0, 2, 1, picture);
    rightGrid->addWidget(punchCombo, 8, 1, box);
    rightGrid->addWidget(makeLine(QFrame::HLine), 9, 0, 1, 4);
    rightGrid->addWidget(rotateButtons, 10, 0, 1, 3, Qt::AlignLeft);
    rightGrid->setColumnStretch(3, 1);
    rightGrid->setRowStretch(16, 1);

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(mainGrid);
    layout->addWidget(makeLine(QFrame::VLine));
    layout->addLayout(rightGrid);

    // Until a printer is chosen the tri-fold rows hold the shared cells.
    setRowVisible(zFoldDirectionLabel, zFoldDirectionCombo, false);
    setRowVisible(zFoldSheetsLabel, zFoldSheetsCombo, false);
}

void FinishingTab::setRowVisible(QWidget *label, QWidget *combo, bool visible)
{
    label->setVisible(visible);
    combo->setVisible(visible);
}

void FinishingTab::reload()
{
    // The first sync pass sets the controls while the control signals are blocked, so no toggle
    // slot marks the model before the base load runs.
    blockControlSignals(true);
    syncStaple();
    syncPunch();
    syncRotate();
    syncSeparation();
    blockControlSignals(false);

    // The base load must come after the first sync pass and before the fold rows are placed.
    Tab::reload();

    // The fold buttons follow the stored fold type, not the stored modes
    // the base loaded: they are set once the rows are placed.
    placeFoldRows();
    syncFoldButtons();
    hideZFoldOptions();

    blockControlSignals(true);
    // This second blocked pass restores the staple and punch modes and marks their constraints.
    // Then toggleStaple sets whether the staple method combo can be used. greyMissingDetails runs
    // only once the signals are unblocked again.
    syncUnrecordedModes();
    CheckBoxMarkConstraintsWithSender(punchCheck);
    CheckBoxMarkConstraintsWithSender(stapleCheck);
    toggleStaple(stapleCheck->isChecked());
    blockControlSignals(false);
    greyMissingDetails();
}

// The staple and punch modes are stored with the settings the panel
// writes; they are restored from there. Only settings without a stored
// mode (written elsewhere or by hand) fall back to the stored positions.
// The base load may have switched a mode off because one of its attached
// options is missing from the printer (a stapler without staple methods),
// which must not lose the user's stapling.
void FinishingTab::syncUnrecordedModes()
{
    if (!currentModel)
        return;
    const struct {
        JorCheckBoxButton *button;
        const char *modeKey;
        const char *positionKey;
    } modes[] = {{stapleCheck, "cStpl", "Stpl"}, {punchCheck, "cHole", "Pnch"}};
    for (const auto &mode : modes) {
        // A printer without the mode option is skipped, and its button keeps the state the first
        // sync pass gave it.
        if (!currentModel->findOption(QLatin1String(mode.modeKey)))
            continue;
        const QString stored = SettingsStore::readStoredValue(QLatin1String(mode.modeKey));
        // An empty stored mode falls back to the check based on the stored position, either
        // syncStaple or syncPunch.
        if (stored.isEmpty()) {
            if (mode.button == stapleCheck)
                syncStaple();
            else
                syncPunch();
        } else {
            const QSignalBlocker blocker(mode.button);
            // A stored "True" checks the button only if the feature is offered. Any other stored
            // value unchecks it.
            mode.button->setChecked(stored == QLatin1String("True") && mode.button->isFeatureOffered());
        }
        // The button's signals were blocked, so the model is marked here directly: 1 for checked,
        // 0 for not.
        markOptionFromControl(mode.button->isChecked() ? 1 : 0, mode.button);
    }
}

void FinishingTab::syncFoldButtons()
{
    const struct {
        JorCheckBoxButton *button;
        QLabel *label;
        const char *foldType;
    } folds[] = {{triFoldCheck, triFoldLabel, "Trifold"},
                 {biFoldCheck, biFoldLabel, "Bifold"},
                 {zFoldCheck, zFoldLabel, "Zfold"},
                 {engrFoldCheck, engrFoldLabel, "EngrFold"}};
    // Only one fold type is stored, and each button compares it with a different type, so at most
    // one of the four ends up checked.
    const QString stored = SettingsStore::readStoredValue(QStringLiteral("FldA"));
    for (const auto &fold : folds) {
        const bool offered = featureOffered(fold.button);
        fold.button->setFeatureOffered(offered);
        const QSignalBlocker blocker(fold.button);
        fold.button->setEnabled(offered);
        fold.label->setEnabled(offered);
        // For example, a stored "Bifold" with bi-fold offered checks only biFoldCheck. If bi-fold
        // is not offered, all four buttons are unchecked.
        fold.button->setChecked(offered && stored == QLatin1String(fold.foldType));
        if (!fold.button->isChecked())
            fold.button->set_enabled(false);
    }
    // The buttons' signals were held back: mark what a click would have.
    if (currentModel)
        markFoldButtons();
    // The conflict marks are recomputed from the new button states.
    checkFoldConstraints();
}

void FinishingTab::markFoldButtons()
{
    // Each of the four mode options is marked from its button's state, and its constraints are
    // marked. markFold then sets the fold type from the result.
    for (JorCheckBoxButton *button : {triFoldCheck, biFoldCheck, zFoldCheck, engrFoldCheck}) {
        markOptionFromControl(button->isChecked() ? 1 : 0, button);
        CheckBoxMarkConstraintsWithSender(button);
    }
    markFold();
}

void FinishingTab::markFold()
{
    if (!currentModel)
        return;
    const struct {
        JorCheckBoxButton *button;
        const char *foldType;
        const char *modeKey;
    } folds[] = {{triFoldCheck, "Trifold", "cTriFld"},
                 {biFoldCheck, "Bifold", "cBiFld"},
                 {zFoldCheck, "Zfold", "cTriFldZ"},
                 {engrFoldCheck, "EngrFold", "cEngrFld"}};
    // checked counts the buttons that are on, and which keeps the index of the last of them.
    int checked = 0;
    int which = -1;
    for (int i = 0; i < 4; ++i) {
        if (folds[i].button->isChecked()) {
            ++checked;
            which = i;
        }
    }
    // With exactly one fold on, "FldA" gets its type and its mode gets "True". With none on, every
    // fold setting is set to "None" and every mode to "False". With two or more on, nothing is
    // marked; for example, tri-fold plus bi-fold gives checked == 2 and leaves the model as it
    // was.
    if (checked == 1) {
        markKey("FldA", folds[which].foldType);
        markKey(folds[which].modeKey, "True");
    } else if (checked == 0) {
        for (const char *key : {"FldA", "FldB", "FldC", "FldD", "ZFldC", "ZFldD", "BiFldB", "BFpS"})
            markKey(key, "None");
        for (const char *key : {"cBiFld", "cTriFld", "cTriFldZ", "cEngrFld"})
            markKey(key, "False");
    }
}

void FinishingTab::checkFoldConstraints()
{
    // The conflict mark goes on all four fold labels only when all four buttons are checked. Any
    // fewer removes it from every label.
    const bool allChecked = triFoldCheck->isChecked() && biFoldCheck->isChecked() && zFoldCheck->isChecked()
                            && engrFoldCheck->isChecked();
    for (QLabel *label : {triFoldLabel, biFoldLabel, zFoldLabel, engrFoldLabel}) {
        if (allChecked)
            addConflictMark(label, label);
        else
            removeConflictMark(label);
    }
}

void FinishingTab::markCustomConstraint(const QString &key, const QString &value)
{
    Tab::markCustomConstraint(key, value);
    if (key != QLatin1String("FldA"))
        return;
    // foldConflict is set for any "FldA" constraint, even when the value names none of the four
    // folds and no label gets a mark.
    foldConflict = true;
    QLabel *label = nullptr;
    if (value == QLatin1String("Bifold"))
        label = biFoldLabel;
    else if (value == QLatin1String("Trifold"))
        label = triFoldLabel;
    else if (value == QLatin1String("Zfold"))
        label = zFoldLabel;
    else if (value == QLatin1String("EngrFold"))
        label = engrFoldLabel;
    if (!label)
        return;
    QString text = label->text();
    // The existing mark is removed before one is appended, so a label that is marked twice still
    // shows a single mark.
    text.remove(errorMarkAdd);
    label->setTextFormat(Qt::RichText);
    label->setText(text + errorMarkAdd);
}

void FinishingTab::clearConstraintMarks()
{
    Tab::clearConstraintMarks();
    // The fold labels get their marks from this class rather than through optionLabels, so they
    // are cleared here.
    for (QLabel *label : {triFoldLabel, biFoldLabel, zFoldLabel, engrFoldLabel}) {
        label->setText(withoutErrorMark(label->text()));
    }
    foldConflict = false;
}

bool FinishingTab::hasConstraints()
{
    // The result is true only for an available tab that has either constraints shown by the base
    // or a conflict on the fold type.
    return isAvailable() && (constraintsShown || foldConflict);
}

void FinishingTab::tabDisabled()
{
    // The buttons are unchecked with their signals blocked, so no slot runs and the model is not
    // marked.
    for (JorCheckBoxButton *button : {triFoldCheck, biFoldCheck, zFoldCheck, engrFoldCheck}) {
        const QSignalBlocker blocker(button);
        button->setChecked(false);
    }
}

void FinishingTab::toggleTriFold(bool toggled)
{
    // Turning tri-fold on shows its direction and sheets rows in the cells shared with Z-fold.
    // Turning it off resets the three tri-fold details to their off choice and leaves the row
    // visibility as it is.
    if (toggled) {
        setRowVisible(zFoldDirectionLabel, zFoldDirectionCombo, false);
        setRowVisible(zFoldSheetsLabel, zFoldSheetsCombo, false);
        setRowVisible(triFoldDirectionLabel, triFoldDirectionCombo, true);
        setRowVisible(triFoldSheetsLabel, triFoldSheetsCombo, true);
        return;
    }
    resetDetail(triFoldDirectionCombo);
    resetDetail(triFoldSheetsCombo);
    resetDetail(triFoldSideCombo);
}

void FinishingTab::toggleZFold(bool toggled)
{
    // Turning Z-fold off resets its details to off. In both directions, the Z-fold rows and the
    // tri-fold rows are swapped in the shared cells.
    if (!toggled) {
        resetDetail(zFoldDirectionCombo);
        resetDetail(zFoldSheetsCombo);
    }
    setRowVisible(triFoldDirectionLabel, triFoldDirectionCombo, !toggled);
    setRowVisible(triFoldSheetsLabel, triFoldSheetsCombo, !toggled);
    setRowVisible(zFoldDirectionLabel, zFoldDirectionCombo, toggled);
    setRowVisible(zFoldSheetsLabel, zFoldSheetsCombo, toggled);
}

void FinishingTab::toggleBiFold(bool toggled)
{
    // Turning bi-fold on needs nothing here; turning it off resets its sheets and print-side
    // details.
    if (toggled)
        return;
    resetDetail(biFoldSheetsCombo);
    resetDetail(biFoldSideCombo);
}

void FinishingTab::hideZFoldOptions()
{
    // This brings the shared rows in line with the Z-fold button after reload, since
    // syncFoldButtons sets the buttons with their signals blocked.
    toggleZFold(zFoldCheck->isChecked());
}

void FinishingTab::hideZFold()
{
    // The rows are placed before the fold buttons are synced again, so both follow the current
    // option set.
    placeZFold();
    syncFoldButtons();
}

void FinishingTab::hideBiFoldPrintSide()
{
    placeBiFoldPrintSide();
    syncFoldButtons();
}

void FinishingTab::placeFoldRows()
{
    placeZFold();
    placeBiFoldPrintSide();
}

void FinishingTab::placeZFold()
{
    // The Z-fold and engineering-fold widgets, together with their separator, are shown only when
    // the printer has an "Option24" option.
    const bool extended = currentOption("Option24") != nullptr;
    for (QWidget *widget : std::initializer_list<QWidget *>{zFoldLabel, zFoldCheck, engrFoldLabel, engrFoldCheck,
                                                            engrFoldSeparator})
        widget->setVisible(extended);
}

void FinishingTab::placeBiFoldPrintSide()
{
    const bool side = currentOption("BiFldB") != nullptr;
    setRowVisible(biFoldSideLabel, biFoldSideCombo, side);
    // The sheets widgets are removed before they are added again, so the grid holds one item for
    // each. Without "BiFldB", the sheets row moves up to rows 12 and 13, into the space of the
    // hidden print-side row; with it, the sheets row goes to rows 14 and 15.
    mainGrid->removeWidget(biFoldSheetsLabel);
    mainGrid->removeWidget(biFoldSheetsCombo);
    mainGrid->addWidget(biFoldSheetsLabel, side ? 14 : 12, 1, Qt::AlignLeft | Qt::AlignBottom);
    mainGrid->addWidget(biFoldSheetsCombo, side ? 15 : 13, 1, Qt::AlignLeft | Qt::AlignTop);
}

void FinishingTab::syncStaple()
{
    const QSignalBlocker blocker(stapleCheck);
    // A staple feature that is not offered is always unchecked. Otherwise the button is checked
    // when the stored "Stpl" names a position.
    if (!featureOffered(stapleCheck)) {
        stapleCheck->setChecked(false);
        return;
    }
    stapleCheck->setChecked(namesStaplePosition(SettingsStore::readStoredValue(QStringLiteral("Stpl"))));
}

void FinishingTab::toggleStaple(bool toggled)
{
    if (!toggled) {
        resetDetail(stapleCombo);
        resetDetail(stapleMethodCombo);
        return;
    }
    // With one staple method besides "off" there is nothing to choose; a
    // printer without staple methods has nothing to show.
    jOption *methods = currentOption("Scnt");
    const bool choosable = methods && methods->choiceCount() > 2;
    stapleMethodCombo->setEnabled(choosable);
    stapleMethodLabel->setEnabled(choosable);
}

void FinishingTab::syncPunch()
{
    const QSignalBlocker blocker(punchCheck);
    // Without a "Pnch" option the punch title is greyed and the button unchecked. Otherwise the
    // button is checked when punch is offered and the stored "Pnch" value contains "Hole".
    if (!currentOption("Pnch")) {
        punchTitle->setEnabled(false);
        punchCheck->setChecked(false);
        return;
    }
    punchTitle->setEnabled(true);
    punchCheck->setChecked(featureOffered(punchCheck)
                           && SettingsStore::readStoredValue(QStringLiteral("Pnch")).contains(QLatin1String("Hole")));
}

void FinishingTab::togglePunch(bool toggled)
{
    // Only turning punch off has an effect: the punch combo goes back to its off choice.
    if (!toggled)
        resetDetail(punchCombo);
}

void FinishingTab::syncSeparation()
{
    jOption *separation = currentOption("Sep");
    if (!separation) {
        // Without a "Sep" option, the group selects its Off button by its translated text.
        separationButtons->selectByText(tr("Off"));
        return;
    }
    separationButtons->setGroupEnabled(true);
    // Buttons 2 (Rot) and 1 (Jog) are each enabled only when their choice exists and is not
    // constrained. Button 0 (Off) is left as it is.
    for (int i : {2, 1}) {
        const OptionChoice *choice = choiceOfButton(separationButtons, i, separation);
        separationButtons->enableButton(i, choice && !choice->isConstrained());
    }
}

void FinishingTab::syncRotate()
{
    // Without a "Rotate" option, the group is set to button 0, which is Off.
    if (!currentOption("Rotate"))
        rotateButtons->setButton(0);
}

QHash<QString, QString> FinishingTab::collectOptionValues()
{
    Tab::collectOptionValues();
    if (!currentModel)
        return optionValues;

    if (currentOption("FldA")) {
        // The fold type is taken in a fixed order: bi-fold, tri-fold, engineering fold, Z-fold. If
        // several buttons are on, the first in that order wins; if none is on, the value is
        // "None".
        QString fold = QStringLiteral("None");
        if (biFoldCheck->isChecked())
            fold = QStringLiteral("Bifold");
        else if (triFoldCheck->isChecked())
            fold = QStringLiteral("Trifold");
        else if (engrFoldCheck->isChecked())
            fold = QStringLiteral("EngrFold");
        else if (zFoldCheck->isChecked())
            fold = QStringLiteral("Zfold");
        optionValues.insert(QStringLiteral("FldA"), fold);
    }

    // A feature that is off sends the off choice of each of its details,
    // whatever their disabled lists still show.
    for (JorCheckBoxButton *button : qAsConst(checkBoxButtons)) {
        if (button->isChecked())
            continue;
        const QList<QWidget *> attached = button->attachedControls();
        for (QWidget *control : attached) {
            // A control with no option is skipped. For each remaining control, the option's off
            // choice key is sent, or "None" if it has no off choice.
            jOption *option = currentOption(keyOfControl(control));
            if (!option)
                continue;
            OptionChoice *off = offChoiceOf(option);
            optionValues.insert(option->key(), off ? off->key() : QStringLiteral("None"));
        }
    }
    return optionValues;
}

bool FinishingTab::enableOptionsForCheckBoxButton(JorCheckBoxButton *checkbox_button, jOption *option)
{
    // If the base changes the button's checked state, followButton performs the same follow-up
    // that a toggle would.
    const bool wasChecked = checkbox_button && checkbox_button->isChecked();
    const bool changed = Tab::enableOptionsForCheckBoxButton(checkbox_button, option);
    if (checkbox_button && checkbox_button->isChecked() != wasChecked)
        followButton(checkbox_button);
    return changed;
}

void FinishingTab::followButton(JorCheckBoxButton *button)
{
    const bool on = button->isChecked();
    if (button == punchCheck) {
        togglePunch(on);
    } else if (button == stapleCheck) {
        toggleStaple(on);
    } else {
        // For a fold button, the fold type is marked and the conflict marks are updated first. A
        // Z-fold button runs toggleBiFold and then also toggleZFold.
        markFold();
        checkFoldConstraints();
        if (button == triFoldCheck)
            toggleTriFold(on);
        else
            toggleBiFold(on);
        if (button == zFoldCheck)
            toggleZFold(on);
    }
    greyMissingDetails();
}

bool FinishingTab::featureOffered(JorCheckBoxButton *button)
{
    // Staple and punch are offered when their position option has an on choice. A button that is
    // not a fold button defers to the base.
    if (button == stapleCheck)
        return offersOnChoice(currentOption("Stpl"));
    if (button == punchCheck)
        return offersOnChoice(currentOption("Pnch"));
    const char *foldType = nullptr;
    if (button == triFoldCheck)
        foldType = "Trifold";
    else if (button == biFoldCheck)
        foldType = "Bifold";
    else if (button == zFoldCheck)
        foldType = "Zfold";
    else if (button == engrFoldCheck)
        foldType = "EngrFold";
    if (!foldType)
        return Tab::featureOffered(button);
    jOption *folds = currentOption("FldA");
    // A fold is offered only if "FldA" has a choice of its type. For example, an "FldA" that
    // offers only "Bifold" makes bi-fold offered and tri-fold not.
    if (!folds || !folds->findChoice(QLatin1String(foldType)))
        return false;
    // Z-fold and engineering fold need the folding unit.
    if (button == zFoldCheck || button == engrFoldCheck)
        return currentOption("Option24") != nullptr;
    return true;
}

void FinishingTab::resetDetail(ComboBoxEx *combo)
{
    // The combo is reset to the off choice of the option it is registered under.
    resetComboToOff(combo, currentOption(keyOfControl(combo)));
}

void FinishingTab::greyMissingDetails()
{
    // Display only: a detail list that is empty (the printer lacks that
    // setting, or offers nothing but its off choice) stays greyed while
    // its feature is on. Whether the feature is offered is not decided
    // here (featureOffered).
    for (JorCheckBoxButton *button : qAsConst(checkBoxButtons)) {
        if (!button->isChecked())
            continue;
        // caption holds the last non-combo control seen before a combo, and it is cleared after
        // each combo. So in the sequence label then combo, an empty combo greys both, while an
        // empty combo with no control before it greys only itself. This code never enables a
        // control again.
        QWidget *caption = nullptr;
        const QList<QWidget *> attached = button->attachedControls();
        for (QWidget *control : attached) {
            auto *combo = qobject_cast<ComboBoxEx *>(control);
            if (!combo) {
                caption = control;
                continue;
            }
            if (combo->count() == 0) {
                combo->setEnabled(false);
                if (caption)
                    caption->setEnabled(false);
            }
            caption = nullptr;
        }
    }
}
