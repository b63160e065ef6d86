/*
 * Base page for option tabs. Controls are registered by option key in optionControls, their
 * captions in optionLabels, and on/off feature buttons in checkBoxButtons. reload runs a fixed
 * sequence with the controls' signals blocked: clear conflict entries and marks, label the
 * captions from the current model, fill each control from the stored value or the default, mark
 * the model with what each control shows, then grey out the choices the model's constraints
 * forbid. Later, a user change reaches markOption, which maps the sender's state back to a choice,
 * and reaches the dialog's slot through connectToDialog. Choices are matched by translated text,
 * then by untranslated text, then by keys. collectOptionValues turns what is shown into option key
 * to choice key pairs.
 */
#include "ui/Tab.h"
#include "ui/TabHost.h"

#include "model/OptionChoice.h"
#include "model/OptionModel.h"
#include "model/ProcessState.h"
#include "model/jOption.h"
#include "profiles/SettingsStore.h"
#include "ui/AccessibleControls.h"
#include "ui/ComboBoxEx.h"
#include "ui/IconFile.h"
#include "ui/JorButtonGroup.h"
#include "ui/JorCheckBoxButton.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMetaObject>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSlider>
#include <QStandardItem>
#include <QStandardItemModel>

// When true, connectToDialog quietly skips a dialog that lacks the slot instead of stopping the
// program.
bool Tab::tabsWithoutDialogAllowed = false;
#ifdef NDEBUG
// The check is on by default only in builds without NDEBUG.
bool Tab::shownChoiceCheck = false;
#else
bool Tab::shownChoiceCheck = true;
#endif

// matchChoice takes keys in list order, so with both "None" and "Off" present, "None" is the one
// found.
const QStringList Tab::offChoiceKeys = {QStringLiteral("None"), QStringLiteral("Off"), QStringLiteral("False")};
const QStringList Tab::onChoiceKeys = {QStringLiteral("True"), QStringLiteral("On")};
const QStringList Tab::colorChoiceKeys = {QStringLiteral("CMYK"), QStringLiteral("RGB"), QStringLiteral("Color"),
                                          QStringLiteral("CMY"), QStringLiteral("RGBW")};
const QStringList Tab::grayChoiceKeys = {QStringLiteral("Gray"), QStringLiteral("Grayscale"),
                                         QStringLiteral("Mono"), QStringLiteral("Monochrome"),
                                         QStringLiteral("Black"), QStringLiteral("KGray")};

const QString Tab::errorMarkAdd = QStringLiteral(" <img src=':/icons/error'> ");
const QString Tab::errorMarkRemove = QStringLiteral("<img src=':/icons/error'> ");
// An off text with this value tells offChoice that the feature's off state has no choice of its
// own.
const QString Tab::noDefaultOffText = QStringLiteral("no_default");

namespace {

const char *const toolTipStyle =
    "QToolTip { color: #ffffff; background-color: #2a82da; border: 1px solid white; }";

// The text a slider value stands for: CaHueMaster counts in tens without a
// fraction, every other slider shows one decimal place except for zero.
QString sliderText(int value, const QString &key)
{
    // Example: CaHueMaster at 3 gives "30"; any other key at 3 gives "3.0", at 0 gives "0", at -2
    // gives "-2.0". The result is looked up with findChoiceByText, so it must equal a choice's
    // text exactly.
    if (key == QLatin1String("CaHueMaster"))
        return QString::number(10 * value);
    if (value == 0)
        return QStringLiteral("0");
    return QString::number(value) + QStringLiteral(".0");
}

void unmarkLabel(QLabel *label)
{
    label->setText(Tab::withoutErrorMark(label->text()));
}

void appendMark(QLabel *label)
{
    // RichText lets the label draw the image tag; callers take off any old mark first so marks do
    // not pile up.
    label->setTextFormat(Qt::RichText);
    label->setText(label->text() + Tab::errorMarkAdd);
}

// The choice a stored value names, else the option's default choice.
OptionChoice *storedOrDefaultChoice(jOption *option)
{
    // The stored value is read as a choice key. An empty or unknown value falls back to the
    // default choice, which can itself be null.
    const QString stored = SettingsStore::readStoredValue(option->key());
    OptionChoice *choice = stored.isEmpty() ? nullptr : option->findChoice(stored);
    return choice ? choice : option->defaultChoice();
}

// Widgets whose tool tip says why their choice is greyed carry this
// property, so that the tip is only ever cleared where the base set it.
const char *const constraintTipProperty = "printdeckConstraintTip";

QString notOfferedTip()
{
    return Tab::tr("This printer does not offer this setting.");
}

void setConstraintTip(QWidget *widget, const QString &tip)
{
    if (!widget)
        return;
    // A non-empty tip sets the tip and the flag. An empty one clears the tip only where the flag
    // is set, so a tip that other code gave the widget survives. A null widget is ignored.
    if (!tip.isEmpty()) {
        widget->setToolTip(tip);
        widget->setProperty(constraintTipProperty, true);
    } else if (widget->property(constraintTipProperty).toBool()) {
        widget->setToolTip(QString());
        widget->setProperty(constraintTipProperty, false);
    }
}

QWidget *pageParentOf(QWidget *parent)
{
    // The Qt parent becomes the host's page parent when the parent is a TabHost that supplies one;
    // the dialog member still holds the original parent, which is where connectToDialog looks for
    // slots.
    const auto *host = dynamic_cast<const TabHost *>(parent);
    QWidget *page = host ? host->tabPageParent() : nullptr;
    return page ? page : parent;
}

} // namespace

Tab::Tab(QWidget *parent)
    : QWidget(pageParentOf(parent))
    , dialog(parent)
    , constraintsShown(false)
    , conflictTable(new QHash<QWidget *, QWidget *>)
{
    // Gives each kind of option control the same space below it.
    setStyleSheet(QStringLiteral("ComboBoxEx{ margin-bottom: 8px }JorButtonGroup{ margin-bottom: 8px }"
                                 "QCheckBox{ margin-bottom: 8px }JorCheckBoxButton{ margin-bottom: 8px }"));
    setContentsMargins(10, 10, 10, 10);
}

Tab::~Tab()
{
    clearConflictTable();
    delete conflictTable;
}

// The entries point at widgets of the tab (a caption is often its own mark
// widget); the widgets belong to their parents, so only the entries go.
void Tab::clearConflictTable()
{
    conflictTable->clear();
}

