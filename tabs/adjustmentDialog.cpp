/*
 * Builds and runs the colour adjustment dialog, where a Custom switch enables either an HSL mode
 * (hue, saturation, lightness, contrast) or a colour-balance mode, each value shown as a slider
 * paired with a line edit. Slider and edit of a key are kept in step through the sender's key,
 * with signals blocked around each conversion so they do not echo endlessly. Values live in
 * savedValues between openings: loadSettings fills it from stored settings, applySavedValues
 * pushes it into the controls, saveSettings reads it back from the edits on OK, and exec reapplies
 * it when the dialog is cancelled. optionValueList turns the current controls into option key and
 * value pairs.
 */
#include "tabs/adjustmentDialog.h"

#include "model/OptionChoice.h"
#include "model/OptionModel.h"
#include "model/ProcessState.h"
#include "model/jOption.h"
#include "profiles/SettingsStore.h"
#include "ui/ComboBoxEx.h"
#include "ui/IconFile.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSlider>

#include <cmath>

namespace {

// The Master key alone has a whole-number range of -180 to 180 and its own rule; moving it clears
// the six colour hues, and moving any of those clears it.
const QString kMaster = QStringLiteral("CaHueMaster");

// The row texts of the hue group (the seven hue rows, then saturation,
// lightness and contrast).
const char *const hueRowTexts[] = {
    QT_TRANSLATE_NOOP("adjustmentDialog", "Master"),
    QT_TRANSLATE_NOOP("adjustmentDialog", "Red"),
    QT_TRANSLATE_NOOP("adjustmentDialog", "Yellow"),
    QT_TRANSLATE_NOOP("adjustmentDialog", "Green"),
    QT_TRANSLATE_NOOP("adjustmentDialog", "Cyan"),
    QT_TRANSLATE_NOOP("adjustmentDialog", "Blue"),
    QT_TRANSLATE_NOOP("adjustmentDialog", "Magenta"),
    QT_TRANSLATE_NOOP("adjustmentDialog", "Saturation"),
    QT_TRANSLATE_NOOP("adjustmentDialog", "Lightness"),
    QT_TRANSLATE_NOOP("adjustmentDialog", "Contrast"),
};

// The colour-balance pairs: left and right label of each level.
const char *const levelTexts[][2] = {
    {QT_TRANSLATE_NOOP("adjustmentDialog", "Cyan"), QT_TRANSLATE_NOOP("adjustmentDialog", "Red")},
    {QT_TRANSLATE_NOOP("adjustmentDialog", "Magenta"), QT_TRANSLATE_NOOP("adjustmentDialog", "Green")},
    {QT_TRANSLATE_NOOP("adjustmentDialog", "Yellow"), QT_TRANSLATE_NOOP("adjustmentDialog", "Blue")},
};

const int kHueRows = 7;      // CaHueMaster .. CaHm
const int kHslKeys = 10;     // CaHueMaster .. Cact
const int kLevelKeys = 3;    // CaCR, CaMG, CaYB

const char *const hueRule = "-?(([0-9]|[0-9][0-9]|1[0-7][0-9])?)|180|-180";
// Accepts at most one whole digit with up to two decimals, or exactly 10 or -10; for example
// "-3.25" and ".5" pass, "10.5" does not.
const char *const levelRule = "-?([0-9])?(\\.([0-9]|[0-9][0-9]))?|10|-10";

// Key of the marked choice of the option in the current model, or an empty string when the option
// or a marked choice is absent.
QString markedKey(const QString &optionKey)
{
    jOption *option = currentOption(optionKey);
    OptionChoice *marked = option ? option->markedChoice() : nullptr;
    return marked ? marked->key() : QString();
}

// Does nothing without a current model.
void markByKey(const QString &optionKey, const QString &choiceKey)
{
    if (currentModel)
        currentModel->markChoiceByKey(optionKey, choiceKey);
}

// An empty stored value counts as not stored, so the fallback is returned instead.
QString storedOr(const QString &key, const QString &fallback)
{
    const QString stored = SettingsStore::readStoredValue(key);
    return stored.isEmpty() ? fallback : stored;
}

} // namespace

