/*
 * Puts a JorTabBar in place as the tab bar and gives the tab column its look. The tab bar's style
 * sheet makes every tab a 180 x 49 block and shrinks a disabled tab to zero size. setTabAvailable
 * toggles a tab and makes the bar measure it again. paintEvent fills the empty column below the
 * last tab with the tabs' grey.
 */
#include "app/JorTabWidget.h"

#include "app/JorTabBar.h"

#include <QApplication>
#include <QPainter>

// The zero size of a disabled tab is what JorTabBar::tabSizeHint keeps, so a disabled tab takes no
// room in the column.
const char *const JorTabWidget::tabBarStyleSheet =
    "QTabBar::tab {    background-color: #A9A9A9;   color: rgba(0,0,0, 1);   width: 180px;   height: 49px;   "
    "padding: 0px;   border: 0px;   margin: 0px;} QTabBar::icon{   margin-top: 10px;   margin-bottom: 10px;   "
    "margin-left: 7px;   margin-right: 7px;}QTabBar::tab:selected{   background-color: rgba(10,155,205,1);   "
    "color: rgba(255,255,255, 1);}QTabBar::tab:disabled{   width: 0;    height: 0;   margin: 0;   padding: 0;   "
    "border: none;}QTabBar::scroller {   width: 0px;   padding: 0px;   border: 0px;   margin: 0px;}";

const char *const JorTabWidget::tabWidgetStyleSheet =
    "QTabWidget::tab-bar {   left: -7px;   border: 0px;   padding: 0px;   margin: 0px;}QTabWidget::pane{   "
    "position: absolute;   left: -7px; ;}";

JorTabWidget::JorTabWidget(QWidget *parent)
    : QTabWidget(parent)
{
    setTabBar(new JorTabBar);
}

JorTabBar *JorTabWidget::jorTabBar() const
{
    // The cast holds only while the JorTabBar from the constructor is still the tab bar.
    return static_cast<JorTabBar *>(tabBar());
}

void JorTabWidget::setTabAvailable(int index, bool available)
{
    // An out-of-range index or an unchanged state returns early, so no needless relayout is
    // started.
    if (index < 0 || index >= count() || isTabEnabled(index) == available)
        return;
    setTabEnabled(index, available);
    // The tab bar keeps its layout on a state change; setting the text
    // again makes it measure every tab anew.
    tabBar()->setTabText(index, tabBar()->tabText(index));
}

void JorTabWidget::applyLook()
{
    setIconSize(QSize(30, 30));
    tabBar()->setIconSize(QSize(28, 28));
    QPalette pal = palette();
    // A light veil over the dialog's picture; with a dark theme a dark one,
    // so that the theme's light text stays readable on the pages.
    QColor veil(245, 245, 245, 229);
    // A dark theme takes the application's window colour instead; alpha 229 of 255 leaves the veil
    // about 90% opaque.
    if (isDarkPalette(pal)) {
        veil = QApplication::palette(this).color(QPalette::Window);
        veil.setAlpha(229);
    }
    pal.setBrush(QPalette::All, QPalette::Window, veil);
    setPalette(pal);
    tabBar()->setStyleSheet(QString::fromLatin1(tabBarStyleSheet));
    setStyleSheet(QString::fromLatin1(tabWidgetStyleSheet));
}

bool JorTabWidget::isDarkPalette(const QPalette &palette)
{
    // White text (lightness 255) counts as dark; black text (lightness 0) does not.
    return palette.color(QPalette::WindowText).lightness() > 128;
}

void JorTabWidget::paintEvent(QPaintEvent *event)
{
    QTabWidget::paintEvent(event);
    QPainter painter(this);
    const QWidget *bar = tabBar();
    // The grey (169,169,169) is the tabs' #A9A9A9. It runs from the bar's bottom edge down to the
    // widget's bottom, across the bar's width. It is painted after the base paint so that it lies
    // on top.
    painter.fillRect(QRect(QPoint(0, bar->height()), QPoint(bar->width() - 1, height() - 1)),
                     QColor(169, 169, 169));
}
