#pragma once
#include <QHash>
#include <QIcon>
#include <QProxyStyle>

// The application's style: the named base style (the panel uses
// "Fusion"), with the standard icons kept once made. Every dialog button
// box asks the style for its buttons' icons, and the base style makes each
// of them anew from its files and the icon theme; the panel builds a
// dozen button boxes when it starts.
class PanelStyle : public QProxyStyle {
public:
    explicit PanelStyle(const QString &baseStyleName);

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;

private:
    // By the icon and the application's direction.
    mutable QHash<quint64, QIcon> icons;
};
