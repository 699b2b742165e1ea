// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drawing of the board's squares and of the item to find.

#include <QString>

#include "drawing/pictureset.h"
#include "model/board.h"
#include "model/gamesettings.h"
#include "platform/canvas.h"

namespace pairlark {

constexpr TColor kCoverGrey = 0x00808080;
constexpr TColor kAqua = 0x00FFFF00;
constexpr TColor kSilver = 0x00C0C0C0;
constexpr int kBoardFontSize = 20;
constexpr int kTargetFontSize = 14;

// Black or white lettering for a fill.
TColor ContrastColor(TColor color, uint8_t style);

// "A".."Y" with letters, "0".."24" with numbers, both: "C2".
QString ItemLabel(int item, bool letters, bool numbers);

// The centred square a picture is stretched into within a cell.
TRect PictureSquare(const TRect& cell);

// Lays a picture over what the canvas holds, through its mask.
void DrawTransparent(TCanvas& canvas, const TBitmap& mask, const TBitmap& picture, QPoint at);
void DrawTransparent(TCanvas& canvas, const TBitmap& mask, const TBitmap& picture, const TRect& into);

// The kinds of item shown and the palette the fill is taken from.
struct ItemContent {
    ItemKinds kinds;
    const std::array<TColor, kMaxItems>* palette = nullptr;
    const std::array<uint8_t, kMaxItems>* styles = nullptr;
};
ItemContent ContentOf(const GameSettings& settings);

// Where an item's picture goes within its rectangle.
enum class PictureFit {
    Square,   // stretched into the centred picture square (board squares)
    Whole,    // stretched over the whole rectangle (palette cells)
    Natural,  // centred at its own size (the item to find)
};

// Draws item n into a rectangle: the fill (its palette colour and style, or
// aqua without colours), the label centred in the canvas's font in the
// contrast colour, then the picture through its mask.
void DrawItem(TCanvas& canvas, const TRect& rect, int item, const ItemContent& content, const PictureSet& pictures,
              PictureFit fit);

// Draws one square of the board from its state and item.
void DrawBoardCell(TCanvas& canvas, const TRect& rect, uint8_t state, int item, const GameSettings& settings,
                   const PictureSet& pictures);

// Paints item n over the whole of the panel canvas.
void PaintTargetItem(TCanvas& canvas, int item, const GameSettings& settings, const PictureSet& pictures);

}  // namespace pairlark
