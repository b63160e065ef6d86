/*
 * Builds and runs the "Publishing" tab: three features (cover mode, page insert and transparency
 * interleaving), each switched by a JorCheckBoxButton that has its detail controls attached to it.
 * Each detail control is registered under an option key in optionControls, so the model can be
 * marked from it, and the tab's handlers are wired up after the widgets are laid out in two
 * side-by-side grids. Programmatic changes go through the "Quietly" helpers, which set a control
 * and then mark the model directly rather than relying on signals. reload blocks every control's
 * signals, attaches the back-cover controls only for models that have them, loads stored settings
 * and marks the model twice. extraOptionValues turns the shown state into string values; the
 * conflict passes mark interleaving against the other two features, and a page-list check guards
 * the insert pages.
 */
#include "tabs/PublishingTab.h"

#include "model/OptionModel.h"
#include "model/ProcessState.h"
#include "model/jOption.h"
#include "profiles/SettingsStore.h"
#include "tabs/PageListCheck.h"
#include "ui/ComboBoxEx.h"
#include "ui/IconFile.h"
#include "ui/JorCheckBoxButton.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace {

// Minimum width in pixels shared by the four paper-source combos and the pages field, so they line
// up in their columns.
const int kSourceWidth = 185;

// Produces the exact strings that the load functions compare stored "Enabled" values against.
QString trueOrFalse(bool on)
{
    return on ? QStringLiteral("True") : QStringLiteral("False");
}

// Exact text match on two tray names; updateCoverSideLabels disables a cover's side label while
// its combo shows either of them.
bool isInserterTray(const QString &text)
{
    return text == QLatin1String("Inserter tray 1") || text == QLatin1String("Inserter tray 2");
}

} // namespace

// createControls must run first, because buildLayout and connectTabControls use the widgets it
// creates. The style sheet zeroes the bottom margin for these widget classes.
PublishingTab::PublishingTab(QWidget *parent) : Tab(parent)
{
    createControls();
    connectControls();
    setStyleSheet(QStringLiteral("ComboBoxEx{ margin-bottom: 0px }JorButtonGroup{ margin-bottom: 0px }"
                                 "QCheckBox{ margin-bottom: 0px }JorCheckBoxButton{ margin-bottom: 0px; }"));
    buildLayout();
    connectTabControls();
}

void PublishingTab::setTabName()
{
    tabTitle = tabName();
}

QIcon PublishingTab::tabIcon()
{
    return IconFile::icon(QStringLiteral(":/icons/tab-publishing"));
}

QIcon PublishingTab::constraintTabIcon()
{
    return IconFile::icon(QStringLiteral(":/icons/tab-publishing-constraint"));
}

// The tab is available only when hasAnyRegisteredOption reports true; hasConstraints returns false
// whenever it is not.
bool PublishingTab::isAvailable()
{
    return hasAnyRegisteredOption();
}

// Records the widget with its creation text in creationTexts, so printerChanging can put the text
// back after marks or a previous printer changed it.
QLabel *PublishingTab::makeLabel(const QString &text, const char *name)
{
    auto *label = new QLabel(text, this);
    label->setAccessibleName(QLatin1String(name));
    creationTexts.append(qMakePair(static_cast<QWidget *>(label), text));
    return label;
}

// Same bookkeeping as makeLabel, for check boxes.
QCheckBox *PublishingTab::makeCheckBox(const QString &text, const char *name)
{
    auto *box = new QCheckBox(text, this);
    box->setAccessibleName(QLatin1String(name));
    creationTexts.append(qMakePair(static_cast<QWidget *>(box), text));
    return box;
}

