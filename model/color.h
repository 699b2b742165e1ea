// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one colour type of the game: the settings file stores colours in this
// form, and the canvas draws with it.

#include <cstdint>

namespace pairlark {

// $00BBGGRR, red in the low byte.
using TColor = uint32_t;

}  // namespace pairlark
