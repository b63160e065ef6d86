#pragma once
#include <QByteArray>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <QFrame>

class ComboBoxEx;
class JorButtonGroup;
class JorCheckBoxButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSlider;
class OptionChoice;
class jOption;

// Base of the settings tabs. A subclass builds its widgets in
// createControls() and registers every control under its option key; the
// base fills the controls from the model and the stored values, marks the
// model from user changes, reacts to constraints, collects values for
// Apply and shows conflict marks. The main dialog drives tabs only through
// the virtual interface below.
//
// What a tab can rely on, and what it must do itself:
// - Registered controls (optionControls) of the classes ComboBoxEx,
//   QCheckBox, QSlider, QRadioButton, JorButtonGroup and JorCheckBoxButton
//   are connected, loaded, marked, enabled by the constraints and
//   collected by the base. Only ComboBoxEx is filled with the option's
//   choices; a plain QComboBox, QLineEdit or QSpinBox is the tab's own to
//   fill, mark and collect (override loadControls/collectOptionValues).
// - Controls find their choice the same way everywhere (matchChoice): a
//   button group's button, a check-box button's off text and a yes/no
//   control stand for a choice by their translated text, else by the
//   untranslated text, else by the choice keys declared where the control
//   is made (addChoiceButton, attachWithOff; yes/no controls use
//   yesNoChoice). So a PPD whose texts are in another language than the
//   panel's still gets what the user clicked. A button that finds no
//   choice is disabled with a tip that the printer does not offer it.
// - A JorCheckBoxButton switches a feature; attach() its detail combos
//   with an off text, the display text of the choice that means "off".
//   prepareAttached() (run by loadControls) removes that item from each
//   combo. Whether the printer offers the feature is featureOffered()'s
//   answer alone (asked by loadControls); a button whose feature is not
//   offered stays disabled and unchecked through every pass. While a
//   button is unchecked its combos
//   are disabled, their options are marked with the off choice, and
//   collectOptionValues sends that choice for them ("no_default" keeps the
//   combo's own value).
// - The base clears the marks of the captions in optionLabels and shows
//   those of the conflict table (addConflictMark/removeConflictMark,
//   emptied by reload). A mark put anywhere else, or by setConstraintMark,
//   is the tab's to clear (override clearConstraintMarks).
// - enableOptions leaves a disabled control alone: controls inside a
//   disabled container are skipped. Its own programmatic changes run with
//   the control's signals blocked; a tab that changes controls from its
//   own slots blocks their signals too, and asks for a pass through the
//   dialog's setConstraints() (a call made during a pass schedules the
//   next pass of the same run; it never nests).
// - A greyed choice gets a tool tip naming what forbids it
//   (forbiddenReason); the tip goes when the choice is free again.
// - Tabs connect to the dialog through connectToDialog, so a parent
//   without the slot is refused at once.
class Tab : public QWidget {
    Q_OBJECT
public:
    explicit Tab(QWidget *parent);
    ~Tab() override;

    virtual void setTabName() = 0;
    virtual void loadControls();
    // Lists the option's choices and shows the stored (or default) one.
    // `withheld`: the text of an item the combo does not list (the choice
    // a check-box button's off state stands for); when that choice is the
    // one to show, the first item is shown.
    virtual void fillComboBox(ComboBoxEx *comboBox, jOption *option, const QString &withheld = QString());
    // The items a combo of the option lists, in order.
    virtual QStringList comboBoxItemTexts(jOption *option);
    virtual void createControls() = 0;
    virtual void afterReload();
    virtual void connectComboBox(QComboBox *comboBox);
    virtual void connectCheckBox(QCheckBox *checkBox);
    virtual void connectSlider(QSlider *slider);
    virtual void connectButtonGroup(JorButtonGroup *buttonGroup);
    virtual void setConstraintMark(QWidget *widget, const QString &tooltip, bool marked);
    virtual void beforeReload();
    virtual QIcon tabIcon();
    virtual QIcon constraintTabIcon();
    virtual bool isAvailable() = 0;
    virtual void reload();
    virtual QHash<QString, QString> collectOptionValues();
    virtual QHash<QString, QString> extraOptionValues();
    virtual void markCustomConstraint(const QString &key, const QString &value);
    virtual void clearConstraintMarks();
    virtual void prepareConstraints();
    virtual bool hasConstraints();
    virtual void printerChanging();
    virtual void markOptionFromControl(int value, QWidget *control);
    virtual void markAllOptions();
    virtual void showConstraintMarks();
    virtual void tabDisabled();
    // Whether the selected printer offers the feature the check-box button
    // switches (asked for every button by loadControls). The tab decides
    // by the options that make the feature; the detail lists attached to
    // the button never take it away. The base offers every feature.
    virtual bool featureOffered(JorCheckBoxButton *button);

