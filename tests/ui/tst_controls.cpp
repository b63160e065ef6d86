// The option controls on their own: the icon button group, the check-box
// button with attached controls and the combo box with the wide popup.
#include "ui/ComboBoxEx.h"
#include "ui/JorButtonGroup.h"
#include "ui/JorCheckBoxButton.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The text markTitle appends to a title, which the titleMarks test expects to appear exactly once.
const QString kMark = QStringLiteral(" <img src=':/icons/error'> ");
// The fill colours of the plain and the "-selected" test pictures; iconColour compares against
// them.
const QColor kPlain(Qt::red);
const QColor kSelected(Qt::blue);

// Samples the centre pixel of the button's 16×16 pixmap. A null image gives an invalid QColor,
// which matches neither colour, so a missing icon fails the comparison.
QColor iconColour(const QAbstractButton *button)
{
    const QImage image = button->icon().pixmap(16, 16).toImage();
    return image.isNull() ? QColor() : image.pixelColor(8, 8);
}
} // namespace

class TestControls : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void selectByText_data();
    void selectByText();
    void clickReportsButtonThenIndex();
    void disabledGroupIgnoresEnableButton();
    void titleMarks();
    void clearButtons();

    void emptyAttachedComboDisablesButton_data();
    void emptyAttachedComboDisablesButton();
    void prepareAttachedRemovesOffItem_data();
    void prepareAttachedRemovesOffItem();
    void pictureClickToggles();

    void popupWidth_data();
    void popupWidth();
    void popupNeverNarrowerThanBox();
    void popupCountsIcons();

private:
    JorButtonGroup *makeGroup(QWidget *parent);
    QTemporaryDir icons;
    QString plainIcon;
};

void TestControls::initTestCase()
{
    QVERIFY(icons.isValid());
    // One plain picture and its "-selected" variant, told apart by colour.
    plainIcon = icons.filePath(QStringLiteral("side"));
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(kPlain);
    QVERIFY(image.save(plainIcon, "PNG"));
    image.fill(kSelected);
    // The selected variant is stored under the plain path plus "-selected", the file the checked
    // button is expected to show.
    QVERIFY(image.save(plainIcon + QStringLiteral("-selected"), "PNG"));
}

JorButtonGroup *TestControls::makeGroup(QWidget *parent)
{
    // Three buttons share one picture under the title "Duplex", and none of them starts checked.
    auto *group = new JorButtonGroup(parent, QStringLiteral("Duplex"));
    group->addButton(QStringLiteral("Off"), plainIcon);
    group->addButton(QStringLiteral("Long edge"), plainIcon);
    group->addButton(QStringLiteral("Short edge"), plainIcon);
    return group;
}

void TestControls::selectByText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("checked");

    QTest::newRow("second") << "Long edge" << 1;
    QTest::newRow("last") << "Short edge" << 2;
    // Text that matches no button checks the first one.
    QTest::newRow("unknown text: the first") << "Sideways" << 0;
    QTest::newRow("case matters") << "long edge" << 0;
}

void TestControls::selectByText()
{
    QFETCH(QString, text);
    QFETCH(int, checked);

    QWidget parent;
    JorButtonGroup *group = makeGroup(&parent);
    QCOMPARE(group->buttonTexts(), QStringList({"Off", "Long edge", "Short edge"}));
    QCOMPARE(group->checkedIndex(), -1);
    QCOMPARE(group->titleLabelWidget()->text(), QStringLiteral("Duplex"));

    // "Short edge" is checked first, so the fallback rows show that an unknown text replaces an
    // earlier choice with index 0 rather than leaving it.
    group->selectByText(QStringLiteral("Short edge"));
    group->selectByText(text);
    QCOMPARE(group->checkedIndex(), checked);
    QCOMPARE(group->checkedText(), group->buttonTexts().at(checked));
    // The title shows the group name, a blank and the checked text.
    QCOMPARE(group->titleLabelWidget()->text(), QStringLiteral("Duplex ") + group->buttonTexts().at(checked));
    for (int i = 0; i < group->count(); ++i) {
        QCOMPARE(group->button(i)->accessibleName(), group->buttonTexts().at(i));
        QCOMPARE(group->button(i)->isChecked(), i == checked);
        // Only the checked button shows the "-selected" picture.
        QCOMPARE(iconColour(group->button(i)), i == checked ? kSelected : kPlain);
    }
}

