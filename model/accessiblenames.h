// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader says for the board and the item to find: the words
// for what a sighted player sees on a square or in the panel.

#include <QString>

#include "model/gamesettings.h"

namespace pairlark {

// The fixed list of plain colour names ("red", "light blue", "dark
// grey"...) a colour is named by: how many there are, the one nearest to a
// colour by distance in CIELAB, and the colour each stands for.
constexpr int kColorNameCount = 34;
int NearestColorIndex(TColor color);
TColor NamedColor(int index);
// Its name untranslated: "light blue".
const char* ColorSourceName(int index);

// The name of the nearest colour of that list.
QString ColorName(TColor color);

// The name of item n's picture: "banana".
QString PictureName(int item);

// Item n's fill: its colour's name, with ", hatched" for a hatch: "red",
// "red, hatched".
QString FillName(int item, const GameSettings& settings);

// The item as the game shows it with these settings, parts in the order
// picture, letter, number, fill: "banana", "red, hatched", "letter C",
// "number 2", "letter C, number 2, on red". "blank" when nothing shows but
// the neutral fill. hasPicture: the item's picture is loaded. ownName: the
// name the family gave their own picture in its place ("Grandma"); empty:
// the game's own picture, by its own name.
QString ItemName(int item, const GameSettings& settings, bool hasPicture, const QString& ownName = QString());

// A square by its state: "covered", the item, or "found".
QString SquareName(uint8_t state, int item, const GameSettings& settings, bool hasPicture,
                   const QString& ownName = QString());

// The panel: "Find: banana".
QString FindName(int item, const GameSettings& settings, bool hasPicture, const QString& ownName = QString());

}  // namespace pairlark
