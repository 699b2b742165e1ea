// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board of one game: what each square hides, its state, the item to find
// and the counters, with the click and tick rules. No windows here: the main
// window sequences these steps and paints what they change.

#include <array>
#include <cstdint>

#include "model/gamesettings.h"
#include "model/random.h"

namespace pairlark {

enum TCellState : uint8_t { cellHidden = 0, cellShown = 1, cellFound = 2 };

constexpr TColor kTriesGreen = 0x00008000;
constexpr TColor kTriesRed = 0x000000FF;

// Square index of column col, row row on a board of lastRow + 1 rows.
int16_t CellIndex(int col, int row, int16_t lastRow);

// Brings a board larger than 5 x 5 down to 5 in each direction.
void ClampBoardSize(GameSettings& settings);

// True when tries beat the stored best score (0 or less means none yet).
bool IsNewBest(int16_t storedScore, int16_t tries);

struct ClickResult {
    bool tryCounted = false;
    int16_t shown = -1;    // square that became uncovered
    int16_t covered = -1;  // square that became covered again
};

// What a finished game leaves to be judged: its tries on a board of its
// size, fixed when its last square is found.
struct GameResult {
    int16_t Tries = 0;
    int Squares = 0;
    bool operator==(const GameResult&) const = default;
};

enum class TickResult {
    Nothing,     // no square is uncovered
    Hit,         // found, more to find: choose the next target
    LastFound,   // found the last square: the game is over
    CanBeat,     // wrong square, best score still within reach
    CannotBeat,  // wrong square, best score out of reach
};

class Board {
public:
    int16_t LastRow = 2;
    int16_t LastCell = 8;
    std::array<uint8_t, kMaxItems> CellState{};
    std::array<int16_t, kMaxItems> CellItem{};
    int16_t TargetCell = 0;
    int16_t FoundCount = 0;
    int16_t TryCount = 0;
    int16_t BestScore = 0;

    // Sizes the board from the (clamped) settings.
    void SetSize(const GameSettings& settings);
    void CoverAll();
    // Zeroes the counters and takes the board's best score.
    void ResetCounters(const TBestScores& scores);
    void TakeBestScore(const TBestScores& scores);
    int Squares() const { return LastCell + 1; }
    GameResult Result() const { return {TryCount, Squares()}; }

    void DealItems(RandomSource& rng);
    int16_t CountUnfound() const;
    // Draws the next square to find; returns its item.
    int16_t ChooseTargetCell(RandomSource& rng);
    bool FindShownCell(int16_t& cell) const;

    ClickResult Click(int16_t cell);
    TickResult Tick();
};

}  // namespace pairlark
