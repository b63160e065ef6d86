// The panel without a mouse and with a screen reader, on a queue with
// options on every tab: every control is reached with Tab, says what it is
// (an accessible description; its caption is its buddy), check-box
// buttons toggle with Space, button groups move with the arrow keys and
// show the focus on their pictures; the accessible names stay those the
// other programs look for.
#include "FixturePrinter.h"
#include "support/TestUserDir.h"
#include "support/WidgetLookup.h"

#include "app/JorDialog.h"
#include "app/JorTabWidget.h"
#include "model/CupsPpd.h"
#include "model/OptionModel.h"
#include "model/ProcessState.h"
#include "model/OptionChoice.h"
#include "model/jOption.h"
#include "profiles/SettingsStore.h"
#include "ui/JorButtonGroup.h"
#include "ui/JorCheckBoxButton.h"
#include "tabs/GeneralTab.h"
#include "tabs/JobTab.h"
#include "ui/Tab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

// Qt Test runs init before and cleanup after each test slot, so every test gets a fresh user
// directory and a new shown, active JorDialog with the colour-finisher fixture already selected as
// the queue named "keyboard".
class TestKeyboardAccess : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyControlIsDescribedAndCaptioned_data();
    void everyControlIsDescribedAndCaptioned();
    void tabReachesEveryControl();
    void spaceTogglesCheckBoxButtons();
    void arrowKeysMoveInButtonGroups();
    void focusShowsOnPictureButtons();
    void namesStayAsTheyAre();

private:
    // The widget that takes the focus for a registered control.
    static QWidget *focusTarget(QWidget *control);
    QList<Tab *> enabledTabs() const;

    std::unique_ptr<TestUserDir> userDir;
    std::unique_ptr<JorDialog> dialog;
};

void TestKeyboardAccess::initTestCase()
{
    // Set once, before init builds the first dialog, so every JorDialog made in this run reads the
    // same CUPS_SERVER value.
    qputenv("CUPS_SERVER", "localhost:1");
}

void TestKeyboardAccess::init()
{
    userDir.reset(new TestUserDir);
    QVERIFY(SettingsStore::writeConsent(true));
    // Emptied before the new dialog is made, so nothing recorded by the previous test function
    // carries into this one.
    knownPrinters.clear();
    dialog.reset(new JorDialog);
    // Every test works on this queue; if the selection fails, QVERIFY returns from init before the
    // dialog is shown.
    QVERIFY(selectFixturePrinter(*dialog, *userDir, "jorvane-color-finisher.ppd", QStringLiteral("keyboard")));
    dialog->show();
    // Key clicks and setFocus only take effect in an exposed, active window; without these waits
    // the hasFocus checks in later tests could fail at random.
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
}

void TestKeyboardAccess::cleanup()
{
    // The dialog goes first, then the current model and settings file it may still point to, and
    // the user directory last, once nothing refers to files in it.
    dialog.reset();
    setCurrentModel(nullptr);
    currentSettingsFile.clear();
    userDir.reset();
}

// A check-box button is reached through its box. A group is reached through its checked button, or
// button 0 when none is checked: checkedIndex -1 clamps through qMax to 0. Any other control takes
// the focus itself.
QWidget *TestKeyboardAccess::focusTarget(QWidget *control)
{
    if (auto *checkButton = qobject_cast<JorCheckBoxButton *>(control))
        return checkButton->box();
    if (auto *group = qobject_cast<JorButtonGroup *>(control))
        return group->button(qMax(0, group->checkedIndex()));
    return control;
}

// Keeps the order of allTabs and drops the tabs the tab widget has disabled for the selected
// queue.
QList<Tab *> TestKeyboardAccess::enabledTabs() const
{
    QList<Tab *> result;
    JorTabWidget *tabs = dialog->tabWidgetPtr();
    for (Tab *tab : dialog->allTabs()) {
        if (tabs->isTabEnabled(tabs->indexOf(tab)))
            result << tab;
    }
    return result;
}

void TestKeyboardAccess::everyControlIsDescribedAndCaptioned_data()
{
    // An empty value tests the queue as init selected it. Otherwise it names a PPD to select
    // first, before the fixture is selected again.
    QTest::addColumn<QByteArray>("before");
    QTest::newRow("first queue") << QByteArray();
    // The descriptions follow the captions of the queue selected last, not
    // those of an earlier one whose texts differ.
    QTest::newRow("after a queue of another model") << QByteArray("match-english.ppd");
}