void TestControls::clickReportsButtonThenIndex()
{
    QWidget parent;
    JorButtonGroup *group = makeGroup(&parent);
    // The parent is shown so that the simulated mouse clicks reach the buttons.
    parent.show();
    QStringList events;
    connect(group, QOverload<QAbstractButton *>::of(&JorButtonGroup::buttonClicked), this,
            [&](QAbstractButton *b) { events << QStringLiteral("button:") + b->accessibleName(); });
    connect(group, QOverload<int>::of(&JorButtonGroup::buttonClicked), this,
            [&](int i) { events << QStringLiteral("index:%1").arg(i); });

    QTest::mouseClick(group->button(2), Qt::LeftButton);
    // The button form of buttonClicked arrives before the index form.
    QCOMPARE(events, QStringList({"button:Short edge", "index:2"}));
    QCOMPARE(group->checkedText(), QStringLiteral("Short edge"));
    QCOMPARE(group->titleLabelWidget()->text(), QStringLiteral("Duplex Short edge"));
    QCOMPARE(iconColour(group->button(2)), kSelected);
    QCOMPARE(iconColour(group->button(0)), kPlain);

    events.clear();
    QTest::mouseClick(group->button(0), Qt::LeftButton);
    QCOMPARE(events, QStringList({"button:Off", "index:0"}));
    // The button that loses its check goes back to the plain picture.
    QCOMPARE(iconColour(group->button(2)), kPlain);
}

void TestControls::disabledGroupIgnoresEnableButton()
{
    QWidget parent;
    JorButtonGroup *group = makeGroup(&parent);

    group->enableButton(1, false);
    QVERIFY(!group->button(1)->isEnabled());
    group->enableButton(group->button(1), true);
    QVERIFY(group->button(1)->isEnabled());

    group->setGroupEnabled(false);
    // A disabled group greys its title with this fixed colour.
    QCOMPARE(group->titleLabelWidget()->palette().color(QPalette::WindowText), QColor(QStringLiteral("#9f9e9e")));
    group->enableButton(1, false);
    group->enableButton(group->button(2), false);
    // Calls to enableButton made while the group is disabled do not last: enabling the group again
    // enables every button.
    group->setGroupEnabled(true);
    QVERIFY(group->button(1)->isEnabled());
    QVERIFY(group->button(2)->isEnabled());
    QCOMPARE(group->titleLabelWidget()->palette().color(QPalette::WindowText), group->normalTitleColor());
    // The normal title colour is the parent palette's WindowText.
    QCOMPARE(group->normalTitleColor(), parent.palette().color(QPalette::WindowText));

    // Out-of-range indexes are ignored.
    group->enableButton(7, false);
    // setButton with an index past the end leaves nothing checked.
    group->setButton(7);
    QCOMPARE(group->checkedIndex(), -1);
}

void TestControls::titleMarks()
{
    QWidget parent;
    JorButtonGroup *group = makeGroup(&parent);
    group->selectByText(QStringLiteral("Long edge"));
    QLabel *title = group->titleLabelWidget();
    const QString plain = title->text();

    group->markTitle(true);
    // A second call adds no second mark.
    group->markTitle(true);
    QCOMPARE(title->text(), plain + kMark);
    // The title switches to rich text so the img tag is shown as a picture.
    QCOMPARE(title->textFormat(), Qt::RichText);
    group->markTitle(false);
    QCOMPARE(title->text(), plain);

    group->markTitleWithTip(QStringLiteral("Conflicts with the tray"));
    // Repeating the same tip also adds the mark only once.
    group->markTitleWithTip(QStringLiteral("Conflicts with the tray"));
    QCOMPARE(title->text(), plain + kMark);
    QCOMPARE(title->toolTip(), QStringLiteral("Conflicts with the tray"));
    QCOMPARE(title->styleSheet(),
             QStringLiteral("QToolTip { color: #ffffff; background-color: #2a82da; border: 1px solid white; }"));
    // unmarkTitle removes the mark and the tooltip together.
    group->unmarkTitle();
    QCOMPARE(title->text(), plain);
    QVERIFY(title->toolTip().isEmpty());
}