// Creates the widgets of all three features, attaches each feature's details to its button, and
// registers the controls, captions and feature buttons that the base class's passes work on.
void PublishingTab::createControls()
{
    tabTitle = tr("Publishing");

    coverTitleLabel = makeLabel(tr("Cover mode:"), "lblCvrMode");
    frontRadio = new QRadioButton(tr("Front"), this);
    frontRadio->setAccessibleName(QStringLiteral("rdButCvrFront"));
    creationTexts.append(qMakePair(static_cast<QWidget *>(frontRadio), frontRadio->text()));
    frontBackRadio = new QRadioButton(tr("Front and back"), this);
    frontBackRadio->setAccessibleName(QStringLiteral("rdButCvrFrontBack"));
    creationTexts.append(qMakePair(static_cast<QWidget *>(frontBackRadio), frontBackRadio->text()));
    // Front is the default choice, so one radio is set from the start; extraOptionValues writes
    // the radio state "-1" only when neither radio is checked.
    frontRadio->setChecked(true);
    printOntoLabel = makeLabel(tr("Print onto:"), "lblCvrPrintOnto");
    frontSideLabel = makeLabel(tr("Front"), "lblCvrFront");
    frontOutsideBox = makeCheckBox(tr("Outside"), "chkBxCvrFrontOut");
    frontInsideBox = makeCheckBox(tr("Inside"), "chkBxCvrFrontIn");
    backSideLabel = makeLabel(tr("Back"), "lblCvrBack");
    backOutsideBox = makeCheckBox(tr("Outside"), "chkBxCvrBackOut");
    backInsideBox = makeCheckBox(tr("Inside"), "chkBxCvrBackIn");
    frontCoverSourceLabel = makeLabel(tr("Paper source for front cover:"), "lblCvrM");
    // Each ComboBoxEx is created without a parent and then parented to the tab.
    frontCoverCombo = new ComboBoxEx;
    frontCoverCombo->setParent(this);
    frontCoverCombo->setAccessibleName(QStringLiteral("cmbBxCvrM"));
    frontCoverCombo->setMinimumWidth(kSourceWidth);
    backCoverSourceLabel = makeLabel(tr("Paper source for back cover:"), "lblBackCvrM");
    backCoverCombo = new ComboBoxEx;
    backCoverCombo->setParent(this);
    backCoverCombo->setAccessibleName(QStringLiteral("cmbBxBackCvrM"));
    backCoverCombo->setMinimumWidth(kSourceWidth);
    coverBut = new JorCheckBoxButton(this, tr("Cover mode:"), QStringLiteral(":/icons/covermode"));
    coverBut->setAccessibleName(QStringLiteral("chkButCvr"));

    insertTitleLabel = makeLabel(tr("Page insert:"), "lblPins");
    printOntoFrontBox = makeCheckBox(tr("Print onto front"), "chkBxPinsPrintOntoFront");
    printOntoBackBox = makeCheckBox(tr("Print onto back"), "chkBxPinsPrintOntoBack");
    pagesLabel = makeLabel(tr("Insert before pages:"), "lblPinsPage");
    pagesLineEdit = new QLineEdit(this);
    pagesLineEdit->setAccessibleName(QStringLiteral("lnEditPinsPage"));
    pagesLineEdit->setMinimumWidth(kSourceWidth);
    // The text must start with a digit and may then hold only digits, spaces, commas and hyphens.
    // For example, "3, 5-7" is accepted and ",3" is refused. An empty field still passes as
    // intermediate input, which hasConstraints counts as a constraint while page insert is on.
    pagesLineEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\d[\\d ,-]*")), pagesLineEdit));
    insertSourceLabel = makeLabel(tr("Paper source for page:"), "lblPMed");
    insertCombo = new ComboBoxEx;
    insertCombo->setParent(this);
    insertCombo->setAccessibleName(QStringLiteral("cmbBxPMed"));
    insertCombo->setMinimumWidth(kSourceWidth);
    insertBut = new JorCheckBoxButton(this, tr("Page insert:"), QStringLiteral(":/icons/pageinsert"));
    insertBut->setAccessibleName(QStringLiteral("chkButPins"));

    interleaveTitleLabel = makeLabel(tr("Transparency interleaving:"), "lblTint");
    printOntoBackingBox = makeCheckBox(tr("Print onto backing"), "chkBxTintPrintOnto");
    backingSourceLabel = makeLabel(tr("Paper source for backing:"), "lblTMed");
    backingCombo = new ComboBoxEx;
    backingCombo->setParent(this);
    backingCombo->setAccessibleName(QStringLiteral("cmbBxTMed"));
    backingCombo->setMinimumWidth(kSourceWidth);
    interleaveBut = new JorCheckBoxButton(this, tr("Transparency interleaving:"),
                                          QStringLiteral(":/icons/transparency"));
    interleaveBut->setAccessibleName(QStringLiteral("chkButTint"));

    // The back-cover label and combo are attached here as well; syncBackCover detaches them and
    // attaches them again only for models that have a back-cover source.
    for (QWidget *widget : {static_cast<QWidget *>(frontRadio), static_cast<QWidget *>(frontBackRadio),
                            static_cast<QWidget *>(printOntoLabel), static_cast<QWidget *>(frontSideLabel),
                            static_cast<QWidget *>(frontOutsideBox), static_cast<QWidget *>(frontInsideBox),
                            static_cast<QWidget *>(backSideLabel), static_cast<QWidget *>(backOutsideBox),
                            static_cast<QWidget *>(backInsideBox), static_cast<QWidget *>(frontCoverSourceLabel),
                            static_cast<QWidget *>(frontCoverCombo), static_cast<QWidget *>(backCoverSourceLabel),
                            static_cast<QWidget *>(backCoverCombo)})
        coverBut->attach(widget, noDefaultOffText);
    for (QWidget *widget : {static_cast<QWidget *>(printOntoFrontBox), static_cast<QWidget *>(printOntoBackBox),
                            static_cast<QWidget *>(pagesLabel), static_cast<QWidget *>(pagesLineEdit),
                            static_cast<QWidget *>(insertSourceLabel), static_cast<QWidget *>(insertCombo)})
        insertBut->attach(widget, noDefaultOffText);
    for (QWidget *widget : {static_cast<QWidget *>(printOntoBackingBox), static_cast<QWidget *>(backingSourceLabel),
                            static_cast<QWidget *>(backingCombo)})
        interleaveBut->attach(widget, noDefaultOffText);
    // Nothing is attached as checked yet: the details start disabled.
    coverBut->set_enabled(false);
    insertBut->set_enabled(false);
    interleaveBut->set_enabled(false);

    // The four combo keys are paper-source options. The other keys register the buttons, radios
    // and boxes, whose "True"/"False" choices setOptionChoice and markOptionFromControl write into
    // the model.
    optionControls.insert(QStringLiteral("CvrM"), frontCoverCombo);
    optionControls.insert(QStringLiteral("BackCvrM"), backCoverCombo);
    optionControls.insert(QStringLiteral("Pmed"), insertCombo);
    optionControls.insert(QStringLiteral("Tmed"), backingCombo);
    optionControls.insert(QStringLiteral("cCovBut"), coverBut);
    optionControls.insert(QStringLiteral("cInsBut"), insertBut);
    optionControls.insert(QStringLiteral("cIntBut"), interleaveBut);
    optionControls.insert(QStringLiteral("cCovTRad"), frontRadio);
    optionControls.insert(QStringLiteral("cCovBRad"), frontBackRadio);
    optionControls.insert(QStringLiteral("cCovPOFO"), frontOutsideBox);
    optionControls.insert(QStringLiteral("cCovPOFI"), frontInsideBox);
    optionControls.insert(QStringLiteral("cCovPOBO"), backOutsideBox);
    optionControls.insert(QStringLiteral("cCovPOBI"), backInsideBox);
    optionControls.insert(QStringLiteral("cInsPrnF"), printOntoFrontBox);
    optionControls.insert(QStringLiteral("cInsPrnB"), printOntoBackBox);
    optionControls.insert(QStringLiteral("cIntPrn"), printOntoBackingBox);

    // Only the four source combos have a caption label registered.
    optionLabels.insert(QStringLiteral("CvrM"), frontCoverSourceLabel);
    optionLabels.insert(QStringLiteral("BackCvrM"), backCoverSourceLabel);
    optionLabels.insert(QStringLiteral("Pmed"), insertSourceLabel);
    optionLabels.insert(QStringLiteral("Tmed"), backingSourceLabel);

    // Lists the three feature buttons for the base class's passes; this class overrides
    // enableOptionsForCheckBoxButton so that it can react to those passes.
    checkBoxButtons.append(coverBut);
    checkBoxButtons.append(insertBut);
    checkBoxButtons.append(interleaveBut);

    // checkPageInsertInputText sets this flag on every check while page insert is on;
    // hasConstraints reads it.
    pageInputBad = false;
}

