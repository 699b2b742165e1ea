// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings file's text: every setting and best score read from it and
// written back into it. Keys and comments it does not know are kept.

#include <string>
#include <string_view>

#include "model/gamesettings.h"

namespace pairlark {

constexpr size_t kMaxValueChars = 255;

// Replaces every setting and record with what the text gives, each missing
// or unreadable value taking its default.
void ParseSettings(std::string_view text, GameSettings& settings, TBestScores& scores);

// The text with every setting and record written into it.
std::string RenderSettings(std::string_view existing, const GameSettings& settings,
                           const TBestScores& scores);

// The first 255 characters of a UTF-8 text, never splitting a character.
std::string CutToValueLength(std::string_view text);

}  // namespace pairlark