// The order matters: the index constants above split this list into the seven hue keys, the three
// further HSL keys and the three balance keys.
const QStringList &adjustmentDialog::adjustmentKeys()
{
    static const QStringList keys{
        QStringLiteral("CaHueMaster"), QStringLiteral("CaHr"), QStringLiteral("CaHy"),
        QStringLiteral("CaHg"),        QStringLiteral("CaHc"), QStringLiteral("CaHb"),
        QStringLiteral("CaHm"),        QStringLiteral("Cast"), QStringLiteral("Cabt"),
        QStringLiteral("Cact"),        QStringLiteral("CaCR"), QStringLiteral("CaMG"),
        QStringLiteral("CaYB")};
    return keys;
}

int adjustmentDialog::toSteps(double value)
{
    // Decimal fractions such as 2.55 are not exact in binary: 2.55 * 100
    // is 254.99999999999997. A nudge far below one step keeps such values
    // on their step, while a real fraction of a step is still cut off.
    if (!std::isfinite(value))
        return 0;
    // Clamping keeps the later cast to int in range.
    const double limit = 1e6;
    if (value > limit)
        value = limit;
    if (value < -limit)
        value = -limit;
    // Example: 254.99999999999997 becomes 255.0000000999... and truncates to 255, while 254.5
    // still truncates to 254; negative values are nudged downwards so truncation toward zero
    // treats them alike.
    const double nudged = value + (value < 0 ? -1e-7 : 1e-7);
    return static_cast<int>(std::trunc(nudged));
}

adjustmentDialog::adjustmentDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Adjustment Settings"));
    setWindowFlags(windowFlags()
                   & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                       | Qt::WindowContextHelpButtonHint));
    // The widgets and key maps must exist before connectWidgets looks them up.
    buildWidgets();
    connectWidgets();
}

