// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/drawing.h"

#include <cmath>

namespace pairlark {

// Renders board squares, palette cells and the item to find onto a TCanvas. DrawBoardCell and
// PaintTargetItem pass the settings through ContentOf into DrawItem, which paints fill, label and
// picture in that order, each over the last. The canvas carries state between calls: brush, font
// and CopyMode stay as the last drawing left them, so a function sets what it depends on. DrawItem
// leaves the font's name and size to its caller.
TColor ContrastColor(TColor color, uint8_t style)
{
    // The colour the fill is drawn in: the high byte is not (ToQColor).
    const int r = color & 0xFF;
    const int g = (color >> 8) & 0xFF;
    const int b = (color >> 16) & 0xFF;
    const int sum = r + g + b;
    // sum / 3 never ends in exactly one half, so plain rounding serves.
    const auto brightness = static_cast<int>(std::lround(sum / 3.0));
    // A sum of 382 rounds to 127 and gives white; 383 rounds to 128 and gives black. Any style but
    // 0 swaps the two.
    TColor result = brightness > 127 ? 0x00000000 : 0x00FFFFFF;
    if (style != 0)
        result ^= 0x00FFFFFF;
    return result;
}

QString ItemLabel(int item, bool letters, bool numbers)
{
    QString s;
    if (letters)
        s += QLatin1Char(ItemLetter(item));
    if (numbers)
        s += QString::number(ItemNumber(item));
    return s;
}

TRect PictureSquare(const TRect& cell)
{
    // For a 40 by 30 cell s is 15, so the insets are 13 and 8.
    const int w = cell.Width(), h = cell.Height();
    const int s = std::min((w + 1) / 2, (h + 1) / 2);
    const int dx = (w + 1 - s) / 2, dy = (h + 1 - s) / 2;
    return {cell.Left + dx, cell.Top + dy, cell.Right - dx, cell.Bottom - dy};
}

void DrawTransparent(TCanvas& canvas, const TBitmap& mask, const TBitmap& picture, QPoint at)
{
    // ANDing blackens the canvas where the mask is black and keeps it where white; ORing then adds
    // the picture. The picture must be black wherever the mask is white, or it would tint the
    // background.
    canvas.CopyMode = TCopyMode::SrcAnd;
    canvas.Draw(at.x(), at.y(), mask);
    canvas.CopyMode = TCopyMode::SrcPaint;
    canvas.Draw(at.x(), at.y(), picture);
}

void DrawTransparent(TCanvas& canvas, const TBitmap& mask, const TBitmap& picture, const TRect& into)
{
    canvas.CopyMode = TCopyMode::SrcAnd;
    canvas.StretchDraw(into, mask);
    canvas.CopyMode = TCopyMode::SrcPaint;
    canvas.StretchDraw(into, picture);
}

// Centres text or a picture of the given size; negative offsets truncate
// toward zero, as integer division does.
static QPoint Centred(const TRect& r, int w, int h)
{
    return {r.Left + (r.Width() - w) / 2, r.Top + (r.Height() - h) / 2};
}

ItemContent ContentOf(const GameSettings& settings)
{
    // Holds pointers into settings, not copies, so settings must outlive the result.
    return {settings.Shown, &settings.Palette, &settings.PaletteStyles};
}

void DrawItem(TCanvas& canvas, const TRect& rect, int item, const ItemContent& content, const PictureSet& pictures,
              PictureFit fit)
{
    if (item < 0 || item >= kMaxItems)
        return;
    if (content.kinds.Has(ItemKind::Colors) && content.palette && content.styles) {
        canvas.Brush.Color = (*content.palette)[size_t(item)];
        canvas.Brush.Style = (*content.styles)[size_t(item)];
    } else {
        canvas.Brush.Color = kAqua;
        canvas.Brush.Style = bsSolid;
    }
    canvas.FillRect(rect);
    const QString label = ItemLabel(item, content.kinds.Has(ItemKind::Letters), content.kinds.Has(ItemKind::Numbers));
    // Read back from the brush, so the lettering also suits the aqua fallback.
    canvas.Font.Color = ContrastColor(canvas.Brush.Color, canvas.Brush.Style);
    if (!label.isEmpty()) {
        const QPoint at = Centred(rect, canvas.TextWidth(label), canvas.TextHeight(label));
        canvas.TextOut(at.x(), at.y(), label);
    }
    const TBitmap& pic = pictures.Pictures[size_t(item)];
    // An item without a picture keeps its fill and label.
    if (!content.kinds.Has(ItemKind::Pictures) || !pic.Present())
        return;
    const TBitmap& mask = pictures.Masks[size_t(item)];
    switch (fit) {
    case PictureFit::Square: DrawTransparent(canvas, mask, pic, PictureSquare(rect)); break;
    case PictureFit::Whole: DrawTransparent(canvas, mask, pic, rect); break;
    case PictureFit::Natural: DrawTransparent(canvas, mask, pic, Centred(rect, pic.Width(), pic.Height())); break;
    }
}

void DrawBoardCell(TCanvas& canvas, const TRect& rect, uint8_t state, int item, const GameSettings& settings,
                   const PictureSet& pictures)
{
    if (state == cellShown) {
        DrawItem(canvas, rect, item, ContentOf(settings), pictures, PictureFit::Square);
        return;
    }
    // DrawItem may have left another item's style in the brush.
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = state == cellHidden ? kCoverGrey : kSilver;
    canvas.FillRect(rect);
    const TBitmap& cover = pictures.CoverPicture;
    if (state == cellHidden && cover.Present()) {
        const QPoint at = Centred(rect, cover.Width(), cover.Height());
        // DrawTransparent leaves SrcPaint set, which would blend the cover into the grey.
        canvas.CopyMode = TCopyMode::SrcCopy;
        canvas.Draw(at.x(), at.y(), cover);
    }
}

void PaintTargetItem(TCanvas& canvas, int item, const GameSettings& settings, const PictureSet& pictures)
{
    // Set before DrawItem, which measures the label in the current font to centre it.
    canvas.Font.Name = kGameFontFamily;
    canvas.Font.Size = kTargetFontSize;
    DrawItem(canvas, canvas.ClipRect(), item, ContentOf(settings), pictures, PictureFit::Natural);
}

}  // namespace pairlark
