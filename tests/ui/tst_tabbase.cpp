// The tab base class driven through a small tab over a fixture PPD with
// constraints: filling from stored values and defaults, marking on user
// changes, moving off forbidden choices, conflict marks and the values
// collected for Apply.
#include "TestTab.h"
#include "support/TestUserDir.h"
#include "support/WidgetLookup.h"

#include "model/CupsPpd.h"
#include "model/OptionChoice.h"
#include "model/OptionModel.h"
#include "model/ProcessState.h"
#include "model/jOption.h"
#include "ui/ComboBoxEx.h"
#include "ui/JorButtonGroup.h"
#include "ui/JorCheckBoxButton.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QStandardItemModel>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {
// Rich-text suffix the tests expect on a caption that carries a conflict mark. It is compared
// exactly, so its leading and trailing spaces are part of the expectation.
const QString kMark = QStringLiteral(" <img src=':/icons/error'> ");

// Returns the key of the choice the model has marked for the option found by currentOption. It
// returns an empty QString when the option is missing or nothing is marked, so a lookup failure
// shows up as a failed comparison rather than a null dereference.
QString markedKey(const char *key)
{
    jOption *option = currentOption(QLatin1String(key));
    if (!option || !option->markedChoice())
        return QString();
    return option->markedChoice()->key();
}

// True only when the option exists in the current model, has a choice with that key, and that
// choice reports itself constrained. Any missing piece gives false.
bool constrained(const char *key, const char *choice)
{
    jOption *option = currentModel->findOption(QLatin1String(key));
    OptionChoice *c = option ? option->findChoice(QLatin1String(choice)) : nullptr;
    return c && c->isConstrained();
}
} // namespace

// Each test slot runs against a fresh temporary user directory, a model loaded from the
// constraints fixture PPD, and a shown ConstraintsCounter that owns the TestTab. All of these are
// built in init and torn down in cleanup.
class TestTabBase : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this before every test function and every data row, so no state carries over
    // between rows.
    void init();
    void cleanup();

    void fillsControls_data();
    void fillsControls();
    void captionsFollowTheModel();
    void userChangesMarkTheModel();
    void comboMovesOffForbiddenChoice_data();
    void comboMovesOffForbiddenChoice();
    void buttonGroupFollowsConstraints_data();
    void buttonGroupFollowsConstraints();
    void checkBoxFollowsConstraints_data();
    void checkBoxFollowsConstraints();
    void checkBoxGoesByKeyWhateverTheOrder();
    void checkBoxButtonOnForbidden();
    void conflictMarks();
    void customAndTooltipMarks();
    void greyedChoicesSayWhy();
    void threeOptionRuleTipNamesItsConditions();
    void collectOptionValues_data();
    void collectOptionValues();
    void sliderValues_data();
    void sliderValues();
    void tabNameWithoutTitle();

private:
    // Replaces the whole settings file the tab reads on reload.
    void writeSettings(const QByteArray &content);
    void select(ComboBoxEx *combo, const QString &text);

    std::unique_ptr<TestUserDir> user;
    // Owns the tab. Its calls counter is read by the tests to count how many conflict passes the
    // tab asked for.
    std::unique_ptr<ConstraintsCounter> dialog;
    // Not owned here: the dialog deletes it, which is why cleanup only nulls it after resetting
    // the dialog.
    TestTab *tab = nullptr;
};

void TestTabBase::init()
{
    // The temporary directory is created first so the settings path and any rewritten PPD live
    // inside it and vanish when it is reset.
    user = std::make_unique<TestUserDir>();
    QVERIFY(QDir().mkpath(user->path()));
    // Only the path is set here. The file itself exists only after writeSettings, which is what
    // the "no settings file" row relies on.
    currentSettingsFile = user->filePath(QStringLiteral("tabbase.cfg"));

    // PRINTDECK_FIXTURES_DIR is a build-time macro naming the fixtures directory.
    const QByteArray ppdPath = QByteArray(PRINTDECK_FIXTURES_DIR) + "/tabbase-constraints.ppd";
    ppd_file_t *ppd = ppdOpenFile(ppdPath.constData());
    // A null handle means the fixture could not be opened or parsed; the path is printed with the
    // failure.
    QVERIFY2(ppd, ppdPath.constData());
    auto *model = new OptionModel;
    model->loadFromPpd(ppd);
    // The CUPS handle is closed as soon as loadFromPpd returns, and nothing later touches ppd.
    ppdClose(ppd);
    // Installs the model globally, where the tab and the markedKey and constrained helpers find it
    // through currentModel.
    setCurrentModel(model);
    // Fails early if the fixture lacks the options every test below assumes.
    QVERIFY(currentModel->findOption(QStringLiteral("TbMedia")));

    // The dialog is created before the tab so it can be passed as its parent, and it is shown
    // before any test clicks its widgets.
    dialog = std::make_unique<ConstraintsCounter>();
    tab = new TestTab(dialog.get());
    dialog->show();
}

void TestTabBase::cleanup()
{
    // Resetting the dialog destroys the tab while the model is still installed; the model is
    // cleared only afterwards.
    dialog.reset(); // deletes the tab
    tab = nullptr;
    setCurrentModel(nullptr);
    currentSettingsFile.clear();
    // Removed last, after nothing refers to the settings file any more.
    user.reset();
}

