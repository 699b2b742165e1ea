// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The button glyphs drawn ahead: a C++ source holding their pixels at the
// sizes the buttons show them, compiled into the program, which then has no
// drawing of its own to do for them on a first screen.

#include <QString>

namespace pairlark {

// Writes the source to path; false (with a message on the error output)
// when it cannot be written.
bool WriteDrawnGlyphs(const QString& path);

}  // namespace pairlark