// Places cover mode and interleaving in a left grid and page insert in a right grid, with a
// vertical line between them.
void PublishingTab::buildLayout()
{
    // Side labels are indented 20px and their check boxes 40px, so each box sits under its side;
    // the gap leaves space after each cover combo.
    const QString indentLabel = QStringLiteral("margin-left: 20px");
    const QString indentBox = QStringLiteral("margin-bottom: 0px; margin-left: 40px");
    const QString comboGap = QStringLiteral("margin-bottom: 15px");
    frontSideLabel->setStyleSheet(indentLabel);
    backSideLabel->setStyleSheet(indentLabel);
    for (QCheckBox *box : {frontOutsideBox, frontInsideBox, backOutsideBox, backInsideBox})
        box->setStyleSheet(indentBox);
    frontCoverCombo->setStyleSheet(comboGap);
    backCoverCombo->setStyleSheet(comboGap);
    interleaveTitleLabel->setStyleSheet(QStringLiteral("margin-top: 15px; margin-bottom: 0px"));

    auto *left = new QGridLayout;
    left->addWidget(coverTitleLabel, 0, 0, 1, 3, Qt::AlignLeft);
    // The feature button spans rows 1–2 beside the radios; its details fill column 1 onward.
    left->addWidget(coverBut, 1, 0, 2, 1, Qt::AlignLeft);
    left->addWidget(frontRadio, 1, 1, 1, 3, Qt::AlignLeft);
    left->addWidget(frontBackRadio, 2, 1, 1, 3, Qt::AlignLeft);
    left->addWidget(printOntoLabel, 3, 1, 1, 3, Qt::AlignLeft);
    left->addWidget(frontSideLabel, 5, 1, 1, 2, Qt::AlignLeft);
    left->addWidget(frontOutsideBox, 6, 1, 1, 3, Qt::AlignLeft);
    left->addWidget(frontInsideBox, 7, 1, 1, 3, Qt::AlignLeft);
    left->addWidget(backSideLabel, 8, 1, 1, 2, Qt::AlignLeft);
    left->addWidget(backInsideBox, 9, 1, 1, 3, Qt::AlignLeft);
    left->addWidget(backOutsideBox, 10, 1, 1, 3, Qt::AlignLeft);
    left->addWidget(frontCoverSourceLabel, 11, 1, 1, 3, Qt::AlignLeft);
    left->addWidget(frontCoverCombo, 12, 1, 1, 3, Qt::AlignLeft);
    left->addWidget(backCoverSourceLabel, 13, 1, 1, 3, Qt::AlignLeft);
    left->addWidget(backCoverCombo, 14, 1, 1, 3, Qt::AlignLeft);
    left->addWidget(makeLine(QFrame::HLine), 15, 0, 1, 4);
    left->addWidget(interleaveTitleLabel, 16, 0, 1, 4, Qt::AlignLeft);
    left->addWidget(interleaveBut, 17, 0, 2, 1, Qt::AlignLeft);
    // The backing rows may use the width of the columns the cover rows use.
    left->addWidget(printOntoBackingBox, 17, 1, 1, 3, Qt::AlignLeft);
    left->addWidget(backingSourceLabel, 18, 1, 1, 3, Qt::AlignLeft);
    left->addWidget(backingCombo, 19, 1, 1, 3, Qt::AlignLeft);
    // Column 3 and row 22 take all extra space, which keeps the controls packed at the top left.
    left->setColumnStretch(3, 1);
    left->setRowStretch(22, 1);

    auto *right = new QGridLayout;
    right->addWidget(insertTitleLabel, 0, 0, 1, 3, Qt::AlignLeft);
    right->addWidget(insertBut, 1, 0, 2, 1, Qt::AlignLeft);
    right->addWidget(printOntoFrontBox, 1, 1, 1, 2, Qt::AlignLeft);
    right->addWidget(printOntoBackBox, 2, 1, 1, 2, Qt::AlignLeft);
    right->addWidget(pagesLabel, 3, 1, 1, 2, Qt::AlignLeft);
    right->addWidget(pagesLineEdit, 4, 1, 1, 2, Qt::AlignLeft);
    right->addWidget(insertSourceLabel, 5, 1, 1, 2, Qt::AlignLeft);
    right->addWidget(insertCombo, 6, 1, 1, 2, Qt::AlignLeft);
    // Column 4 and row 15 lie beyond every used cell, so they take the extra space and keep the
    // insert controls at the top left.
    right->setColumnStretch(4, 1);
    right->setRowStretch(15, 1);

    auto *layout = new QHBoxLayout(this);
    // The tab's own contents margins frame the grids.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(left);
    layout->addWidget(makeLine(QFrame::VLine));
    layout->addLayout(right);
}

