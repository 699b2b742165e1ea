// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/profileint.h"

#include <string>

namespace pairlark {

namespace {

// Reads a settings value in one pass from left to right: blanks, a sign, then hexadecimal or
// decimal digits up to the very end of the text. Any other character, a trailing blank included,
// gives no value rather than a partial number.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<int32_t> ParseProfileInt(std::string_view text)
{
    // "0x" counts as "$" only at the very start, before blanks are skipped.
    std::string s;
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        // "0x1F" goes on as "$1F", while " 0x1F" and "-0x1F" fail later at the "x".
        s = "$";
        s.append(text.substr(2));
    } else {
        s.assign(text);
    }
    size_t i = 0;
    while (i < s.size() && s[i] == ' ')
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    if (i < s.size() && s[i] == '$') {
        ++i;
        if (i == s.size())
            return std::nullopt;
        uint64_t v = 0;
        for (; i < s.size(); ++i) {
            const int d = HexDigit(s[i]);
            if (d < 0)
                return std::nullopt;
            v = v * 16 + uint64_t(d);
            // Tested after each digit, so v fits 32 bits before the next multiplication and no
            // length of text can wrap it.
            if (v > 0xFFFFFFFFu)
                return std::nullopt;
        }
        uint32_t bits = static_cast<uint32_t>(v);
        // Negation is modulo 2^32: "$FFFFFFFF" gives -1, "-$FFFFFFFF" gives 1.
        if (negative)
            bits = 0u - bits;
        return static_cast<int32_t>(bits);
    }
    // Empty text, blanks alone or a lone sign end here.
    if (i == s.size())
        return std::nullopt;
    // The negative side reaches one further: "-2147483648" is accepted, "2147483648" is not.
    const int64_t limit = negative ? int64_t(1) << 31 : (int64_t(1) << 31) - 1;
    int64_t v = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9')
            return std::nullopt;
        v = v * 10 + (s[i] - '0');
        if (v > limit)
            return std::nullopt;
    }
    return static_cast<int32_t>(negative ? -v : v);
}

}  // namespace pairlark
