#include "ui/PanelStyle.h"

#include <QGuiApplication>
#include <QStyleFactory>

PanelStyle::PanelStyle(const QString &baseStyleName)
    : QProxyStyle(QStyleFactory::create(baseStyleName))
{
    // Code that asks for the style by name finds the base style's.
    if (baseStyle())
        setObjectName(baseStyle()->objectName());
}

QIcon PanelStyle::standardIcon(StandardPixmap which, const QStyleOption *option,
                               const QWidget *widget) const
{
    // An option may change the icon; without one only the application's
    // direction does (arrows point the other way).
    if (option)
        return QProxyStyle::standardIcon(which, option, widget);
    const quint64 key = (quint64(which) << 1) | (QGuiApplication::isRightToLeft() ? 1 : 0);
    const auto known = icons.constFind(key);
    if (known != icons.constEnd())
        return *known;
    const QIcon icon = QProxyStyle::standardIcon(which, option, widget);
    icons.insert(key, icon);
    return icon;
}