// Wires each control both to this tab's handlers and, through connectToDialog, to the dialog. Some
// controls get both kinds of connection, others only one.
void PublishingTab::connectTabControls()
{
    connect(coverBut, QOverload<bool>::of(&JorCheckBoxButton::toggled), this, &PublishingTab::coverModeToggled);
    connectToDialog(coverBut, SIGNAL(toggled(bool)));
    for (QRadioButton *radio : {frontRadio, frontBackRadio}) {
        // UniqueConnection avoids a second connection of the same radio to the handler if this
        // method runs again.
        connect(radio, &QRadioButton::toggled, this, &PublishingTab::coverRadioButtonSelectionChanged,
                Qt::UniqueConnection);
        connectToDialog(radio, SIGNAL(toggled(bool)));
    }
    for (ComboBoxEx *combo : {frontCoverCombo, backCoverCombo})
        connectToDialog(combo, SIGNAL(currentIndexChanged(int)), SLOT(togglePublishingFronAndBackLabel()));
    connectToDialog(interleaveBut, SIGNAL(toggled(bool)));
    connect(interleaveBut, QOverload<bool>::of(&JorCheckBoxButton::toggled), this,
            &PublishingTab::interleaveToggled);
    connect(insertBut, QOverload<bool>::of(&JorCheckBoxButton::toggled), this, &PublishingTab::pageInsertToggled);
    // Every change of the text, typed or set through the accessibility
    // interface or an input method, is checked at once.
    connect(pagesLineEdit, &QLineEdit::textChanged, this, &PublishingTab::checkPageInsertInputText);
    connectToDialog(pagesLineEdit, SIGNAL(textChanged(QString)));
    // The page check depends on whether both front sides are printed, so toggling either front box
    // re-runs it.
    for (QCheckBox *box : {frontInsideBox, frontOutsideBox})
        connect(box, &QCheckBox::stateChanged, this, &PublishingTab::checkPageInsertInputText);
}

// ---- programmatic changes -------------------------------------------------

void PublishingTab::setOptionChoice(const QString &key, const QString &choiceKey)
{
    // Without a current model, nothing is marked.
    if (currentModel)
        currentModel->markChoiceByKey(key, choiceKey);
}

