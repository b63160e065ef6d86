// The panel on a real X server (the xcb platform; run-x11.sh starts a
// private Xvfb for it): Return and Enter, typed into any field of any tab,
// never press OK, Cancel or Apply, none of the three looks like the
// default button, and the window fits the screen with its buttons in
// reach. The suite runs once at scale 1 and once with QT_SCALE_FACTOR=1.5,
// where the screen is too small for the panel and the tab area scrolls.
#include "MessageCatcher.h"
#include "FixturePrinter.h"
#include "support/TestUserDir.h"
#include "support/WidgetLookup.h"

#include "app/JorDialog.h"
#include "app/JorTabWidget.h"
#include "model/CupsPpd.h"
#include "model/OptionModel.h"
#include "model/ProcessState.h"
#include "profiles/SettingsStore.h"
#include "ui/JorCheckBoxButton.h"
#include "ui/Tab.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QWindow>
#include <QtTest>

#include <memory>

class TestX11Panel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void returnInFieldPressesNoButton_data();
    void returnInFieldPressesNoButton();
    void returnAnywherePressesNoButton();
    void returnTypedThroughTheServer();
    void windowFitsTheScreen();

private:
    // Shows the dialog with the fixture's queue selected and waits until
    // the X server has made it the active window.
    void showPanel();
    // Makes the field usable as a user would: checks the check-box button
    // it belongs to, and brings its tab to the front.
    void reach(QWidget *field);
    // Focuses the widget, presses Return and Enter, and checks that the
    // dialog is still open and said nothing.
    void pressReturnIn(QWidget *widget, MessageCatcher &catcher);
    Tab *tabOf(QWidget *widget) const;

    std::unique_ptr<TestUserDir> userDir;
    std::unique_ptr<JorDialog> dialog;
};

void TestX11Panel::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"),
             "runs on the xcb platform under run-x11.sh");
    qputenv("CUPS_SERVER", "localhost:1");
}

void TestX11Panel::init()
{
    userDir.reset(new TestUserDir);
    QVERIFY(SettingsStore::writeConsent(true));
    knownPrinters.clear();
    dialog.reset(new JorDialog);

    QVERIFY(selectFixturePrinter(*dialog, *userDir, "jorvane-color-finisher.ppd", QStringLiteral("x11queue")));
}

void TestX11Panel::cleanup()
{
    dialog.reset();
    setCurrentModel(nullptr);
    currentSettingsFile.clear();
    userDir.reset();
}

void TestX11Panel::showPanel()
{
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
}

Tab *TestX11Panel::tabOf(QWidget *widget) const
{
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (auto *tab = qobject_cast<Tab *>(w))
            return tab;
    }
    return nullptr;
}

void TestX11Panel::reach(QWidget *field)
{
    Tab *tab = tabOf(field);
    QVERIFY(tab);
    dialog->tabWidgetPtr()->setCurrentWidget(tab);
    // The user clicks the feature's picture, which moves the focus
    // through the picture's button.
    for (JorCheckBoxButton *button : tab->findChildren<JorCheckBoxButton *>()) {
        if (button->attachedControls().contains(field) && button->isEnabled() && !button->isChecked()) {
            QTest::mouseClick(button->picture(), Qt::LeftButton);
            QVERIFY(button->isChecked());
        }
    }
    QCoreApplication::processEvents();
    // A field the fixture's constraints keep disabled is still one the
    // user may reach with another printer.
    for (QWidget *w = field; w && w != tab; w = w->parentWidget())
        w->setEnabled(true);
    QVERIFY(field->isVisible());
}

void TestX11Panel::pressReturnIn(QWidget *widget, MessageCatcher &catcher)
{
    widget->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY2(widget->hasFocus(), qPrintable(widget->accessibleName()));
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(widget, key);
        QTest::qWait(20);
        QVERIFY2(dialog->isVisible(), qPrintable(widget->accessibleName()));
        QCOMPARE(dialog->result(), 0);
        QVERIFY2(catcher.messages.isEmpty(),
                 qPrintable(widget->accessibleName() + QLatin1String(": ") + catcher.names().join(',')));
    }
    for (QAbstractButton *button : dialog->buttons()->buttons())
        QVERIFY2(!static_cast<QPushButton *>(button)->isDefault(), qPrintable(button->text()));
}

void TestX11Panel::returnInFieldPressesNoButton_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::newRow("Job e-mail") << "lnEditJobEmail" << "user@example.com";
    QTest::newRow("Job name") << "lnEditJobName" << "Report";
    QTest::newRow("Job login name") << "lnEditLoginUserName" << "anna";
    QTest::newRow("Job login password") << "lnEditLoginPassword" << "secret";
    QTest::newRow("Watermark text") << "lnEditCustomWatermark" << "Draft";
    QTest::newRow("Publishing pages") << "lnEditPinsPage" << "1,3";
    QTest::newRow("Tallix server") << "lnEditNWDServer" << "warden.example.com";
    QTest::newRow("Tallix port") << "lnEditNWDPort" << "443";
    QTest::newRow("Tallix user") << "lnEditNWDUser" << "anna";
    QTest::newRow("Tallix password") << "lnEditNWDPassword" << "secret";
}

