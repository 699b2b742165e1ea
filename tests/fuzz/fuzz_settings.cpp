// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "settings/settingstext.h"

using namespace pairlark;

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

    const std::string written = RenderSettings(text, s, b);
    GameSettings s2;
    TBestScores b2;
    ParseSettings(written, s2, b2);
    if (!(s2 == s))
        std::abort();
    for (int n = kFirstScoreRecord; n <= kLastScoreRecord; ++n)
        if (b2[n].Score != b[n].Score)
            std::abort();
    // Saving again and again writes the same file: nothing grows. (The INI
    // layer may still move blank lines and a leading comment on the first
    // two saves, until the comment settles as the file's own.)
    const std::string second = RenderSettings(written, s2, b2);
    const std::string third = RenderSettings(second, s2, b2);
    if (RenderSettings(third, s2, b2) != third)
        std::abort();
    return 0;
}
