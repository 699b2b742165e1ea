// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's settings and best-score table: owned by the main window, filled
// from the settings file, changed by the dialogs.

#include <array>
#include <cstdint>
#include <string>

#include "model/color.h"
#include "model/itemkinds.h"

namespace pairlark {

constexpr int kMaxItems = 25;

// The letter and the number item n shows when letters or numbers are on:
// item 0 is "A" and "0".
constexpr char ItemLetter(int item) { return char('A' + item); }
constexpr int ItemNumber(int item) { return item; }

constexpr std::array<TColor, kMaxItems> DefaultPalette = {
    0x00FFFFFF, 0x0000FFFF, 0x000000FF, 0x00FF0000, 0x00008000, 0x00FF00FF, 0x00FFFF00, 0x0000FF00, 0x00804000,
    0x00000000, 0x0000007F, 0x007F007F, 0x007F7F00, 0x00008080, 0x00C08080, 0x00C4BDC4, 0x007C7C7C, 0x0000CECE,
    0x00C9C992, 0x00FFB3B3, 0x00C08000, 0x00C6FFFF, 0x007BBDFF, 0x00CAFF95, 0x00CACAFF,
};

struct GameSettings {
    int16_t LastRow = 2;                  // rows minus one
    int16_t LastCol = 2;                  // columns minus one
    ItemKinds Shown{ItemKind::Pictures};  // what the squares show
    uint8_t MustWin = 0;
    uint8_t Speak = 1;       // spoken prompts, where a speech engine is installed
    uint8_t FullScreen = 0;  // the main window fills the screen
    uint8_t Sounds = 1;      // sound effects, heard while Speak is on too
    std::array<TColor, kMaxItems> Palette = DefaultPalette;
    std::array<uint8_t, kMaxItems> PaletteStyles{};

    bool operator==(const GameSettings&) const = default;
};

struct TScoreRec {
    int16_t Score = 0;  // 0 means no best score yet
    std::string Name;   // UTF-8, up to 255 characters

    bool operator==(const TScoreRec&) const = default;
};

constexpr int kFirstScoreRecord = 4;
constexpr int kLastScoreRecord = 25;

// Indexed by the number of squares, 4 to 25.
class TBestScores {
public:
    TScoreRec& operator[](int squares) { return recs_.at(squares - kFirstScoreRecord); }
    const TScoreRec& operator[](int squares) const { return recs_.at(squares - kFirstScoreRecord); }
    bool operator==(const TBestScores&) const = default;

private:
    std::array<TScoreRec, kLastScoreRecord - kFirstScoreRecord + 1> recs_{};
};

}  // namespace pairlark