void TestTabBase::writeSettings(const QByteArray &content)
{
    QFile file(currentSettingsFile);
    // QVERIFY inside a void helper only returns from the helper. The calling test goes on, but the
    // failure is recorded.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

void TestTabBase::select(ComboBoxEx *combo, const QString &text)
{
    // Exact text match. A text the combo lacks fails with that text printed instead of selecting
    // index -1.
    const int index = combo->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    // setCurrentIndex emits only when the index actually changes. That is why the dialog's call
    // counts below step only on real changes.
    combo->setCurrentIndex(index);
}

// Each row gives a settings file and the control state and model marks that one reload must
// produce from it.
void TestTabBase::fillsControls_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("media");
    QTest::addColumn<bool>("eco");
    QTest::addColumn<QString>("side");
    QTest::addColumn<bool>("staple");
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("positionMark");

    // An empty settings value means no file is written, so every control takes the PPD default.
    QTest::newRow("no settings file: defaults")
        << QByteArray() << "Plain paper" << false << "One-sided" << false << "Top left" << "None";
    // Every stored key names a real choice, so each is taken as is. Stapling on also enables the
    // position combo and marks its stored position.
    QTest::newRow("stored values")
        << QByteArray("TbMedia=Film\nTbEco=True\nTbSide=Long\nTbStaple=True\nTbStplPos=TopRight\n")
        << "Transparency film" << true << "Long edge" << true << "Top right" << "TopRight";
    // A value "A;B" holds a choice and the default recorded with it. Here Plain is still the PPD
    // default, so the stored Heavy is used, and likewise Short for the sides.
    QTest::newRow("recorded defaults still current")
        << QByteArray("TbMedia=Heavy;Plain\nTbSide=Short;One\n")
        << "Heavy paper" << false << "Short edge" << false << "Top left" << "None";
    // The recorded Film is no longer the default Plain, so the stored Heavy is dropped and Plain
    // paper is shown; the sides likewise fall back to One-sided.
    QTest::newRow("recorded default changed: the new default wins")
        << QByteArray("TbMedia=Heavy;Film\nTbSide=Short;Long\n")
        << "Plain paper" << false << "One-sided" << false << "Top left" << "None";
    // Keys naming no choice, including an empty staple value, are ignored and every control falls
    // back to its default.
    QTest::newRow("values naming no choice: defaults")
        << QByteArray("TbMedia=Bogus\nTbEco=Maybe\nTbSide=Triple\nTbStaple=\nTbStplPos=Middle\n")
        << "Plain paper" << false << "One-sided" << false << "Top left" << "None";
}

void TestTabBase::fillsControls()
{
    QFETCH(QByteArray, settings);
    QFETCH(QString, media);
    QFETCH(bool, eco);
    QFETCH(QString, side);
    QFETCH(bool, staple);
    QFETCH(QString, position);
    QFETCH(QString, positionMark);

    // Rows without content leave the settings file absent rather than writing an empty one.
    if (!settings.isEmpty())
        writeSettings(settings);
    tab->reload();
    // The dialog count is checked straight after reload, so filling controls must not go through
    // the user-change path.
    QCOMPARE(dialog->calls, 0); // filling never asks for a conflict pass

    auto *mediaBox = findByName<ComboBoxEx>(tab, QStringLiteral("cmbBxTbMedia"));
    QVERIFY(mediaBox);
    // Filled, a combo's size follows its texts.
    QCOMPARE(mediaBox->sizeAdjustPolicy(), QComboBox::AdjustToContents);
    // The fixture's media option has three choices, one item each.
    QCOMPARE(mediaBox->count(), 3);
    QCOMPARE(mediaBox->currentText(), media);
    // Ties the shown text back to a choice key and checks that key is the one the model marked.
    QCOMPARE(currentModel->findOption(QStringLiteral("TbMedia"))->findChoiceByText(media)->key(),
             markedKey("TbMedia"));

    auto *ecoBox = findByName<QCheckBox>(tab, QStringLiteral("chkBxTbEco"));
    QVERIFY(ecoBox);
    QCOMPARE(ecoBox->isChecked(), eco);
    // A check box maps to the choice keys True and False.
    QCOMPARE(markedKey("TbEco"), eco ? QStringLiteral("True") : QStringLiteral("False"));

    auto *sides = findByName<JorButtonGroup>(tab, QStringLiteral("butGroupTbSide"));
    QVERIFY(sides);
    QCOMPARE(sides->checkedText(), side);
    // The group title carries the option caption followed by the checked button's text.
    QCOMPARE(sides->titleLabelWidget()->text(), QStringLiteral("Sides ") + side);
    QVERIFY(sides->isEnabled());

    auto *stapleButton = findByName<JorCheckBoxButton>(tab, QStringLiteral("chkButTbStaple"));
    auto *positionBox = findByName<ComboBoxEx>(tab, QStringLiteral("cmbBxTbStplPos"));
    QVERIFY(stapleButton && positionBox);
    QCOMPARE(stapleButton->isChecked(), staple);
    QCOMPARE(markedKey("TbStaple"), staple ? QStringLiteral("True") : QStringLiteral("False"));
    // The off choice is taken out of the position list.
    QCOMPARE(positionBox->count(), 2);
    QCOMPARE(positionBox->findText(QStringLiteral("Off")), -1);
    QCOMPARE(positionBox->currentText(), position);
    // The position combo and its caption are enabled only while stapling is on.
    QCOMPARE(positionBox->isEnabled(), staple);
    QCOMPARE(findByName<QLabel>(tab, QStringLiteral("lblTbStplPos"))->isEnabled(), staple);
    // While stapling is off the model holds the position's off choice.
    QCOMPARE(markedKey("TbStplPos"), positionMark);

    // Reloading again keeps the combos' items, the position's included:
    // clearing and refilling them at every selection is what costs.
    QSignalSpy positionRows(positionBox->model(), &QAbstractItemModel::rowsRemoved);
    // Spies on both combo models: no rowsRemoved during the second reload proves the items were
    // kept rather than cleared and refilled.
    QSignalSpy mediaRows(mediaBox->model(), &QAbstractItemModel::rowsRemoved);
    tab->reload();
    QCOMPARE(positionRows.count(), 0);
    QCOMPARE(mediaRows.count(), 0);
    // The same selections must survive the second reload.
    QCOMPARE(positionBox->currentText(), position);
    QCOMPARE(mediaBox->currentText(), media);
}