void TestControls::clearButtons()
{
    QWidget parent;
    JorButtonGroup *group = makeGroup(&parent);
    group->selectByText(QStringLiteral("Off"));
    // clearButtons removes every button and leaves nothing checked, yet the group takes new
    // buttons afterwards.
    group->clearButtons();
    QVERIFY(group->buttonTexts().isEmpty());
    QCOMPARE(group->checkedIndex(), -1);
    group->addButton(QStringLiteral("Portrait"), plainIcon);
    QCOMPARE(group->buttonTexts(), QStringList({"Portrait"}));
    QCOMPARE(group->button(0)->accessibleName(), QStringLiteral("Portrait"));
    // "Off" is no longer among the buttons, so the only one, "Portrait", is checked by the
    // fallback.
    group->selectByText(QStringLiteral("Off"));
    QCOMPARE(group->checkedText(), QStringLiteral("Portrait"));
}

void TestControls::emptyAttachedComboDisablesButton_data()
{
    QTest::addColumn<QStringList>("firstItems");
    QTest::addColumn<QStringList>("secondItems");
    QTest::addColumn<bool>("offered");

    // The detail lists never take the feature away: only the tab's answer
    // (featureOffered) does.
    QTest::newRow("offered, its only list is empty") << QStringList() << QStringList() << true;
    QTest::newRow("offered, a list holds nothing but its off item")
        << QStringList{"Off"} << QStringList{"Off", "Two"} << true;
    QTest::newRow("not offered, the lists offer choices")
        << QStringList{"Off", "Top left"} << QStringList{"Off", "Two"} << false;
}

void TestControls::emptyAttachedComboDisablesButton()
{
    QFETCH(QStringList, firstItems);
    QFETCH(QStringList, secondItems);
    QFETCH(bool, offered);

    QWidget parent;
    auto *button = new JorCheckBoxButton(&parent, QStringLiteral("Staple"), plainIcon);
    auto *first = new ComboBoxEx(&parent);
    first->addItems(firstItems);
    auto *edit = new QLineEdit(&parent);
    auto *label = new QLabel(&parent);
    button->attach(label, QStringLiteral("no_default"));
    button->attach(first, QStringLiteral("Off"));
    button->attach(edit, QStringLiteral("no_default"));
    auto *second = new ComboBoxEx(&parent);
    second->addItems(secondItems);
    button->attach(second, QStringLiteral("Off"));
    // offText returns the text given to attach; a widget that was never attached gives an empty
    // string.
    QCOMPARE(button->offText(first), QStringLiteral("Off"));
    QVERIFY(button->offText(&parent).isEmpty());

    button->setChecked(true);
    QVERIFY(edit->isEnabled());
    // A new button counts its feature as offered until it is told otherwise.
    QVERIFY(button->isFeatureOffered());
    button->setFeatureOffered(offered);
    // When the feature is not offered, this step disables and unchecks the button and disables
    // every attached widget. In every row the "Off" item is removed from both combos, even when
    // that leaves a list empty.
    button->prepareAttached();
    QCOMPARE(button->isFeatureOffered(), offered);
    QCOMPARE(button->isEnabled(), offered);
    QCOMPARE(button->isChecked(), offered);
    QCOMPARE(edit->isEnabled(), offered);
    QCOMPARE(label->isEnabled(), offered);
    QCOMPARE(first->findText(QStringLiteral("Off")), -1);
    QCOMPARE(second->findText(QStringLiteral("Off")), -1);
}

void TestControls::prepareAttachedRemovesOffItem_data()
{
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("offText");
    QTest::addColumn<QStringList>("remaining");

    // The list as it stands when the off text matches no item.
    const QStringList all{"Off", "Top left", "Top right"};
    QTest::newRow("checked, off item removed") << true << "Off" << QStringList({"Top left", "Top right"});
    QTest::newRow("unchecked, off item removed") << false << "Off" << QStringList({"Top left", "Top right"});
    QTest::newRow("no_default matches nothing") << true << "no_default" << all;
    // "off" does not match "Off", so nothing is removed.
    QTest::newRow("off text compared case-sensitively") << true << "off" << all;
}

void TestControls::prepareAttachedRemovesOffItem()
{
    QFETCH(bool, checked);
    QFETCH(QString, offText);
    QFETCH(QStringList, remaining);

    QWidget parent;
    auto *button = new JorCheckBoxButton(&parent, QStringLiteral("Staple"), QIcon(plainIcon));
    auto *combo = new ComboBoxEx(&parent);
    combo->addItems({"Off", "Top left", "Top right"});
    auto *edit = new QLineEdit(&parent);
    button->attach(combo, offText);
    button->attach(edit, QStringLiteral("no_default"));
    button->setChecked(checked);

    // Removes the item equal to the off text and enables the attached widgets only when the button
    // is checked; the button itself stays enabled.
    button->prepareAttached();
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    QCOMPARE(items, remaining);
    QCOMPARE(button->isChecked(), checked);
    QVERIFY(button->isEnabled());
    QCOMPARE(combo->isEnabled(), checked);
    QCOMPARE(edit->isEnabled(), checked);
}

