// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An icon drawn in code, made into pixels: the one rule for the icons drawn
// as the program runs and for those drawn ahead when it is built.

#include <QImage>
#include <functional>

class QPainter;

namespace pairlark {

// Paints on a square of `units` by `units`.
using IconDrawing = std::function<void(QPainter&)>;

// The drawing scaled to `size`, smoothed, on a transparent ground.
QImage DrawIconImage(const IconDrawing& draw, int units, QSize size);

}  // namespace pairlark