void TestTabBase::captionsFollowTheModel()
{
    tab->reload();
    auto *mediaLabel = findByName<QLabel>(tab, QStringLiteral("lblTbMedia"));
    // Captions come from the option texts in the PPD.
    QCOMPARE(mediaLabel->text(), QStringLiteral("Media:"));
    QVERIFY(mediaLabel->isEnabled());
    // The companion widget registered with the media option is enabled together with the caption.
    QVERIFY(tab->mediaCompanion->isEnabled());
    QCOMPARE(findByName<QCheckBox>(tab, QStringLiteral("chkBxTbEco"))->text(), QStringLiteral("Toner saving"));

    // No default in the PPD: the combo stays on its first item.
    auto *noDefault = findByName<ComboBoxEx>(tab, QStringLiteral("cmbBxTbNoDef"));
    // The no-default option still fills both of its choices.
    QCOMPARE(noDefault->count(), 2);
    QCOMPARE(noDefault->currentIndex(), 0);

    // An option the printer lacks: combo emptied and disabled, caption and
    // companion disabled.
    auto *gone = findByName<ComboBoxEx>(tab, QStringLiteral("cmbBxTbGone"));
    // A stray item is added so the test can see that reload empties the combo of an option the
    // model does not have.
    gone->addItem(QStringLiteral("left over"));
    tab->reload();
    QCOMPARE(gone->count(), 0);
    QVERIFY(!gone->isEnabled());
    QVERIFY(!findByName<QLabel>(tab, QStringLiteral("lblTbGone"))->isEnabled());
    // The companion of the missing option is disabled along with the caption.
    QVERIFY(!tab->goneCompanion->isEnabled());

    // Without a model the captions are left as they are.
    setCurrentModel(nullptr);
    // The caption is changed by hand so the test can see updateOptionLabels leaves it alone
    // without a model.
    mediaLabel->setText(QStringLiteral("kept"));
    tab->updateOptionLabels();
    QCOMPARE(mediaLabel->text(), QStringLiteral("kept"));
}

void TestTabBase::userChangesMarkTheModel()
{
    // Reload connects the controls; the extra connectControls call must leave one connection per
    // control.
    tab->reload();
    // Connecting again must not double the connections.
    tab->connectControls();

    // Each user change below marks the model and raises the dialog's count by one. A count of 1
    // here proves connecting twice did not double the connection.
    select(findByName<ComboBoxEx>(tab, QStringLiteral("cmbBxTbMedia")), QStringLiteral("Heavy paper"));
    QCOMPARE(markedKey("TbMedia"), QStringLiteral("Heavy"));
    QCOMPARE(dialog->calls, 1);

    findByName<QCheckBox>(tab, QStringLiteral("chkBxTbEco"))->click();
    QCOMPARE(markedKey("TbEco"), QStringLiteral("True"));
    QCOMPARE(dialog->calls, 2);

    auto *sides = findByName<JorButtonGroup>(tab, QStringLiteral("butGroupTbSide"));
    // Buttons in a JorButtonGroup are found by their text used as object name.
    QPushButton *shortEdge = findByName<QPushButton>(sides, QStringLiteral("Short edge"));
    QVERIFY(shortEdge);
    QTest::mouseClick(shortEdge, Qt::LeftButton);
    QCOMPARE(sides->checkedText(), QStringLiteral("Short edge"));
    QCOMPARE(markedKey("TbSide"), QStringLiteral("Short"));
    QCOMPARE(dialog->calls, 3);

    // The staple picture: the button's option and its attached position.
    auto *stapleButton = findByName<JorCheckBoxButton>(tab, QStringLiteral("chkButTbStaple"));
    // Clicking the picture toggles the button. Turning stapling on marks True and moves the
    // position off None to its first listed choice, TopLeft, then enables the position combo.
    QTest::mouseClick(stapleButton->picture(), Qt::LeftButton);
    QVERIFY(stapleButton->isChecked());
    QCOMPARE(markedKey("TbStaple"), QStringLiteral("True"));
    QCOMPARE(markedKey("TbStplPos"), QStringLiteral("TopLeft"));
    QVERIFY(findByName<ComboBoxEx>(tab, QStringLiteral("cmbBxTbStplPos"))->isEnabled());
    QCOMPARE(dialog->calls, 5); // toggled(bool) and toggled(int)

    // Turning stapling off puts the position back on its off choice, None, and disables the combo.
    QTest::mouseClick(stapleButton->picture(), Qt::LeftButton);
    QCOMPARE(markedKey("TbStaple"), QStringLiteral("False"));
    QCOMPARE(markedKey("TbStplPos"), QStringLiteral("None"));
    QVERIFY(!findByName<ComboBoxEx>(tab, QStringLiteral("cmbBxTbStplPos"))->isEnabled());

    auto *slider = findByName<QSlider>(tab, QStringLiteral("sldTbLevel"));
    // Slider positions mark the choices keyed by the same number as text. No dialog count is
    // checked for the slider.
    slider->setValue(1);
    QCOMPARE(markedKey("TbLevel"), QStringLiteral("1"));
    slider->setValue(0);
    QCOMPARE(markedKey("TbLevel"), QStringLiteral("0"));

    // A control text that names no choice marks the default.
    auto *media = findByName<ComboBoxEx>(tab, QStringLiteral("cmbBxTbMedia"));
    // Cardboard names no media choice, so selecting it marks the default Plain rather than leaving
    // Heavy.
    media->addItem(QStringLiteral("Cardboard"));
    select(media, QStringLiteral("Cardboard"));
    QCOMPARE(markedKey("TbMedia"), QStringLiteral("Plain"));

    // A blocked tab marks nothing.
    tab->blockControlSignals(true);
    // Count taken after blocking, so any later increase would come from the blocked selection.
    const int calls = dialog->calls;
    select(media, QStringLiteral("Transparency film"));
    // The combo shows film, yet the mark stays Plain and no pass is asked for.
    QCOMPARE(markedKey("TbMedia"), QStringLiteral("Plain"));
    QCOMPARE(dialog->calls, calls);
}