void TestControls::pictureClickToggles()
{
    QWidget parent;
    auto *button = new JorCheckBoxButton(&parent, QStringLiteral("Staple"), plainIcon);
    auto *edit = new QLineEdit(&parent);
    button->attach(edit, QStringLiteral("no_default"));
    // Shown so that mouse clicks on the picture are delivered.
    parent.show();

    QStringList events;
    connect(button, QOverload<bool>::of(&JorCheckBoxButton::toggled), this,
            [&](bool on) { events << QStringLiteral("bool:%1").arg(on); });
    connect(button, QOverload<int>::of(&JorCheckBoxButton::toggled), this,
            [&](int on) { events << QStringLiteral("int:%1").arg(on); });

    // Clicking the picture toggles the button and the attached line edit follows. The bool signal
    // comes before the int one, and both report 1 for on.
    QTest::mouseClick(button->picture(), Qt::LeftButton);
    QVERIFY(button->isChecked());
    QVERIFY(edit->isEnabled());
    QCOMPARE(events, QStringList({"bool:1", "int:1"}));

    events.clear();
    QTest::mouseClick(button->picture(), Qt::LeftButton);
    QVERIFY(!button->isChecked());
    QVERIFY(!edit->isEnabled());
    QCOMPARE(events, QStringList({"bool:0", "int:0"}));

    // The small box itself reports the same way.
    events.clear();
    // Clicking the small box itself emits the same pair of signals.
    button->box()->click();
    QCOMPARE(events, QStringList({"bool:1", "int:1"}));
}

void TestControls::popupWidth_data()
{
    QTest::addColumn<int>("items");
    QTest::addColumn<bool>("scrollBar");

    QTest::newRow("10 items: no scroll bar") << 10 << false;
    // The scroll bar width is added from the eleventh item on.
    QTest::newRow("11 items: scroll bar width added") << 11 << true;
}

void TestControls::popupWidth()
{
    QFETCH(int, items);
    QFETCH(bool, scrollBar);

    QWidget parent;
    auto *reference = new ComboBoxEx(&parent);
    auto *combo = new ComboBoxEx(&parent);
    const QString longest = QStringLiteral("A rather long paper type name");
    // Both boxes have width 40 and the same widest text, so any difference in popup width comes
    // only from the item count.
    for (auto *box : {reference, combo}) {
        box->setFixedWidth(40);
        box->addItem(QStringLiteral("A4"));
        box->addItem(longest);
    }
    // Fills the combo up to the row's item count with texts shorter than the longest one.
    for (int i = 2; i < items; ++i)
        combo->addItem(QStringLiteral("Item %1").arg(i));
    parent.show();

    // The reference has the same widest text and only two items.
    const int base = reference->popupWidth();
    // The popup is sized to the widest text, so it is wider than the 40-pixel box.
    QVERIFY(base > 40);
    const int extent = combo->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, combo);
    QCOMPARE(combo->popupWidth(), base + (scrollBar ? extent : 0));

    combo->showPopup();
    // showPopup gives the popup window exactly the width popupWidth reports.
    QCOMPARE(combo->view()->window()->width(), combo->popupWidth());
    combo->hidePopup();
}

void TestControls::popupNeverNarrowerThanBox()
{
    QWidget parent;
    auto *combo = new ComboBoxEx(&parent);
    combo->setFixedWidth(300);
    combo->addItems({"A4", "A5"});
    parent.show();
    // The 300-pixel box is wider than "A4" or "A5" need, so the popup takes the box width.
    QCOMPARE(combo->popupWidth(), 300);
}

void TestControls::popupCountsIcons()
{
    QWidget parent;
    auto *plain = new ComboBoxEx(&parent);
    auto *withIcon = new ComboBoxEx(&parent);
    plain->addItem(QStringLiteral("Transparency film"));
    withIcon->addItem(QIcon(plainIcon), QStringLiteral("Transparency film"));
    plain->setFixedWidth(20);
    withIcon->setFixedWidth(20);
    // An item icon widens the popup by the icon width plus 4 pixels; a 16-pixel icon adds 20.
    QCOMPARE(withIcon->popupWidth() - plain->popupWidth(), withIcon->iconSize().width() + 4);
}

QTEST_MAIN(TestControls)
#include "tst_controls.moc"
