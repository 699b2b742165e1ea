// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's own design: a blue tile with a question mark and a star. It is
// the cover of every hidden square and the program's icon.

class QPainter;
class QRectF;

namespace pairlark {

// Paints the tile into r (a square), with transparent corners.
void PaintCoverTile(QPainter& p, const QRectF& r);

}  // namespace pairlark
