#include "ui/AccessibleControls.h"

#include "ui/JorButtonGroup.h"
#include "ui/JorCheckBoxButton.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include <algorithm>
#include <climits>

namespace {

// Set on a widget whose description was written here, so that a later
// run may replace it while a description of the widget's own code stays.
const char *const kDescribedHere = "printdeckDescribedHere";

// Shows which picture button of a group has the focus without changing
// its size (its border stays none).
const QString kFocusRule = QStringLiteral(" QPushButton:focus{ background-color: rgba(10, 155, 205, 90); }");

// Prefixes of the accessible names of controls; a caption "lblX" names
// the control "<prefix>X".
// A field comes before the check-box button of the same feature.
const char *const kControlPrefixes[] = {"lnEdit", "cmbBx", "butGroup", "sldr", "spnBx", "rdBut",
                                        "chkBx", "chkBut", "but", "tbl"};

void describeWidget(QWidget *widget, const QString &text)
{
    if (!widget || text.isEmpty())
        return;
    const QString current = widget->accessibleDescription();
    if (current == text)
        return;
    if (!current.isEmpty() && !widget->property(kDescribedHere).toBool())
        return;
    widget->setAccessibleDescription(text);
    widget->setProperty(kDescribedHere, true);
}

QString withoutMnemonic(QString text)
{
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// The widget that takes the focus for a control.
QWidget *focusTarget(QWidget *control)
{
    if (auto *checkButton = qobject_cast<JorCheckBoxButton *>(control))
        return checkButton->box();
    if (auto *group = qobject_cast<JorButtonGroup *>(control))
        return group->count() > 0 ? static_cast<QWidget *>(group->button(0)) : group;
    return control;
}

QLayout *holderOf(QLayout *layout, QWidget *widget, int *index)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == widget) {
            *index = i;
            return layout;
        }
        if (QLayout *sub = item->layout()) {
            if (QLayout *found = holderOf(sub, widget, index))
                return found;
        }
    }
    return nullptr;
}

QWidget *firstControl(QLayoutItem *item, const QSet<QWidget *> &taken)
{
    if (QWidget *widget = item->widget())
        return AccessibleControls::isControl(widget) && !taken.contains(widget) ? widget : nullptr;
    if (QLayout *layout = item->layout()) {
        for (int i = 0; i < layout->count(); ++i) {
            if (QWidget *control = firstControl(layout->itemAt(i), taken))
                return control;
        }
    }
    return nullptr;
}

bool isCaption(QLayoutItem *item)
{
    auto *label = qobject_cast<QLabel *>(item->widget());
    return label && !label->text().isEmpty();
}

// The control a caption stands before in its layout: in a grid the nearest
// one right of it in its row, else the nearest one below it in its column
// (unless another caption comes first); in other layouts the next one
// before any other caption.
QWidget *neighbourOf(QWidget *caption, const QSet<QWidget *> &taken)
{
    QWidget *page = caption->parentWidget();
    if (!page || !page->layout())
        return nullptr;
    int index = -1;
    QLayout *layout = holderOf(page->layout(), caption, &index);
    if (!layout)
        return nullptr;
    if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
        int row, column, rowSpan, columnSpan;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        QWidget *best = nullptr;
        int bestColumn = INT_MAX;
        for (int i = 0; i < grid->count(); ++i) {
            int r, c, rs, cs;
            grid->getItemPosition(i, &r, &c, &rs, &cs);
            if (r <= row && row < r + rs && c >= column + columnSpan && c < bestColumn) {
                if (QWidget *control = firstControl(grid->itemAt(i), taken)) {
                    best = control;
                    bestColumn = c;
                }
            }
        }
        if (best)
            return best;
        int bestRow = INT_MAX;
        for (int i = 0; i < grid->count(); ++i) {
            int r, c, rs, cs;
            grid->getItemPosition(i, &r, &c, &rs, &cs);
            if (c <= column && column < c + cs && r >= row + rowSpan && r < bestRow) {
                if (isCaption(grid->itemAt(i))) {
                    // Another caption comes first: what lies below is its.
                    best = nullptr;
                    bestRow = r;
                } else if (QWidget *control = firstControl(grid->itemAt(i), taken)) {
                    best = control;
                    bestRow = r;
                }
            }
        }
        return best;
    }
    for (int i = index + 1; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (isCaption(item))
            return nullptr;
        if (QWidget *control = firstControl(item, taken))
            return control;
    }
    return nullptr;
}

