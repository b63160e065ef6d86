// Build-time icon painter: draws every image of the panel's icon bundle as a
// PNG and writes the resource collection file that compiles them in.
//
//   printdeck-icongen <icons.list> <output dir>
//
// Each line of the list holds a name, a width and a height. The pictograms
// are simple line drawings on a 48 x 48 grid, scaled to the stated size.
// A "-selected" name gets the blue, highlighted variant of its base picture,
// a "-constraint" name the plain picture with a red conflict mark.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QtMath>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>
#include <cmath>
#include <cstdio>

namespace {

// Holds the three colours every drawing helper takes. Ink is used for outlines, text and dots,
// paper fills sheets and pages, and accent marks highlights such as binding edges, staples and the
// printer body.
struct Look {
    QColor ink;
    QColor paper;
    QColor accent;
};

// The two looks share the accent and differ in ink and paper. pictogram picks selectedLook only
// for a name ending in "-selected", so the highlighted variant draws the same shapes in darker ink
// on a tinted paper.
const Look normalLook{QColor(60, 60, 60), QColor(255, 255, 255), QColor(10, 155, 205)};
const Look selectedLook{QColor(8, 104, 150), QColor(235, 248, 255), QColor(10, 155, 205)};

// Round joins and caps give polylines rounded corners and ends instead of mitred or square ones.
// The width is in grid units, so it scales with the painter: 2.0 units become 1 pixel in a 24 x 24
// icon.
QPen inkPen(const Look &look, qreal width = 2.0)
{
    QPen pen(look.ink, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// A sheet with a folded top-right corner.
void page(QPainter &p, const Look &look, const QRectF &r, const QColor &fill = QColor())
{
    // c is the size of the folded corner, a quarter of the shorter side. For the 28 x 36 page of
    // "staple" that is 7 units; the outline then runs clockwise and cuts that corner off
    // diagonally.
    const qreal c = qMin(r.width(), r.height()) * 0.25;
    QPainterPath path;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right() - c, r.top());
    path.lineTo(r.right(), r.top() + c);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.setPen(inkPen(look, 1.6));
    p.setBrush(fill.isValid() ? fill : look.paper);
    p.drawPath(path);
    // The painter keeps its brush between helpers. Clearing it here keeps the two fold lines, and
    // whatever the caller draws next, from being filled with the page colour.
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(r.right() - c, r.top()), QPointF(r.right() - c, r.top() + c));
    p.drawLine(QPointF(r.right() - c, r.top() + c), QPointF(r.right(), r.top() + c));
}

// A plain sheet without the folded corner.
void sheet(QPainter &p, const Look &look, const QRectF &r, const QColor &fill = QColor())
{
    // Uses the same pen as page, so plain sheets and folded pages drawn side by side have matching
    // outlines. The brush is reset afterwards for the same reason as in page.
    p.setPen(inkPen(look, 1.6));
    p.setBrush(fill.isValid() ? fill : look.paper);
    p.drawRect(r);
    p.setBrush(Qt::NoBrush);
}

void textLines(QPainter &p, const Look &look, const QRectF &r, int count)
{
    // Text lines are a lighter shade of the ink, so they read as content rather than outline.
    QPen pen(look.ink.lighter(170), 1.4);
    p.setPen(pen);
    // The height is split into count + 1 equal gaps, which keeps every line inside r without
    // touching its edges. For a height of 22 and 4 lines the step is 5.5, so the lines sit 5.5,
    // 11, 16.5 and 22 units below the top.
    const qreal step = r.height() / (count + 1);
    for (int i = 1; i <= count; ++i) {
        const qreal y = r.top() + i * step;
        // The last line stops at 60 % of the width, like the short last line of a paragraph.
        const qreal right = (i == count) ? r.left() + r.width() * 0.6 : r.right();
        p.drawLine(QPointF(r.left(), y), QPointF(right, y));
    }
}

// The bound edge of a sheet, drawn as a thick accent line.
void bindingEdge(QPainter &p, const Look &look, const QPointF &from, const QPointF &to)
{
    // A flat cap ends the thick line exactly at from and to. A round or square cap would stick out
    // half the pen width past the page corners.
    QPen pen(look.accent, 3.4);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(from, to);
}

void arrowHead(QPainter &p, const QPointF &tip, qreal angleDeg, qreal size, const QColor &color)
{
    // The two back corners of the head lie size units behind the tip, each 0.5 radians (about 29
    // degrees) to either side of the direction. angleDeg is measured in screen coordinates with y
    // pointing down, as atan2 of a screen vector gives it.
    const qreal a = qDegreesToRadians(angleDeg);
    QPointF left = tip - QPointF(std::cos(a - 0.5) * size, std::sin(a - 0.5) * size);
    QPointF right = tip - QPointF(std::cos(a + 0.5) * size, std::sin(a + 0.5) * size);
    QPolygonF head;
    head << tip << left << right;
    // The head is filled with no outline, so its tip stays sharp. The brush is cleared afterwards,
    // so later shapes are not filled with the arrow colour.
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPolygon(head);
    p.setBrush(Qt::NoBrush);
}

void arrow(QPainter &p, const QPointF &from, const QPointF &to, const QColor &color, qreal width = 2.2)
{
    QPen pen(color, width);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    // The shaft stops 4 units short of the tip. Otherwise the round cap of the wide line would
    // show through the pointed end of the head.
    QPointF d = to - from;
    const qreal len = std::hypot(d.x(), d.y());
    QPointF shaft = to - d / len * 4.0;
    p.drawLine(from, shaft);
    arrowHead(p, to, qRadiansToDegrees(std::atan2(d.y(), d.x())), 7.0, color);
}

// A curved arrow on the arc of the circle (centre, radius) from startDeg
// sweeping sweepDeg (Qt's counter-clockwise degrees).
void curvedArrow(QPainter &p, const QPointF &centre, qreal radius, qreal startDeg, qreal sweepDeg,
                 const QColor &color)
{
    // The box bounds the circle, as drawArc requires. Its angles are in sixteenths of a degree,
    // hence the factor 16; the int conversion drops any fraction.
    QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    QPen pen(color, 2.4);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.drawArc(box, int(startDeg * 16), int(sweepDeg * 16));
    const qreal endDeg = startDeg + sweepDeg;
    const qreal e = qDegreesToRadians(endDeg);
    // The minus in front of sin turns Qt's counter-clockwise angle into screen coordinates, where
    // y grows downward. For endDeg 15 around (24, 11) with radius 8, the tip lies at about (31.7,
    // 8.9).
    QPointF tip(centre.x() + radius * std::cos(e), centre.y() - radius * std::sin(e));
    // Tangent direction in screen coordinates for the sweep direction.
    const qreal sign = sweepDeg >= 0 ? 1.0 : -1.0;
    // (-sin e, -cos e) points counter-clockwise on screen. A negative sweep runs clockwise, so
    // sign flips it; the head then sits 2 units beyond the arc's end and points the way the arc
    // runs.
    QPointF tangent(-std::sin(e) * sign, -std::cos(e) * sign);
    arrowHead(p, tip + tangent * 2.0, qRadiansToDegrees(std::atan2(tangent.y(), tangent.x())), 7.0, color);
}

void label(QPainter &p, const QRectF &r, const QString &text, qreal pixelSize, const QColor &color,
           bool bold = true, int flags = Qt::AlignCenter)
{
    // The pixel size is truncated to an int, so 9.5 becomes 9. It is measured in the painter's
    // scaled coordinates, so the text grows with the icon like every other shape.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(int(pixelSize));
    font.setBold(bold);
    p.setFont(font);
    p.setPen(color);
    p.drawText(r, flags, text);
}

// A fixed diagonal across the 48-unit grid, from bottom left to top right. It is drawn over the
// "nwd-off" shield.
void slash(QPainter &p, const QColor &color)
{
    QPen pen(color, 3.0);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.drawLine(QPointF(8, 40), QPointF(40, 8));
}

// Every part is placed as a share of r. The tray reaches down to 30 % and the body starts at 28 %,
// so the body covers the tray's bottom edge. The output sheet runs from 60 % to the bottom and is
// drawn last, so it lies in front of the body.
void printerShape(QPainter &p, const Look &look, const QRectF &r)
{
    // Paper tray at the top, body, output sheet.
    const qreal w = r.width(), h = r.height();
    p.setPen(inkPen(look, 1.6));
    p.setBrush(look.paper);
    p.drawRect(QRectF(r.left() + w * 0.25, r.top(), w * 0.5, h * 0.3));
    p.setBrush(look.accent);
    p.drawRoundedRect(QRectF(r.left(), r.top() + h * 0.28, w, h * 0.42), 3, 3);
    p.setBrush(look.paper);
    p.drawRect(QRectF(r.left() + w * 0.2, r.top() + h * 0.6, w * 0.6, h * 0.4));
    p.setPen(QPen(look.ink.lighter(170), 1.2));
    p.drawLine(QPointF(r.left() + w * 0.3, r.top() + h * 0.78), QPointF(r.left() + w * 0.7, r.top() + h * 0.78));
    p.drawLine(QPointF(r.left() + w * 0.3, r.top() + h * 0.88), QPointF(r.left() + w * 0.6, r.top() + h * 0.88));
    p.setBrush(Qt::NoBrush);
}

void stack(QPainter &p, const Look &look, const QPointF &topLeft, qreal w, qreal h, int sheets,
           const QColor &fill = QColor())
{
    // Sheets are drawn from the back (highest i) to the front, so sheet 0 ends on top. Each
    // further sheet sits 2.5 units right and up: three sheets at (10, 16) put the backmost one at
    // (15, 11).
    for (int i = sheets - 1; i >= 0; --i)
        sheet(p, look, QRectF(topLeft.x() + i * 2.5, topLeft.y() - i * 2.5, w, h), fill);
}

void shield(QPainter &p, const Look &look, const QRectF &r, const QColor &fill)
{
    // The outline goes from the top centre to a shoulder at 18 % of the height, then runs in two
    // cubic curves down to the bottom point and back up to the other shoulder.
    QPainterPath path;
    const qreal cx = r.center().x();
    path.moveTo(cx, r.top());
    path.lineTo(r.right(), r.top() + r.height() * 0.18);
    path.cubicTo(r.right(), r.top() + r.height() * 0.65, cx + r.width() * 0.2, r.bottom() - 4, cx, r.bottom());
    path.cubicTo(cx - r.width() * 0.2, r.bottom() - 4, r.left(), r.top() + r.height() * 0.65, r.left(),
                 r.top() + r.height() * 0.18);
    path.closeSubpath();
    p.setPen(inkPen(look, 1.6));
    p.setBrush(fill);
    p.drawPath(path);
    p.setBrush(Qt::NoBrush);
}

// The head is a circle of radius 7 × scale, centred 9 × scale above centre. The body is a dome
// closed along y = centre + 16 × scale. With the scale 1.2 of "user", the head has radius 8.4 and
// its centre at (24, 13.2).
void personShape(QPainter &p, const Look &look, const QPointF &centre, qreal scale)
{
    p.setPen(inkPen(look, 1.6));
    p.setBrush(look.accent);
    p.drawEllipse(centre + QPointF(0, -9 * scale), 7 * scale, 7 * scale);
    QPainterPath body;
    body.moveTo(centre + QPointF(-14 * scale, 16 * scale));
    body.cubicTo(centre + QPointF(-14 * scale, 2 * scale), centre + QPointF(14 * scale, 2 * scale),
                 centre + QPointF(14 * scale, 16 * scale));
    body.closeSubpath();
    p.drawPath(body);
    p.setBrush(Qt::NoBrush);
}

// Draws the picture called `base` on the 48 x 48 grid.
bool drawPictogram(QPainter &p, const QString &base, const Look &look)
{
    // Each branch draws one base name; a name with no branch returns false, and main reports that
    // and counts it as a failure. red is used only for the "nwd-off" slash.
    const QColor red(205, 30, 30);
    if (base == QLatin1String("staple")) {
        page(p, look, QRectF(11, 6, 28, 36));
        textLines(p, look, QRectF(16, 16, 18, 22), 4);
        QPen pen(look.accent, 3.2);
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        // A thick accent stroke across the folded page's top-left corner stands for the staple.
        p.drawLine(QPointF(12, 15), QPointF(21, 7));
    } else if (base == QLatin1String("punch")) {
        page(p, look, QRectF(11, 6, 28, 36));
        p.setPen(inkPen(look, 1.4));
        p.setBrush(look.ink);
        p.drawEllipse(QPointF(17, 16), 2.6, 2.6);
        p.drawEllipse(QPointF(17, 32), 2.6, 2.6);
        p.setBrush(Qt::NoBrush);
        textLines(p, look, QRectF(23, 14, 12, 22), 4);
    } else if (base == QLatin1String("duplex-off")) {
        page(p, look, QRectF(12, 6, 26, 36));
        label(p, QRectF(12, 12, 26, 28), QStringLiteral("1"), 16, look.ink);
    } else if (base == QLatin1String("duplex-long")) {
        // Two portrait pages joined at their long side, turned over that edge.
        page(p, look, QRectF(5, 12, 19, 29));
        // The second page starts where the first ends (x = 24), so the two share their long side,
        // and the accent line marks that side as the bound edge.
        page(p, look, QRectF(24, 12, 19, 29));
        bindingEdge(p, look, QPointF(24, 12), QPointF(24, 41));
        label(p, QRectF(5, 17, 19, 24), QStringLiteral("1"), 12, look.ink);
        label(p, QRectF(24, 17, 19, 24), QStringLiteral("2"), 12, look.ink);
        // The arc is centred on the top of the shared edge. It runs clockwise from 165 to 15
        // degrees, that is from above the left page over to the right page.
        curvedArrow(p, QPointF(24, 11), 8, 165, -150, look.accent);
    } else if (base == QLatin1String("duplex-short")) {
        // Two portrait pages joined at their short side, turned over that edge.
        page(p, look, QRectF(7, 3, 19, 21));
        page(p, look, QRectF(7, 24, 19, 21));
        bindingEdge(p, look, QPointF(7, 24), QPointF(26, 24));
        label(p, QRectF(7, 6, 19, 18), QStringLiteral("1"), 11, look.ink);
        label(p, QRectF(7, 27, 19, 18), QStringLiteral("2"), 11, look.ink);
        // The arc is centred just right of the shared short edge. It runs clockwise from 75 to -75
        // degrees, from the upper page round to the lower one.
        curvedArrow(p, QPointF(27, 24), 9, 75, -150, look.accent);
    } else if (base == QLatin1String("booklet-off")) {
        page(p, look, QRectF(13, 6, 24, 36));
        textLines(p, look, QRectF(17, 12, 16, 26), 4);
    } else if (base == QLatin1String("booklet-left") || base == QLatin1String("booklet-right")) {
        // A closed booklet seen from the front: the page edges show on the
        // open side, the stapled spine on the bound side.
        p.save();
        // Translating by 48 and then scaling x by -1 maps every x to 48 - x. The same drawing is
        // mirrored, so the spine moves from the left side to the right. save and restore keep the
        // mirror inside this branch.
        if (base == QLatin1String("booklet-right")) {
            p.translate(48, 0);
            p.scale(-1, 1);
        }
        // Three sheets are drawn from back to front, each 2 units further left and up, so their
        // edges show on the open side.
        sheet(p, look, QRectF(13, 10, 28, 34));
        sheet(p, look, QRectF(11, 8, 28, 34));
        sheet(p, look, QRectF(9, 6, 28, 34));
        textLines(p, look, QRectF(16, 12, 16, 22), 4);
        p.setPen(inkPen(look, 1.2));
        p.setBrush(look.accent);
        p.drawRect(QRectF(6, 6, 7, 34));
        p.setBrush(Qt::NoBrush);
        QPen stapleMark(Qt::white, 2.0);
        stapleMark.setCapStyle(Qt::FlatCap);
        p.setPen(stapleMark);
        p.drawLine(QPointF(9.5, 13), QPointF(9.5, 19));
        p.drawLine(QPointF(9.5, 27), QPointF(9.5, 33));
        p.restore();
    } else if (base == QLatin1String("collate-on") || base == QLatin1String("collate-off")) {
        // Two copies of a two-page document as they leave the printer:
        // collated they come out as 1 2 / 1 2, uncollated as 1 1 / 2 2.
        const bool on = base == QLatin1String("collate-on");
        // Set 0 is drawn at x = 3 and set 1 at x = 26. Collated, both sets show "1" behind "2";
        // uncollated, set 0 shows "1" on both sheets and set 1 shows "2" on both.
        for (int set = 0; set < 2; ++set) {
            const qreal x = 3 + set * 23;
            const QRectF back(x, 6, 14, 20);
            const QRectF front(x + 6, 17, 14, 20);
            const QString backText = on ? QStringLiteral("1") : QString::number(set + 1);
            const QString frontText = on ? QStringLiteral("2") : QString::number(set + 1);
            sheet(p, look, back);
            label(p, QRectF(back.left(), back.top(), back.width(), 11), backText, 10, look.ink);
            sheet(p, look, front);
            label(p, front, frontText, 11, look.ink);
            QPen bracket(look.accent, 2.4);
            bracket.setCapStyle(Qt::RoundCap);
            p.setPen(bracket);
            // An accent bar under each pair groups the two sheets as one output set.
            p.drawLine(QPointF(x, 43), QPointF(x + 20, 43));
        }
    } else if (base == QLatin1String("color") || base == QLatin1String("monochrome")) {
        const bool color = base == QLatin1String("color");
        // The fills are partly transparent (alpha 210 or 200), so the three overlapping discs mix
        // where they cross. The monochrome variant uses three greys instead of three colours.
        const QColor c1 = color ? QColor(0, 174, 239, 210) : QColor(70, 70, 70, 200);
        const QColor c2 = color ? QColor(236, 0, 140, 210) : QColor(120, 120, 120, 200);
        const QColor c3 = color ? QColor(255, 220, 0, 210) : QColor(175, 175, 175, 200);
        p.setPen(inkPen(look, 1.2));
        p.setBrush(c1);
        p.drawEllipse(QPointF(18, 18), 11, 11);
        p.setBrush(c2);
        p.drawEllipse(QPointF(30, 18), 11, 11);
        p.setBrush(c3);
        p.drawEllipse(QPointF(24, 29), 11, 11);
        p.setBrush(Qt::NoBrush);
    } else if (base == QLatin1String("covermode")) {
        // The accent cover sits where a fourth sheet of this stack would be (3 × 2.5 units further
        // right and up). It is drawn last, so it overlaps the stack.
        stack(p, look, QPointF(10, 16), 26, 26, 3);
        sheet(p, look, QRectF(17.5, 8.5, 26, 26), look.accent);
    } else if (base == QLatin1String("pageinsert")) {
        sheet(p, look, QRectF(14, 10, 26, 30));
        sheet(p, look, QRectF(10, 14, 26, 30), look.accent.lighter(140));
        sheet(p, look, QRectF(6, 18, 26, 26));
        // The arrow runs from right to left, pointing at the tinted middle sheet.
        arrow(p, QPointF(44, 27), QPointF(34, 27), look.ink);
    } else if (base == QLatin1String("transparency")) {
        sheet(p, look, QRectF(8, 12, 26, 30));
        // The second sheet is a translucent blue (alpha 140), so the sheet below shows through it.
        sheet(p, look, QRectF(14, 6, 26, 30), QColor(170, 220, 245, 140));
    } else if (base == QLatin1String("Rotate-180-on") || base == QLatin1String("Rotate-180-off")) {
        page(p, look, QRectF(12, 6, 24, 36));
        const bool on = base == QLatin1String("Rotate-180-on");
        p.save();
        // Translating to the grid centre, rotating and translating back turns the letter about
        // (24, 24), not about the origin.
        if (on) {
            p.translate(24, 24);
            p.rotate(180);
            p.translate(-24, -24);
        }
        label(p, QRectF(12, 10, 24, 30), QStringLiteral("A"), 18, look.ink);
        p.restore();
        if (on)
            curvedArrow(p, QPointF(24, 24), 19, 200, -230, look.accent);
    } else if (base == QLatin1String("separation-off")) {
        stack(p, look, QPointF(10, 18), 26, 22, 5);
    } else if (base == QLatin1String("separation-offset")) {
        stack(p, look, QPointF(4, 24), 22, 18, 3);
        stack(p, look, QPointF(18, 16), 22, 18, 3, look.accent.lighter(160));
    } else if (base == QLatin1String("separation-rotate")) {
        stack(p, look, QPointF(6, 26), 28, 16, 3);
        stack(p, look, QPointF(14, 12), 16, 26, 2, look.accent.lighter(160));
    } else if (base == QLatin1String("sparline-on") || base == QLatin1String("sparline-off")) {
        // A drop of toner: full and dark without saving, half full and
        // light with a leaf while toner is saved.
        const bool on = base == QLatin1String("sparline-on");
        // The drop spans y from 4 to 44, with its point at the top.
        QPainterPath drop;
        drop.moveTo(22, 4);
        drop.cubicTo(26, 12, 36, 21, 36, 30);
        drop.cubicTo(36, 38, 30, 44, 22, 44);
        drop.cubicTo(14, 44, 8, 38, 8, 30);
        drop.cubicTo(8, 21, 18, 12, 22, 4);
        drop.closeSubpath();
        p.setPen(Qt::NoPen);
        if (on) {
            p.save();
            // The clip keeps only y from 29 down, so the grey fill covers the lower 15 of the
            // drop's 40 units. The painter is restored before the outline, so the outline is drawn
            // whole.
            p.setClipRect(QRectF(0, 29, 48, 19));
            p.setBrush(QColor(150, 150, 150));
            p.drawPath(drop);
            p.restore();
        } else {
            p.setBrush(QColor(45, 45, 45));
            p.drawPath(drop);
        }
        // The outline is drawn after either fill, so the fill never covers it.
        p.setPen(inkPen(look, 1.8));
        p.setBrush(Qt::NoBrush);
        p.drawPath(drop);
        if (on) {
            QPainterPath leaf;
            leaf.moveTo(30, 44);
            leaf.cubicTo(30, 32, 38, 26, 46, 25);
            leaf.cubicTo(46, 35, 40, 44, 30, 44);
            leaf.closeSubpath();
            p.setPen(QPen(QColor(30, 120, 40), 1.2));
            p.setBrush(QColor(70, 170, 70));
            p.drawPath(leaf);
            p.drawLine(QPointF(31, 43), QPointF(42, 30));
            p.setBrush(Qt::NoBrush);
        }
    } else if (base == QLatin1String("bifold")) {
        // The two halves meet along x = 24. The right half is slightly darker, so it reads as
        // turned away from the viewer.
        QPolygonF left, right;
        left << QPointF(6, 12) << QPointF(24, 16) << QPointF(24, 42) << QPointF(6, 38);
        right << QPointF(24, 16) << QPointF(42, 12) << QPointF(42, 38) << QPointF(24, 42);
        p.setPen(inkPen(look, 1.6));
        p.setBrush(look.paper);
        p.drawPolygon(left);
        p.setBrush(look.paper.darker(110));
        p.drawPolygon(right);
    } else if (base == QLatin1String("trifold") || base == QLatin1String("zfold") || base == QLatin1String("efold")) {
        // Side view of the folded sheet above a flat sheet with fold lines.
        p.setPen(inkPen(look, 2.0));
        QPolygonF line;
        // Each polyline draws the side view of one fold: the zig-zag for "zfold", the rolled-in
        // shape for "trifold" and a single bend for "efold".
        if (base == QLatin1String("zfold"))
            line << QPointF(8, 8) << QPointF(40, 12) << QPointF(8, 16) << QPointF(40, 20);
        else if (base == QLatin1String("trifold"))
            line << QPointF(40, 8) << QPointF(8, 12) << QPointF(8, 20) << QPointF(36, 16);
        else
            line << QPointF(8, 8) << QPointF(40, 14) << QPointF(8, 20);
        p.drawPolyline(line);
        sheet(p, look, QRectF(8, 26, 32, 18));
        QPen dash(look.accent, 1.4, Qt::DashLine);
        p.setPen(dash);
        // The fold lines divide the 32-unit sheet evenly. Two folds sit at x ≈ 18.7 and 29.3, the
        // single "efold" fold at x = 24.
        const int folds = base == QLatin1String("efold") ? 1 : 2;
        for (int i = 1; i <= folds; ++i) {
            const qreal x = 8 + 32.0 * i / (folds + 1);
            p.drawLine(QPointF(x, 26), QPointF(x, 44));
        }
    } else if (base == QLatin1String("finishingEdge")) {
        page(p, look, QRectF(12, 6, 26, 36));
        p.setPen(Qt::NoPen);
        p.setBrush(look.accent);
        // The accent strip covers the page's left edge, from x = 10 to 15, and marks the finished
        // edge.
        p.drawRect(QRectF(10, 6, 5, 36));
        p.setBrush(Qt::NoBrush);
        textLines(p, look, QRectF(19, 14, 15, 22), 4);
    } else if (base == QLatin1String("accounting")) {
        p.setPen(inkPen(look, 1.6));
        p.setBrush(look.paper);
        p.drawRoundedRect(QRectF(6, 12, 36, 24), 3, 3);
        p.setBrush(look.accent);
        p.drawRect(QRectF(6, 17, 36, 5));
        p.setBrush(Qt::NoBrush);
        label(p, QRectF(8, 23, 32, 12), QStringLiteral("1234"), 9, look.ink);
    } else if (base == QLatin1String("email")) {
        p.setPen(inkPen(look, 1.6));
        p.setBrush(look.paper);
        p.drawRect(QRectF(6, 12, 36, 24));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF() << QPointF(6, 12) << QPointF(24, 27) << QPointF(42, 12));
    } else if (base == QLatin1String("name")) {
        p.setPen(inkPen(look, 1.6));
        p.setBrush(look.paper);
        p.drawRoundedRect(QRectF(5, 10, 38, 28), 3, 3);
        p.setBrush(Qt::NoBrush);
        label(p, QRectF(5, 10, 38, 28), QStringLiteral("Aa"), 14, look.accent);
    } else if (base == QLatin1String("user")) {
        personShape(p, look, QPointF(24, 24), 1.2);
    } else if (base == QLatin1String("storage")) {
        p.setPen(inkPen(look, 1.6));
        p.setBrush(look.paper);
        p.drawRoundedRect(QRectF(8, 10, 32, 12), 2, 2);
        p.drawRoundedRect(QRectF(8, 26, 32, 12), 2, 2);
        p.setBrush(look.accent);
        p.drawEllipse(QPointF(34, 16), 2, 2);
        p.drawEllipse(QPointF(34, 32), 2, 2);
        p.setBrush(Qt::NoBrush);
    } else if (base == QLatin1String("print-quality")) {
        p.setPen(Qt::NoPen);
        p.setBrush(look.ink);
        // A 4 x 4 grid of dots from 8 to 26 in steps of 6, with a magnifier over it.
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                p.drawEllipse(QPointF(8 + x * 6, 8 + y * 6), 1.6, 1.6);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(look.accent, 3.0));
        p.drawEllipse(QPointF(26, 26), 10, 10);
        p.drawLine(QPointF(33, 33), QPointF(43, 43));
    } else if (base == QLatin1String("watermark") || base == QLatin1String("super-watermark")) {
        page(p, look, QRectF(11, 6, 28, 36));
        p.save();
        p.translate(25, 25);
        p.rotate(-45);
        // The super variant has a larger letter in the accent colour instead of grey, and adds the
        // star below.
        const bool super = base == QLatin1String("super-watermark");
        label(p, QRectF(-16, -10, 32, 20), QStringLiteral("W"), super ? 22 : 18,
              super ? look.accent : QColor(150, 150, 150));
        p.restore();
        if (super) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 190, 0));
            QPolygonF star;
            // Ten points alternate between radius 7 and radius 3 every 36 degrees. They start at
            // -90 degrees, straight up on screen, and give a five-pointed star centred at (38,
            // 38).
            for (int i = 0; i < 10; ++i) {
                const qreal r = (i % 2) ? 3.0 : 7.0;
                const qreal a = qDegreesToRadians(-90.0 + i * 36.0);
                star << QPointF(38 + r * std::cos(a), 38 + r * std::sin(a));
            }
            p.drawPolygon(star);
            p.setBrush(Qt::NoBrush);
        }
    } else if (base == QLatin1String("nwd-on") || base == QLatin1String("nwd-off")) {
        const bool on = base == QLatin1String("nwd-on");
        // On, the shield is filled with the accent and gets a white tick. Off, it is grey and gets
        // the red slash.
        shield(p, look, QRectF(10, 5, 28, 38), on ? look.accent : QColor(200, 200, 200));
        if (on) {
            QPen pen(Qt::white, 3.0);
            pen.setCapStyle(Qt::RoundCap);
            p.setPen(pen);
            p.drawPolyline(QPolygonF() << QPointF(17, 23) << QPointF(22, 29) << QPointF(31, 17));
        } else {
            slash(p, red);
        }
    } else if (base == QLatin1String("tab-printer")) {
        printerShape(p, look, QRectF(6, 6, 36, 36));
    } else if (base == QLatin1String("tab-basic")) {
        page(p, look, QRectF(10, 4, 28, 40));
        textLines(p, look, QRectF(15, 12, 18, 26), 5);
    } else if (base == QLatin1String("tab-layout")) {
        // An open booklet.
        QPainterPath book;
        // The outline runs from the top of the spine out to each outer edge in curves, and meets
        // again at the bottom of the spine at (24, 42).
        book.moveTo(24, 10);
        book.cubicTo(18, 6, 10, 6, 3, 8);
        book.lineTo(3, 40);
        book.cubicTo(10, 38, 18, 38, 24, 42);
        book.cubicTo(30, 38, 38, 38, 45, 40);
        book.lineTo(45, 8);
        book.cubicTo(38, 6, 30, 6, 24, 10);
        book.closeSubpath();
        p.setPen(inkPen(look, 2.4));
        p.setBrush(look.paper);
        p.drawPath(book);
        p.setBrush(Qt::NoBrush);
        bindingEdge(p, look, QPointF(24, 10), QPointF(24, 42));
        QPen lines(look.ink.lighter(170), 2.2);
        p.setPen(lines);
        for (int i = 0; i < 3; ++i) {
            p.drawLine(QPointF(8, 17 + i * 7), QPointF(19, 17 + i * 7));
            p.drawLine(QPointF(29, 17 + i * 7), QPointF(40, 17 + i * 7));
        }
    } else if (base == QLatin1String("tab-finishing")) {
        // A small stack of sheets, stapled in the corner and punched.
        sheet(p, look, QRectF(14, 4, 28, 38));
        // The front sheet is drawn second, so it covers the back one; the holes and the staple are
        // then drawn on top of it.
        sheet(p, look, QRectF(8, 9, 28, 37));
        p.setPen(Qt::NoPen);
        p.setBrush(look.ink);
        p.drawEllipse(QPointF(14.5, 27), 3, 3);
        p.drawEllipse(QPointF(14.5, 38), 3, 3);
        p.setBrush(Qt::NoBrush);
        QPen pen(look.accent, 5.0);
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        p.drawLine(QPointF(12, 18), QPointF(21, 10));
    } else if (base == QLatin1String("tab-imaging")) {
        sheet(p, look, QRectF(4, 8, 40, 32));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 160, 60));
        p.drawPolygon(QPolygonF() << QPointF(6, 38) << QPointF(20, 20) << QPointF(30, 32) << QPointF(35, 26)
                                  << QPointF(42, 38));
        p.setBrush(QColor(255, 190, 0));
        p.drawEllipse(QPointF(34, 16), 4, 4);
        p.setBrush(Qt::NoBrush);
    } else if (base == QLatin1String("tab-publishing")) {
        // A document with a coloured cover and an inserted sheet whose tab
        // sticks out at the side.
        // The cover is orange so that it stands out on the blue of the
        // selected tab.
        sheet(p, look, QRectF(14, 4, 28, 36));
        p.setPen(inkPen(look, 2.0));
        p.setBrush(look.accent);
        p.drawRect(QRectF(10, 8, 35, 36));
        p.setBrush(Qt::NoBrush);
        sheet(p, look, QRectF(6, 12, 30, 34), QColor(245, 150, 20));
        QPen lines(Qt::white, 2.4);
        p.setPen(lines);
        p.drawLine(QPointF(11, 21), QPointF(30, 21));
        p.drawLine(QPointF(11, 28), QPointF(25, 28));
    } else if (base == QLatin1String("tab-job")) {
        p.setPen(inkPen(look, 1.8));
        p.setBrush(look.paper);
        p.drawRoundedRect(QRectF(9, 7, 30, 37), 2, 2);
        p.setBrush(look.accent);
        p.drawRoundedRect(QRectF(17, 3, 14, 8), 2, 2);
        p.setBrush(Qt::NoBrush);
        textLines(p, look, QRectF(14, 14, 20, 26), 4);
    } else if (base == QLatin1String("tab-watermark")) {
        page(p, look, QRectF(9, 4, 30, 40));
        p.save();
        p.translate(24, 26);
        p.rotate(-45);
        label(p, QRectF(-16, -12, 32, 24), QStringLiteral("W"), 22, look.accent);
        p.restore();
    } else if (base == QLatin1String("tab-nwd")) {
        // The print-management server with the shield of its policies.
        p.setPen(inkPen(look, 2.0));
        p.setBrush(look.paper);
        p.drawRoundedRect(QRectF(3, 6, 28, 14), 2, 2);
        p.drawRoundedRect(QRectF(3, 24, 28, 14), 2, 2);
        p.setBrush(look.accent);
        p.drawEllipse(QPointF(25, 13), 2.2, 2.2);
        p.drawEllipse(QPointF(25, 31), 2.2, 2.2);
        p.setBrush(Qt::NoBrush);
        shield(p, look, QRectF(24, 16, 22, 30), QColor(8, 104, 150));
        QPen tick(Qt::white, 3.0);
        tick.setCapStyle(Qt::RoundCap);
        p.setPen(tick);
        p.drawPolyline(QPolygonF() << QPointF(29, 30) << QPointF(34, 35) << QPointF(41, 25));
    } else if (base == QLatin1String("appicon") || base == QLatin1String("appicon_ze")
               || base == QLatin1String("appicon_valmonte")) {
        // Only the tile colour depends on the name; every app icon draws the same printer on its
        // tile.
        QColor tile = base == QLatin1String("appicon_valmonte") ? QColor(40, 140, 90) : QColor(10, 155, 205);
        p.setPen(Qt::NoPen);
        p.setBrush(tile);
        p.drawRoundedRect(QRectF(1, 1, 46, 46), 8, 8);
        // The accent of this look is nearly white, so the printer body stands out on the coloured
        // tile.
        Look onTile{QColor(30, 30, 30), QColor(255, 255, 255), QColor(235, 235, 235)};
        printerShape(p, onTile, QRectF(8, 8, 32, 32));
    } else {
        return false;
    }
    return true;
}

