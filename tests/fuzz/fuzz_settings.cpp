// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "settings/settingstext.h"

using namespace pairlark;

namespace {

std::string Lower(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return out;
}

// The game's own key names, in lower case, as the game declares them.
const std::set<std::string>& OwnKeys()
{
    static const std::set<std::string> keys = [] {
        std::set<std::string> k;
        for (const auto& [section, key] : OwnKeyNames())
            k.insert(Lower(key));
        return k;
    }();
    return keys;
}

// The pieces of the text between line-break characters, empty ones left out:
// a line the writer keeps is such a piece of its output, whatever breaks it
// put around the lines it adds.
std::vector<std::string_view> Pieces(std::string_view text)
{
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < text.size()) {
        const size_t end = text.find_first_of("\r\n", i);
        const size_t stop = end == std::string_view::npos ? text.size() : end;
        if (stop > i)
            out.push_back(text.substr(i, stop - i));
        i = stop + 1;
    }
    return out;
}

// Whether a piece may be a line of one of the game's keys, whose value a
// save rewrites: a name before an "=" that, without the blanks around it, is
// one of them.
bool MayBeOwnKey(std::string_view piece)
{
    const size_t eq = piece.find('=');
    if (eq == std::string_view::npos)
        return false;
    std::string_view key = piece.substr(0, eq);
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\0'; };
    while (!key.empty() && blank(key.front()))
        key.remove_prefix(1);
    while (!key.empty() && blank(key.back()))
        key.remove_suffix(1);
    return OwnKeys().count(Lower(key)) != 0;
}

// Every piece of the old text that is no key of the game's is in the new
// one, in the same order.
bool KeepsForeignLines(std::string_view before, std::string_view after)
{
    const std::vector<std::string_view> old = Pieces(before), now = Pieces(after);
    size_t j = 0;
    for (std::string_view piece : old) {
        if (MayBeOwnKey(piece))
            continue;
        while (j < now.size() && now[j] != piece)
            ++j;
        if (j == now.size())
            return false;
        ++j;
    }
    return true;
}

}  // namespace

// Lossless saves: what the writer makes of any text reads back to the same
// settings and records, names included; every line of the text that is not
// one of the game's keys stays, in its order; and a second save changes
// nothing.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    GameSettings s;
    TBestScores b;
    ParseSettings(text, s, b);
    // Board sizes below one never come out of ParseSettings.
    if (s.LastRow < 1 || s.LastCol < 1)
        std::abort();
    for (int n = kFirstScoreRecord; n <= kLastScoreRecord; ++n)
        if (b[n].Name.size() > 4 * kMaxValueChars)
            std::abort();
    // A name as a player may type it: any bytes, blanks and quotes at its
    // ends; a line break or NUL in it is written as a blank.
    std::string typed(text.substr(0, 30));
    b[kLastScoreRecord].Name = typed;
    for (char& c : typed)
        if (c == '\r' || c == '\n' || c == '\0')
            c = ' ';

    const std::string written = RenderSettings(text, s, b);
    if (!KeepsForeignLines(text, written))
        std::abort();
    GameSettings s2;
    TBestScores b2;
    ParseSettings(written, s2, b2);
    if (!(s2 == s))
        std::abort();
    for (int n = kFirstScoreRecord; n < kLastScoreRecord; ++n)
        if (!(b2[n] == b[n]))
            std::abort();
    if (b2[kLastScoreRecord].Score != b[kLastScoreRecord].Score || b2[kLastScoreRecord].Name != typed)
        std::abort();
    if (RenderSettings(written, s2, b2) != written)
        std::abort();
    return 0;
}