void pair(QLabel *caption, QWidget *control)
{
    QWidget *target = focusTarget(control);
    // A caption with a buddy shows '&' as a mnemonic: one with a '&' of its
    // own in plain text keeps its look and goes without the buddy.
    // (setBuddy takes the mnemonic anew even for the same buddy.)
    if ((caption->textFormat() == Qt::RichText || !caption->text().contains(QLatin1Char('&')))
        && caption->buddy() != target)
        caption->setBuddy(target);
    const QString text = AccessibleControls::visibleText(caption);
    describeWidget(control, text);
    if (target != control)
        describeWidget(target, text);
}

void prepareButtonGroup(JorButtonGroup *group)
{
    if (!group->styleSheet().contains(kFocusRule))
        group->setStyleSheet(group->styleSheet() + kFocusRule);
    const QString title = withoutMnemonic(group->titleText()).simplified();
    describeWidget(group, title);
    for (int i = 0; i < group->count(); ++i) {
        QPushButton *button = group->button(i);
        if (!button)
            continue;
        const QString choice = button->accessibleName();
        describeWidget(button, title.isEmpty() ? choice : title + QLatin1Char(' ') + choice);
    }
}

// A group hands its focus to its checked button (else its first): Tab
// enters the group there and leaves it for the next control, and the arrow
// keys move between the buttons.
void proxyGroupFocus(JorButtonGroup *group)
{
    QPushButton *target = group->count() > 0 ? group->button(0) : nullptr;
    for (int i = 0; i < group->count(); ++i) {
        if (group->button(i) && group->button(i)->isChecked())
            target = group->button(i);
    }
    group->setFocusProxy(target);
}

void prepareCheckBoxButton(JorCheckBoxButton *checkButton)
{
    // One focus stop: the check box, which Space toggles and whose focus
    // frame shows; clicking the picture still toggles it.
    checkButton->picture()->setFocusPolicy(Qt::NoFocus);
    checkButton->box()->setFocusPolicy(Qt::StrongFocus);
    const QString text = withoutMnemonic(checkButton->accessibleDescription()).simplified();
    describeWidget(checkButton->box(), text);
    describeWidget(checkButton->picture(), text);
}

// The focus stops of a control: the buttons of a group, the check box of a
// check-box button, else the control itself when it takes Tab.
void appendStops(QWidget *control, QList<QWidget *> &stops)
{
    // A group stands right before its buttons: it hands its focus on to
    // them, and Tab must not meet it anywhere else.
    if (auto *group = qobject_cast<JorButtonGroup *>(control)) {
        stops.append(group);
        for (int i = 0; i < group->count(); ++i) {
            if (QPushButton *button = group->button(i))
                stops.append(button);
        }
    } else if (auto *checkButton = qobject_cast<JorCheckBoxButton *>(control)) {
        stops.append(checkButton->box());
    } else if (control->focusPolicy() & Qt::TabFocus) {
        stops.append(control);
    }
}

