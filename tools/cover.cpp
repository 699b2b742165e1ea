// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/cover.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace pairlark {

// Draws back to front: the rounded tile, the star in its upper right, then the question mark over
// both. The painter's state is saved and restored around it.
void PaintCoverTile(QPainter& p, const QRectF& r)
{
    const double u = r.width() / 64.0;  // laid out on a 64-unit square
    const auto at = [&](double x, double y) { return QPointF(r.x() + x * u, r.y() + y * u); };
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(240, 240, 255), 2 * u));
    p.setBrush(QColor(70, 110, 200));
    p.drawRoundedRect(QRectF(at(4, 4), at(60, 60)), 12 * u, 12 * u);
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        // Even points lie on the outer radius and odd ones on the inner, 36 degrees apart. Since y
        // grows downwards, -90 degrees puts the first tip at the top, at (48, 6.1).
        const double radius = (i % 2) ? 4.5 : 9.9;
        const double a = -M_PI / 2 + i * M_PI / 5;
        const QPointF pt = at(48 + radius * std::cos(a), 16 + radius * std::sin(a));
        if (i)
            star.lineTo(pt);
        else
            star.moveTo(pt);
    }
    star.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 214, 0));
    p.drawPath(star);
    QFont f(QStringLiteral("Liberation Sans"));
    // Pixel sizes are whole numbers: a 43-pixel square gives 29.56, cut to 29.
    f.setPixelSize(int(44 * u));
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    // The box is centred on x = 29, left of the tile's middle at 32, which leaves room for the
    // star.
    p.drawText(QRectF(at(4, 8), at(54, 60)), Qt::AlignCenter, QStringLiteral("?"));
    p.restore();
}

}  // namespace pairlark
