// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Button glyphs, drawn in code so they are crisp at any screen scale.

#include <QIcon>

#include "drawing/glyphart.h"

namespace pairlark {

QIcon NewGameGlyph();  // a 4 x 4 block of grey squares on silver
QIcon AboutGlyph();    // a walking figure
QIcon SetupGlyph();    // coloured squares with two double-headed arrows
QIcon ExitGlyph();     // an open door under a green light
QIcon CheckGlyph();    // a green check mark
QIcon CancelGlyph();   // a red cross
// The program's icon: the cover tile, also from the cover's double when there is one.
QIcon AppIcon(const QImage& cover, const QImage& doubleCover = QImage());

}  // namespace pairlark
