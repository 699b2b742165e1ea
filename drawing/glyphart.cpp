// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/glyphart.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace pairlark {

namespace {

// Supplies the button glyphs as small painting functions in a coordinate square of 20 units,
// leaving the scaling to whoever runs them. GlyphDrawing only picks a function and paints nothing
// itself; the functions capture nothing, so they can be kept and run later. Each sets the pen and
// brush it needs, and later shapes cover earlier ones, so the order of the calls is part of the
// picture. ArrowLine draws a line with a head at both ends, and its two points must differ,
// because it divides by their distance.
void ArrowLine(QPainter& p, QPointF a, QPointF b)
{
    p.drawLine(a, b);
    const QPointF d = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y()) * 3.0;
    // At right angles to d and just as long, so the barbs stand at 45 degrees. For a line running
    // right, d is (3, 0) and n is (0, 3), and the barbs at a end 3 units along and 3 to either
    // side.
    const QPointF n(-d.y(), d.x());
    p.drawLine(a, a + d + n);
    p.drawLine(a, a + d - n);
    p.drawLine(b, b - d + n);
    p.drawLine(b, b - d - n);
}

}  // namespace

IconDrawing GlyphDrawing(GlyphArt g)
{
    switch (g) {
    case GlyphArt::NewGame:
        return [](QPainter& p) {
            p.fillRect(QRectF(1, 1, 18, 18), QColor(192, 192, 192));
            for (int i = 0; i < 4; ++i)
                for (int j = 0; j < 4; ++j)
                    p.fillRect(QRectF(2 + i * 4.25, 2 + j * 4.25, 3.5, 3.5), QColor(128, 128, 128));
        };
    case GlyphArt::About:
        return [](QPainter& p) {
            QPen pen(QColor(0, 0, 128), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
            p.setPen(pen);
            // The brush fills the head only; the body and limbs are pen strokes, whose round caps
            // close the joints.
            p.setBrush(QColor(0, 0, 128));
            p.drawEllipse(QPointF(11, 3.5), 2.2, 2.2);
            p.drawLine(QPointF(10.5, 6.5), QPointF(9, 12));  // body
            p.drawLine(QPointF(9, 12), QPointF(12, 15));     // front leg
            p.drawLine(QPointF(12, 15), QPointF(12, 18.5));
            p.drawLine(QPointF(9, 12), QPointF(6.5, 15.5));  // back leg
            p.drawLine(QPointF(6.5, 15.5), QPointF(4.5, 18.5));
            p.drawLine(QPointF(10.2, 8), QPointF(13.5, 10.5));  // arms
            p.drawLine(QPointF(10.2, 8), QPointF(6.5, 10));
        };
    case GlyphArt::Setup:
        return [](QPainter& p) {
            const QColor colours[] = {Qt::red,     Qt::yellow, Qt::green,           Qt::blue,
                                      Qt::magenta, Qt::cyan,   QColor(255, 128, 0), Qt::white};
            // The colour moves on by 1 across and by 3 down, so squares that touch along a side
            // differ. The first column takes entries 0, 3, 6 and 1: red, blue, orange and yellow.
            for (int i = 0; i < 4; ++i)
                for (int j = 0; j < 4; ++j)
                    p.fillRect(QRectF(1 + i * 3.5, 1 + j * 3.5, 3, 3), colours[(i + j * 3) % 8]);
            p.setPen(QPen(Qt::black, 1.2));
            // Both arrows run from 1 to 14.5, the extent of the block, as its last square ends at
            // 1 + 3 * 3.5 + 3.
            ArrowLine(p, QPointF(1, 17.5), QPointF(14.5, 17.5));
            ArrowLine(p, QPointF(17.5, 1), QPointF(17.5, 14.5));
        };
    case GlyphArt::Exit:
        return [](QPainter& p) {
            // The light has no outline; the pen set after it is for the frame and the door.
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 200, 0));
            p.drawEllipse(QPointF(10, 2.8), 2.2, 2.2);  // the green light
            p.setPen(QPen(QColor(60, 60, 60), 1.2));
            p.setBrush(QColor(255, 255, 255));
            p.drawRect(QRectF(5, 6, 10, 13));  // door frame
            QPainterPath door;                 // door swung open
            door.moveTo(5, 6);
            door.lineTo(10, 8);
            door.lineTo(10, 20);
            door.lineTo(5, 19);
            door.closeSubpath();
            p.setBrush(QColor(160, 96, 40));
            // Painted after the frame, so the door hides the left half of the white opening.
            p.drawPath(door);
        };
    case GlyphArt::Check:
        return [](QPainter& p) {
            p.setPen(QPen(QColor(0, 160, 0), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            // An open line, so the brush plays no part and the ends are not joined.
            p.drawPolyline(QPolygonF({QPointF(3, 10), QPointF(8, 15), QPointF(17, 4)}));
        };
    case GlyphArt::Cancel:
        return [](QPainter& p) {
            p.setPen(QPen(QColor(200, 0, 0), 3.0, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(5, 5), QPointF(15, 15));
            p.drawLine(QPointF(15, 5), QPointF(5, 15));
        };
    }
    // Reached only by a value outside the enumerators. With no default case, compilers can warn
    // when a new glyph has no drawing.
    return {};
}

}  // namespace pairlark
