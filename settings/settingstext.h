// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings file's text: every setting and best score read from it and
// written back into it. A save changes only the values of the game's own
// keys and adds those missing; every other line stays as it was, byte for
// byte. Of a key repeated in its section the first one is read and written.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/gamesettings.h"

namespace pairlark {

constexpr size_t kMaxValueChars = 255;

// One setting as the file holds it: its section and key, and the field of
// the settings it is read into and written from. Get gives the number
// written; Set takes the number read (or Get's of the defaults when the file
// has none) and makes it a value the game can hold.
struct TSettingKey {
    const char* Section;
    std::string Key;
    std::function<int32_t(const GameSettings&)> Get;
    std::function<void(GameSettings&, int32_t)> Set;
};

// Every setting the file holds, in the order a save adds those missing: the
// one declaration the reader, the writer and the merge all follow.
const std::vector<TSettingKey>& SettingKeys();

// Every key of the game's own, as section and key: the settings' and the
// best-score records' ("Score4", "Name4" ... "Name25").
std::vector<std::pair<std::string, std::string>> OwnKeyNames();

// Replaces every setting and record with what the text gives, each missing
// or unreadable value taking its default.
void ParseSettings(std::string_view text, GameSettings& settings, TBestScores& scores);

// The text with every setting and record written into it.
std::string RenderSettings(std::string_view existing, const GameSettings& settings, const TBestScores& scores);

// The first 255 characters of a UTF-8 text, never splitting a character.
std::string CutToValueLength(std::string_view text);

// What this window last read from or wrote to the file, to tell its own
// changes from those another window saved since.
struct SettingsValues {
    GameSettings Settings;
    TBestScores Scores;
};

// The settings to write: each one this window changed since base is its
// own, every other one is what the file holds now.
GameSettings MergedSettings(const GameSettings& mine, const GameSettings& base, const GameSettings& file);

// The table to write: a record changed only here is this window's, one
// changed only in the file the file's; one changed on both sides keeps the
// better score (fewer tries; the file's on a tie), except that a record this
// window cleared stays cleared.
TBestScores MergedScores(const TBestScores& mine, const TBestScores& base, const TBestScores& file);

}  // namespace pairlark