void TestKeyboardAccess::everyControlIsDescribedAndCaptioned()
{
    QFETCH(QByteArray, before);
    if (!before.isEmpty()) {
        // Selecting another model and then the fixture again shows whether the descriptions were
        // rebuilt from the second selection's captions.
        QVERIFY(selectFixturePrinter(*dialog, *userDir, before.constData(), QStringLiteral("other")));
        QVERIFY(selectFixturePrinter(*dialog, *userDir, "jorvane-color-finisher.ppd", QStringLiteral("keyboard")));
    }
    QStringList missing;
    int captions = 0;
    for (Tab *tab : enabledTabs()) {
        dialog->tabWidgetPtr()->setCurrentWidget(tab);
        for (auto it = tab->controls().cbegin(); it != tab->controls().cend(); ++it) {
            QWidget *control = it.value();
            QWidget *target = focusTarget(control);
            // isVisibleTo(tab) checks visibility within the tab itself, so options this queue
            // hides are skipped rather than reported.
            if (!target || !control->isVisibleTo(tab))
                continue;
            // A control passes when either its focus target or the control itself carries a
            // description. The map key, the option name, is what gets reported.
            if (target->accessibleDescription().isEmpty() && control->accessibleDescription().isEmpty())
                missing << tab->tabName() + QLatin1Char('/') + it.key();
            auto *caption = qobject_cast<QLabel *>(tab->labels().value(it.key()));
            if (caption && !caption->text().isEmpty()) {
                ++captions;
                // A caption must point its buddy at the widget Tab actually reaches, such as the
                // box of a check-box button, and not at the outer control.
                if (caption->buddy() != target)
                    missing << tab->tabName() + QLatin1Char('/') + it.key() + QStringLiteral(" (buddy)");
                else
                    QVERIFY2(target->accessibleDescription().contains(
                                 caption->text().section(QLatin1Char(':'), 0, 0).section(QLatin1Char('<'), 0, 0).trimmed()),
                             qPrintable(target->accessibleDescription() + QStringLiteral(" / ") + caption->text()));
            }
        }
        // Picture buttons of a group say the group's title and their choice.
        for (JorButtonGroup *group : tab->findChildren<JorButtonGroup *>()) {
            // Each picture button's description has to start with the group's simplified title and
            // end with that button's own accessible name.
            for (int i = 0; i < group->count(); ++i) {
                QPushButton *button = group->button(i);
                QVERIFY(button->accessibleDescription().endsWith(button->accessibleName()));
                QVERIFY(button->accessibleDescription().startsWith(group->titleText().simplified()));
            }
        }
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    // Guards against the loop passing vacuously, for instance if no caption had any text.
    QVERIFY(captions > 10);

    // The e-mail field is captioned by the label next to it in the layout.
    auto *email = findByName<QLineEdit>(dialog.get(), QStringLiteral("lnEditJobEmail"));
    auto *emailCaption = findByName<QLabel>(dialog.get(), QStringLiteral("lblJobEmail"));
    QVERIFY(email && emailCaption);
    // This field is looked up by name because it is not found through a caption map like the other
    // controls.
    QVERIFY(!email->accessibleDescription().isEmpty());
}

void TestKeyboardAccess::tabReachesEveryControl()
{
    for (Tab *tab : enabledTabs()) {
        dialog->tabWidgetPtr()->setCurrentWidget(tab);
        QCoreApplication::processEvents();
        // The stops Tab visits, starting from the tab bar.
        QList<QWidget *> reached;
        QWidget *start = dialog->tabWidgetPtr()->tabBar();
        start->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(start->hasFocus());
        // The 400-step cap bounds the walk if focus cycles without returning to the tab bar. The
        // walk also stops when focus is lost or a widget repeats.
        for (int step = 0; step < 400; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *now = QApplication::focusWidget();
            if (!now || now == start || reached.contains(now))
                break;
            reached.append(now);
        }
        for (auto it = tab->controls().cbegin(); it != tab->controls().cend(); ++it) {
            QWidget *control = it.value();
            QWidget *target = focusTarget(control);
            // Only visible, enabled targets must be reached, since disabled widgets take no Tab
            // focus.
            if (!target || !target->isVisible() || !target->isEnabled())
                continue;
            // These names are collected only for the failure message, so a missing stop shows what
            // Tab did visit.
            QStringList names;
            for (QWidget *w : reached)
                names << w->accessibleName();
            QVERIFY2(reached.contains(target), qPrintable(tab->tabName() + QLatin1Char('/') + it.key() + QLatin1Char(' ') + target->accessibleName() + QStringLiteral(" not in ") + names.join(QLatin1Char(','))));
        }
        // A check-box button is one stop: its check box.
        for (JorCheckBoxButton *button : tab->findChildren<JorCheckBoxButton *>())
            QVERIFY(!reached.contains(button->picture()));
    }
}

void TestKeyboardAccess::spaceTogglesCheckBoxButtons()
{
    auto *email = findByName<JorCheckBoxButton>(dialog.get(), QStringLiteral("chkButJobEmail"));
    QVERIFY(email);
    dialog->tabWidgetPtr()->setCurrentWidget(dialog->jobTabPtr());
    QVERIFY(email->isEnabled());
    // Recording the starting state lets the test pass whatever the stored setting was. Two presses
    // must return to it.
    const bool before = email->isChecked();
    email->box()->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(email->box()->hasFocus());
    // The spy shows that one Space press emits exactly one toggled signal, not one from the box
    // and another from the button.
    QSignalSpy toggled(email, QOverload<bool>::of(&JorCheckBoxButton::toggled));
    QTest::keyClick(email->box(), Qt::Key_Space);
    QCOMPARE(email->isChecked(), !before);
    QCOMPARE(toggled.count(), 1);
    QTest::keyClick(email->box(), Qt::Key_Space);
    QCOMPARE(email->isChecked(), before);
}

void TestKeyboardAccess::arrowKeysMoveInButtonGroups()
{
    auto *duplex = findByName<JorButtonGroup>(dialog.get(), QStringLiteral("butGroupDuplex"));
    QVERIFY(duplex);
    QVERIFY(duplex->count() >= 2);
    dialog->tabWidgetPtr()->setCurrentWidget(dialog->generalTabPtr());
    // Starting from button 0 gives Right a known next button, index 1. The earlier check of at
    // least two buttons guarantees that index 1 exists.
    duplex->setButton(0);
    duplex->button(0)->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(duplex->button(0)->hasFocus());
    QTest::keyClick(duplex->button(0), Qt::Key_Right);
    QVERIFY(duplex->button(1)->hasFocus());
    QCOMPARE(duplex->checkedIndex(), 1);
    // The choice reaches the model as a click would.
    jOption *option = currentOption(QStringLiteral("Duplex"));
    QVERIFY(option);
    QVERIFY(option->markedChoice());
    QCOMPARE(option->markedChoice()->text(), duplex->checkedText());
    QTest::keyClick(duplex->button(1), Qt::Key_Left);
    QVERIFY(duplex->button(0)->hasFocus());
    QCOMPARE(duplex->checkedIndex(), 0);
}

void TestKeyboardAccess::focusShowsOnPictureButtons()
{
    auto *duplex = findByName<JorButtonGroup>(dialog.get(), QStringLiteral("butGroupDuplex"));
    QVERIFY(duplex);
    dialog->tabWidgetPtr()->setCurrentWidget(dialog->generalTabPtr());
    QPushButton *button = duplex->button(1);
    // Focus moves to the tab bar first, so the first grab shows the button without focus.
    dialog->tabWidgetPtr()->tabBar()->setFocus();
    QTRY_VERIFY(!button->hasFocus());
    const QImage without = button->grab().toImage();
    button->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(button->hasFocus());
    const QImage with = button->grab().toImage();
    QCOMPARE(with.size(), without.size());
    // With equal sizes, any pixel difference between the two grabs means the focus is drawn on the
    // picture.
    QVERIFY(with != without);
}

void TestKeyboardAccess::namesStayAsTheyAre()
{
    // Names other programs find the controls by, on several tabs.
    for (const char *name : {"chkButJobEmail", "lnEditJobEmail", "butGroupDuplex", "cmbBxPageSize",
                             "lnEditCustomWatermark", "lnEditNWDServer", "tabWidgetMain", "butBoxMain"})
        QVERIFY2(findByName<QWidget>(dialog.get(), QLatin1String(name)), name);
    // Nothing inside a check-box button or a button group got a name of
    // its own beyond the choices.
    for (JorCheckBoxButton *button : dialog->findChildren<JorCheckBoxButton *>()) {
        // Both inner widgets must stay unnamed, so a lookup by accessible name finds only the
        // check-box button itself.
        QVERIFY(button->box()->accessibleName().isEmpty());
        QVERIFY(button->picture()->accessibleName().isEmpty());
    }
}

QTEST_MAIN(TestKeyboardAccess)
#include "tst_keyboardaccess.moc"