// Each row picks an input slot, a starting media text, and what enableOptionsForComboBox must
// leave: text, mark, return value and per-item enabled state.
void TestTabBase::comboMovesOffForbiddenChoice_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("expectedText");
    QTest::addColumn<QString>("expectedMark");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QList<bool>>("itemEnabled");

    // Automatic forbids no media, so nothing moves, the call returns false and every item stays
    // enabled.
    QTest::newRow("current choice free")
        << "Automatic" << "Heavy paper" << "Heavy paper" << "Heavy" << false
        << QList<bool>{true, true, true};
    // Manual feed forbids Plain and Heavy. The combo moves from Heavy to the first free item,
    // index 2 film, marks Film and returns true.
    QTest::newRow("to the first free item, marked")
        << "Manual feed" << "Heavy paper" << "Transparency film" << "Film" << true
        << QList<bool>{false, false, true};
    // Tray 2 forbids all three. The combo falls back to item 0, the mark stays on the starting
    // Film, and the call returns false.
    QTest::newRow("everything forbidden: item 0, nothing marked")
        << "Tray 2" << "Transparency film" << "Plain paper" << "Film" << false
        << QList<bool>{false, false, false};
}

void TestTabBase::comboMovesOffForbiddenChoice()
{
    QFETCH(QString, slot);
    QFETCH(QString, start);
    QFETCH(QString, expectedText);
    QFETCH(QString, expectedMark);
    QFETCH(bool, changed);
    QFETCH(QList<bool>, itemEnabled);

    tab->reload();
    auto *media = findByName<ComboBoxEx>(tab, QStringLiteral("cmbBxTbMedia"));
    select(media, start);
    select(findByName<ComboBoxEx>(tab, QStringLiteral("cmbBxInputSlot")), slot);
    // Taken after both selections, so only enableOptionsForComboBox's own effect on the count is
    // measured.
    const int calls = dialog->calls;

    jOption *option = currentModel->findOption(QStringLiteral("TbMedia"));
    QCOMPARE(tab->enableOptionsForComboBox(media, option), changed);
    QCOMPARE(media->currentText(), expectedText);
    QCOMPARE(markedKey("TbMedia"), expectedMark);
    QCOMPARE(dialog->calls, calls); // the switch itself is silent

    // The combo's item model is expected to be a QStandardItemModel so item flags and roles can be
    // read directly.
    auto *items = qobject_cast<QStandardItemModel *>(media->model());
    // Forbidden items must carry the palette's disabled text colour as their own foreground. Free
    // items must carry no foreground role at all.
    const QColor disabledText = media->palette().color(QPalette::Disabled, QPalette::Text);
    for (int i = 0; i < itemEnabled.size(); ++i) {
        QStandardItem *item = items->item(i);
        if (itemEnabled.at(i)) {
            QCOMPARE(item->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            QVERIFY(!item->data(Qt::ForegroundRole).isValid());
        } else {
            // Both flags are cleared, so a forbidden item can neither be selected nor reads as
            // enabled.
            QVERIFY(!(item->flags() & (Qt::ItemIsSelectable | Qt::ItemIsEnabled)));
            QCOMPARE(item->data(Qt::ForegroundRole).value<QBrush>().color(), disabledText);
        }
    }

    // Freed again: every item selectable without a colour of its own.
    select(findByName<ComboBoxEx>(tab, QStringLiteral("cmbBxInputSlot")), QStringLiteral("Automatic"));
    // Returns false when no item had to be moved off; all flags and colours are restored.
    QVERIFY(!tab->enableOptionsForComboBox(media, option));
    for (int i = 0; i < media->count(); ++i) {
        QCOMPARE(items->item(i)->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        QVERIFY(!items->item(i)->data(Qt::ForegroundRole).isValid());
    }

    // A disabled combo box is left alone.
    select(findByName<ComboBoxEx>(tab, QStringLiteral("cmbBxInputSlot")), QStringLiteral("Tray 2"));
    // Tray 2 forbids everything, but with the combo disabled the call must return false and keep
    // Heavy paper selected.
    media->setEnabled(false);
    select(media, QStringLiteral("Heavy paper"));
    QVERIFY(!tab->enableOptionsForComboBox(media, option));
    QCOMPARE(media->currentText(), QStringLiteral("Heavy paper"));
}

// Rows combine an input slot and a starting side with the state enableOptionsForButtonGroup must
// leave on the group and each button.
void TestTabBase::buttonGroupFollowsConstraints_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<bool>("groupEnabled");
    QTest::addColumn<QList<bool>>("buttonEnabled");

    // Automatic frees all three sides, so the group stays enabled and the checked Long edge is
    // kept.
    QTest::newRow("all free") << "Automatic" << "Long edge" << false << "Long edge" << "Long"
                              << true << QList<bool>{true, true, true};
    // The bypass tray leaves only One-sided free. It is already checked, so nothing moves, but a
    // group with one usable button is disabled.
    QTest::newRow("one free choice: group disabled")
        << "Bypass tray" << "One-sided" << false << "One-sided" << "One" << false
        << QList<bool>{true, false, false};
    // The envelope feeder forbids One-sided, so the check moves to the first free button, Long
    // edge, marks Long and returns true.
    QTest::newRow("marked choice forbidden: to the first free one")
        << "Envelope feeder" << "One-sided" << true << "Long edge" << "Long" << true
        << QList<bool>{false, true, true};
    // Tray 2 forbids every side. The group is expected to show and mark the first choice One-sided
    // and be disabled, with the call returning false.
    QTest::newRow("all forbidden: first choice, group disabled")
        << "Tray 2" << "Short edge" << false << "One-sided" << "One" << false
        << QList<bool>{false, false, false};
}

void TestTabBase::buttonGroupFollowsConstraints()
{
    QFETCH(QString, slot);
    QFETCH(QString, start);
    QFETCH(bool, changed);
    QFETCH(QString, checked);
    QFETCH(QString, mark);
    QFETCH(bool, groupEnabled);
    QFETCH(QList<bool>, buttonEnabled);

    tab->reload();
    auto *sides = findByName<JorButtonGroup>(tab, QStringLiteral("butGroupTbSide"));
    // The starting side is set by a real click so the model is marked through the normal slot.
    QTest::mouseClick(findByName<QPushButton>(sides, start), Qt::LeftButton);
    select(findByName<ComboBoxEx>(tab, QStringLiteral("cmbBxInputSlot")), slot);

    jOption *option = currentModel->findOption(QStringLiteral("TbSide"));
    // The slot selection marked the model; this call applies the resulting constraints to the
    // group.
    QCOMPARE(tab->enableOptionsForButtonGroup(sides, option), changed);
    QCOMPARE(sides->checkedText(), checked);
    QCOMPARE(markedKey("TbSide"), mark);
    QCOMPARE(sides->isEnabled(), groupEnabled);
    // A disabled group keeps its title in the normal colour.
    QCOMPARE(sides->titleLabelWidget()->palette().color(QPalette::WindowText), sides->normalTitleColor());
    // isEnabledTo(sides) ignores the group's own enabled state, so each button's individual state
    // is visible even inside a disabled group.
    for (int i = 0; i < buttonEnabled.size(); ++i)
        QCOMPARE(sides->button(i)->isEnabledTo(sides), buttonEnabled.at(i));
}

// Rows give an input slot and starting check state and what enableOptionsForCheckBox must leave.
void TestTabBase::checkBoxFollowsConstraints_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<bool>("start");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("enabled");

    // Automatic forbids neither choice, so the checked box is kept, stays enabled and nothing
    // changes.
    QTest::newRow("free") << "Automatic" << true << false << true << true;
    // Manual feed forbids True. The checked box is unchecked, False is marked, the call returns
    // true, and with one choice left the box is disabled.
    QTest::newRow("on forbidden, checked: unchecked and re-marked")
        << "Manual feed" << true << true << false << false;
    // Already off when True is forbidden, so nothing changes, but the box is still disabled.
    QTest::newRow("on forbidden, unchecked") << "Manual feed" << false << false << false << false;
    // The envelope feeder forbids False. The unchecked box is forced on, True is marked, and the
    // box is disabled.
    QTest::newRow("off forbidden, unchecked: checked and re-marked")
        << "Envelope feeder" << false << true << true << false;
}