void PublishingTab::setCheckedQuietly(QCheckBox *box, bool checked)
{
    // An unchanged box returns at once and leaves the model untouched. Otherwise the box changes
    // with its signals blocked, so neither the tab nor the dialog reacts, and the model is marked
    // from its new state directly.
    if (box->isChecked() == checked)
        return;
    {
        const QSignalBlocker blocker(box);
        box->setChecked(checked);
    }
    markOptionFromControl(checked ? 1 : 0, box);
}

void PublishingTab::setRadioQuietly(QRadioButton *radio)
{
    {
        // Both radios are blocked, because checking one unchecks the other and that one would emit
        // toggled too. Afterwards both are marked from their new states.
        const QSignalBlocker blockFront(frontRadio);
        const QSignalBlocker blockBoth(frontBackRadio);
        radio->setChecked(true);
    }
    markOptionFromControl(frontRadio->isChecked() ? 1 : 0, frontRadio);
    markOptionFromControl(frontBackRadio->isChecked() ? 1 : 0, frontBackRadio);
}

// Maps the cover, insert and interleave buttons to the keys of their source options. Such a button
// is offered only when the model has that option with at least one choice; any other button uses
// the base rule.
bool PublishingTab::featureOffered(JorCheckBoxButton *button)
{
    // Each feature needs the paper source it takes its sheets from.
    const char *source = nullptr;
    if (button == coverBut)
        source = "CvrM";
    else if (button == insertBut)
        source = "Pmed";
    else if (button == interleaveBut)
        source = "Tmed";
    if (!source)
        return Tab::featureOffered(button);
    jOption *option = currentOption(QLatin1String(source));
    return option && option->choiceCount() > 0;
}

void PublishingTab::resetSourceQuietly(ComboBoxEx *combo)
{
    // An empty combo (no choices loaded) is left alone. Otherwise it is reset through
    // resetComboToOff for its option, and the model is marked with the resulting index.
    if (combo->count() == 0)
        return;
    resetComboToOff(combo, currentOption(keyOfControl(combo)));
    markOptionFromControl(combo->currentIndex(), combo);
}

// ---- slots -----------------------------------------------------------------

void PublishingTab::checkPageInsertInputText()
{
    // Only checked while page insert is on. pageList is cleared and the input is treated as bad
    // first, so every exit other than acceptance leaves the list rejected. A message outcome marks
    // the title and stops there; a result with no message that is not accepted leaves pageInputBad
    // set with no mark shown.
    if (!insertBut->isChecked())
        return;
    pageList.clear();
    pageInputBad = true;
    const bool bothFrontSides = frontOutsideBox->isChecked() && frontInsideBox->isChecked();
    const PageListCheck::Result result = PageListCheck::check(pagesLineEdit->text(), bothFrontSides);
    if (const char *message = PageListCheck::messageFor(result.outcome)) {
        setConstraintMark(insertTitleLabel, tr(message), true);
        return;
    }
    clearPageInputMark();
    if (result.accepted()) {
        pageList = result.pageList;
        pageInputBad = false;
    }
}

void PublishingTab::clearPageInputMark()
{
    // Clearing the page message also clears the title's mark. When the insert button's conflict
    // mark sits on this title (its conflict with interleaving), errorMarkAdd is appended again so
    // that conflict stays visible.
    setConstraintMark(insertTitleLabel, QString(), false);
    // A conflict of page insert with interleaving keeps its mark.
    if (conflictMarks().value(insertBut) == insertTitleLabel) {
        insertTitleLabel->setTextFormat(Qt::RichText);
        insertTitleLabel->setText(insertTitleLabel->text() + errorMarkAdd);
    }
}

void PublishingTab::BlockAllSignals(bool block)
{
    // Lists every interactive control of the tab; the labels emit nothing that matters here.
    // reload blocks them all before loading and unblocks them after.
    const QList<QWidget *> widgets{frontRadio,        frontBackRadio,    frontOutsideBox,     frontInsideBox,
                                   backOutsideBox,    backInsideBox,     frontCoverCombo,     backCoverCombo,
                                   coverBut,          printOntoFrontBox, printOntoBackBox,    pagesLineEdit,
                                   insertCombo,       insertBut,         printOntoBackingBox, backingCombo,
                                   interleaveBut};
    for (QWidget *widget : widgets)
        widget->blockSignals(block);
}