// A red disc of radius 11 centred at (36, 36) reaches to 47, so it stays inside the 48-unit grid.
// The white outline separates it from the pictogram underneath.
void conflictMark(QPainter &p)
{
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(QColor(215, 25, 25));
    p.drawEllipse(QPointF(36, 36), 11, 11);
    p.setBrush(Qt::NoBrush);
    label(p, QRectF(25, 25, 22, 22), QStringLiteral("!"), 17, Qt::white);
}

QImage errorIcon(const QString &name, int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Error icons are drawn on a 16-unit grid instead of the pictograms' 48.
    p.scale(w / 16.0, h / 16.0);
    // "error_old2" gets a triangle and "error-old" a disc with a cross. Every other name beginning
    // with "error" gets a disc with "!".
    if (name == QLatin1String("error_old2")) {
        p.setPen(QPen(QColor(120, 60, 0), 0.8));
        p.setBrush(QColor(245, 160, 0));
        p.drawPolygon(QPolygonF() << QPointF(8, 1) << QPointF(15, 15) << QPointF(1, 15));
        label(p, QRectF(1, 4, 14, 12), QStringLiteral("!"), 10, Qt::black);
    } else {
        p.setPen(QPen(QColor(140, 0, 0), 0.8));
        p.setBrush(QColor(215, 25, 25));
        p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
        if (name == QLatin1String("error-old")) {
            QPen pen(Qt::white, 2.0);
            pen.setCapStyle(Qt::RoundCap);
            p.setPen(pen);
            p.drawLine(QPointF(5, 5), QPointF(11, 11));
            p.drawLine(QPointF(11, 5), QPointF(5, 11));
        } else {
            label(p, QRectF(0, 0, 16, 16), QStringLiteral("!"), 12, Qt::white);
        }
    }
    return img;
}

