/*
 * Builds and runs the brightness and contrast dialog. Each value has a line edit and a slider over
 * -100..100 tenths, and the two are kept in step through slots that use sender() to pick the pair
 * and block slider signals so the edit and slider do not feed back into each other. savedValues
 * holds the last committed pair: loadSettings fills it from the settings store, saveSettings fills
 * it when OK is clicked, and resetStates empties it. applySavedValues copies savedValues and the
 * model's Madj choice back onto the controls, and exec calls it on opening and again after any
 * result but Accepted. optionValueList reads the sliders, not savedValues, into the texts for
 * Apply.
 */
#include "tabs/monoDialog.h"

#include "model/OptionChoice.h"
#include "model/OptionModel.h"
#include "model/ProcessState.h"
#include "model/jOption.h"
#include "profiles/SettingsStore.h"
#include "tabs/adjustmentDialog.h"
#include "ui/Tab.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpacerItem>

namespace {

// The pattern matches an optional minus sign followed by nothing or a whole number from 0 to 100,
// so "" and "-" match as well; setSliderValue reads both as 0.
const char *const levelRule = "-?([0-9]|[1-9][0-9]|100)?";

QLineEdit *makeEdit(QWidget *parent, const QString &name)
{
    QLineEdit *edit = Tab::makeEdit(parent, name, 6, QString::fromLatin1(levelRule));
    // Starts at "0", the value the sliders start at and the value toggleAdjustment resets to.
    edit->setText(QStringLiteral("0"));
    edit->setMaximumWidth(45);
    return edit;
}

QSlider *makeSlider(QWidget *parent, const QString &name)
{
    auto *slider = new QSlider(Qt::Horizontal, parent);
    slider->setAccessibleName(name);
    // In tenths: 100 stands for 10.0 and -55 for -5.5, the same scale storedTenths produces.
    slider->setRange(-100, 100);
    slider->setFixedWidth(250);
    return slider;
}

// A stored value in tenths ("5.5" -> 55); 0 when nothing is stored.
int storedTenths(const QString &key)
{
    const QString stored = SettingsStore::readStoredValue(key);
    return stored.isEmpty() ? 0 : adjustmentDialog::toSteps(stored.toDouble() * 10);
}

QString tenthsText(int value)
{
    // Integer division truncates toward zero and drops the tenths digit: 55 gives "5.0", -55 gives
    // "-5.0" and -5 gives "0.0".
    return QString::number(value / 10) + QStringLiteral(".0");
}

} // namespace

