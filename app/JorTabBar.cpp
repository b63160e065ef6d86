#include "app/JorTabBar.h"

#include <QIcon>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionTab>

JorTabBar::JorTabBar(QWidget *parent)
    : QTabBar(parent)
{
    // Captions are drawn whole; the tabs are made wide enough for them.
    setElideMode(Qt::ElideNone);
}

QFont JorTabBar::captionFont()
{
    return QFont(QStringLiteral("Arial"), 12);
}

QSize JorTabBar::tabSizeHint(int index) const
{
    QSize hint = QTabBar::tabSizeHint(index);
    // A disabled tab keeps its zero size: it is hidden.
    if (!isTabEnabled(index) || hint.isEmpty())
        return hint;
    const QFontMetrics metrics(captionFont());
    // The caption starts right of the icon (see paintEvent) and keeps a
    // small margin on its right.
    const int textWidth = iconSize().width() + 17 + metrics.horizontalAdvance(tabText(index)) + 8;
    return hint.expandedTo(QSize(textWidth, metrics.height() + 12));
}

QSize JorTabBar::minimumTabSizeHint(int index) const
{
    return tabSizeHint(index);
}

void JorTabBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    for (int index = 0; index < count(); ++index) {
        QStyleOptionTab option;
        initStyleOption(&option, index);
        const QIcon icon = option.icon;
        // The caption as set: the style would elide it by the bar's own
        // font, not the one it is drawn in.
        const QString text = tabText(index);
        const QRect tabRect = option.rect;
        // The style draws the bare tab; caption and icon follow, upright.
        // The style sheet's block is 180 pixels wide: a tab made wider for
        // its caption gets its colour on the whole of its width first.
        if (isTabEnabled(index))
            painter.fillRect(tabRect, index == currentIndex() ? QColor(10, 155, 205) : QColor(169, 169, 169));
        option.icon = QIcon();
        option.text.clear();
        style()->drawControl(QStyle::CE_TabBarTab, &option, &painter, this);

        QColor textColor = Qt::black;
        if (!isTabEnabled(index))
            textColor = Qt::transparent;
        else if (index == currentIndex())
            textColor = Qt::white;
        painter.setPen(textColor);
        painter.setFont(captionFont());

        const int iconWidth = option.iconSize.width();
        QRect textRect = tabRect.adjusted(iconWidth + 17, 3, 0, -3);
        painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, text);
        if (!isTabEnabled(index))
            continue;
        const QRect iconRect = textRect.adjusted(-(iconWidth + 10), 0, 0, 0);
        // At the bar's icon size: an icon that also has a larger picture
        // (for scale 2) would otherwise fill the whole height of the tab.
        const QRect iconBox = QStyle::alignedRect(layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter,
                                                  option.iconSize, iconRect);
        icon.paint(&painter, iconBox, Qt::AlignLeft | Qt::AlignVCenter, QIcon::Normal, QIcon::On);
    }
}