QImage windowBackground(int w, int h)
{
    // The image is not cleared first because the gradient fill below covers every pixel. The
    // result is fully opaque, which lets storedImage give it a palette.
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0.0, QColor(250, 251, 252));
    g.setColorAt(0.75, QColor(232, 236, 240));
    g.setColorAt(1.0, QColor(214, 222, 230));
    p.fillRect(img.rect(), g);
    // A soft blue band along the bottom, behind the buttons.
    p.setRenderHint(QPainter::Antialiasing);
    // The band starts 70 pixels above the bottom on the left and ends 80 pixels above it on the
    // right. It is filled with alpha 40, so the gradient shows through.
    QPainterPath wave;
    wave.moveTo(0, h - 70);
    wave.cubicTo(w * 0.3, h - 110, w * 0.6, h - 30, w, h - 80);
    wave.lineTo(w, h);
    wave.lineTo(0, h);
    wave.closeSubpath();
    p.fillPath(wave, QColor(10, 155, 205, 40));
    return img;
}

QImage aboutBackground(const QString &name, int w, int h)
{
    QColor top(10, 155, 205);
    QString title = QStringLiteral("Printdeck");
    QString maker = QStringLiteral("Jorvane");
    // The name's suffix changes only the header colour and the second text line. One variant
    // clears that line, and the label call below then skips it.
    if (name == QLatin1String("about-background-val")) {
        top = QColor(40, 140, 90);
    } else if (name == QLatin1String("about-background-oem")) {
        top = QColor(110, 110, 120);
        maker.clear();
    } else if (name == QLatin1String("about-background-ze")) {
        maker = QStringLiteral("ZE_VELD");
    }
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Coloured header; the lower part stays light for the version and
    // notice lines that the About dialog draws in black.
    QLinearGradient g(0, 0, w, 150);
    g.setColorAt(0.0, top);
    g.setColorAt(1.0, top.lighter(135));
    QPainterPath header;
    header.moveTo(0, 0);
    header.lineTo(w, 0);
    header.lineTo(w, 130);
    // The header's lower edge curves from 130 pixels at the right down to 160 at the left.
    header.cubicTo(w * 0.65, 175, w * 0.35, 120, 0, 160);
    header.closeSubpath();
    p.fillPath(header, g);
    label(p, QRectF(20, 30, w - 40, 50), title, 38, Qt::white, true, Qt::AlignLeft | Qt::AlignVCenter);
    if (!maker.isEmpty())
        label(p, QRectF(22, 80, w - 40, 24), maker, 16, QColor(235, 245, 255), false,
              Qt::AlignLeft | Qt::AlignVCenter);
    Look look{QColor(40, 40, 40), QColor(255, 255, 255), top.darker(115)};
    p.save();
    // The 48-unit printer is scaled by 2.6 to about 125 pixels and placed 150 pixels from the
    // right edge, inside the header.
    p.translate(w - 150, 40);
    p.scale(2.6, 2.6);
    printerShape(p, look, QRectF(2, 2, 44, 44));
    p.restore();
    // A one-pixel grey rule at y = 262, with 20-pixel margins on both sides.
    p.fillRect(QRectF(20, 262, w - 40, 1), QColor(200, 200, 200));
    return img;
}