monoDialog::monoDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Adjustment Settings"));
    setWindowFlags(windowFlags()
                   & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                       | Qt::WindowContextHelpButtonHint));
    const QString colon = QStringLiteral(":");

    customCheck = new QCheckBox(tr("Custom"), this);
    customCheck->setAccessibleName(QStringLiteral("chkBxMadj"));
    brightnessLabel = Tab::makeLabel(this, tr("Brightness") + colon, QStringLiteral("lblMalt"));
    brightnessLineEdit = makeEdit(this, QStringLiteral("lnEditMalt"));
    brightnessSlider = makeSlider(this, QStringLiteral("sldrMalt"));
    contrastLabel = Tab::makeLabel(this, tr("Contrast") + colon, QStringLiteral("lblMact"));
    contrastLineEdit = makeEdit(this, QStringLiteral("lnEditMact"));
    contrastSlider = makeSlider(this, QStringLiteral("sldrMact"));
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttonBox->setAccessibleName(QStringLiteral("butBoxMonoAdjustment"));

    auto *grid = new QGridLayout(this);
    // SetFixedSize makes the dialog take the layout's size hint and keeps the user from resizing
    // it.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->addWidget(customCheck, 0, 0, 1, 2, Qt::AlignLeft);
    grid->addWidget(brightnessLabel, 1, 0, Qt::AlignLeft);
    grid->addWidget(brightnessLineEdit, 1, 1, Qt::AlignRight);
    grid->addWidget(brightnessSlider, 2, 0, 1, 2);
    grid->addWidget(contrastLabel, 3, 0, Qt::AlignLeft);
    grid->addWidget(contrastLineEdit, 3, 1, Qt::AlignRight);
    grid->addWidget(contrastSlider, 4, 0, 1, 2);
    grid->addItem(new QSpacerItem(25, 25), 5, 1);
    grid->addWidget(buttonBox, 6, 1, Qt::AlignBottom);

    // Without stored settings: no adjustment.
    toggleAdjustment(false);

    // toggleAdjustment(false) ran before these connections, so its setText and setValue calls
    // zeroed both pairs without reaching the sync slots; from here on, every slider or edit change
    // reaches the other control of its pair.
    connect(customCheck, &QCheckBox::toggled, this, &monoDialog::toggleAdjustment);
    connect(brightnessSlider, &QSlider::valueChanged, this, &monoDialog::setLineEditText);
    connect(contrastSlider, &QSlider::valueChanged, this, &monoDialog::setLineEditText);
    connect(brightnessLineEdit, &QLineEdit::textChanged, this, &monoDialog::setSliderValue);
    connect(contrastLineEdit, &QLineEdit::textChanged, this, &monoDialog::setSliderValue);
    // Qt calls the slots of one signal in the order they were connected, so saveSettings captures
    // the edits before accept ends exec.
    connect(buttonBox->button(QDialogButtonBox::Ok), &QPushButton::clicked, this, &monoDialog::saveSettings);
    connect(buttonBox->button(QDialogButtonBox::Ok), &QPushButton::clicked, this, &QDialog::accept);
    // Cancel, Escape and the window's close button reject.
    connect(buttonBox->button(QDialogButtonBox::Cancel), &QPushButton::clicked, this, &QDialog::reject);
}

void monoDialog::setLineEditText(int value)
{
    QLineEdit *edit = nullptr;
    // sender() tells which pair moved; a direct call has no sender, matches neither pair and
    // returns.
    if (sender() == brightnessSlider)
        edit = brightnessLineEdit;
    else if (sender() == contrastSlider)
        edit = contrastLineEdit;
    if (!edit)
        return;
    // setText below emits textChanged, which runs setSliderValue; with both sliders blocked, the
    // setValue there cannot emit valueChanged and bring control back here.
    const QSignalBlocker brightness(brightnessSlider);
    const QSignalBlocker contrast(contrastSlider);
    edit->setText(QString::number(value));
}

void monoDialog::setSliderValue()
{
    QSlider *slider = nullptr;
    QLineEdit *edit = nullptr;
    if (sender() == brightnessLineEdit) {
        slider = brightnessSlider;
        edit = brightnessLineEdit;
    } else if (sender() == contrastLineEdit) {
        slider = contrastSlider;
        edit = contrastLineEdit;
    }
    if (!slider)
        return;
    // Blocking the sliders stops their valueChanged from rewriting the edit while it is being
    // typed in; without this, typing "-" over a nonzero value would move the slider to 0 and
    // setLineEditText would replace the "-" with "0".
    const QSignalBlocker brightness(brightnessSlider);
    const QSignalBlocker contrast(contrastSlider);
    // QString::toInt gives 0 for text that is not a number, so "" or "-" moves the slider to 0
    // while the edit keeps what was typed.
    slider->setValue(edit->text().toInt());
}

void monoDialog::toggleAdjustment(bool enabled)
{
    brightnessLabel->setEnabled(enabled);
    brightnessLineEdit->setEnabled(enabled);
    brightnessSlider->setEnabled(enabled);
    contrastLabel->setEnabled(enabled);
    contrastLineEdit->setEnabled(enabled);
    contrastSlider->setEnabled(enabled);
    // Enabling leaves the shown values as they are; only disabling zeros them.
    if (enabled)
        return;
    brightnessLineEdit->setText(QStringLiteral("0"));
    contrastLineEdit->setText(QStringLiteral("0"));
    // Once connected, the edits' textChanged already moves the sliders; setting them here as well
    // matters for the constructor's call, which is made before the connections exist.
    brightnessSlider->setValue(0);
    contrastSlider->setValue(0);
}

