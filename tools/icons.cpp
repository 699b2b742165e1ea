// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/icons.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tools/cover.h"

namespace pairlark {

bool WriteIcons(const QString& folder)
{
    if (!QDir().mkpath(folder))
        return false;
    for (const int size : kIconSizes) {
        // Drawn at the target size, never scaled from another one. The
        // tile fills 56 of the design's 64 units; its design square is sized
        // so that the tile's edges fall on whole pixels at every size.
        const int margin = std::max(1, int(std::lround(size / 16.0)));
        const double design = (size - 2 * margin) * 64.0 / 56.0;
        const double at = margin - design * 4.0 / 64.0;
        QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        {
            QPainter p(&img);
            PaintCoverTile(p, QRectF(at, at, design, design));
        }
        const QString path = QDir(folder).filePath(QStringLiteral("%1x%1.png").arg(size));
        if (!img.save(path, "PNG")) {
            std::fprintf(stderr, "makepictures: cannot write %s\n", qPrintable(path));
            return false;
        }
    }
    return true;
}

}  // namespace pairlark
