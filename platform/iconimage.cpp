// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/iconimage.h"

#include <QPainter>

namespace pairlark {

// Rasterises a drawing callback by scaling its units square onto the whole image: with 32 units
// and 64 pixels, each coordinate is doubled.
QImage DrawIconImage(const IconDrawing& draw, int units, QSize size)
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(qreal(size.width()) / units, qreal(size.height()) / units);
    draw(p);
    return img;
}

}  // namespace pairlark