void TestTabBase::checkBoxFollowsConstraints()
{
    QFETCH(QString, slot);
    QFETCH(bool, start);
    QFETCH(bool, changed);
    QFETCH(bool, checked);
    QFETCH(bool, enabled);

    tab->reload();
    auto *eco = findByName<QCheckBox>(tab, QStringLiteral("chkBxTbEco"));
    // After reload the box is off, so setChecked(false) emits nothing. The following check
    // confirms the mark matches either way.
    eco->setChecked(start);
    QCOMPARE(markedKey("TbEco"), start ? QStringLiteral("True") : QStringLiteral("False"));
    select(findByName<ComboBoxEx>(tab, QStringLiteral("cmbBxInputSlot")), slot);

    QCOMPARE(tab->enableOptionsForCheckBox(eco, currentModel->findOption(QStringLiteral("TbEco"))), changed);
    QCOMPARE(eco->isChecked(), checked);
    QCOMPARE(eco->isEnabled(), enabled);
    QCOMPARE(markedKey("TbEco"), checked ? QStringLiteral("True") : QStringLiteral("False"));

    // Back on a free slot the box is usable again.
    select(findByName<ComboBoxEx>(tab, QStringLiteral("cmbBxInputSlot")), QStringLiteral("Automatic"));
    // enableOptions re-runs the pass over the tab's controls; the freed box must be enabled again.
    tab->enableOptions();
    QVERIFY(eco->isEnabled());
}

void TestTabBase::checkBoxGoesByKeyWhateverTheOrder()
{
    // The same printer with "True" listed before "False".
    QFile source(QStringLiteral(PRINTDECK_FIXTURES_DIR "/tabbase-constraints.ppd"));
    // The fixture is read and rewritten with TbEco's off line moved after its on line, so the
    // check box cannot rely on choice order.
    QVERIFY(source.open(QIODevice::ReadOnly));
    QByteArray text = source.readAll();
    const QByteArray offLine = "*TbEco False/Off: \"\"\n";
    // The exact line must be present; otherwise the replacements below would do nothing and the
    // test would prove nothing.
    QVERIFY(text.contains(offLine));
    text.replace(offLine, "");
    // The removed off line is appended after the on line, giving True, False order.
    text.replace("*TbEco True/On: \"\"\n", "*TbEco True/On: \"\"\n" + offLine);
    // Written inside the temporary user directory so cleanup removes it.
    const QString path = user->filePath(QStringLiteral("true-first.ppd"));
    QFile target(path);
    QVERIFY(target.open(QIODevice::WriteOnly));
    target.write(text);
    target.close();
    // encodeName gives the path in the file system's encoding for the CUPS call.
    ppd_file_t *ppd = ppdOpenFile(QFile::encodeName(path).constData());
    QVERIFY(ppd);
    auto *model = new OptionModel;
    model->loadFromPpd(ppd);
    ppdClose(ppd);
    // Replaces the model installed by init; the tab is reloaded against it below.
    setCurrentModel(model);
    QCOMPARE(currentModel->findOption(QStringLiteral("TbEco"))->choices().first()->key(), QStringLiteral("True"));

    tab->reload();
    auto *eco = findByName<QCheckBox>(tab, QStringLiteral("chkBxTbEco"));
    auto *slot = findByName<ComboBoxEx>(tab, QStringLiteral("cmbBxInputSlot"));
    eco->setChecked(true);
    // Manual feed forbids toner saving: the box goes off and so does the mark.
    select(slot, QStringLiteral("Manual feed"));
    // Returns true because the pass had to change the box.
    QVERIFY(tab->enableOptions());
    QVERIFY(!eco->isChecked());
    QVERIFY(!eco->isEnabled());
    QCOMPARE(markedKey("TbEco"), QStringLiteral("False"));
    // The envelope feeder forbids "off": the box is forced on.
    select(slot, QStringLiteral("Envelope feeder"));
    // Moving from manual feed to the envelope feeder forbids False instead, so the box is forced
    // back on.
    QVERIFY(tab->enableOptions());
    QVERIFY(eco->isChecked());
    QCOMPARE(markedKey("TbEco"), QStringLiteral("True"));
}