    QString tabName();
    void connectControls();
    void blockControlSignals(bool block);
    void updateOptionLabels();
    QString valueOfControl(QWidget *control, jOption *option);
    QString choiceKeyForText(jOption *option, const QString &text);
    void setItemConstrained(QComboBox *comboBox, int index, bool constrained);
    void addConflictMark(QWidget *control, QWidget *markWidget);
    void removeConflictMark(QWidget *control);
    void setConstraintsShown(bool shown) { constraintsShown = shown; }
    // Captions become buddies of their controls, every control gets an
    // accessible description and the page its tab order (see
    // AccessibleControls); run again after the tab was refilled. A page as
    // it was after the last run is left as it is.
    void describeControls();
    // The control -> mark widget entries the next showConstraintMarks() shows.
    const QHash<QWidget *, QWidget *> &conflictMarks() const { return *conflictTable; }
    const QList<JorCheckBoxButton *> &checkBoxButtonList() const { return checkBoxButtons; }

    // Read access for the main dialog, the profile dialogs and tests.
    const QHash<QString, QWidget *> &controls() const { return optionControls; }
    const QHash<QString, QWidget *> &labels() const { return optionLabels; }

    // The rich-text conflict mark appended to a caption, and the text that
    // removes it again (without the leading blank).
    static const QString errorMarkAdd;
    static const QString errorMarkRemove;
    // The off text of an attached control that has no "off" choice: while
    // its button is unchecked, the control's own value is still collected.
    static const QString noDefaultOffText;

    // Why a choice is greyed: "Not available with OPTION: CHOICE", one
    // line for each marked choice that forbids it now (empty when free).
    static QString forbiddenReason(const OptionChoice *choice);
    // A caption's text without the conflict mark (and the blank added
    // before it), so that the caption returns to its text exactly.
    static QString withoutErrorMark(QString text);

    // Which choice of the option a control's word stands for: the choice
    // whose display text is the control's (translated) text, else the one
    // whose text is the untranslated source text, else the first of keys
    // the option has. Null when none matches.
    static OptionChoice *matchChoice(const jOption *option, const QString &text,
                                     const QString &sourceText, const QStringList &keys);
    // The choice button i of the group stands for (null when none).
    static OptionChoice *choiceOfButton(const JorButtonGroup *group, int index, const jOption *option);
    // The button that stands for the choice, -1 when none does.
    static int buttonOfChoice(const JorButtonGroup *group, const jOption *option,
                              const OptionChoice *choice);
    // Selects the button that stands for the choice; the first button
    // when none does.
    static void selectChoice(JorButtonGroup *group, const jOption *option, const OptionChoice *choice);
    // The "on" (or "off") choice of a yes/no option: by key ("True", "On",
    // "Yes"; "False", "Off", "None", "No"), else, for an option of two
    // choices, the second (first) one.
    static OptionChoice *yesNoChoice(const jOption *option, bool on);
    // The choice that an attached control's off text stands for (null for
    // "no_default", an empty off text or no match).
    static OptionChoice *offChoice(const JorCheckBoxButton *button, QWidget *control,
                                   const jOption *option);
    // The option's off choice by key ("None", "Off", "False", in that
    // order) wherever the PPD lists it; null when it has none.
    static OptionChoice *offChoiceOf(const jOption *option);
    // Whether the option offers anything besides its off choice.
    static bool offersOnChoice(const jOption *option);
    // Puts the combo box back on the option's off choice (its first item
    // when the list does not show that choice), with its signals blocked.
    // Answers the index now current.
    static int resetComboToOff(QComboBox *combo, const jOption *option);
    // Makes the combo list exactly these texts, without icons or item
    // data. A combo that already does keeps its items: clearing and
    // refilling it lays out its list again.
    static void setComboTexts(QComboBox *combo, const QStringList &texts);
    // The keys a control meaning "off" or "on" stands for.
    static const QStringList offChoiceKeys;
    static const QStringList onChoiceKeys;
    // The keys of colour and of black-and-white printing in ColorModel.
    static const QStringList colorChoiceKeys;
    static const QStringList grayChoiceKeys;