void TestX11Panel::returnInFieldPressesNoButton()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    MessageCatcher catcher;
    showPanel();
    // With a printer selected OK and Apply are enabled: a press would apply
    // ("Settings applied.") and OK would close the panel.
    QVERIFY(dialog->buttons()->button(QDialogButtonBox::Ok)->isEnabled());
    auto *edit = findByName<QLineEdit>(dialog.get(), field);
    QVERIFY2(edit, qPrintable(field));
    reach(edit);
    edit->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(edit->hasFocus());
    QTest::keyClicks(edit, text);
    pressReturnIn(edit, catcher);
}

void TestX11Panel::returnAnywherePressesNoButton()
{
    MessageCatcher catcher;
    showPanel();
    JorTabWidget *tabs = dialog->tabWidgetPtr();
    int tried = 0;
    for (int i = 0; i < tabs->count(); ++i) {
        if (!tabs->isTabEnabled(i))
            continue;
        tabs->setCurrentIndex(i);
        QCoreApplication::processEvents();
        // Every control that takes the focus, but the tabs' own push
        // buttons: Return presses a focused button, as Space does.
        const QList<QWidget *> widgets = tabs->widget(i)->findChildren<QWidget *>();
        for (QWidget *w : widgets) {
            const bool field = qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w)
                || qobject_cast<QCheckBox *>(w) || qobject_cast<QAbstractSlider *>(w)
                || qobject_cast<QAbstractSpinBox *>(w);
            if (!field || !w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus)
                || qobject_cast<QLineEdit *>(w->parentWidget()) || qobject_cast<QComboBox *>(w->parentWidget()))
                continue;
            pressReturnIn(w, catcher);
            if (QTest::currentTestFailed())
                return;
            ++tried;
        }
    }
    QVERIFY2(tried > 20, qPrintable(QString::number(tried)));
}

void TestX11Panel::returnTypedThroughTheServer()
{
    // The keys go through the X server to the focused window, as a user's
    // keyboard would send them.
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xdotool.isEmpty())
        QSKIP("xdotool is not installed");
    MessageCatcher catcher;
    showPanel();
    auto *edit = findByName<QLineEdit>(dialog.get(), QStringLiteral("lnEditJobEmail"));
    QVERIFY(edit);
    reach(edit);
    edit->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(edit->hasFocus());
    QProcess typing;
    typing.start(xdotool, {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("5"),
                           QStringLiteral("anna@example.com")});
    QVERIFY(typing.waitForFinished(10000));
    QTRY_COMPARE(edit->text(), QStringLiteral("anna@example.com"));
    for (const char *key : {"Return", "KP_Enter"}) {
        QProcess press;
        press.start(xdotool, {QStringLiteral("key"), QLatin1String(key)});
        QVERIFY(press.waitForFinished(10000));
        QTest::qWait(100);
        QVERIFY2(dialog->isVisible(), key);
        QVERIFY2(catcher.messages.isEmpty(), qPrintable(catcher.names().join(',')));
    }
    QCOMPARE(dialog->result(), 0);
}

void TestX11Panel::windowFitsTheScreen()
{
    showPanel();
    QScreen *screen = dialog->windowHandle()->screen();
    QVERIFY(screen);
    const QRect free = screen->availableGeometry();
    QTRY_VERIFY2(free.contains(dialog->frameGeometry()),
                 qPrintable(QStringLiteral("%1 x %2 at %3,%4 on %5 x %6")
                                .arg(dialog->frameGeometry().width())
                                .arg(dialog->frameGeometry().height())
                                .arg(dialog->frameGeometry().x())
                                .arg(dialog->frameGeometry().y())
                                .arg(free.width())
                                .arg(free.height())));
    for (QAbstractButton *button : dialog->buttons()->buttons()) {
        const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
        QVERIFY2(free.contains(onScreen), qPrintable(button->text()));
    }
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) {
        // The normal font and scale leave the panel at its size.
        QCOMPARE(dialog->size(), QSize(800, 735));
    }
    QScrollArea *area = dialog->tabScrollArea();
    QVERIFY(area);
    // The tab area shows all of the largest page, or scrolls to it.
    JorTabWidget *tabs = dialog->tabWidgetPtr();
    QVERIFY(tabs->width() >= tabs->minimumSizeHint().width());
    QVERIFY(tabs->height() >= tabs->minimumSizeHint().height());
    const QSize view = area->viewport()->size();
    QCOMPARE(area->verticalScrollBar()->isVisible(), view.height() < tabs->height());
    QCOMPARE(area->horizontalScrollBar()->isVisible(), view.width() < tabs->width());
    if (!qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
        QVERIFY2(dialog->height() < 735, "the scaled screen is too small for the panel");
}

QTEST_MAIN(TestX11Panel)
#include "tst_x11panel.moc"