void PublishingTab::coverRadioButtonSelectionChanged()
{
    // Does nothing while cover mode is off.
    if (!coverBut->isChecked())
        return;
    // With Front chosen, the back-side label and back source are disabled, and the back source
    // goes back to its off choice in the model.
    if (frontRadio->isChecked()) {
        backSideLabel->setEnabled(false);
        setOptionChoice(QStringLiteral("cCovTRad"), QStringLiteral("True"));
        setOptionChoice(QStringLiteral("cCovBRad"), QStringLiteral("False"));
        backCoverSourceLabel->setEnabled(false);
        backCoverCombo->setEnabled(false);
        resetSourceQuietly(backCoverCombo);
    } else if (frontBackRadio->isChecked()) {
        backSideLabel->setEnabled(true);
        setOptionChoice(QStringLiteral("cCovTRad"), QStringLiteral("False"));
        setOptionChoice(QStringLiteral("cCovBRad"), QStringLiteral("True"));
        // Without a back-cover source the printer takes the back cover
        // from the front cover's source; its hidden controls stay off.
        const bool hasBackSource = coverBut->attachedControls().contains(backCoverCombo);
        backCoverSourceLabel->setEnabled(hasBackSource);
        // The back combo is also enabled only when it has choices, matching the empty-combo case
        // that resetSourceQuietly skips.
        backCoverCombo->setEnabled(hasBackSource && backCoverCombo->count() > 0);
    }
    // Runs last so that the inserter-tray rule can override the side-label states set just above.
    applyInserterRule();
}

void PublishingTab::coverModeToggled(bool toggleState)
{
    // Switching on re-applies the current radio choice. Switching off restores the defaults:
    // Front, both sources off and all four side boxes unchecked, each marked in the model without
    // firing signals.
    if (toggleState) {
        coverRadioButtonSelectionChanged();
        return;
    }
    setRadioQuietly(frontRadio);
    resetSourceQuietly(frontCoverCombo);
    resetSourceQuietly(backCoverCombo);
    for (QCheckBox *box : {frontOutsideBox, frontInsideBox, backOutsideBox, backInsideBox})
        setCheckedQuietly(box, false);
}

void PublishingTab::pageInsertToggled(bool on)
{
    // Switching on changes nothing here. Switching off clears both print boxes, the pages text and
    // the source.
    if (on)
        return;
    setCheckedQuietly(printOntoFrontBox, false);
    setCheckedQuietly(printOntoBackBox, false);
    {
        // With textChanged blocked, neither the page check nor the dialog runs on the clearing.
        const QSignalBlocker blocker(pagesLineEdit);
        pagesLineEdit->clear();
    }
    resetSourceQuietly(insertCombo);
}

void PublishingTab::interleaveToggled(bool on)
{
    if (on)
        return;
    // Switching off unchecks the backing box and resets the backing source.
    setCheckedQuietly(printOntoBackingBox, false);
    resetSourceQuietly(backingCombo);
}

bool PublishingTab::enableOptionsForCheckBoxButton(JorCheckBoxButton *checkbox_button, jOption *option)
{
    if (!checkbox_button)
        return false;
    // The checked state is taken before the base pass. If the pass unchecked the button, the
    // matching off handler resets the details as a user click would. The return value is the
    // base's changed flag either way.
    const bool wasChecked = checkbox_button->isChecked();
    const bool changed = Tab::enableOptionsForCheckBoxButton(checkbox_button, option);
    // A feature the pass switched off resets its details as a click would.
    if (wasChecked && !checkbox_button->isChecked()) {
        if (checkbox_button == coverBut)
            coverModeToggled(false);
        else if (checkbox_button == insertBut)
            pageInsertToggled(false);
        else if (checkbox_button == interleaveBut)
            interleaveToggled(false);
    }
    return changed;
}

// ---- side labels and marks -------------------------------------------------

void PublishingTab::updateCoverSideLabels()
{
    // Acts only while cover mode is on, and only on enabled combos. For example, a front combo
    // showing "Inserter tray 2" disables the Front side label; any other tray enables it again.
    if (!coverBut->isChecked())
        return;
    if (frontCoverCombo->isEnabled())
        frontSideLabel->setEnabled(!isInserterTray(frontCoverCombo->currentText()));
    if (backCoverCombo->isEnabled())
        backSideLabel->setEnabled(!isInserterTray(backCoverCombo->currentText()));
}

void PublishingTab::applyInserterRule()
{
    // The inserter rule applies only to models that have a back-cover source option.
    if (currentModel && currentModel->findOption(QStringLiteral("BackCvrM")))
        updateCoverSideLabels();
}

void PublishingTab::prepareConstraints()
{
    // Interleaving conflicts with cover mode and with page insert. Trace with interleaving on and
    // the other two off: the first branch removes the cover mark, the second removes the insert
    // mark and keeps interleaving's, and the last check removes interleaving's too. With
    // interleaving and cover on but insert off, the interleaving mark survives because interleave
    // is true.
    const bool cover = coverBut->isChecked();
    const bool insert = insertBut->isChecked();
    const bool interleave = interleaveBut->isChecked();
    if (interleave && cover) {
        addConflictMark(interleaveBut, interleaveTitleLabel);
        addConflictMark(coverBut, coverTitleLabel);
    } else {
        removeConflictMark(coverBut);
    }
    if (interleave && insert) {
        addConflictMark(interleaveBut, interleaveTitleLabel);
        addConflictMark(insertBut, insertTitleLabel);
    } else {
        removeConflictMark(insertBut);
        if (!interleave)
            removeConflictMark(interleaveBut);
    }
    if (!cover && !insert)
        removeConflictMark(interleaveBut);
}