    // The choice a registered control shows now (null when it shows none).
    OptionChoice *shownChoice(QWidget *control, const jOption *option) const;
    // Every enabled registered control whose shown choice is not the
    // choice marked in the model, as "KEY: shown X, marked Y". Apply checks
    // that this is empty (debug builds and tests), so that a control that
    // shows one thing while another reaches CUPS is caught.
    QStringList shownChoiceMismatches() const;
    // Whether Apply stops the program on such a mismatch: on in debug
    // builds; tests switch it on.
    static bool shownChoiceCheckEnabled();
    static void setShownChoiceCheck(bool on);
    // A label and a line edit with their accessible names, for the tabs and
    // their dialogs. The edit takes at most maxLength characters (when > 0)
    // and only what pattern accepts (when given; \w and the like match
    // letters and digits of any script).
    static QLabel *makeLabel(QWidget *parent, const QString &text, const QString &name = QString());
    static QLineEdit *makeEdit(QWidget *parent, const QString &name, int maxLength = 0,
                               const QString &pattern = QString());

    // A tab whose parent lacks a slot it connects to stops the program
    // (its changes would reach no conflict pass). Tests that build tabs
    // under a plain widget say so with this first.
    static void allowTabsWithoutDialog(bool allowed);

public slots:
    virtual void markOption(bool value);
    virtual void markOption(int value);
    virtual bool enableOptions();
    virtual bool enableOptionsForComboBox(ComboBoxEx *combo_box, jOption *option);
    virtual bool enableOptionsForCheckBox(QCheckBox *check_box, jOption *option);
    virtual bool enableOptionsForCheckBoxButton(JorCheckBoxButton *checkbox_button, jOption *option);
    virtual bool enableOptionsForButtonGroup(JorButtonGroup *button_group, jOption *option);
    void CheckBoxMarkConstraints();
    void CheckBoxMarkConstraintsWithSender(JorCheckBoxButton *check_button);

protected:
    // Unregisters the control's conflict-mark entry and frees it.
    void clearConflictTable();
    // Widgets the tabs build alike: a caption with its accessible name, a
    // combo box with its accessible name (of fixed width when width > 0;
    // without a parent until a layout takes it, unless one is given: the
    // order in which widgets join the tab decides their focus chain), and
    // a line that separates sections.
    QLabel *makeCaption(const QString &text, const QString &name);
    static ComboBoxEx *makeBox(const QString &name, int width, QWidget *parent = nullptr);
    QFrame *makeLine(QFrame::Shape shape, QFrame::Shadow shadow = QFrame::Plain);
    // Adds a button for a choice: the text shown is sourceText translated
    // in this tab's context (mark it with QT_TR_NOOP), the keys are those
    // of the choices the button stands for.
    void addChoiceButton(JorButtonGroup *group, const char *sourceText, const QString &iconPath,
                         const QStringList &keys);
    // Attaches a detail control whose "off" is sourceText (translated in
    // this tab's context; mark it with QT_TR_NOOP) or one of keys.
    void attachWithOff(JorCheckBoxButton *button, QWidget *control, const char *sourceText,
                       const QStringList &keys = offChoiceKeys);
    // sourceText translated in this tab's translation context.
    QString translated(const char *sourceText) const;
    // Whether the selected printer has an option of any registered control
    // (false without a printer): when the tab has something to edit.
    bool hasAnyRegisteredOption() const;
    // The option key a control is registered under (empty when none).
    QString keyOfControl(QWidget *control) const;
    // Connects the signal to a slot of the main dialog, by default its
    // setConstraints() (unique). A parent without that slot is fatal
    // unless allowTabsWithoutDialog(true) was called.
    void connectToDialog(QObject *sender, const char *signal,
                         const char *slot = SLOT(setConstraints()));

    QObject *dialog;
    QString tabTitle;
    bool constraintsShown = false;
    QHash<QWidget *, QWidget *> *conflictTable;
    QHash<QString, QWidget *> optionControls;
    QHash<QString, QWidget *> optionLabels;
    QHash<QString, QWidget *> companionWidgets;
    QList<JorCheckBoxButton *> checkBoxButtons;
    QHash<QString, QString> optionValues;

private:
    static bool tabsWithoutDialogAllowed;
    static bool shownChoiceCheck;
    // AccessibleControls::pageState after the last describeControls run.
    QByteArray describedState;
};