QString Tab::withoutErrorMark(QString text)
{
    // The mark is appended with a leading blank; the blank goes with it.
    text.remove(errorMarkAdd);
    // The mark with its blank is removed first, then any copy without the blank, so either form is
    // stripped.
    text.remove(errorMarkRemove);
    return text;
}

QLabel *Tab::makeCaption(const QString &text, const QString &name)
{
    auto *label = new QLabel(text, this);
    label->setAccessibleName(name);
    return label;
}

QLabel *Tab::makeLabel(QWidget *parent, const QString &text, const QString &name)
{
    auto *label = new QLabel(text, parent);
    if (!name.isEmpty())
        label->setAccessibleName(name);
    return label;
}

QLineEdit *Tab::makeEdit(QWidget *parent, const QString &name, int maxLength, const QString &pattern)
{
    auto *edit = new QLineEdit(parent);
    // maxLength of zero or less keeps QLineEdit's default limit. The validator is a child of the
    // edit, so it goes with it. Unicode properties let classes such as \w match letters outside
    // ASCII.
    edit->setAccessibleName(name);
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    if (!pattern.isEmpty()) {
        const QRegularExpression expression(pattern, QRegularExpression::UseUnicodePropertiesOption);
        edit->setValidator(new QRegularExpressionValidator(expression, edit));
    }
    return edit;
}

ComboBoxEx *Tab::makeBox(const QString &name, int width, QWidget *parent)
{
    auto *box = new ComboBoxEx(parent);
    box->setAccessibleName(name);
    if (width > 0)
        box->setFixedWidth(width);
    return box;
}

QFrame *Tab::makeLine(QFrame::Shape shape, QFrame::Shadow shadow)
{
    auto *line = new QFrame(this);
    line->setFrameShape(shape);
    line->setFrameShadow(shadow);
    line->setFocusPolicy(Qt::NoFocus);
    return line;
}

QString Tab::translated(const char *sourceText) const
{
    // The runtime class name is the context, so a derived tab's strings are looked up under its
    // own class rather than under Tab.
    return QCoreApplication::translate(metaObject()->className(), sourceText);
}

void Tab::addChoiceButton(JorButtonGroup *group, const char *sourceText, const QString &iconPath,
                          const QStringList &keys)
{
    // Both the translated text, which the button shows and compares, and the untranslated text,
    // which matchChoice falls back on, are kept with the button.
    group->addButton(translated(sourceText), iconPath, QString::fromUtf8(sourceText), keys);
}

void Tab::attachWithOff(JorCheckBoxButton *button, QWidget *control, const char *sourceText,
                        const QStringList &keys)
{
    button->attach(control, translated(sourceText), QString::fromUtf8(sourceText), keys);
}

OptionChoice *Tab::matchChoice(const jOption *option, const QString &text, const QString &sourceText,
                               const QStringList &keys)
{
    // Lookup order: shown text, then untranslated text (skipped when empty or equal to the shown
    // text), then each key in order. Example: a button "Farbe" with source "Color" and keys
    // {"CMYK", "RGB"} on an option whose texts are in English misses "Farbe" and finds "Color". A
    // null option gives null.
    if (!option)
        return nullptr;
    if (!text.isEmpty()) {
        if (OptionChoice *choice = option->findChoiceByText(text))
            return choice;
    }
    if (!sourceText.isEmpty() && sourceText != text) {
        if (OptionChoice *choice = option->findChoiceByText(sourceText))
            return choice;
    }
    for (const QString &key : keys) {
        if (OptionChoice *choice = option->findChoice(key))
            return choice;
    }
    return nullptr;
}

OptionChoice *Tab::offChoiceOf(const jOption *option)
{
    return matchChoice(option, QString(), QString(), offChoiceKeys);
}

// True when any choice differs from the off choice. Choices {None} give false, {None, On} give
// true, and a single choice with no off key gives true.
bool Tab::offersOnChoice(const jOption *option)
{
    if (!option)
        return false;
    const OptionChoice *off = offChoiceOf(option);
    const QList<OptionChoice *> choices = option->choices();
    for (const OptionChoice *choice : choices) {
        if (choice != off)
            return true;
    }
    return false;
}

