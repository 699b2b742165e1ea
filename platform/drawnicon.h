// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Icons drawn in code, so they are crisp at any screen scale.

#include <QIcon>

#include "platform/iconimage.h"

namespace pairlark {

// `draw` paints on a square of `units` by `units`; the icon calls it afresh
// for every pixel size asked of it.
QIcon DrawnIcon(IconDrawing draw, int units);

}  // namespace pairlark