void PublishingTab::clearConstraintMarks()
{
    // After the base clear, the error suffix is stripped from all three title labels, which
    // conflict and page marks add to their texts.
    Tab::clearConstraintMarks();
    for (QLabel *title : {coverTitleLabel, insertTitleLabel, interleaveTitleLabel})
        title->setText(withoutErrorMark(title->text()));
    // The page check of the pass sets the message again while it holds.
    insertTitleLabel->setToolTip(QString());
}

void PublishingTab::showConstraintMarks()
{
    // The page check runs after the base has shown the pass's marks; clearPageInputMark depends on
    // conflictMarks already holding the insert conflict.
    Tab::showConstraintMarks();
    checkPageInsertInputText();
    // A conflict pass may have moved a cover combo (with its signals
    // blocked) onto or off an inserter tray; the rule applies where the
    // main dialog applies it on a change of the combos.
    applyInserterRule();
}

bool PublishingTab::hasConstraints()
{
    if (!isAvailable())
        return false;
    // True when marks are shown, or when page insert is on with bad or empty input. For example,
    // insert checked with an empty field counts even when no mark is shown.
    return constraintsShown
           || (insertBut->isChecked() && (pageInputBad || pagesLineEdit->text().isEmpty()));
}

void PublishingTab::printerChanging()
{
    // Each text recorded at creation is restored, which undoes marks and texts changed for the
    // previous printer.
    tabTitle = tr("Publishing");
    for (const auto &entry : qAsConst(creationTexts)) {
        if (auto *label = qobject_cast<QLabel *>(entry.first))
            label->setText(entry.second);
        else if (auto *button = qobject_cast<QAbstractButton *>(entry.first))
            button->setText(entry.second);
        entry.first->update();
    }
    // The page message belonged to the previous printer's input.
    insertTitleLabel->setToolTip(QString());
}

// ---- values ----------------------------------------------------------------

QHash<QString, QString> PublishingTab::extraOptionValues()
{
    // The cover value adds 1 for front outside, 2 for front inside, 4 for back outside and 8 for
    // back inside. Front with no sides gives 16, and front and back with no sides gives 32.
    // Examples: front outside and back outside give 5; front and back with only back inside gives
    // 8.
    QHash<QString, QString> values;

    const bool cover = coverBut->isChecked();
    values.insert(QStringLiteral("JmCoverModeEnabled"), trueOrFalse(cover));
    if (cover) {
        const int sides = (frontOutsideBox->isChecked() ? 1 : 0) + (frontInsideBox->isChecked() ? 2 : 0)
                          + (backOutsideBox->isChecked() ? 4 : 0);
        int value = sides;
        if (backInsideBox->isChecked())
            value = sides + 8;
        else if (frontRadio->isChecked())
            value = sides == 0 ? 16 : sides;
        else if (sides == 0 && frontBackRadio->isChecked())
            value = 32;
        values.insert(QStringLiteral("JmCoverModeValue"), QString::number(value));
        // Gives "1" for Front, "2" for front and back, and "-1" for neither. loadCoverSettings
        // reads "2" as front and back and anything else as Front.
        const char *radioState = frontRadio->isChecked() ? "1" : frontBackRadio->isChecked() ? "2" : "-1";
        values.insert(QStringLiteral("JmCovermodeRadioButtonState"), QLatin1String(radioState));
        values.insert(QStringLiteral("JMCoverMedia"), frontCoverCombo->currentText());
        values.insert(QStringLiteral("JMCoverMedia2"), backCoverCombo->currentText());
    }

    const bool insert = insertBut->isChecked();
    values.insert(QStringLiteral("JmPageInsertEnabled"), trueOrFalse(insert));
    values.insert(QStringLiteral("Pins"), insert ? QStringLiteral("On") : QStringLiteral("Off"));
    if (insert) {
        // 1 for front and 2 for back, so both give 3. Off writes "-1", which the value >= 1 test
        // in loadPageInsertSettings turns into both boxes unchecked, even though -1 has every bit
        // set.
        const int printed = (printOntoFrontBox->isChecked() ? 1 : 0) + (printOntoBackBox->isChecked() ? 2 : 0);
        values.insert(QStringLiteral("JmPageinsertValue"), QString::number(printed));
        // Holds the list from the last accepted check; it is empty when the current input was
        // rejected.
        values.insert(QStringLiteral("JmPageinsertNums"), pageList);
        values.insert(QStringLiteral("JMPageinsertMedia"), insertCombo->currentText());
    } else {
        values.insert(QStringLiteral("JmPageinsertValue"), QStringLiteral("-1"));
    }

    const bool interleave = interleaveBut->isChecked();
    values.insert(QStringLiteral("JmIntLvEnabled"), trueOrFalse(interleave));
    if (interleave) {
        // 2 with backing print, 1 without, 0 when off; loadInterleaveSettings tests only for "2".
        values.insert(QStringLiteral("JmIntLvValue"),
                      printOntoBackingBox->isChecked() ? QStringLiteral("2") : QStringLiteral("1"));
        values.insert(QStringLiteral("JMTransparencyinterleavingMedia"), backingCombo->currentText());
    } else {
        values.insert(QStringLiteral("JmIntLvValue"), QStringLiteral("0"));
    }
    return values;
}