int Tab::resetComboToOff(QComboBox *combo, const jOption *option)
{
    // Signals are blocked, so this change neither marks the model nor reaches the dialog. When the
    // off choice is not listed, item 0 is shown; the result is -1 only for an empty combo.
    const QSignalBlocker blocker(combo);
    int index = -1;
    if (const OptionChoice *off = offChoiceOf(option))
        index = combo->findText(off->text(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    combo->setCurrentIndex(index >= 0 ? index : 0);
    return combo->currentIndex();
}

OptionChoice *Tab::choiceOfButton(const JorButtonGroup *group, int index, const jOption *option)
{
    // Buttons are added with their positions as ids, so index works both as a position and as a
    // group id.
    if (!group || index < 0 || index >= group->count())
        return nullptr;
    const QPushButton *button = group->button(index);
    return matchChoice(option, button ? button->accessibleName() : QString(), group->sourceText(index),
                       group->choiceKeys(index));
}

int Tab::buttonOfChoice(const JorButtonGroup *group, const jOption *option, const OptionChoice *choice)
{
    if (!group || !choice)
        return -1;
    for (int i = 0; i < group->count(); ++i) {
        if (choiceOfButton(group, i, option) == choice)
            return i;
    }
    return -1;
}

void Tab::selectChoice(JorButtonGroup *group, const jOption *option, const OptionChoice *choice)
{
    if (!group)
        return;
    // A choice with no button selects by an empty text, which checks the first button unless one
    // has an empty name.
    const int index = buttonOfChoice(group, option, choice);
    if (index >= 0)
        group->setButton(index);
    else
        group->selectByText(QString());
}

OptionChoice *Tab::yesNoChoice(const jOption *option, bool on)
{
    if (!option)
        return nullptr;
    // "on" searches True, On, Yes; "off" searches False, Off, None, No, each list in that order.
    static const QStringList yes = onChoiceKeys + QStringList{QStringLiteral("Yes")};
    static const QStringList no = QStringList{QStringLiteral("False"), QStringLiteral("Off"),
                                              QStringLiteral("None"), QStringLiteral("No")};
    for (const QString &key : on ? yes : no) {
        if (OptionChoice *choice = option->findChoice(key))
            return choice;
    }
    // An option whose keys say nothing: the first choice is "off", the
    // second "on".
    if (option->choiceCount() < 2)
        return nullptr;
    // Fallback: if the opposite answer's key exists, this answer is whichever of the first two
    // choices is not it; otherwise choice 0 means off and choice 1 means on. Example: choices
    // {Yes, Max} asked for off find no off key, find Yes for on, and return Max. Choices {Draft,
    // Fine} asked for on return Fine.
    OptionChoice *other = nullptr;
    for (const QString &key : on ? no : yes) {
        if ((other = option->findChoice(key)))
            break;
    }
    const QList<OptionChoice *> choices = option->choices();
    if (other)
        return choices.at(0) == other ? choices.at(1) : choices.at(0);
    return choices.at(on ? 1 : 0);
}

OptionChoice *Tab::offChoice(const JorCheckBoxButton *button, QWidget *control, const jOption *option)
{
    if (!button || !option)
        return nullptr;
    const QString text = button->offText(control);
    // An empty off text, or the no_default sentinel, means the off state stands for no choice.
    if (text.isEmpty() || text == noDefaultOffText)
        return nullptr;
    return matchChoice(option, text, button->offSourceText(control), button->offKeys(control));
}

OptionChoice *Tab::shownChoice(QWidget *control, const jOption *option) const
{
    if (!option || !control)
        return nullptr;
    // Each kind of control is read as markOptionFromControl reads it, so the two can be compared;
    // an unknown kind gives null.
    if (auto *combo = qobject_cast<ComboBoxEx *>(control))
        return option->findChoiceByText(combo->currentText());
    if (auto *check = qobject_cast<QCheckBox *>(control))
        return yesNoChoice(option, check->isChecked());
    if (auto *button = qobject_cast<JorCheckBoxButton *>(control))
        return yesNoChoice(option, button->isChecked());
    if (auto *radio = qobject_cast<QRadioButton *>(control))
        return yesNoChoice(option, radio->isChecked());
    if (auto *slider = qobject_cast<QSlider *>(control))
        return option->findChoiceByText(sliderText(slider->value(), option->key()));
    if (auto *group = qobject_cast<JorButtonGroup *>(control))
        return choiceOfButton(group, group->checkedIndex(), option);
    return nullptr;
}

QStringList Tab::shownChoiceMismatches() const
{
    QStringList mismatches;
    if (!currentModel)
        return mismatches;
    // Each line reads "key: shown X, marked Y", with "(none)" for a null choice, and the list is
    // sorted so the output does not depend on hash order.
    const auto name = [](const OptionChoice *choice) {
        return choice ? choice->key() : QStringLiteral("(none)");
    };
    for (auto it = optionControls.cbegin(); it != optionControls.cend(); ++it) {
        QWidget *control = it.value();
        jOption *option = currentModel->findOption(it.key());
        // A disabled control shows nothing the user chose: an attached
        // detail of a feature that is off, a control of a tab that does
        // not apply, or a group with a single free choice.
        if (!option || !control->isEnabled())
            continue;
        // Controls the base does not mark (line edits, plain combo boxes)
        // are the tab's own.
        if (!qobject_cast<ComboBoxEx *>(control) && !qobject_cast<QCheckBox *>(control)
            && !qobject_cast<JorCheckBoxButton *>(control) && !qobject_cast<QRadioButton *>(control)
            && !qobject_cast<QSlider *>(control) && !qobject_cast<JorButtonGroup *>(control))
            continue;
        const OptionChoice *shown = shownChoice(control, option);
        // An item a tab adds of its own (a custom watermark text, a job
        // mode of the panel) is no choice of the option; the tab sends
        // what it stands for.
        if (!shown && qobject_cast<ComboBoxEx *>(control)
            && static_cast<ComboBoxEx *>(control)->currentIndex() >= 0)
            continue;
        // Every remaining case is compared, including a null shown choice against a null mark.
        if (shown != option->markedChoice())
            mismatches << QStringLiteral("%1: shown %2, marked %3")
                              .arg(it.key(), name(shown), name(option->markedChoice()));
    }
    mismatches.sort();
    return mismatches;
}

bool Tab::shownChoiceCheckEnabled()
{
    return shownChoiceCheck;
}

void Tab::setShownChoiceCheck(bool on)
{
    shownChoiceCheck = on;
}

void Tab::describeControls()
{
    // A page as it was after its last description keeps its captions'
    // buddies, descriptions and tab order: a reload for another queue of
    // the same model changes nothing of them.
    if (!describedState.isEmpty() && AccessibleControls::pageState(this) == describedState)
        return;
    AccessibleControls::describe(this, optionControls, optionLabels);
    describedState = AccessibleControls::pageState(this);
}

bool Tab::hasAnyRegisteredOption() const
{
    if (!currentModel)
        return false;
    // True as soon as any registered key names an option in the current model.
    for (auto it = optionControls.cbegin(); it != optionControls.cend(); ++it) {
        if (currentModel->findOption(it.key()))
            return true;
    }
    return false;
}

QString Tab::keyOfControl(QWidget *control) const
{
    if (!control)
        return QString();
    // Linear search over the registrations; an unregistered control or a null one gives an empty
    // key.
    for (auto it = optionControls.cbegin(); it != optionControls.cend(); ++it) {
        if (it.value() == control)
            return it.key();
    }
    return QString();
}

QString Tab::tabName()
{
    if (!tabTitle.isEmpty())
        return tabTitle;
    // An unset title brings up a modal error box and returns "ERROR" as the name.
    QMessageBox box(this);
    box.setIcon(QMessageBox::Critical);
    box.setText(tr("ERROR: tabName not init'd!"));
    box.exec();
    return QStringLiteral("ERROR");
}

void Tab::allowTabsWithoutDialog(bool allowed)
{
    tabsWithoutDialogAllowed = allowed;
}

void Tab::connectToDialog(QObject *sender, const char *signal, const char *slot)
{
    if (!sender || !slot)
        return;
    // SLOT() puts a code digit before the signature.
    const QByteArray signature = QMetaObject::normalizedSignature(slot + 1);
    // normalizedSignature gives the form indexOfSlot expects. When there is no dialog or it lacks
    // the slot, qFatal stops the program unless tabs without a dialog were allowed.
    if (!dialog || dialog->metaObject()->indexOfSlot(signature.constData()) < 0) {
        if (tabsWithoutDialogAllowed)
            return;
        // A tab whose changes reach no conflict pass would let conflicting
        // settings through without a sign: refuse it at once.
        qFatal("%s: the parent %s has no slot %s", metaObject()->className(),
               dialog ? dialog->metaObject()->className() : "(none)", signature.constData());
    }
    // UniqueConnection keeps repeated connectControls calls from linking the same signal twice.
    connect(sender, signal, dialog, slot, Qt::UniqueConnection);
}

void Tab::connectControls()
{
    // A feature button registered as an option control marks its option through the int toggled
    // signal. Every entry of checkBoxButtons also re-marks its attached options through the bool
    // toggled signal, whether or not it is registered.
    for (auto it = optionControls.cbegin(); it != optionControls.cend(); ++it) {
        QWidget *control = it.value();
        if (auto *combo = qobject_cast<ComboBoxEx *>(control)) {
            connectComboBox(combo);
        } else if (auto *check = qobject_cast<QCheckBox *>(control)) {
            connectCheckBox(check);
        } else if (auto *slider = qobject_cast<QSlider *>(control)) {
            connectSlider(slider);
        } else if (auto *group = qobject_cast<JorButtonGroup *>(control)) {
            connectButtonGroup(group);
        } else if (auto *button = qobject_cast<JorCheckBoxButton *>(control)) {
            connect(button, QOverload<int>::of(&JorCheckBoxButton::toggled), this,
                    QOverload<int>::of(&Tab::markOption), Qt::UniqueConnection);
            connectToDialog(button, SIGNAL(toggled(int)));
        } else if (auto *radio = qobject_cast<QRadioButton *>(control)) {
            connect(radio, &QRadioButton::toggled, this, QOverload<bool>::of(&Tab::markOption),
                    Qt::UniqueConnection);
            connectToDialog(radio, SIGNAL(toggled(bool)));
        }
    }
    for (JorCheckBoxButton *button : qAsConst(checkBoxButtons)) {
        connect(button, QOverload<bool>::of(&JorCheckBoxButton::toggled), this,
                &Tab::CheckBoxMarkConstraints, Qt::UniqueConnection);
        connectToDialog(button, SIGNAL(toggled(bool)));
    }
}

void Tab::connectComboBox(QComboBox *comboBox)
{
    // The combo's size follows its texts (QComboBox::AdjustToContents);
    // fillComboBox sets that before the first fill: set now, it makes the
    // combo build its popup list at once, for every combo of every tab.
    connect(comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            QOverload<int>::of(&Tab::markOption), Qt::UniqueConnection);
    connectToDialog(comboBox, SIGNAL(currentIndexChanged(int)));
}

void Tab::connectCheckBox(QCheckBox *checkBox)
{
    connect(checkBox, &QCheckBox::stateChanged, this, QOverload<int>::of(&Tab::markOption),
            Qt::UniqueConnection);
    connectToDialog(checkBox, SIGNAL(stateChanged(int)));
}

void Tab::connectSlider(QSlider *slider)
{
    connect(slider, &QSlider::valueChanged, this, QOverload<int>::of(&Tab::markOption),
            Qt::UniqueConnection);
    connectToDialog(slider, SIGNAL(valueChanged(int)));
}

void Tab::connectButtonGroup(JorButtonGroup *buttonGroup)
{
    connect(buttonGroup, QOverload<int>::of(&JorButtonGroup::buttonClicked), this,
            QOverload<int>::of(&Tab::markOption), Qt::UniqueConnection);
    connectToDialog(buttonGroup, SIGNAL(buttonClicked(int)));
}

void Tab::blockControlSignals(bool block)
{
    // Only registered controls are blocked; checkBoxButtons that are not registered still send
    // signals during a reload.
    for (QWidget *control : qAsConst(optionControls))
        control->blockSignals(block);
}

void Tab::reload()
{
    // With signals blocked, filling does not call markOption for each passing state;
    // markAllOptions marks once after loadControls. enableOptions comes last because it reads the
    // marks and may move selections. The conflict table is emptied before the beforeReload hook
    // runs.
    blockControlSignals(true);
    setTabName();
    clearConflictTable();
    beforeReload();
    clearConstraintMarks();
    updateOptionLabels();
    loadControls();
    markAllOptions();
    afterReload();
    enableOptions();
    blockControlSignals(false);
}

// These hooks are empty here, and extraOptionValues adds no values.
void Tab::afterReload() {}
void Tab::beforeReload() {}
void Tab::prepareConstraints() {}
void Tab::printerChanging() {}
void Tab::tabDisabled() {}

QHash<QString, QString> Tab::extraOptionValues()
{
    return QHash<QString, QString>();
}

bool Tab::hasConstraints()
{
    // Becomes true once showConstraintMarks or markCustomConstraint has shown a mark.
    return constraintsShown;
}

QIcon Tab::tabIcon()
{
    return IconFile::icon(QStringLiteral(":/icons/tab-basic"));
}

QIcon Tab::constraintTabIcon()
{
    return IconFile::icon(QStringLiteral(":/icons/tab-basic-constraint"));
}

void Tab::updateOptionLabels()
{
    if (!currentModel)
        return;
    // A QLabel caption shows the option text plus ":", and a QCheckBox caption shows the plain
    // text. When the key is absent from the model, the caption and its companion widget are
    // disabled, and a check-box caption is also unchecked.
    for (auto it = optionLabels.cbegin(); it != optionLabels.cend(); ++it) {
        jOption *option = currentModel->findOption(it.key());
        QWidget *companion = companionWidgets.value(it.key());
        auto *label = qobject_cast<QLabel *>(it.value());
        auto *check = qobject_cast<QCheckBox *>(it.value());
        if (option) {
            if (companion)
                companion->setEnabled(true);
            if (label) {
                label->setText(option->text() + QLatin1Char(':'));
                label->setEnabled(true);
            } else if (check) {
                check->setText(option->text());
                check->setEnabled(true);
            }
        } else {
            if (companion)
                companion->setEnabled(false);
            if (label) {
                label->setEnabled(false);
            } else if (check) {
                check->setChecked(false);
                check->setEnabled(false);
            }
        }
    }
}

void Tab::loadControls()
{
    // Each combo attached to a check-box button does not list the choice
    // that the button's off state stands for (found in the combo's own
    // option, else by the button's off text).
    QHash<QWidget *, QString> withheld;
    // The withheld texts are collected before filling, so fillComboBox can leave each off item out
    // of its combo. An off choice found in the combo's own option gives its text; otherwise the
    // button's off text is used.
    for (JorCheckBoxButton *button : qAsConst(checkBoxButtons)) {
        for (QWidget *control : button->attachedControls()) {
            const OptionChoice *off = offChoice(button, control, currentOption(keyOfControl(control)));
            withheld.insert(control, off ? off->text() : button->offText(control));
        }
    }
    for (auto it = optionControls.cbegin(); it != optionControls.cend(); ++it) {
        QWidget *control = it.value();
        jOption *option = currentOption(it.key());
        if (auto *combo = qobject_cast<ComboBoxEx *>(control)) {
            fillComboBox(combo, option, withheld.value(combo));
        } else if (auto *check = qobject_cast<QCheckBox *>(control)) {
            if (option) {
                OptionChoice *choice = storedOrDefaultChoice(option);
                // The box is checked only when the stored or default choice is the option's on
                // choice; with no option it keeps its state.
                check->setChecked(choice && choice == yesNoChoice(option, true));
            }
        } else if (auto *group = qobject_cast<JorButtonGroup *>(control)) {
            // A group with no option, or whose option has neither a stored nor a default choice,
            // ends disabled.
            if (!option) {
                group->setGroupEnabled(false);
                continue;
            }
            group->setGroupEnabled(true);
            if (OptionChoice *choice = storedOrDefaultChoice(option))
                selectChoice(group, option, choice);
            else
                group->setGroupEnabled(false);
        } else if (auto *button = qobject_cast<JorCheckBoxButton *>(control)) {
            if (option) {
                OptionChoice *choice = storedOrDefaultChoice(option);
                button->setChecked(choice && choice == yesNoChoice(option, true));
            }
        }
    }
    // An attached combo filled elsewhere loses its off item here.
    for (JorCheckBoxButton *button : qAsConst(checkBoxButtons)) {
        // The offered flag is set before prepareAttached, which reads it to decide whether the
        // button ends disabled and unchecked.
        button->setFeatureOffered(featureOffered(button));
        button->prepareAttached(withheld);
    }
}

bool Tab::featureOffered(JorCheckBoxButton *button)
{
    // Here every button's feature counts as offered.
    Q_UNUSED(button);
    return true;
}

void Tab::fillComboBox(ComboBoxEx *comboBox, jOption *option, const QString &withheld)
{
    if (comboBox->sizeAdjustPolicy() != QComboBox::AdjustToContents)
        comboBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    if (!option) {
        comboBox->clear();
        comboBox->setEnabled(false);
        return;
    }
    comboBox->setEnabled(true);
    // The same option of another queue, or of this queue again, keeps the
    // combo's items.
    QStringList texts = comboBoxItemTexts(option);
    // QHash::value gives a null string for combos that are not attached, and those skip the
    // removal. Example: texts {"None", "Low", "High"} with "None" withheld become {"Low", "High"};
    // a stored "None" then shows "Low".
    const int withheldAt = withheld.isNull() ? -1 : texts.indexOf(withheld);
    if (withheldAt >= 0)
        texts.removeAt(withheldAt);
    setComboTexts(comboBox, texts);

    // The choice to show: the stored one, else the default, else the first
    // item; a withheld choice shows the first item.
    const auto show = [&](const QString &text) {
        if (withheldAt >= 0 && text == withheld) {
            comboBox->setCurrentIndex(comboBox->count() > 0 ? 0 : -1);
            return true;
        }
        const int index = comboBox->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index < 0)
            return false;
        comboBox->setCurrentIndex(index);
        return true;
    };
    const QString stored = SettingsStore::readStoredValue(option->key());
    if (!stored.isEmpty()) {
        if (OptionChoice *choice = option->findChoice(stored)) {
            if (show(choice->text()))
                return;
        }
    }
    if (OptionChoice *def = option->defaultChoice()) {
        if (show(def->text()))
            return;
    }
    // Reached when neither the stored choice nor the default is listed: the first item is shown,
    // or nothing if the combo is empty.
    comboBox->setCurrentIndex(comboBox->count() > 0 ? 0 : -1);
}

void Tab::setComboTexts(QComboBox *combo, const QStringList &texts)
{
    // The combo is rebuilt only when its items differ from texts. Identical plain items keep the
    // current index and send no change signals. An item with an icon or data counts as different,
    // so a combo that other code has decorated is always refilled.
    bool same = combo->count() == texts.size();
    for (int i = 0; same && i < texts.size(); ++i)
        same = combo->itemText(i) == texts.at(i) && combo->itemIcon(i).isNull() && !combo->itemData(i).isValid();
    if (!same) {
        combo->clear();
        combo->addItems(texts);
    }
}

QStringList Tab::comboBoxItemTexts(jOption *option)
{
    QStringList texts;
    if (!option)
        return texts;
    const QList<OptionChoice *> choices = option->choices();
    for (OptionChoice *choice : choices)
        texts.append(choice->text());
    return texts;
}

void Tab::markOption(bool value)
{
    // The sender gives the control; a direct call without a sender finds no key and does nothing.
    markOptionFromControl(value ? 1 : 0, qobject_cast<QWidget *>(sender()));
}

void Tab::markOption(int value)
{
    markOptionFromControl(value, qobject_cast<QWidget *>(sender()));
}

void Tab::markOptionFromControl(int value, QWidget *control)
{
    // Unregistered controls and keys missing from the model are ignored.
    const QString key = keyOfControl(control);
    if (key.isEmpty())
        return;
    jOption *option = currentOption(key);
    if (!option)
        return;

    OptionChoice *choice = nullptr;
    if (auto *button = qobject_cast<JorCheckBoxButton *>(control)) {
        // A feature button is read from its own state rather than from value, since markAllOptions
        // and the constraint passes also call this with it.
        choice = yesNoChoice(option, button->isChecked());
    } else if (qobject_cast<QCheckBox *>(control) || qobject_cast<QRadioButton *>(control)) {
        choice = yesNoChoice(option, value != 0);
    } else if (auto *combo = qobject_cast<ComboBoxEx *>(control)) {
        choice = option->findChoiceByText(combo->currentText());
    } else if (qobject_cast<QSlider *>(control)) {
        choice = option->findChoiceByText(sliderText(value, key));
    } else if (auto *group = qobject_cast<JorButtonGroup *>(control)) {
        choice = choiceOfButton(group, group->checkedIndex(), option);
    }
    // When the shown state names no choice, for example a combo item of the tab's own, the option
    // is marked with its default.
    option->markChoice(choice ? choice : option->defaultChoice());
}

void Tab::markAllOptions()
{
    for (auto it = optionControls.cbegin(); it != optionControls.cend(); ++it) {
        QWidget *control = it.value();
        if (auto *combo = qobject_cast<ComboBoxEx *>(control))
            markOptionFromControl(combo->currentIndex(), control);
        else if (auto *check = qobject_cast<QCheckBox *>(control))
            markOptionFromControl(check->isChecked() ? 1 : 0, control);
        else if (auto *button = qobject_cast<JorCheckBoxButton *>(control))
            markOptionFromControl(button->isChecked() ? 1 : 0, control);
        else if (auto *radio = qobject_cast<QRadioButton *>(control))
            markOptionFromControl(radio->isChecked() ? 1 : 0, control);
        else if (auto *slider = qobject_cast<QSlider *>(control))
            markOptionFromControl(slider->value(), control);
        else if (qobject_cast<JorButtonGroup *>(control))
            markOptionFromControl(0, control);
    }
    // This runs after every control is marked, so the details of each unchecked feature end marked
    // with their off choice, not with what their disabled combos still show.
    for (JorCheckBoxButton *button : qAsConst(checkBoxButtons))
        CheckBoxMarkConstraintsWithSender(button);
}

void Tab::CheckBoxMarkConstraints()
{
    if (auto *button = qobject_cast<JorCheckBoxButton *>(sender()))
        CheckBoxMarkConstraintsWithSender(button);
}

void Tab::CheckBoxMarkConstraintsWithSender(JorCheckBoxButton *check_button)
{
    if (!check_button)
        return;
    // Only ComboBoxEx details are handled. A checked button re-marks each from its shown item. An
    // unchecked one marks the off choice, and leaves the mark as it is when there is no off choice
    // or no option.
    const QList<QWidget *> attached = check_button->attachedControls();
    for (QWidget *control : attached) {
        auto *combo = qobject_cast<ComboBoxEx *>(control);
        if (!combo)
            continue;
        if (check_button->isChecked()) {
            markOptionFromControl(combo->currentIndex(), combo);
            continue;
        }
        jOption *option = currentOption(keyOfControl(combo));
        if (OptionChoice *off = offChoice(check_button, combo, option))
            option->markChoice(off);
    }
}

bool Tab::enableOptions()
{
    bool changed = false;
    // Radio buttons and sliders are not handled here. The result is true if any control's
    // selection was moved.
    for (auto it = optionControls.cbegin(); it != optionControls.cend(); ++it) {
        jOption *option = currentOption(it.key());
        if (!option)
            continue;
        QWidget *control = it.value();
        if (auto *combo = qobject_cast<ComboBoxEx *>(control))
            changed |= enableOptionsForComboBox(combo, option);
        else if (auto *check = qobject_cast<QCheckBox *>(control))
            changed |= enableOptionsForCheckBox(check, option);
        else if (auto *button = qobject_cast<JorCheckBoxButton *>(control))
            changed |= enableOptionsForCheckBoxButton(button, option);
        else if (auto *group = qobject_cast<JorButtonGroup *>(control))
            changed |= enableOptionsForButtonGroup(group, option);
    }
    return changed;
}

bool Tab::enableOptionsForComboBox(ComboBoxEx *combo_box, jOption *option)
{
    // A disabled combo is skipped, such as a detail of a feature that is off.
    if (!combo_box || !option || !combo_box->isEnabled())
        return false;
    bool currentForbidden = false;
    int firstFree = -1;
    const int current = combo_box->currentIndex();
    const QList<OptionChoice *> choices = option->choices();
    // Free and forbidden are taken in the option's choice order, not the combo's row order.
    // Choices that the combo does not list, such as a withheld off item, are skipped. Each
    // forbidden item also gets a tooltip giving the reason.
    for (OptionChoice *choice : choices) {
        const int index = combo_box->findText(choice->text(), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index < 0)
            continue;
        const bool constrained = choice->isConstrained();
        if (index == current && constrained)
            currentForbidden = true;
        else if (!constrained && firstFree < 0)
            firstFree = index;
        setItemConstrained(combo_box, index, constrained);
        if (auto *model = qobject_cast<QStandardItemModel *>(combo_box->model())) {
            if (QStandardItem *item = model->item(index))
                item->setData(constrained ? forbiddenReason(choice) : QVariant(), Qt::ToolTipRole);
        }
    }
    if (!currentForbidden)
        return false;
    const QSignalBlocker blocker(combo_box);
    // Example: items A, B, C with B shown, A and B forbidden and C free: C is shown and marked,
    // and the result is true. With no free item, item 0 is shown, nothing is marked and the result
    // is false.
    if (firstFree >= 0) {
        combo_box->setCurrentIndex(firstFree);
        markOptionFromControl(firstFree, combo_box);
        return true;
    }
    combo_box->setCurrentIndex(0);
    return false;
}

bool Tab::enableOptionsForCheckBox(QCheckBox *check_box, jOption *option)
{
    if (!check_box || !option)
        return false;
    // The box stands for the option's "on" and "off" choices, found as
    // markOptionFromControl finds them, whatever order the PPD lists them in.
    OptionChoice *off = yesNoChoice(option, false);
    OptionChoice *on = yesNoChoice(option, true);
    if (!off || !on) {
        // Nothing to switch between: a click would reach nothing.
        check_box->setEnabled(false);
        setConstraintTip(check_box, notOfferedTip());
        return false;
    }
    bool changed = false;
    // The pass changes the box itself and marks the model directly: no
    // signal of the box may start another pass inside this one.
    const QSignalBlocker blocker(check_box);
    // When both choices are forbidden, this first branch applies and the box ends unchecked. The
    // model is re-marked only when the box's state really changes.
    if (on->isConstrained()) {
        if (check_box->isChecked()) {
            markOptionFromControl(0, check_box);
            changed = true;
        }
        check_box->setEnabled(false);
        check_box->setChecked(false);
        setConstraintTip(check_box, forbiddenReason(on));
    } else if (!off->isConstrained()) {
        check_box->setEnabled(true);
        setConstraintTip(check_box, QString());
    } else {
        if (!check_box->isChecked()) {
            markOptionFromControl(1, check_box);
            changed = true;
        }
        check_box->setChecked(true);
        check_box->setEnabled(false);
        setConstraintTip(check_box, forbiddenReason(off));
    }
    return changed;
}

bool Tab::enableOptionsForCheckBoxButton(JorCheckBoxButton *checkbox_button, jOption *option)
{
    if (!checkbox_button || !option)
        return false;
    OptionChoice *on = yesNoChoice(option, true);
    OptionChoice *off = yesNoChoice(option, false);
    const bool onConstrained = on && on->isConstrained();
    const bool offConstrained = off && off->isConstrained();
    bool changed = false;
    // Blocking the button keeps its own toggled signal from reaching markOption and the dialog;
    // its inner check box still enables or disables the attached controls.
    const QSignalBlocker blocker(checkbox_button);
    // A feature the printer does not offer stays off, whatever the rules
    // allow.
    if (onConstrained || !checkbox_button->isFeatureOffered()) {
        // After unchecking, the details are marked with their off choices. A tip is shown only
        // when the rules forbid the on choice, not when the feature simply is not offered.
        const bool wasChecked = checkbox_button->isChecked();
        checkbox_button->setEnabled(false);
        checkbox_button->setChecked(false);
        if (wasChecked) {
            markOptionFromControl(0, checkbox_button);
            CheckBoxMarkConstraintsWithSender(checkbox_button);
            changed = true;
        }
        setConstraintTip(checkbox_button, onConstrained ? forbiddenReason(on) : QString());
    } else if (!offConstrained) {
        checkbox_button->setEnabled(true);
        setConstraintTip(checkbox_button, QString());
    } else {
        // The button's choice is read from its state, so the state changes
        // first and the marks follow it.
        const bool wasChecked = checkbox_button->isChecked();
        checkbox_button->setChecked(true);
        checkbox_button->setEnabled(false);
        if (!wasChecked) {
            markOptionFromControl(1, checkbox_button);
            CheckBoxMarkConstraintsWithSender(checkbox_button);
            changed = true;
        }
        setConstraintTip(checkbox_button, forbiddenReason(off));
    }
    return changed;
}

bool Tab::enableOptionsForButtonGroup(JorButtonGroup *button_group, jOption *option)
{
    if (!button_group || !option)
        return false;
    // The group is enabled first because enableButton does nothing while the group is disabled.
    button_group->setGroupEnabled(true);
    const int buttons = button_group->count();
    int firstFree = -1;
    int constrainedCount = 0;
    bool markedForbidden = false;
    for (int i = 0; i < buttons; ++i) {
        OptionChoice *choice = choiceOfButton(button_group, i, option);
        if (!choice) {
            // Nothing a click on it could send: the printer lacks it.
            button_group->enableButton(i, false);
            setConstraintTip(button_group->button(i), notOfferedTip());
            continue;
        }
        const bool constrained = choice->isConstrained();
        button_group->enableButton(i, !constrained);
        setConstraintTip(button_group->button(i), constrained ? forbiddenReason(choice) : QString());
        if (!constrained && firstFree < 0)
            firstFree = i;
        if (constrained)
            ++constrainedCount;
        if (constrained && choice == option->markedChoice())
            markedForbidden = true;
    }

    bool changed = false;
    const QSignalBlocker blocker(button_group);
    // A forbidden marked choice moves to the first free button. If there is none, the option's
    // mark is cleared.
    if (markedForbidden) {
        if (firstFree < 0) {
            option->markChoice(nullptr);
        } else {
            option->markChoice(choiceOfButton(button_group, firstFree, option));
            button_group->setButton(firstFree);
            changed = true;
        }
    }

    // Buttons are counted against the option's choices. Example: three choices, three buttons, two
    // forbidden leaves one free, so the group is disabled since there is nothing to pick. When
    // every choice is forbidden, the first choice is marked and shown. In both cases the title
    // keeps its normal colour.
    const int choiceCount = option->choiceCount();
    if (constrainedCount == choiceCount) {
        button_group->setGroupEnabled(false);
        button_group->setTitleActive(true);
        if (choiceCount > 0) {
            option->markChoice(option->choices().first());
            selectChoice(button_group, option, option->choices().first());
        }
    } else if (choiceCount - constrainedCount == 1) {
        button_group->setGroupEnabled(false);
        button_group->setTitleActive(true);
    } else {
        button_group->setGroupEnabled(true);
    }
    return changed;
}

QString Tab::valueOfControl(QWidget *control, jOption *option)
{
    // Sliders are handled first and work even without an option, taking the key from their
    // registration.
    if (auto *slider = qobject_cast<QSlider *>(control))
        return sliderText(slider->value(), option ? option->key() : keyOfControl(slider));
    if (!option || !control)
        return QString();
    if (auto *combo = qobject_cast<ComboBoxEx *>(control))
        return choiceKeyForText(option, combo->currentText());
    const auto yesNoKey = [option](bool on) {
        const OptionChoice *choice = yesNoChoice(option, on);
        // When the option has no on or off choice, the box's value falls back to "True" or
        // "False".
        return choice ? choice->key() : on ? QStringLiteral("True") : QStringLiteral("False");
    };
    if (auto *check = qobject_cast<QCheckBox *>(control))
        return yesNoKey(check->isChecked());
    if (auto *button = qobject_cast<JorCheckBoxButton *>(control))
        return yesNoKey(button->isChecked());
    if (auto *group = qobject_cast<JorButtonGroup *>(control)) {
        const OptionChoice *choice = choiceOfButton(group, group->checkedIndex(), option);
        return choice ? choice->key() : QString();
    }
    return QString();
}

QString Tab::choiceKeyForText(jOption *option, const QString &text)
{
    if (!option)
        return QString();
    OptionChoice *choice = option->findChoiceByText(text);
    return choice ? choice->key() : QString();
}

QHash<QString, QString> Tab::collectOptionValues()
{
    // Controls whose value is empty, such as a combo item that is no choice, are left out of the
    // result.
    optionValues.clear();
    for (auto it = optionControls.cbegin(); it != optionControls.cend(); ++it) {
        jOption *option = currentOption(it.key());
        if (!option)
            continue;
        const QString value = valueOfControl(it.value(), option);
        if (!value.isEmpty())
            optionValues.insert(it.key(), value);
    }
    // While a feature is off, its attached options get the choice that the
    // off text names (the one the model was marked with), not whatever the
    // disabled detail control still shows. "no_default" means there is no
    // such choice and the control's value stays.
    for (JorCheckBoxButton *button : qAsConst(checkBoxButtons)) {
        if (button->isChecked())
            continue;
        const QList<QWidget *> attached = button->attachedControls();
        for (QWidget *control : attached) {
            const QString key = keyOfControl(control);
            if (key.isEmpty())
                continue;
            if (const OptionChoice *off = offChoice(button, control, currentOption(key)))
                optionValues.insert(key, off->key());
        }
    }
    return optionValues;
}

QString Tab::forbiddenReason(const OptionChoice *choice)
{
    QStringList lines;
    if (!choice)
        return QString();
    const auto add = [&lines](const ChoiceRef &ref) {
        // Each forbidding choice gives one line, for example "Not available with Media Type:
        // Transparency"; repeated lines are dropped.
        if (!ref.option || !ref.choice)
            return;
        const QString line = tr("Not available with %1: %2").arg(ref.option->text(), ref.choice->text());
        if (!lines.contains(line))
            lines << line;
    };
    for (const ChoiceRef &ref : choice->activeConstraints())
        add(ref);
    // A three-option rule is imposed by its conditions, the refs before
    // its target.
    for (const ConstraintGroup &group : choice->activeGroups()) {
        // The group's last ref, the target, is skipped.
        for (int i = 0; i + 1 < group.size(); ++i)
            add(group.at(i));
    }
    return lines.join(QLatin1Char('\n'));
}

void Tab::setItemConstrained(QComboBox *comboBox, int index, bool constrained)
{
    auto *model = qobject_cast<QStandardItemModel *>(comboBox ? comboBox->model() : nullptr);
    if (!model)
        return;
    QStandardItem *item = model->item(index);
    if (!item)
        return;
    // Each change repaints the combo: only what differs is set.
    const QVariant colour =
        constrained ? QVariant(comboBox->palette().color(QPalette::Disabled, QPalette::Text)) : QVariant();
    const Qt::ItemFlags flags = constrained ? item->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled)
                                            : Qt::ItemFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    if (item->flags() != flags)
        item->setFlags(flags);
    if (item->data(Qt::ForegroundRole) != colour)
        item->setData(colour, Qt::ForegroundRole);
}