// The controls of a layout in reading order: a grid row by row, other
// layouts in their order; containers without a role of their own are
// entered.
void collectStops(QLayout *layout, QList<QWidget *> &stops)
{
    QList<QLayoutItem *> items;
    for (int i = 0; i < layout->count(); ++i)
        items.append(layout->itemAt(i));
    if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
        QHash<QLayoutItem *, QPair<int, int>> cell;
        for (int i = 0; i < grid->count(); ++i) {
            int row, column, span;
            grid->getItemPosition(i, &row, &column, &span, &span);
            cell.insert(grid->itemAt(i), qMakePair(row, column));
        }
        std::stable_sort(items.begin(), items.end(), [&cell](QLayoutItem *a, QLayoutItem *b) {
            return cell.value(a) < cell.value(b);
        });
    }
    for (QLayoutItem *item : qAsConst(items)) {
        if (QWidget *widget = item->widget()) {
            if (AccessibleControls::isControl(widget))
                appendStops(widget, stops);
            else if (widget->layout())
                collectStops(widget->layout(), stops);
        } else if (QLayout *sub = item->layout()) {
            collectStops(sub, stops);
        }
    }
}

} // namespace

QString AccessibleControls::visibleText(const QLabel *caption)
{
    QString text = caption->text();
    if (caption->textFormat() == Qt::RichText || (caption->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
        text = QTextDocumentFragment::fromHtml(text).toPlainText();
    else if (caption->buddy())
        text = withoutMnemonic(text);
    // Pictures (the conflict mark) become object characters in plain text.
    text.remove(QChar::ObjectReplacementCharacter);
    return text.simplified();
}

QByteArray AccessibleControls::pageState(QWidget *page)
{
    QCryptographicHash digest(QCryptographicHash::Md5);
    if (!page)
        return QByteArray();
    const auto add = [&digest](const QString &text) {
        digest.addData(reinterpret_cast<const char *>(text.constData()), text.size() * int(sizeof(QChar)));
        digest.addData("\0", 1);
    };
    const QList<QWidget *> widgets = page->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        const quintptr parts[] = {quintptr(widget), quintptr(widget->parentWidget()),
                                  quintptr(widget->isHidden()), quintptr(widget->focusPolicy()),
                                  quintptr(widget->focusProxy())};
        digest.addData(reinterpret_cast<const char *>(parts), sizeof(parts));
        add(widget->accessibleName());
        add(widget->accessibleDescription());
        add(widget->toolTip());
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            add(label->text());
            digest.addData(label->textFormat() == Qt::RichText ? "r" : "p", 1);
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            add(button->text());
            digest.addData(button->isChecked() ? "c" : "u", 1);
        } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            add(edit->placeholderText());
        } else if (auto *group = qobject_cast<JorButtonGroup *>(widget)) {
            add(group->titleText());
        }
    }
    return digest.result();
}

bool AccessibleControls::isControl(const QWidget *widget)
{
    return qobject_cast<const JorButtonGroup *>(widget) || qobject_cast<const JorCheckBoxButton *>(widget)
        || qobject_cast<const QComboBox *>(widget) || qobject_cast<const QLineEdit *>(widget)
        || qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QAbstractSlider *>(widget)
        || qobject_cast<const QAbstractSpinBox *>(widget) || qobject_cast<const QAbstractItemView *>(widget)
        || qobject_cast<const QTextEdit *>(widget) || qobject_cast<const QPlainTextEdit *>(widget);
}

