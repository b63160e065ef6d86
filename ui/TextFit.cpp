#include "ui/TextFit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVariant>
#include <QWidget>

namespace {

// The fixed width, or the least width, the code gave a widget, kept on it.
const char *const kDesignedWidth = "printdeckDesignedWidth";
const char *const kDesignedLeastWidth = "printdeckDesignedLeastWidth";

} // namespace

bool TextFit::fontIsLarger()
{
    // Large fonts come from a higher font resolution (QT_FONT_DPI, the X
    // resource Xft.dpi) or from a larger desktop font. The offscreen
    // platform has no desktop font: its 12-point stand-in is nobody's
    // choice and counts as normal.
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen && screen->logicalDotsPerInchY() > 110)
        return true;
    return QGuiApplication::platformName() != QLatin1String("offscreen")
        && QApplication::font().pointSizeF() > 10.5;
}

void TextFit::widenFixedControls(QWidget *root)
{
    if (!root)
        return;
    const bool larger = fontIsLarger();
    // At the normal font every width is the one the code set, until a pass
    // at a larger font has widened some: only then is there anything to
    // record or restore.
    static bool widened = false;
    if (!larger && !widened)
        return;
    widened = true;
    const QList<QWidget *> widgets = root->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        auto *label = qobject_cast<QLabel *>(w);
        if (!(label || qobject_cast<QAbstractButton *>(w) || qobject_cast<QComboBox *>(w)))
            continue;
        if (label && (label->wordWrap() || label->text().isEmpty()))
            continue;
        // A fixed width, or a least width, that the code set.
        const QVariant keptFixed = w->property(kDesignedWidth);
        const QVariant keptLeast = w->property(kDesignedLeastWidth);
        if (!keptFixed.isValid() && !keptLeast.isValid()) {
            if (w->minimumWidth() > 0 && w->minimumWidth() == w->maximumWidth())
                w->setProperty(kDesignedWidth, w->minimumWidth());
            else if (w->minimumWidth() > 0)
                w->setProperty(kDesignedLeastWidth, w->minimumWidth());
            else
                continue;
        }
        const QVariant fixed = w->property(kDesignedWidth);
        const int designed = fixed.isValid() ? fixed.toInt() : w->property(kDesignedLeastWidth).toInt();
        const int wanted = larger ? qMax(designed, w->sizeHint().width()) : designed;
        if (fixed.isValid()) {
            if (w->minimumWidth() != wanted || w->maximumWidth() != wanted)
                w->setFixedWidth(wanted);
        } else if (w->minimumWidth() != wanted) {
            w->setMinimumWidth(wanted);
        }
    }
}
