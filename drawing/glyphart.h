// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawings of the button glyphs, on a square of kGlyphSize units: drawn
// ahead when the program is built, at the sizes the buttons show them, and
// as the program runs at any other.

#include <QImage>
#include <QList>
#include <array>

#include "platform/iconimage.h"

namespace pairlark {

enum class GlyphArt {
    NewGame,  // a 4 x 4 block of grey squares on silver
    About,    // a walking figure
    Setup,    // coloured squares with two double-headed arrows
    Exit,     // an open door under a green light
    Check,    // a green check mark
    Cancel,   // a red cross
};
inline constexpr std::array<GlyphArt, 6> kGlyphArts{GlyphArt::NewGame, GlyphArt::About, GlyphArt::Setup,
                                                    GlyphArt::Exit, GlyphArt::Check, GlyphArt::Cancel};

constexpr int kGlyphSize = 20;        // units of a drawing; also the main window's glyphs in pixels
constexpr int kDialogGlyphSize = 18;  // the dialogs' OK and Cancel glyphs in pixels

// The size the glyph's button shows it at, on a screen of one device pixel
// per pixel.
constexpr int ShownSize(GlyphArt g)
{
    return g == GlyphArt::Check || g == GlyphArt::Cancel ? kDialogGlyphSize : kGlyphSize;
}

IconDrawing GlyphDrawing(GlyphArt g);

// The glyph drawn when the program was built, at its shown size and at twice
// that, pixel for pixel as DrawIconImage draws it.
QList<QImage> DrawnAhead(GlyphArt g);

}  // namespace pairlark
