// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's desktop icons: the cover design drawn afresh at each size.

#include <QString>
#include <array>

namespace pairlark {

// The sizes of the hicolor theme the icon comes in.
inline constexpr std::array<int, 7> kIconSizes{16, 22, 32, 48, 64, 128, 256};

// Writes NxN.png for each size into folder; false (with a message on the
// error output) when one cannot be written.
bool WriteIcons(const QString& folder);

}  // namespace pairlark