void AccessibleControls::describe(QWidget *page, const QHash<QString, QWidget *> &controls,
                                  const QHash<QString, QWidget *> &captions)
{
    if (!page)
        return;
    // The controls of the page; those inside a button group, a check-box
    // button, a combo box, a spin box or a list belong to it.
    QList<QWidget *> pageControls;
    const QList<QWidget *> descendants = page->findChildren<QWidget *>();
    for (QWidget *widget : descendants) {
        if (!isControl(widget))
            continue;
        bool inner = false;
        for (QWidget *owner = widget->parentWidget(); owner && owner != page; owner = owner->parentWidget()) {
            if (qobject_cast<JorButtonGroup *>(owner) || qobject_cast<JorCheckBoxButton *>(owner)
                || qobject_cast<QComboBox *>(owner) || qobject_cast<QAbstractSpinBox *>(owner)
                || qobject_cast<QAbstractItemView *>(owner))
                inner = true;
        }
        if (!inner)
            pageControls.append(widget);
    }

    for (QWidget *control : qAsConst(pageControls)) {
        if (auto *group = qobject_cast<JorButtonGroup *>(control))
            prepareButtonGroup(group);
        else if (auto *checkButton = qobject_cast<JorCheckBoxButton *>(control))
            prepareCheckBoxButton(checkButton);
    }

    QSet<QWidget *> taken;
    QSet<QLabel *> used;
    // 1. A caption registered under the key of a control.
    for (auto it = captions.cbegin(); it != captions.cend(); ++it) {
        auto *caption = qobject_cast<QLabel *>(it.value());
        QWidget *control = controls.value(it.key());
        if (!caption || !control || caption->text().isEmpty())
            continue;
        pair(caption, control);
        taken.insert(control);
        used.insert(caption);
    }
    // 2. A caption "lblX" and a control "<prefix>X".
    QHash<QString, QWidget *> byName;
    for (QWidget *control : qAsConst(pageControls)) {
        if (!control->accessibleName().isEmpty())
            byName.insert(control->accessibleName(), control);
    }
    const QList<QLabel *> labels = page->findChildren<QLabel *>();
    for (QLabel *caption : labels) {
        const QString name = caption->accessibleName();
        if (used.contains(caption) || caption->text().isEmpty() || !name.startsWith(QLatin1String("lbl")))
            continue;
        const QString suffix = name.mid(3);
        for (const char *prefix : kControlPrefixes) {
            QWidget *control = byName.value(QLatin1String(prefix) + suffix);
            if (control && !taken.contains(control)) {
                pair(caption, control);
                taken.insert(control);
                used.insert(caption);
                break;
            }
        }
    }
    // 3. A caption and the control next to it.
    for (QLabel *caption : labels) {
        if (used.contains(caption) || caption->text().isEmpty() || caption->isHidden())
            continue;
        if (qobject_cast<JorButtonGroup *>(caption->parentWidget()))
            continue;  // the title of a button group
        if (QWidget *control = neighbourOf(caption, taken)) {
            pair(caption, control);
            taken.insert(control);
            used.insert(caption);
        }
    }
    // 4. A control beside a button group, without a caption of its own,
    // belongs to the group's setting (a level next to an on/off choice).
    for (QWidget *control : qAsConst(pageControls)) {
        auto *group = qobject_cast<JorButtonGroup *>(control);
        if (!group)
            continue;
        if (QWidget *beside = neighbourOf(group, taken)) {
            if (qobject_cast<JorButtonGroup *>(beside))
                continue;
            describeWidget(beside, withoutMnemonic(group->titleText()).simplified());
            taken.insert(beside);
        }
    }
    // Tab goes through the controls in reading order. Controls join the
    // focus chain when they get their parent, and a group's buttons when
    // they are made anew on a reload: that order is no order to read in.
    // A group's focus proxy would make it stand for its buttons in the
    // ordering: it is set when the order is.
    const QList<JorButtonGroup *> groups = page->findChildren<JorButtonGroup *>();
    for (JorButtonGroup *group : groups)
        group->setFocusProxy(nullptr);
    if (page->layout()) {
        QList<QWidget *> stops;
        collectStops(page->layout(), stops);
        for (int i = 1; i < stops.size(); ++i)
            QWidget::setTabOrder(stops.at(i - 1), stops.at(i));
    }
    for (JorButtonGroup *group : groups)
        proxyGroupFocus(group);
    // 5. A control without a caption says its own text.
    for (QWidget *control : qAsConst(pageControls)) {
        if (taken.contains(control))
            continue;
        QString text;
        if (auto *button = qobject_cast<QAbstractButton *>(control))
            text = withoutMnemonic(button->text()).simplified();
        else if (auto *edit = qobject_cast<QLineEdit *>(control))
            text = edit->placeholderText();
        if (text.isEmpty())
            text = control->toolTip();
        describeWidget(control, text);
    }
}