void Tab::clearConstraintMarks()
{
    // Each caption kind drops the mark in its own way: labels lose the image tag, check boxes
    // their icon and tag, groups their title mark.
    for (QWidget *caption : qAsConst(optionLabels)) {
        if (auto *label = qobject_cast<QLabel *>(caption)) {
            unmarkLabel(label);
        } else if (auto *check = qobject_cast<QCheckBox *>(caption)) {
            // setIcon lays the box out again even when nothing changes.
            if (!check->icon().isNull())
                check->setIcon(QIcon());
            check->setText(Tab::withoutErrorMark(check->text()));
        } else if (auto *group = qobject_cast<JorButtonGroup *>(caption)) {
            group->markTitle(false);
        }
    }
}

void Tab::showConstraintMarks()
{
    // A label's old mark is removed before the new one is added, so showing twice leaves one mark.
    // Check boxes get the error icon and groups a title mark.
    for (auto it = conflictTable->cbegin(); it != conflictTable->cend(); ++it) {
        QWidget *mark = it.value();
        constraintsShown = true;
        if (auto *label = qobject_cast<QLabel *>(mark)) {
            unmarkLabel(label);
            appendMark(label);
        } else if (auto *check = qobject_cast<QCheckBox *>(mark)) {
            check->setIcon(IconFile::icon(QStringLiteral(":/icons/error")));
        } else if (auto *group = qobject_cast<JorButtonGroup *>(mark)) {
            group->markTitle(true);
        }
    }
}