void TestTabBase::checkBoxButtonOnForbidden()
{
    // Starts with stapling on so the pass has something to take away.
    writeSettings("TbStaple=True\nTbStplPos=TopRight\n");
    tab->reload();
    auto *stapleButton = findByName<JorCheckBoxButton>(tab, QStringLiteral("chkButTbStaple"));
    QVERIFY(stapleButton->isChecked());
    QCOMPARE(markedKey("TbStplPos"), QStringLiteral("TopRight"));

    select(findByName<ComboBoxEx>(tab, QStringLiteral("cmbBxInputSlot")), QStringLiteral("Tray 2"));
    // Confirms the fixture's Tray 2 rule forbids stapling before the pass is run.
    QVERIFY(constrained("TbStaple", "True"));
    // With control signals blocked, any mark seen below must come from the pass itself and not
    // from a slot.
    tab->blockControlSignals(true);
    QVERIFY(tab->enableOptions());
    QVERIFY(!stapleButton->isChecked());
    QVERIFY(!stapleButton->isEnabled());
    QCOMPARE(markedKey("TbStaple"), QStringLiteral("False"));
    // The attached position follows the feature even with signals blocked.
    QCOMPARE(markedKey("TbStplPos"), QStringLiteral("None"));
    // The position combo is disabled with its feature.
    QVERIFY(!findByName<ComboBoxEx>(tab, QStringLiteral("cmbBxTbStplPos"))->isEnabled());

    // A second pass has nothing left to change.
    QVERIFY(!tab->enableOptionsForCheckBoxButton(stapleButton, currentModel->findOption(QStringLiteral("TbStaple"))));
    // Only the button's own return value is checked with signals still blocked; unblocking
    // restores normal marking for the rest of the test.
    tab->blockControlSignals(false);

    // The tray that allows stapling makes the button usable again.
    select(findByName<ComboBoxEx>(tab, QStringLiteral("cmbBxInputSlot")), QStringLiteral("Automatic"));
    // Freeing the tray re-enables the button but does not check it again.
    tab->enableOptions();
    QVERIFY(stapleButton->isEnabled());
    QVERIFY(!stapleButton->isChecked());
}

void TestTabBase::conflictMarks()
{
    tab->reload();
    auto *mediaLabel = findByName<QLabel>(tab, QStringLiteral("lblTbMedia"));
    auto *sides = findByName<JorButtonGroup>(tab, QStringLiteral("butGroupTbSide"));
    auto *eco = findByName<QCheckBox>(tab, QStringLiteral("chkBxTbEco"));
    auto *media = findByName<ComboBoxEx>(tab, QStringLiteral("cmbBxTbMedia"));
    const QString sidesTitle = sides->titleLabelWidget()->text();
    // A fresh reload carries no conflict marks.
    QVERIFY(!tab->hasConstraints());

    tab->addConflictMark(media, mediaLabel);
    tab->addConflictMark(sides, sides);
    tab->addConflictMark(eco, eco);
    // A second add for the same widget leaves one entry, so three widgets give three entries.
    tab->addConflictMark(media, mediaLabel); // the same entry once
    QCOMPARE(tab->conflictMarks().size(), 3);

    // Three rounds of clear, reset shown state and show each must give exactly one mark, proving
    // clearing strips the previous one.
    for (int pass = 0; pass < 3; ++pass) {
        tab->clearConstraintMarks();
        tab->setConstraintsShown(false);
        tab->showConstraintMarks();
        QVERIFY(tab->hasConstraints());
        QCOMPARE(mediaLabel->text(), QStringLiteral("Media:") + kMark);
        // The mark is an img tag, so the caption is switched to rich text.
        QCOMPARE(mediaLabel->textFormat(), Qt::RichText);
        QCOMPARE(sides->titleLabelWidget()->text(), sidesTitle + kMark);
    }
    // Shown twice without clearing: still one mark.
    tab->showConstraintMarks();
    // Counting img tags shows a repeated show does not stack marks.
    QCOMPARE(mediaLabel->text().count(QStringLiteral("<img")), 1);
    QCOMPARE(sides->titleLabelWidget()->text().count(QStringLiteral("<img")), 1);
    // The check box is marked through its icon; that is checked only when the error icon resource
    // is built in.
    if (QFile::exists(QStringLiteral(":/icons/error")))
        QVERIFY(!eco->icon().isNull());

    tab->removeConflictMark(media);
    tab->removeConflictMark(sides);
    tab->removeConflictMark(eco);
    QVERIFY(tab->conflictMarks().isEmpty());
    tab->clearConstraintMarks();
    tab->setConstraintsShown(false);
    tab->showConstraintMarks();
    // With the table empty, showing marks finds nothing and the captions return to their plain
    // texts.
    QVERIFY(!tab->hasConstraints());
    QCOMPARE(mediaLabel->text(), QStringLiteral("Media:"));
    QCOMPARE(sides->titleLabelWidget()->text(), sidesTitle);
    QVERIFY(eco->icon().isNull());

    // A reload empties the table; the widgets stay.
    tab->addConflictMark(mediaLabel, mediaLabel);
    // The mark table is emptied by reload, while the same label object stays in place.
    tab->reload();
    QVERIFY(tab->conflictMarks().isEmpty());
    QCOMPARE(mediaLabel->text(), QStringLiteral("Media:"));
    QVERIFY(findByName<QLabel>(tab, QStringLiteral("lblTbMedia")) == mediaLabel);
}

