/*
 * Keeps a title label above a row of checkable picture buttons, with a QButtonGroup making them
 * exclusive. Each button has an entry at the same position in several parallel lists: plain and
 * "-selected" icons, icon path, untranslated text and choice keys. That position is also the
 * button's id in the group and its grid column. A click goes from the group's buttonClicked first
 * to setButton, which checks the button, swaps the icons and rebuilds the title as "title choice",
 * and then to emit_buttonClicked, which re-emits it by pointer and by index. Conflict marks are
 * rich-text image tags appended to the title and removed by exact string match.
 */
#include "ui/JorButtonGroup.h"

#include "ui/IconFile.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

// The mark is added with a blank on each side; errorMarkRemove is the same tag without the leading
// blank, so removing both strings also takes off a mark that has no blank in front.
const QString JorButtonGroup::errorMarkAdd = QStringLiteral(" <img src=':/icons/error'> ");
const QString JorButtonGroup::errorMarkRemove = QStringLiteral("<img src=':/icons/error'> ");
const QString JorButtonGroup::toolTipStyle = QStringLiteral(
    "QToolTip { color: #ffffff; background-color: #2a82da; border: 1px solid white; }");

JorButtonGroup::JorButtonGroup(QWidget *parent, const QString &title_)
    : QFrame(parent)
    , layout(new QGridLayout(this))
    , buttonGroup(new QButtonGroup(this))
    , titleLabel(new QLabel(title_, this))
    , title(title_)
{
    layout->setSpacing(3);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(titleLabel, 0, 0, 1, 4, Qt::AlignLeft);
    buttonGroup->setExclusive(true);

    // The normal title colour comes from the parent's palette, or from the frame's own palette
    // when there is no parent, so that setTitleActive can bring it back after showing the inactive
    // colour.
    const QPalette source = parent ? parent->palette() : palette();
    labelColor = source.color(QPalette::WindowText);

    // The style sheet is set on the frame, so it reaches every child QPushButton: the picture
    // buttons are drawn with no border and no focus outline.
    setStyleSheet(QStringLiteral("QPushButton{ border: none; outline: none; }"));
    setFocusPolicy(Qt::StrongFocus);

    // Qt calls slots in the order they were connected, so setButton has already updated the icons
    // and the title when emit_buttonClicked tells listeners about the click; UniqueConnection
    // keeps a second connect from doubling either call.
    connect(buttonGroup, QOverload<QAbstractButton *>::of(&QButtonGroup::buttonClicked), this,
            QOverload<QAbstractButton *>::of(&JorButtonGroup::setButton), Qt::UniqueConnection);
    connect(buttonGroup, QOverload<QAbstractButton *>::of(&QButtonGroup::buttonClicked), this,
            &JorButtonGroup::emit_buttonClicked, Qt::UniqueConnection);
}

void JorButtonGroup::addButton(const QString &choiceText, const QString &iconPath)
{
    addButton(choiceText, iconPath, QString(), QStringList());
}

// All seven lists grow together, and buttonCount, which is the new button's position, becomes both
// its group id and its grid column. Both icons are made once here, so selecting a button later
// only swaps them.
void JorButtonGroup::addButton(const QString &choiceText, const QString &iconPath,
                               const QString &sourceText, const QStringList &choiceKeys)
{
    auto *b = new QPushButton(this);
    b->setCheckable(true);
    b->setAccessibleName(choiceText);
    plainIcons.append(IconFile::icon(iconPath));
    selectedIcons.append(IconFile::icon(iconPath + QStringLiteral("-selected")));
    // Starts false to match the plain icon set just below; showIcon relies on this flag to skip
    // calls that would change nothing.
    showsSelected.append(false);
    b->setIcon(plainIcons.last());
    b->setIconSize(QSize(50, 50));
    b->setFocusPolicy(Qt::StrongFocus);
    buttons.append(b);
    iconPaths.append(iconPath);
    sourceTexts.append(sourceText);
    keyLists.append(choiceKeys);
    buttonGroup->addButton(b, buttonCount);
    layout->addWidget(b, 1, buttonCount, Qt::AlignLeft);
    ++buttonCount;
}

// deleteLater puts off deletion until control returns to the event loop, so a clear started from a
// button's own click handler does not delete that button while it is still in use. Every parallel
// list is emptied so that indices stay aligned for the next addButton.
void JorButtonGroup::clearButtons()
{
    for (QPushButton *b : qAsConst(buttons)) {
        layout->removeWidget(b);
        buttonGroup->removeButton(b);
        b->hide();
        b->deleteLater();
    }
    buttons.clear();
    iconPaths.clear();
    sourceTexts.clear();
    keyLists.clear();
    plainIcons.clear();
    selectedIcons.clear();
    showsSelected.clear();
    buttonCount = 0;
    // Putting the bare title back also drops the choice text and any conflict mark that were in
    // the label.
    titleLabel->setText(title);
}

void JorButtonGroup::setGroupEnabled(bool on)
{
    setEnabled(on);
    setTitleActive(on);
}

void JorButtonGroup::showIcon(int i, bool selected)
{
    if (showsSelected.at(i) == selected)
        return;
    showsSelected[i] = selected;
    buttons.at(i)->setIcon(selected ? selectedIcons.at(i) : plainIcons.at(i));
}

