// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening the display. Qt ends a program whose platform plugin cannot start
// with an abort and a page of advice; the game says in one line that it has
// no display and exits with 1, as other desktop programs do.

namespace pairlark {

// Around the construction of the application object, which opens the
// display: the platform's messages meanwhile are held back, and given on
// once the display is open.
void BeginOpeningDisplay();
void EndOpeningDisplay();

}  // namespace pairlark