void TestTabBase::customAndTooltipMarks()
{
    tab->reload();
    auto *mediaLabel = findByName<QLabel>(tab, QStringLiteral("lblTbMedia"));
    auto *sides = findByName<JorButtonGroup>(tab, QStringLiteral("butGroupTbSide"));

    // Marking the same key twice must still leave a single mark on the caption.
    tab->markCustomConstraint(QStringLiteral("TbMedia"), QString());
    tab->markCustomConstraint(QStringLiteral("TbMedia"), QString());
    QVERIFY(tab->hasConstraints());
    QCOMPARE(mediaLabel->text(), QStringLiteral("Media:") + kMark);

    // The shown state is reset before each key so hasConstraints reflects only the next call.
    tab->setConstraintsShown(false);
    tab->markCustomConstraint(QStringLiteral("TbSide"), QString());
    QVERIFY(tab->hasConstraints());
    QVERIFY(sides->titleLabelWidget()->text().endsWith(kMark));

    tab->setConstraintsShown(false);
    tab->markCustomConstraint(QStringLiteral("TbEco"), QString());
    QVERIFY(tab->hasConstraints());

    tab->setConstraintsShown(false);
    // An unknown key marks nothing and leaves hasConstraints false.
    tab->markCustomConstraint(QStringLiteral("NoSuchKey"), QString());
    QVERIFY(!tab->hasConstraints());

    tab->clearConstraintMarks();
    QCOMPARE(mediaLabel->text(), QStringLiteral("Media:"));

    // Set twice with a tip: one mark, the tip as tooltip, and a background colour in the label's
    // style sheet.
    tab->setConstraintMark(mediaLabel, QStringLiteral("Not with manual feed"), true);
    tab->setConstraintMark(mediaLabel, QStringLiteral("Not with manual feed"), true);
    QCOMPARE(mediaLabel->text(), QStringLiteral("Media:") + kMark);
    QCOMPARE(mediaLabel->toolTip(), QStringLiteral("Not with manual feed"));
    QVERIFY(mediaLabel->styleSheet().contains(QStringLiteral("background-color: #2a82da")));
    // Clearing with an empty tip and false removes the mark and the tooltip.
    tab->setConstraintMark(mediaLabel, QString(), false);
    QCOMPARE(mediaLabel->text(), QStringLiteral("Media:"));
    QVERIFY(mediaLabel->toolTip().isEmpty());

    // Any mark is stripped first to get the bare title to compare against.
    const QString title = sides->titleLabelWidget()->text().remove(kMark);
    tab->setConstraintMark(sides, QStringLiteral("Side tip"), true);
    QCOMPARE(sides->titleLabelWidget()->text(), title + kMark);
    QCOMPARE(sides->titleLabelWidget()->toolTip(), QStringLiteral("Side tip"));
    tab->setConstraintMark(sides, QString(), false);
    QCOMPARE(sides->titleLabelWidget()->text(), title);
    QVERIFY(sides->titleLabelWidget()->toolTip().isEmpty());
}

void TestTabBase::greyedChoicesSayWhy()
{
    // Stapling starts on so that Tray 2, which forbids stapling, has a choice to explain.
    writeSettings("TbStaple=True\nTbStplPos=TopLeft\n");
    tab->reload();
    auto *media = findByName<ComboBoxEx>(tab, QStringLiteral("cmbBxTbMedia"));
    auto *eco = findByName<QCheckBox>(tab, QStringLiteral("chkBxTbEco"));
    auto *sides = findByName<JorButtonGroup>(tab, QStringLiteral("butGroupTbSide"));
    auto *staple = findByName<JorCheckBoxButton>(tab, QStringLiteral("chkButTbStaple"));
    const auto itemTip = [media](int i) { return media->itemData(i, Qt::ToolTipRole).toString(); };
    // Tips read "Not available with" followed by the option caption, a colon and the choice text
    // of the choice that forbids it.
    const QString manual = QStringLiteral("Not available with Paper Source: Manual feed");
    const QString tray2 = QStringLiteral("Not available with Paper Source: Tray 2");

    select(findByName<ComboBoxEx>(tab, QStringLiteral("cmbBxInputSlot")), QStringLiteral("Manual feed"));
    tab->enableOptions();
    QCOMPARE(itemTip(media->findText(QStringLiteral("Plain paper"))), manual);
    QCOMPARE(itemTip(media->findText(QStringLiteral("Heavy paper"))), manual);
    // Film is the free media choice under manual feed and carries no tip.
    QVERIFY(itemTip(media->findText(QStringLiteral("Transparency film"))).isEmpty());
    QCOMPARE(eco->toolTip(), manual);

    select(findByName<ComboBoxEx>(tab, QStringLiteral("cmbBxInputSlot")), QStringLiteral("Tray 2"));
    tab->enableOptions();
    // Tray 2 forbids every side, so each button gets the tip.
    for (int i = 0; i < sides->count(); ++i)
        QCOMPARE(sides->button(i)->toolTip(), tray2);
    QCOMPARE(staple->toolTip(), tray2);
    // The eco tip set under manual feed is cleared once Tray 2 no longer forbids it.
    QVERIFY(eco->toolTip().isEmpty());

    // Free again: every tip is gone.
    select(findByName<ComboBoxEx>(tab, QStringLiteral("cmbBxInputSlot")), QStringLiteral("Automatic"));
    // Back on Automatic, the pass must remove every tip it set.
    tab->enableOptions();
    for (int i = 0; i < media->count(); ++i)
        QVERIFY(itemTip(i).isEmpty());
    for (int i = 0; i < sides->count(); ++i)
        QVERIFY(sides->button(i)->toolTip().isEmpty());
    QVERIFY(staple->toolTip().isEmpty());
    QVERIFY(eco->toolTip().isEmpty());
}

