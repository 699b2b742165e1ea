// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/drawing.h"

#include <cmath>

namespace pairlark {

// Uses the rounded mean of red, green and blue as brightness: 128 and up gives black text,
// anything lower gives white. Pure blue, 0x00FF0000, sums to 255, a mean of 85, so its text is
// white.
TColor ContrastColor(TColor color, uint8_t style)
{
    const int r = color & 0xFF;
    const int g = (color >> 8) & 0xFF;
    const int b = (color >> 16) & 0xFFFF;
    const auto sum = static_cast<int16_t>(r + g + b);
    // sum / 3 never ends in exactly one half, so plain rounding serves.
    const auto brightness = static_cast<int>(std::lround(sum / 3.0));
    TColor result = brightness > 127 ? 0x00000000 : 0x00FFFFFF;
    // Flipping all 24 colour bits swaps black and white, so a hatched fill gets the opposite text
    // colour to a solid fill of the same colour.
    if (style != 0)
        result ^= 0x00FFFFFF;
    return result;
}

// The two parts join without a separator: item 2 with both switches on gives "C2". With both off
// the label is empty.
QString ItemLabel(int item, bool letters, bool numbers)
{
    QString s;
    if (letters)
        s += QChar(65 + item);
    if (numbers)
        s += QString::number(item);
    return s;
}

// The side is half the shorter side of the cell, and the margins centre it. A 60 by 40 cell gives
// s = 20, dx = 20 and dy = 10, so the result is 20 by 20.
TRect PictureSquare(const TRect& cell)
{
    const int w = cell.Width(), h = cell.Height();
    const int s = std::min((w + 1) / 2, (h + 1) / 2);
    const int dx = (w + 1 - s) / 2, dy = (h + 1 - s) / 2;
    return {cell.Left + dx, cell.Top + dy, cell.Right - dx, cell.Bottom - dy};
}

// The order matters. ANDing the mask first keeps the background where the mask is white and blacks
// it out where the mask is black; ORing the picture then fills that hole. The picture must be
// black outside its shape, or it would tint the background. CopyMode is left at SrcPaint.
void DrawTransparent(TCanvas& canvas, const TBitmap& mask, const TBitmap& picture, QPoint at)
{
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

void DrawBoardCell(TCanvas& canvas, const TRect& rect, uint8_t state, int item,
                   const GameSettings& settings, const PictureSet& pictures)
{
    // The canvas is shared between cells, so a hatch left by the previous one has to be cleared
    // before the covered and found cases, which set only a colour.
    canvas.Brush.Style = bsSolid;
    switch (state) {
    case cellHidden: canvas.Brush.Color = kCoverGrey; break;
    case cellShown:
        if (settings.ShowColors) {
            canvas.Brush.Color = settings.Palette[item];
            canvas.Brush.Style = settings.PaletteStyles[item];
        } else {
            canvas.Brush.Color = kAqua;
        }
        break;
    default: canvas.Brush.Color = kSilver; break;
    }
    canvas.FillRect(rect);

    if (state == cellHidden) {
        const TBitmap& cover = pictures.CoverPicture;
        if (cover.Present()) {
            const QPoint at = Centred(rect, cover.Width(), cover.Height());
            // An earlier DrawTransparent on this canvas leaves an OR mode behind, which would
            // blend the cover with the grey.
            canvas.CopyMode = TCopyMode::SrcCopy;
            canvas.Draw(at.x(), at.y(), cover);
        }
    } else if (state == cellShown) {
        const QString label = ItemLabel(item, settings.ShowLetters, settings.ShowNumbers);
        const QPoint at = Centred(rect, canvas.TextWidth(label), canvas.TextHeight(label));
        // Reads back the brush chosen in the switch above, so it must come after it.
        canvas.Font.Color = ContrastColor(canvas.Brush.Color, canvas.Brush.Style);
        if (!label.isEmpty())
            canvas.TextOut(at.x(), at.y(), label);
        if (settings.ShowPictures && pictures.Pictures[item].Present())
            DrawTransparent(canvas, pictures.Masks[item], pictures.Pictures[item], PictureSquare(rect));
    }
}

void PaintTargetItem(TCanvas& canvas, int item, const GameSettings& settings,
                     const PictureSet& pictures)
{
    const TRect r = canvas.ClipRect();
    if (settings.ShowColors) {
        canvas.Brush.Color = settings.Palette[item];
        canvas.Brush.Style = settings.PaletteStyles[item];
    } else {
        canvas.Brush.Color = kAqua;
        canvas.Brush.Style = bsSolid;
    }
    canvas.FillRect(r);
    if (settings.ShowNumbers || settings.ShowLetters) {
        // The font has to be set before TextWidth and TextHeight measure the label, or it would be
        // centred for another size.
        canvas.Font.Name = QStringLiteral("Arial");
        canvas.Font.Size = kTargetFontSize;
        canvas.Font.Color = ContrastColor(canvas.Brush.Color, canvas.Brush.Style);
        const QString label = ItemLabel(item, settings.ShowLetters, settings.ShowNumbers);
        const QPoint at = Centred(r, canvas.TextWidth(label), canvas.TextHeight(label));
        canvas.TextOut(at.x(), at.y(), label);
    }
    const TBitmap& pic = pictures.Pictures[item];
    // Drawn at its own size here, while DrawBoardCell stretches it to fit the cell.
    if (settings.ShowPictures && pic.Present())
        DrawTransparent(canvas, pictures.Masks[item], pic, Centred(r, pic.Width(), pic.Height()));
}

}  // namespace pairlark
