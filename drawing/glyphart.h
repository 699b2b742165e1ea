// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawings of the button glyphs, on a square of kGlyphSize units.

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

constexpr int kGlyphSize = 20;        // units of a drawing; also the main window's glyphs in pixels
constexpr int kDialogGlyphSize = 18;  // the dialogs' OK and Cancel glyphs in pixels

IconDrawing GlyphDrawing(GlyphArt g);

}  // namespace pairlark