void adjustmentDialog::buildWidgets()
{
    const QString colon = QStringLiteral(":");
    const QStringList &keys = adjustmentKeys();

    iconLabel = new QLabel(this);
    iconLabel->setPixmap(IconFile::pixmap(QStringLiteral(":/icons/adjustment")));
    customCheck = new QCheckBox(tr("Custom"), this);
    customCheck->setAccessibleName(QStringLiteral("chkBxCadj"));
    hslRadio = new QRadioButton(tr("HSL(hue, saturation and lightness)"), this);
    hslRadio->setAccessibleName(QStringLiteral("rdButHSL"));
    balanceRadio = new QRadioButton(tr("Color balance"), this);
    balanceRadio->setAccessibleName(QStringLiteral("rdButColorBalance"));

    hueGroup = new QGroupBox(tr("Hue Adjustment"), this);
    hueGroup->setAccessibleName(QStringLiteral("grpBxHueAdjustment"));
    modifyLabel = new QLabel(tr("Modify") + colon, hueGroup);
    hueSelector = new ComboBoxEx();
    hueSelector->setAccessibleName(QStringLiteral("cmbBxHue"));
    auto *hueGrid = new QGridLayout(hueGroup);
    hueGrid->addWidget(modifyLabel, 0, 0, 1, 2, Qt::AlignLeft);
    hueGrid->addWidget(hueSelector, 1, 0, 1, 2, Qt::AlignLeft);

    levelsGroup = new QGroupBox(tr("Color levels") + colon, this);
    levelsGroup->setAccessibleName(QStringLiteral("grpBxColorLevels"));
    auto *levelsGrid = new QGridLayout(levelsGroup);

    const QRegularExpression hueExpression(QString::fromLatin1(hueRule));
    const QRegularExpression levelExpression(QString::fromLatin1(levelRule));

    for (int i = 0; i < keys.size(); ++i) {
        const QString &key = keys.at(i);
        const bool master = key == kMaster;
        // The first ten keys go into the hue group, the last three into the colour-levels group.
        QWidget *box = i < kHslKeys ? static_cast<QWidget *>(hueGroup) : levelsGroup;

        auto *slider = new QSlider(Qt::Horizontal, box);
        slider->setAccessibleName(QStringLiteral("sldr") + key);
        slider->setFixedWidth(250);
        // Master moves in whole degrees; the other keys move in steps of 1/scale across -10 to 10.
        if (master)
            slider->setRange(-180, 180);
        else
            slider->setRange(-10 * scale, 10 * scale);

        auto *edit = new QLineEdit(QStringLiteral("0"), box);
        edit->setAccessibleName(QStringLiteral("lnEdit") + key);
        edit->setMaximumWidth(45);
        edit->setMaxLength(master ? 7 : 6);
        // The validator is parented to the edit, so it is deleted with it.
        edit->setValidator(new QRegularExpressionValidator(master ? hueExpression : levelExpression, edit));

        QLabel *label = nullptr;
        if (i < kHslKeys) {
            label = new QLabel(tr(hueRowTexts[i]) + colon, box);
            // the seven hue rows share one place; the hue selector shows one
            const int row = i < kHueRows ? 2 : 4 + 2 * (i - kHueRows);
            hueGrid->addWidget(label, row, 0, Qt::AlignLeft);
            hueGrid->addWidget(edit, row, 1, Qt::AlignRight);
            hueGrid->addWidget(slider, row + 1, 0, 1, 2);
            // Hue rows start hidden; hueSelectedChanged shows the one the selector names.
            if (i < kHueRows) {
                label->hide();
                edit->hide();
                slider->hide();
            }
        } else {
            const int pair = i - kHslKeys;
            label = new QLabel(tr(levelTexts[pair][0]), box);
            auto *right = new QLabel(tr(levelTexts[pair][1]), box);
            right->setAccessibleName(QStringLiteral("lbl") + key + QStringLiteral("Right"));
            // Only the balance rows have a right-hand label, kept apart from labelByKey.
            rightLabelByKey.insert(key, right);
            levelsGrid->addWidget(label, 2 * pair, 0, Qt::AlignLeft);
            levelsGrid->addWidget(edit, 2 * pair, 1, Qt::AlignHCenter);
            levelsGrid->addWidget(right, 2 * pair, 2, Qt::AlignRight);
            levelsGrid->addWidget(slider, 2 * pair + 1, 0, 1, 3);
        }
        label->setAccessibleName(QStringLiteral("lbl") + key);
        sliderByKey.insert(key, slider);
        lineEditByKey.insert(key, edit);
        labelByKey.insert(key, label);
    }
    hueGrid->setRowStretch(9, 1);

    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttonBox->setAccessibleName(QStringLiteral("butBoxAdjustment"));

    auto *grid = new QGridLayout(this);
    // A fixed size lets the dialog shrink or grow when one group replaces the other.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->addWidget(customCheck, 0, 0, 1, 2, Qt::AlignLeft);
    grid->addWidget(iconLabel, 1, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(hslRadio, 1, 1, Qt::AlignLeft);
    grid->addWidget(balanceRadio, 2, 1, Qt::AlignLeft);
    // Both groups share one cell; only one of them is shown at a time.
    grid->addWidget(hueGroup, 3, 1);
    grid->addWidget(levelsGroup, 3, 1);
    grid->addWidget(buttonBox, 4, 1);

    // Without stored settings: no adjustment, HSL mode.
    hslRadio->setChecked(true);
    levelsGroup->hide();
    enableModeControls(false);
}

void adjustmentDialog::connectWidgets()
{
    // show and hide take no argument, so they run on every toggle of the radio, checked or
    // unchecked.
    connect(hslRadio, &QRadioButton::toggled, hueGroup, &QWidget::show);
    connect(hslRadio, &QRadioButton::toggled, levelsGroup, &QWidget::hide);
    connect(hslRadio, &QRadioButton::toggled, this, &adjustmentDialog::markCaColorSpace);
    // On a mode switch both radios emit toggled, so both groups are cleared, along with the hue
    // index.
    connect(hslRadio, &QRadioButton::toggled, this, &adjustmentDialog::clearColorBalanceSettings);

    connect(balanceRadio, &QRadioButton::toggled, hueGroup, &QWidget::hide);
    connect(balanceRadio, &QRadioButton::toggled, levelsGroup, &QWidget::show);
    connect(balanceRadio, &QRadioButton::toggled, this, &adjustmentDialog::markCaColorSpace);
    connect(balanceRadio, &QRadioButton::toggled, this, &adjustmentDialog::clearHSLSettings);

    connect(customCheck, &QCheckBox::toggled, hslRadio, &QWidget::setEnabled);
    connect(customCheck, &QCheckBox::toggled, hueGroup, &QWidget::setEnabled);
    connect(customCheck, &QCheckBox::toggled, balanceRadio, &QWidget::setEnabled);
    connect(customCheck, &QCheckBox::toggled, levelsGroup, &QWidget::setEnabled);
    // Switching Custom off clears every value and falls back to HSL through markCaColorSpace.
    connect(customCheck, &QCheckBox::toggled, this, &adjustmentDialog::markCaColorSpace);

    // The selector's item text is what keyByHueText maps to a key.
    connect(hueSelector, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { hueSelectedChanged(hueSelector->itemText(index)); });

    const QStringList &keys = adjustmentKeys();
    for (int i = 0; i < keys.size(); ++i) {
        QSlider *slider = sliderByKey.value(keys.at(i));
        connect(slider, &QSlider::valueChanged, this, &adjustmentDialog::setLineEditText);
        // Only the seven hue sliders are linked: Master clears the other six, and each of those
        // clears Master; saturation, lightness, contrast and the balance sliders stand alone.
        if (i == 0)
            connect(slider, &QSlider::valueChanged, this, &adjustmentDialog::clearOtherSliderValues);
        else if (i < kHueRows)
            connect(slider, &QSlider::valueChanged, this, &adjustmentDialog::clearMasterSliderValue);
    }
    for (const QString &key : keys)
        connect(lineEditByKey.value(key), &QLineEdit::textChanged, this, &adjustmentDialog::setSliderValue);

    // Connected before accept, so the values are saved before the dialog closes.
    connect(buttonBox->button(QDialogButtonBox::Ok), &QPushButton::clicked, this,
            &adjustmentDialog::saveSettings);
    connect(buttonBox->button(QDialogButtonBox::Ok), &QPushButton::clicked, this, &QDialog::accept);
    // Cancel, Escape and the window's close button reject.
    connect(buttonBox->button(QDialogButtonBox::Cancel), &QPushButton::clicked, this, &QDialog::reject);
}

void adjustmentDialog::enableModeControls(bool on)
{
    hslRadio->setEnabled(on);
    hueGroup->setEnabled(on);
    balanceRadio->setEnabled(on);
    levelsGroup->setEnabled(on);
}

void adjustmentDialog::blockConversionSignals(bool block)
{
    // Conversions nest (a line edit that is not blocked passes its new text
    // back); only the outermost one releases the signals again.
    if (block && blockDepth++ > 0)
        return;
    if (!block && --blockDepth > 0)
        return;
    const QStringList &keys = adjustmentKeys();
    // Only the HSL edits are blocked; a balance edit still emits textChanged, so its
    // setSliderValue runs nested and sets the slider from the text just written.
    for (int i = 0; i < keys.size(); ++i) {
        sliderByKey.value(keys.at(i))->blockSignals(block);
        if (i < kHslKeys)
            lineEditByKey.value(keys.at(i))->blockSignals(block);
    }
    // Blocking the radios keeps the mode-clearing slots from running during a conversion.
    hslRadio->blockSignals(block);
    balanceRadio->blockSignals(block);
}

// Looks the sender up among sliders first, then edits; on a direct call, or for an unknown sender,
// the empty key finds no widget and the callers return.
QString adjustmentDialog::keyOfSender() const
{
    QObject *source = sender();
    if (!source)
        return QString();
    for (auto it = sliderByKey.cbegin(); it != sliderByKey.cend(); ++it) {
        if (it.value() == source)
            return it.key();
    }
    for (auto it = lineEditByKey.cbegin(); it != lineEditByKey.cend(); ++it) {
        if (it.value() == source)
            return it.key();
    }
    return QString();
}

void adjustmentDialog::setLineEditText(int value)
{
    const QString key = keyOfSender();
    QLineEdit *edit = lineEditByKey.value(key);
    if (!edit)
        return;
    blockConversionSignals(true);
    // Master shows the slider's integer; other keys show value/scale with at most six significant
    // digits.
    if (key == kMaster)
        edit->setText(QString::number(value));
    else
        edit->setText(QString::number(double(value) / scale, 'g', 6));
    blockConversionSignals(false);
}

int adjustmentDialog::sliderValueForText(const QString &key, const QString &text) const
{
    // Text that does not parse, such as "-", reads as 0, which sets the slider to 0.
    const double x = text.toDouble();
    return toSteps(key == kMaster ? x : x * scale);
}

void adjustmentDialog::setSliderValue()
{
    const QString key = keyOfSender();
    QSlider *slider = sliderByKey.value(key);
    QLineEdit *edit = lineEditByKey.value(key);
    if (!slider || !edit)
        return;
    blockConversionSignals(true);
    if (edit->text().toDouble() == 999) {
        slider->setValue(0);
        edit->setText(QStringLiteral("0"));
    } else {
        // The text is converted back through toSteps, so a text written from a slider value gives
        // that same value again.
        slider->setValue(sliderValueForText(key, edit->text()));
    }
    blockConversionSignals(false);
}

void adjustmentDialog::showValueText(const QString &key, const QString &text)
{
    QLineEdit *edit = lineEditByKey.value(key);
    QSlider *slider = sliderByKey.value(key);
    if (!edit || !slider)
        return;
    if (edit->text() != text) {
        edit->setText(text);
        return;
    }
    // The text is there already, so no textChanged follows: the slider is
    // brought to it here.
    blockConversionSignals(true);
    slider->setValue(sliderValueForText(key, text));
    blockConversionSignals(false);
}

void adjustmentDialog::clearOtherSliderValues()
{
    // Nothing to clear while Master is 0, for example when it was just reset by
    // clearMasterSliderValue.
    if (sliderByKey.value(kMaster)->value() == 0)
        return;
    // The six sliders go to 0 together: one at a time, a slider still off 0
    // would make the first of them clear Master again.
    const QStringList &keys = adjustmentKeys();
    blockConversionSignals(true);
    for (int i = 1; i < kHueRows; ++i) {
        sliderByKey.value(keys.at(i))->setValue(0);
        // The edits are set by hand because blocked sliders do not reach setLineEditText.
        lineEditByKey.value(keys.at(i))->setText(QStringLiteral("0"));
    }
    blockConversionSignals(false);
}

void adjustmentDialog::clearMasterSliderValue()
{
    const QStringList &keys = adjustmentKeys();
    bool anySet = false;
    // Runs on every change of the six, including a move back to 0; Master is only cleared when at
    // least one of them is still off 0.
    for (int i = 1; i < kHueRows; ++i)
        anySet = anySet || sliderByKey.value(keys.at(i))->value() != 0;
    if (!anySet)
        return;
    blockConversionSignals(true);
    sliderByKey.value(kMaster)->setValue(0);
    lineEditByKey.value(kMaster)->setText(QStringLiteral("0"));
    blockConversionSignals(false);
}

void adjustmentDialog::hueSelectedChanged(const QString &text)
{
    // An empty selector text, as seen while the selector is cleared, leaves the rows as they are.
    if (text.isEmpty())
        return;
    const QStringList &keys = adjustmentKeys();
    for (int i = 0; i < kHueRows; ++i) {
        const QString &key = keys.at(i);
        labelByKey.value(key)->hide();
        lineEditByKey.value(key)->hide();
        sliderByKey.value(key)->hide();
    }
    const QString key = keyByHueText.value(text);
    // A text with no mapped key leaves all seven hue rows hidden.
    if (key.isEmpty())
        return;
    labelByKey.value(key)->show();
    lineEditByKey.value(key)->show();
    sliderByKey.value(key)->show();
}

void adjustmentDialog::clearHSLSettings()
{
    const QStringList &keys = adjustmentKeys();
    // Signals are not blocked, so each edit follows its slider to 0.
    for (int i = 0; i < kHslKeys; ++i)
        sliderByKey.value(keys.at(i))->setValue(0);
    hueIndex = 0;
    // Setting index 0 also shows the first hue row through the selector's signal.
    hueSelector->setCurrentIndex(0);
}

void adjustmentDialog::clearColorBalanceSettings()
{
    const QStringList &keys = adjustmentKeys();
    for (int i = kHslKeys; i < kHslKeys + kLevelKeys; ++i)
        sliderByKey.value(keys.at(i))->setValue(0);
}

void adjustmentDialog::markCaColorSpace()
{
    // Does nothing while Custom is on; with it off, both groups are zeroed and HSL is forced.
    if (customCheck->isChecked())
        return;
    clearHSLSettings();
    clearColorBalanceSettings();
    hslRadio->setChecked(true);
}

void adjustmentDialog::checkAdjustmentSettings()
{
    // The radio is set without blocked signals, so a change of mode here also clears both groups.
    enableModeControls(customCheck->isChecked());
    if (!currentModel || !currentModel->findOption(QStringLiteral("CaColorSpace")))
        return;
    if (markedKey(QStringLiteral("CaColorSpace")) == QLatin1String("1"))
        balanceRadio->setChecked(true);
    else
        hslRadio->setChecked(true);
}

void adjustmentDialog::loadSettings()
{
    savedValues.clear();
    for (const QString &key : adjustmentKeys())
        savedValues.append(qMakePair(key, storedOr(QStringLiteral("f") + key, QStringLiteral("0")).toDouble()));
    markByKey(QStringLiteral("Cadj"), storedOr(QStringLiteral("Cadj"), QStringLiteral("False")));
    markByKey(QStringLiteral("CaColorSpace"), storedOr(QStringLiteral("CaColorSpace"), QStringLiteral("-1")));
    // The controls are only touched afterwards, by applySavedValues.
    hueIndex = storedOr(QStringLiteral("HueIndex"), QStringLiteral("0")).toInt();
    applySavedValues();
}

void adjustmentDialog::applySavedValues()
{
    keyByHueText.clear();
    // The selector and its text map are rebuilt below from the options the current model has.
    hueSelector->clear();

    if (currentModel && currentModel->findOption(QStringLiteral("Cadj"))) {
        customCheck->setChecked(markedKey(QStringLiteral("Cadj")) == QLatin1String("True"));
        enableModeControls(customCheck->isChecked());
    }

    if (currentModel && currentModel->findOption(QStringLiteral("CaColorSpace"))) {
        // A switch of the mode clears both groups and with them the hue
        // index; the saved values come back below, the hue index here.
        const int savedHue = hueIndex;
        // Choice key "1" is colour balance; any other marked choice shows HSL.
        if (markedKey(QStringLiteral("CaColorSpace")) == QLatin1String("1")) {
            balanceRadio->setChecked(true);
            hueGroup->hide();
            levelsGroup->show();
        } else {
            hslRadio->setChecked(true);
            hueGroup->show();
            levelsGroup->hide();
        }
        hueIndex = savedHue;
    }

    for (const auto &saved : qAsConst(savedValues)) {
        const QString &key = saved.first;
        jOption *option = currentOption(key);
        // A key with no option in the current model is skipped: its controls stay as they were
        // and, for hue keys, it gets no selector item.
        if (!option)
            continue;
        // Matches CaHueMaster and the six CaH hue keys, so only those fill the selector.
        if (key.contains(QLatin1String("CaH"))) {
            keyByHueText.insert(option->text(), key);
            hueSelector->addItem(option->text());
        }
        QSlider *slider = sliderByKey.value(key);
        // Setting the slider also rewrites the edit through setLineEditText; showValueText then
        // settles both on the saved number.
        slider->setValue(toSteps(saved.second * (key == kMaster ? 10 : scale)));
        showValueText(key, QString::number(saved.second, 'g', 6));
    }

    // The explicit call is needed because setCurrentIndex emits nothing when the index is already
    // current.
    hueSelector->setCurrentIndex(hueIndex);
    hueSelectedChanged(hueSelector->currentText());
}

void adjustmentDialog::saveSettings()
{
    const bool custom = customCheck->isChecked();
    markByKey(QStringLiteral("Cadj"), custom ? QStringLiteral("True") : QStringLiteral("False"));
    // Not custom marks "-1"; custom marks "0" for HSL and "1" for colour balance.
    QString space = QStringLiteral("-1");
    if (custom)
        space = hslRadio->isChecked() ? QStringLiteral("0") : QStringLiteral("1");
    markByKey(QStringLiteral("CaColorSpace"), space);
    savedValues.clear();
    for (const QString &key : adjustmentKeys())
        savedValues.append(qMakePair(key, lineEditByKey.value(key)->text().toDouble()));
    hueIndex = hueSelector->currentIndex();
}

void adjustmentDialog::resetStates()
{
    markByKey(QStringLiteral("Cadj"), QStringLiteral("False"));
    markByKey(QStringLiteral("CaColorSpace"), QStringLiteral("-1"));
    savedValues.clear();
    for (const QString &key : adjustmentKeys())
        savedValues.append(qMakePair(key, 0.0));
    // Unlike loadSettings, nothing is read from the store: every value returns to 0 and the hue
    // index stays as it was.
    applySavedValues();
}

int adjustmentDialog::exec()
{
    // The controls start from the last saved state, not from whatever a previous cancelled run
    // left.
    applySavedValues();
    // The mode rules reset the hue index while the user edits.
    const int hueIndexShown = hueIndex;
    const int result = QDialog::exec();
    // Only OK keeps what was edited: otherwise the controls, which Apply
    // reads, show again what they showed when the dialog opened.
    if (result != QDialog::Accepted) {
        hueIndex = hueIndexShown;
        applySavedValues();
    }
    return result;
}

QList<QPair<QString, QString>> adjustmentDialog::optionValueList() const
{
    QList<QPair<QString, QString>> values;
    const bool custom = customCheck->isChecked();
    values.append(qMakePair(QStringLiteral("Cadj"), custom ? QStringLiteral("True") : QStringLiteral("False")));
    QString space = QStringLiteral("-1");
    if (custom)
        space = hslRadio->isChecked() ? QStringLiteral("0") : QStringLiteral("1");
    values.append(qMakePair(QStringLiteral("CaColorSpace"), space));
    // The hue index is only passed on in HSL mode; otherwise it is "0".
    values.append(qMakePair(QStringLiteral("HueIndex"), space == QLatin1String("0")
                                                            ? QString::number(hueSelector->currentIndex())
                                                            : QStringLiteral("0")));

    const QStringList &keys = adjustmentKeys();
    for (const QString &key : keys) {
        const int value = sliderByKey.value(key)->value();
        if (key == kMaster)
            values.append(qMakePair(key, QString::number(value / 10) + QStringLiteral("0")));
        else
            values.append(qMakePair(key, QString::number(value / 100) + QStringLiteral(".0")));
    }
    // The full values follow under the same "f"-prefixed names that loadSettings reads, for
    // example 255 as "2.55".
    for (const QString &key : keys) {
        const int value = sliderByKey.value(key)->value();
        const double shown = key == kMaster ? double(value) : value / 100.0;
        values.append(qMakePair(QStringLiteral("f") + key, QString::number(shown, 'g', 6)));
    }
    return values;
}