QImage logoImage(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(10, 155, 205));
    // A square tile of side h - 8 sits at the left, with the letter at 55 % of h; the word fills
    // the remaining width from x = h. For h = 40 the tile is 32 x 32 and the letter 22 pixels
    // high.
    p.drawRoundedRect(QRectF(2, 4, h - 8, h - 8), 6, 6);
    label(p, QRectF(2, 4, h - 8, h - 8), QStringLiteral("J"), h * 0.55, Qt::white);
    label(p, QRectF(h, 0, w - h, h), QStringLiteral("Jorvane"), h * 0.5, QColor(40, 40, 40), true,
          Qt::AlignLeft | Qt::AlignVCenter);
    return img;
}

QImage pictogram(const QString &name, int w, int h, bool *ok)
{
    QString base = name;
    bool selected = false;
    bool constraint = false;
    // Only one suffix is removed. The rest must then be a name drawPictogram knows, or ok comes
    // back false.
    if (base.endsWith(QLatin1String("-selected"))) {
        selected = true;
        base.chop(int(strlen("-selected")));
    } else if (base.endsWith(QLatin1String("-constraint"))) {
        constraint = true;
        base.chop(int(strlen("-constraint")));
    }
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Scales the 48-unit grid to the requested size, each axis on its own: 24 x 24 gives 0.5 on
    // both, and 48 x 24 stretches the picture horizontally.
    p.scale(w / 48.0, h / 48.0);
    const Look &look = selected ? selectedLook : normalLook;
    // The frame is drawn before the pictogram, so the picture lies on top of it.
    if (selected) {
        p.setPen(QPen(QColor(10, 155, 205), 2.0));
        p.setBrush(QColor(200, 232, 248));
        p.drawRoundedRect(QRectF(1, 1, 46, 46), 6, 6);
        p.setBrush(Qt::NoBrush);
    }
    *ok = drawPictogram(p, base, look);
    // The conflict mark is drawn after the pictogram, so it covers the lower right corner.
    if (constraint)
        conflictMark(p);
    return img;
}