// A choice greyed by a three-option rule says why with both conditions,
// not with the rule's target itself.
void TestTabBase::threeOptionRuleTipNamesItsConditions()
{
    // Three options are built by hand, outside any PPD, to test the reason text on its own.
    jOption staple(QStringLiteral("Stpl"), QStringLiteral("Staple"));
    jOption punch(QStringLiteral("Pnch"), QStringLiteral("Punch"));
    jOption fold(QStringLiteral("FldA"), QStringLiteral("Folding"));
    OptionChoice *dual = staple.addChoice(QStringLiteral("Dual"), QStringLiteral("Dual left"));
    OptionChoice *holes = punch.addChoice(QStringLiteral("2Hole"), QStringLiteral("2 holes"));
    OptionChoice *half = fold.addChoice(QStringLiteral("Half"), QStringLiteral("Half fold"));
    // One rule over three option and choice pairs. It is attached only to the two condition
    // choices, Dual and 2Hole, not to Half.
    const ConstraintGroup rule({{&staple, dual}, {&punch, holes}, {&fold, half}});
    dual->addGroup(rule);
    holes->addGroup(rule);
    staple.markChoice(dual);
    // With only one condition marked, Half is not forbidden and has no reason.
    QVERIFY(Tab::forbiddenReason(half).isEmpty());
    punch.markChoice(holes);
    QVERIFY(half->isConstrained());
    // Both conditions are marked, so the reason lists each, in rule order and separated by a
    // newline, and never names Half's own option.
    QCOMPARE(Tab::forbiddenReason(half),
             QStringLiteral("Not available with Staple: Dual left\nNot available with Punch: 2 holes"));
}

using ValueMap = QHash<QString, QString>;

// Each row gives settings and an optional extra media text, and the option key to choice key map
// collectOptionValues must return.
void TestTabBase::collectOptionValues_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("extraMediaItem");
    QTest::addColumn<ValueMap>("expected");

    // One entry per option the model and tab share. TbGone is absent because the printer lacks it.
    const ValueMap defaults{
        {"InputSlot", "Auto"}, {"TbMedia", "Plain"},     {"TbEco", "False"},
        {"TbSide", "One"},     {"TbStaple", "False"},    {"TbStplPos", "None"},
        {"TbNoDef", "Matte"},  {"TbLevel", "0"},
    };
    // With stapling off, the position is collected as its off choice None.
    QTest::newRow("defaults; staple off puts the off choice") << QByteArray() << QString() << defaults;

    ValueMap stored = defaults;
    stored["TbMedia"] = "Heavy";
    stored["TbEco"] = "True";
    stored["TbStaple"] = "True";
    stored["TbStplPos"] = "TopRight";
    stored["TbNoDef"] = "Gloss";
    // Stapling on: the stored TopRight is collected, along with the other stored choices.
    QTest::newRow("staple on: the position shown")
        << QByteArray("TbMedia=Heavy\nTbEco=True\nTbStaple=True\nTbStplPos=TopRight\nTbNoDef=Gloss\n")
        << QString() << stored;

    ValueMap offKeeps = defaults;
    offKeeps["TbNoDef"] = "Gloss";
    // The stored TopRight is ignored while stapling is off, but the no-default option keeps its
    // stored Gloss.
    QTest::newRow("staple off: a no_default detail keeps its value")
        << QByteArray("TbStplPos=TopRight\nTbNoDef=Gloss\n") << QString() << offKeeps;

    ValueMap noChoice = defaults;
    noChoice.remove("TbMedia");
    // A shown text that names no media choice drops TbMedia from the result entirely instead of
    // sending the default.
    QTest::newRow("a text of no choice is left out") << QByteArray() << "Cardboard" << noChoice;
}

void TestTabBase::collectOptionValues()
{
    QFETCH(QByteArray, settings);
    QFETCH(QString, extraMediaItem);
    QFETCH(ValueMap, expected);

    if (!settings.isEmpty())
        writeSettings(settings);
    tab->reload();
    if (!extraMediaItem.isEmpty()) {
        auto *media = findByName<ComboBoxEx>(tab, QStringLiteral("cmbBxTbMedia"));
        media->addItem(extraMediaItem);
        select(media, extraMediaItem);
    }
    const ValueMap values = tab->collectOptionValues();
    QCOMPARE(values, expected);
    // An option the printer lacks is never collected, whatever its combo holds.
    QVERIFY(!values.contains(QStringLiteral("TbGone")));
}

void TestTabBase::sliderValues_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");

    // Hue values are multiplied by ten, so position 3 gives "30" and -2 gives "-20".
    QTest::newRow("hue: tens") << "CaHueMaster" << 3 << "30";
    QTest::newRow("hue: negative") << "CaHueMaster" << -2 << "-20";
    QTest::newRow("hue: zero") << "CaHueMaster" << 0 << "0";
    // Other keys get one decimal, so 3 gives "3.0", while zero is written as a bare "0".
    QTest::newRow("other: one decimal") << "CaHr" << 3 << "3.0";
    QTest::newRow("other: negative") << "CaHr" << -4 << "-4.0";
    QTest::newRow("other: zero without decimal") << "CaHr" << 0 << "0";
}

void TestTabBase::sliderValues()
{
    QFETCH(QString, key);
    QFETCH(int, value);
    QFETCH(QString, text);

    // A standalone slider, not part of the tab. Its range is widened to -10 to 10 so negative rows
    // are not clamped by QSlider's default range.
    QSlider slider;
    slider.setRange(-10, 10);
    slider.setValue(value);
    // The key doubles as caption; the option has no choices, so only the key decides the format.
    jOption option(key, key);
    QCOMPARE(tab->valueOfControl(&slider, &option), text);
}

void TestTabBase::tabNameWithoutTitle()
{
    // Built with false as second argument, this tab has no name set; it is parented to the dialog
    // and deleted with it.
    auto *unnamed = new TestTab(dialog.get(), false);
    QStringList shown;
    // tabName opens a modal message box. This lambda, queued with a zero timer, records the box's
    // text and closes it so the call can return instead of hanging.
    auto closeBox = [&shown]() {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shown << box->text();
            box->done(0);
        }
    };
    // Run twice to show the box appears on every call, not only the first.
    for (int call = 0; call < 2; ++call) {
        QTimer::singleShot(0, closeBox);
        QCOMPARE(unnamed->tabName(), QStringLiteral("ERROR"));
    }
    QCOMPARE(shown, QStringList({"ERROR: tabName not init'd!", "ERROR: tabName not init'd!"}));

    // After setTabName the tab answers with its own name and shows no box.
    tab->setTabName();
    QCOMPARE(tab->tabName(), QStringLiteral("Test"));
}

QTEST_MAIN(TestTabBase)
#include "tst_tabbase.moc"
