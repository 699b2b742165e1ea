// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's own colours for every window: light grey faces, white fields,
// black text. Set whole on each window, so that neither a desktop theme nor
// a palette the platform hands the application changes a pixel of them.

#include <QPalette>

class QWidget;

namespace pairlark {

// Every role of every colour group given.
QPalette GamePalette();
// Gives a window the game's palette, whatever the application's is.
void UseGamePalette(QWidget* window);

}  // namespace pairlark