// An opaque picture of at most 256 colours (the window background, a
// gradient, has some two hundred) is stored with a palette of exactly
// its colours: the same pixels, a quarter of the data to unpack each time
// the panel starts.
QImage storedImage(const QImage &img)
{
    // Converting to non-premultiplied ARGB32 means the compared values are the real colours,
    // whatever format the painter produced.
    const QImage argb = img.convertToFormat(QImage::Format_ARGB32);
    QVector<QRgb> colours;
    QHash<QRgb, int> index;
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            // Any pixel that is not fully opaque leaves the picture as it is, so icons with
            // transparent backgrounds keep their alpha.
            if (qAlpha(line[x]) != 255)
                return img;
            if (!index.contains(line[x])) {
                // A 257th distinct colour also leaves the picture as it is.
                if (colours.size() == 256)
                    return img;
                index.insert(line[x], colours.size());
                colours.append(line[x]);
            }
        }
    }
    // The second pass writes each pixel as the index the first pass gave its colour, so every
    // pixel keeps its exact value.
    QImage indexed(argb.size(), QImage::Format_Indexed8);
    indexed.setColorTable(colours);
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        uchar *out = indexed.scanLine(y);
        for (int x = 0; x < argb.width(); ++x)
            out[x] = uchar(index.value(line[x]));
    }
    return indexed;
}