void Tab::markCustomConstraint(const QString &key, const QString &value)
{
    // For a label caption, the mark is appended only if the text does not already contain it. A
    // check-box control gets the icon, except for the Cadj key. A feature button gets no visible
    // mark but still sets the flag.
    Q_UNUSED(value);
    QWidget *caption = optionLabels.value(key);
    QWidget *control = optionControls.value(key);
    if (auto *label = qobject_cast<QLabel *>(caption)) {
        constraintsShown = true;
        if (!label->text().contains(errorMarkRemove))
            appendMark(label);
        else
            label->setTextFormat(Qt::RichText);
    } else if (qobject_cast<QCheckBox *>(control) && key != QLatin1String("Cadj")) {
        constraintsShown = true;
        static_cast<QCheckBox *>(control)->setIcon(IconFile::icon(QStringLiteral(":/icons/error")));
    } else if (auto *group = qobject_cast<JorButtonGroup *>(caption)) {
        constraintsShown = true;
        group->markTitle(true);
    } else if (qobject_cast<JorCheckBoxButton *>(control)) {
        constraintsShown = true;
    }
}

void Tab::setConstraintMark(QWidget *widget, const QString &tooltip, bool marked)
{
    // A marked label gets the tip and the tip style. Unmarking clears the tip but keeps the style.
    // Widgets other than labels and groups are ignored.
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        unmarkLabel(label);
        if (marked) {
            appendMark(label);
            label->setToolTip(tooltip);
            label->setStyleSheet(QString::fromLatin1(toolTipStyle));
        } else {
            label->setToolTip(QString());
        }
    } else if (auto *group = qobject_cast<JorButtonGroup *>(widget)) {
        if (marked)
            group->markTitleWithTip(tooltip);
        else
            group->unmarkTitle();
    }
}

void Tab::addConflictMark(QWidget *control, QWidget *markWidget)
{
    // One mark widget per control: adding again replaces the earlier entry. Null arguments are
    // ignored.
    if (!control || !markWidget)
        return;
    conflictTable->insert(control, markWidget);
}

void Tab::removeConflictMark(QWidget *control)
{
    conflictTable->remove(control);
}