void monoDialog::loadSettings()
{
    const QString stored = SettingsStore::readStoredValue(QStringLiteral("Madj"));
    if (currentModel)
        currentModel->markChoiceByKey(QStringLiteral("Madj"), stored.isEmpty() ? QStringLiteral("False") : stored);
    savedValues.clear();
    savedValues.append(qMakePair(QStringLiteral("Malt"), storedTenths(QStringLiteral("fMalt"))));
    savedValues.append(qMakePair(QStringLiteral("Mact"), storedTenths(QStringLiteral("fMact"))));
    applySavedValues();
}

void monoDialog::applySavedValues()
{
    if (jOption *option = currentOption(QStringLiteral("Madj"))) {
        OptionChoice *marked = option->markedChoice();
        // setChecked emits toggled only on a change, and toggled runs toggleAdjustment, which on
        // unchecking zeros the controls before the loop below writes the saved values over them.
        customCheck->setChecked(marked && marked->key() == QLatin1String("True"));
    }
    // With savedValues empty, as after resetStates, the loop writes nothing. Any key other than
    // "Mact" goes to the brightness pair.
    for (const auto &saved : qAsConst(savedValues)) {
        const bool contrast = saved.first == QLatin1String("Mact");
        QLineEdit *edit = contrast ? contrastLineEdit : brightnessLineEdit;
        QSlider *slider = contrast ? contrastSlider : brightnessSlider;
        edit->setText(QString::number(saved.second));
        slider->setValue(saved.second);
    }
}

void monoDialog::saveSettings()
{
    savedValues.clear();
    if (currentModel)
        currentModel->markChoiceByKey(QStringLiteral("Madj"), customCheck->isChecked() ? QStringLiteral("True")
                                                                                      : QStringLiteral("False"));
    // Reads the edits, not the sliders; an edit holding "" or "-" is saved as 0, matching its
    // slider.
    savedValues.append(qMakePair(QStringLiteral("Malt"), brightnessLineEdit->text().toInt()));
    savedValues.append(qMakePair(QStringLiteral("Mact"), contrastLineEdit->text().toInt()));
}

void monoDialog::resetStates()
{
    if (currentModel)
        currentModel->markChoiceByKey(QStringLiteral("Madj"), QStringLiteral("False"));
    savedValues.clear();
    // With savedValues cleared, this sets only the check box, from the "False" just marked when a
    // model is current.
    applySavedValues();
}

int monoDialog::exec()
{
    applySavedValues();
    const int result = QDialog::exec();
    // Only OK keeps what was edited: otherwise the controls, which Apply
    // reads, show again what they showed when the dialog opened.
    if (result != QDialog::Accepted)
        applySavedValues();
    return result;
}

QList<QPair<QString, QString>> monoDialog::optionValueList() const
{
    // Sliders and edits hold the same number except while an edit shows "" or "-", which the
    // slider holds as 0.
    const int brightness = brightnessSlider->value();
    const int contrast = contrastSlider->value();
    return {
        qMakePair(QStringLiteral("Madj"), customCheck->isChecked() ? QStringLiteral("True") : QStringLiteral("False")),
        qMakePair(QStringLiteral("Malt"), tenthsText(brightness)),
        qMakePair(QStringLiteral("Mact"), tenthsText(contrast)),
        qMakePair(QStringLiteral("fMalt"), QString::number(brightness / 10.0, 'g', 6)),
        qMakePair(QStringLiteral("fMact"), QString::number(contrast / 10.0, 'g', 6)),
    };
}