// Only the first button with a matching name is checked; later buttons with the same name show the
// plain icon. With texts "A", "B", "A" and text "A", button 0 is checked. When nothing matches,
// button 0 is checked. An empty group checks nothing, and its title is just the title.
void JorButtonGroup::selectByText(const QString &text)
{
    bool matched = false;
    for (int i = 0; i < buttons.size(); ++i) {
        QPushButton *b = buttons.at(i);
        if (!matched && b->accessibleName() == text) {
            showIcon(i, true);
            b->setChecked(true);
            matched = true;
        } else {
            showIcon(i, false);
        }
    }
    if (!matched && !buttons.isEmpty()) {
        showIcon(0, true);
        buttons.first()->setChecked(true);
    }
    constructLabel();
}

QString JorButtonGroup::checkedText() const
{
    QAbstractButton *b = buttonGroup->checkedButton();
    return b ? b->accessibleName() : QString();
}

int JorButtonGroup::checkedIndex() const
{
    QAbstractButton *b = buttonGroup->checkedButton();
    if (!b)
        return -1;
    // Positions equal group ids, so the returned index works with button(id) and setButton(int). A
    // button not in the list gives -1.
    return buttons.indexOf(static_cast<QPushButton *>(b));
}

QStringList JorButtonGroup::buttonTexts() const
{
    QStringList texts;
    texts.reserve(buttons.size());
    for (QPushButton *b : buttons)
        texts.append(b->accessibleName());
    return texts;
}

QPushButton *JorButtonGroup::button(int id) const
{
    return qobject_cast<QPushButton *>(buttonGroup->button(id));
}

// value() returns an empty string for an index out of range instead of failing.
QString JorButtonGroup::sourceText(int i) const
{
    return sourceTexts.value(i);
}

QStringList JorButtonGroup::choiceKeys(int i) const
{
    return keyLists.value(i);
}

// All three colour groups are set, so the title keeps the chosen colour even while
// setGroupEnabled(false) has disabled the frame.
void JorButtonGroup::setTitleActive(bool active)
{
    const QColor color = active ? labelColor : QColor(QStringLiteral("#9f9e9e"));
    QPalette pal = titleLabel->palette();
    const QPalette::ColorRole role = titleLabel->foregroundRole();
    pal.setColor(QPalette::Active, role, color);
    pal.setColor(QPalette::Inactive, role, color);
    pal.setColor(QPalette::Disabled, role, color);
    titleLabel->setPalette(pal);
}

// Takes the conflict mark off the title. The mark is appended with a
// leading blank; that blank goes with it so that the title returns to its
// text exactly and repeated mark/unmark cycles do not pile up blanks.
void JorButtonGroup::removeErrorMark()
{
    QString text = titleLabel->text();
    text.remove(errorMarkAdd);
    text.remove(errorMarkRemove);
    titleLabel->setText(text);
}

// Removing first means that marking twice still leaves only one mark. RichText lets the label draw
// the image tag instead of showing it as text.
void JorButtonGroup::markTitle(bool on)
{
    removeErrorMark();
    if (on) {
        titleLabel->setTextFormat(Qt::RichText);
        titleLabel->setText(titleLabel->text() + errorMarkAdd);
    }
}

void JorButtonGroup::markTitleWithTip(const QString &tooltip)
{
    removeErrorMark();
    titleLabel->setTextFormat(Qt::RichText);
    titleLabel->setText(titleLabel->text() + errorMarkAdd);
    titleLabel->setToolTip(tooltip);
    titleLabel->setStyleSheet(toolTipStyle);
}

void JorButtonGroup::unmarkTitle()
{
    removeErrorMark();
    titleLabel->setToolTip(QString());
}

void JorButtonGroup::setButton(QAbstractButton *b)
{
    if (!b)
        return;
    selectByText(b->accessibleName());
}

void JorButtonGroup::setButton(int button_index)
{
    if (button_index < 0 || button_index >= buttons.size())
        return;
    selectByText(buttons.at(button_index)->accessibleName());
}

// While the whole group is disabled, the buttons' own enabled states are left as they are.
void JorButtonGroup::enableButton(QAbstractButton *b, bool enabled)
{
    if (!isEnabled() || !b)
        return;
    b->setEnabled(enabled);
}

void JorButtonGroup::enableButton(int button_index, bool enabled)
{
    if (button_index < 0 || button_index >= buttons.size())
        return;
    enableButton(buttons.at(button_index), enabled);
}

// The title is rebuilt from the plain title field, so any conflict mark goes away. Example: title
// "Paper" with "A4" checked gives "Paper A4".
void JorButtonGroup::constructLabel()
{
    QAbstractButton *b = buttonGroup->checkedButton();
    if (b)
        titleLabel->setText(title + QLatin1Char(' ') + b->accessibleName());
    else
        titleLabel->setText(title);
}

void JorButtonGroup::emit_buttonClicked(QAbstractButton *b)
{
    // The index is -1 for a button that is not in the list.
    const int index = buttons.indexOf(static_cast<QPushButton *>(b));
    emit buttonClicked(b);
    emit buttonClicked(index);
}
