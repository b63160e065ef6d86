#pragma once
#include <QTabBar>

// The vertical tab bar of the main dialog: each tab is a flat block with
// its icon and a horizontal caption, painted by paintEvent.
class JorTabBar : public QTabBar {
    Q_OBJECT
public:
    explicit JorTabBar(QWidget *parent = nullptr);

    // The font of the tab captions.
    static QFont captionFont();

protected:
    void paintEvent(QPaintEvent *event) override;
    // At least the style sheet's 180 x 49; wider and taller when a larger
    // font needs it, so that no caption is cut.
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
};
