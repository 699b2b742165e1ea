// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading an integer from a settings value text.

#include <cstdint>
#include <optional>
#include <string_view>

namespace pairlark {

// Decimal within the signed 32-bit range, or "$" (also a leading "0x") and a
// hexadecimal pattern of at most 32 bits; leading blanks and one sign allowed.
// Anything else is not a number.
std::optional<int32_t> ParseProfileInt(std::string_view text);

inline int32_t ReadProfileInt(std::string_view text, int32_t def) { return ParseProfileInt(text).value_or(def); }

}  // namespace pairlark