// ---- reload ----------------------------------------------------------------

void PublishingTab::syncBackCover()
{
    // Detaching first keeps repeated reloads from attaching the controls twice. Without a
    // back-cover option the controls stay detached and hidden, so
    // coverRadioButtonSelectionChanged's attached-controls test keeps them disabled.
    const bool hasBackCover = currentModel && currentModel->findOption(QStringLiteral("BackCvrM"));
    coverBut->detach(backCoverSourceLabel);
    coverBut->detach(backCoverCombo);
    if (hasBackCover) {
        coverBut->attach(backCoverSourceLabel, noDefaultOffText);
        coverBut->attach(backCoverCombo, noDefaultOffText);
        backCoverSourceLabel->show();
        backCoverCombo->show();
    } else {
        backCoverSourceLabel->hide();
        backCoverCombo->hide();
    }
}

void PublishingTab::loadCoverSettings()
{
    // A stored "True" checks the button only when the current model offers the feature.
    coverBut->setChecked(SettingsStore::readStoredValue(QStringLiteral("JmCoverModeEnabled"))
                             == QLatin1String("True")
                         && coverBut->isFeatureOffered());
    const bool frontAndBack =
        SettingsStore::readStoredValue(QStringLiteral("JmCovermodeRadioButtonState")) == QLatin1String("2");
    if (frontAndBack)
        frontBackRadio->setChecked(true);
    else
        frontRadio->setChecked(true);
    // Stored 16 or 32 has none of the bits 1–8 set, so all four side boxes come back unchecked. A
    // missing value converts to 0 with the same result.
    const int value = SettingsStore::readStoredValue(QStringLiteral("JmCoverModeValue")).toInt();
    frontOutsideBox->setChecked(value & 1);
    frontInsideBox->setChecked(value & 2);
    backOutsideBox->setChecked(value & 4);
    backInsideBox->setChecked(value & 8);
    // During reload, signals are blocked and setChecked fires no handler, so the enable states are
    // applied here explicitly.
    coverRadioButtonSelectionChanged();
}

void PublishingTab::loadPageInsertSettings()
{
    // The button is set before the pages text, because checkPageInsertInputText returns at once
    // while page insert is off.
    insertBut->setChecked(SettingsStore::readStoredValue(QStringLiteral("JmPageInsertEnabled"))
                              == QLatin1String("True")
                          && insertBut->isFeatureOffered());
    const QString pages = SettingsStore::readStoredValue(QStringLiteral("JmPageinsertNums"));
    if (!pages.isEmpty()) {
        pagesLineEdit->setText(pages);
        // textChanged is blocked during reload, so the check runs explicitly. An empty stored list
        // leaves the field cleared by reload.
        checkPageInsertInputText();
    }
    const int value = SettingsStore::readStoredValue(QStringLiteral("JmPageinsertValue")).toInt();
    printOntoFrontBox->setChecked(value >= 1 && (value & 1));
    printOntoBackBox->setChecked(value >= 1 && (value & 2));
}

void PublishingTab::loadInterleaveSettings()
{
    interleaveBut->setChecked(SettingsStore::readStoredValue(QStringLiteral("JmIntLvEnabled"))
                                  == QLatin1String("True")
                              && interleaveBut->isFeatureOffered());
    printOntoBackingBox->setChecked(SettingsStore::readStoredValue(QStringLiteral("JmIntLvValue"))
                                    == QLatin1String("2"));
}

void PublishingTab::reload()
{
    // Blocking all signals keeps the loading steps from firing the tab's handlers and the dialog's
    // slots. syncBackCover runs before loading, so the attached back-cover controls match the new
    // model.
    BlockAllSignals(true);
    syncBackCover();
    pagesLineEdit->clear();
    setTabName();
    clearConflictTable();
    clearConstraintMarks();
    updateOptionLabels();
    loadControls();
    // Marks the model from the controls as loadControls left them, before the stored feature
    // settings change the feature controls.
    markAllOptions();
    loadCoverSettings();
    loadPageInsertSettings();
    loadInterleaveSettings();
    // The stored feature settings may differ from what the option keys
    // held: the model follows what the controls now show.
    markAllOptions();
    BlockAllSignals(false);
    // Runs after unblocking, so the inserter-tray rule sees the final combo texts.
    updateCoverSideLabels();
}