QImage drawIcon(const QString &name, int w, int h, bool *ok)
{
    *ok = true;
    // Names are matched in this order: the prefix "error", "background", the prefix
    // "about-background", "logo". Anything else is a pictogram, and only pictogram can set ok to
    // false.
    if (name.startsWith(QLatin1String("error")))
        return errorIcon(name, w, h);
    if (name == QLatin1String("background"))
        return windowBackground(w, h);
    if (name.startsWith(QLatin1String("about-background")))
        return aboutBackground(name, w, h);
    if (name == QLatin1String("logo"))
        return logoImage(w, h);
    return pictogram(name, w, h, ok);
}

} // namespace

int main(int argc, char **argv)
{
    // The application object is created first, since QFont and text drawing on a QImage need it.
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        fprintf(stderr, "usage: printdeck-icongen <icons.list> <output dir>\n");
        // A wrong argument count exits with 2; every other failure exits with 1.
        return 2;
    }
    QFile list(QString::fromLocal8Bit(argv[1]));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) {
        fprintf(stderr, "printdeck-icongen: cannot read %s\n", argv[1]);
        return 1;
    }
    QDir out(QString::fromLocal8Bit(argv[2]));
    // mkpath(".") creates the output directory and any missing parents.
    if (!out.mkpath(QStringLiteral("."))) {
        fprintf(stderr, "printdeck-icongen: cannot create %s\n", argv[2]);
        return 1;
    }
    QString qrc;
    QTextStream qrcOut(&qrc);
    // With the prefix "/icons", each file below is reachable as ":/icons/<alias>".
    qrcOut << "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/icons\">\n";
    int failures = 0;
    QTextStream in(&list);
    while (!in.atEnd()) {
        // Blank lines and lines starting with "#" are skipped.
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // Only spaces separate fields, and runs of them are allowed. A line must hold exactly
        // three fields: name, width and height.
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (fields.size() != 3) {
            fprintf(stderr, "printdeck-icongen: bad line: %s\n", qPrintable(line));
            ++failures;
            continue;
        }
        const QString name = fields[0];
        const int w = fields[1].toInt();
        const int h = fields[2].toInt();
        // Every icon is drawn at its size and, for screens of scale 2, at
        // twice its size as "NAME@2x" (found by QIcon and rich text next
        // to NAME). The window and About backgrounds are pictures used at
        // their own size only.
        const bool twice = name != QLatin1String("background") && !name.startsWith(QLatin1String("about-background"));
        for (int scale = 1; scale <= (twice ? 2 : 1); ++scale) {
            bool ok = true;
            const QImage img = drawIcon(name, w * scale, h * scale, &ok);
            if (!ok) {
                fprintf(stderr, "printdeck-icongen: no picture for %s\n", qPrintable(name));
                ++failures;
                // After a failure the other scale of the same name is not drawn, and neither scale
                // gets a resource entry.
                break;
            }
            const QString alias = scale == 1 ? name : name + QStringLiteral("@2x");
            const QString file = alias + QStringLiteral(".png");
            // storedImage may turn the picture into a paletted one; saving as PNG keeps the pixels
            // either way.
            if (!storedImage(img).save(out.filePath(file), "PNG")) {
                fprintf(stderr, "printdeck-icongen: cannot write %s\n", qPrintable(file));
                ++failures;
                break;
            }
            // Under its name and under the name with ".png": with the
            // suffix, QIcon and QImageReader need not look into the file
            // (QIcon would load the MIME database to name its type).
            qrcOut << "  <file alias=\"" << alias << "\">" << file << "</file>\n";
            qrcOut << "  <file alias=\"" << file << "\">" << file << "</file>\n";
        }
    }
    // The collection is closed in memory; the file is written only below.
    qrcOut << "</qresource>\n</RCC>\n";
    qrcOut.flush();
    QFile qrcFile(out.filePath(QStringLiteral("icons.qrc")));
    // icons.qrc is written only when every line succeeded, so it never names a PNG that was not
    // written. After a failure, an icons.qrc already in the directory is left as it was.
    if (failures == 0) {
        if (!qrcFile.open(QIODevice::WriteOnly | QIODevice::Truncate) || qrcFile.write(qrc.toUtf8()) < 0) {
            fprintf(stderr, "printdeck-icongen: cannot write icons.qrc\n");
            return 1;
        }
    }
    // Failures on single lines do not stop the run; they only decide the exit status here.
    return failures == 0 ? 0 : 1;
}
