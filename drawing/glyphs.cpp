// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/glyphs.h"

#include <QPixmap>

#include "drawing/glyphart.h"
#include "platform/drawnicon.h"

namespace pairlark {

namespace {

QIcon Make(GlyphArt g) { return DrawnIcon(GlyphDrawing(g), kGlyphSize); }

}  // namespace

QIcon NewGameGlyph() { return Make(GlyphArt::NewGame); }
QIcon AboutGlyph() { return Make(GlyphArt::About); }
QIcon SetupGlyph() { return Make(GlyphArt::Setup); }
QIcon ExitGlyph() { return Make(GlyphArt::Exit); }
QIcon CheckGlyph() { return Make(GlyphArt::Check); }
QIcon CancelGlyph() { return Make(GlyphArt::Cancel); }

// The cover tile without the grey of a covered square around it.
static QPixmap IconFromCover(const QImage& cover)
{
    QImage icon = cover.convertToFormat(QImage::Format_ARGB32);
    icon.setDevicePixelRatio(1);
    const QRgb grey = qRgb(128, 128, 128);
    for (int y = 0; y < icon.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(icon.scanLine(y));
        for (int x = 0; x < icon.width(); ++x)
            if (line[x] == grey)
                line[x] = 0;
    }
    return QPixmap::fromImage(icon);
}

QIcon AppIcon(const QImage& cover, const QImage& doubleCover)
{
    if (cover.isNull())
        return {};
    // Both sizes: a dense screen's window frame and task bar pick the larger.
    QIcon icon(IconFromCover(cover));
    if (!doubleCover.isNull())
        icon.addPixmap(IconFromCover(doubleCover));
    return icon;
}

}  // namespace pairlark
