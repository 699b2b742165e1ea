// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/board.h"

#include <algorithm>
#include <limits>

namespace pairlark {

// Squares are numbered down each column: with lastRow 2, column 1, row 2 is 1 * 3 + 2 = 5.
int16_t CellIndex(int col, int row, int16_t lastRow) { return static_cast<int16_t>(col * (lastRow + 1) + row); }

// Five by five makes 25 squares, which is kMaxItems, the size of the arrays in Board.
void ClampBoardSize(GameSettings& settings)
{
    if (settings.LastCol > 4)
        settings.LastCol = 4;
    if (settings.LastRow > 4)
        settings.LastRow = 4;
}

// A stored score of 0 or less is none: an edited file may hold one (the
// file's 16 bits make 99999 read as -31073), and no game could beat it.
bool IsNewBest(int16_t storedScore, int16_t tries) { return storedScore <= 0 || storedScore > tries; }

void Board::SetSize(const GameSettings& settings)
{
    LastRow = settings.LastRow;
    LastCell = static_cast<int16_t>((settings.LastRow + 1) * (settings.LastCol + 1) - 1);
}

void Board::TakeBestScore(const TBestScores& scores)
{
    // Shown as no best score (0), as IsNewBest takes it.
    BestScore = std::max<int16_t>(scores[Squares()].Score, 0);
}

void Board::CoverAll()
{
    for (int i = 0; i <= LastCell; ++i)
        CellState[i] = cellHidden;
}

void Board::ResetCounters(const TBestScores& scores)
{
    FoundCount = 0;
    TryCount = 0;
    TakeBestScore(scores);
}

// Gives each square a different item by drawing how many free items to skip. With items 0 and 2
// taken, a skip of 1 passes item 1 and picks item 3. A skip below Squares() - q keeps the pick
// among the first Squares() items, so a board of 9 uses items 0 to 8.
void Board::DealItems(RandomSource& rng)
{
    std::array<bool, kMaxItems> taken{};
    for (int q = 0; q <= LastCell; ++q) {
        int skip = rng.Below(Squares() - q);
        for (int item = 0; item < kMaxItems; ++item) {
            if (taken[item])
                continue;
            if (skip-- == 0) {
                taken[item] = true;
                CellItem[q] = static_cast<int16_t>(item);
                break;
            }
        }
    }
}

int16_t Board::CountUnfound() const
{
    int16_t n = 0;
    for (int i = 0; i <= LastCell; ++i)
        if (CellState[i] != cellFound)
            ++n;
    return n;
}

// Call it only while a square is still unfound. An uncovered square can be drawn too, since only
// found ones are passed over.
int16_t Board::ChooseTargetCell(RandomSource& rng)
{
    int skip = rng.Below(CountUnfound());
    for (int i = 0; i <= LastCell; ++i) {
        if (CellState[i] == cellFound)
            continue;
        if (skip-- == 0) {
            TargetCell = static_cast<int16_t>(i);
            break;
        }
    }
    return CellItem[TargetCell];
}

bool Board::FindShownCell(int16_t& cell) const
{
    for (int i = 0; i <= LastCell; ++i) {
        if (CellState[i] == cellShown) {
            cell = static_cast<int16_t>(i);
            return true;
        }
    }
    return false;
}

ClickResult Board::Click(int16_t cell)
{
    ClickResult r;
    // The grid can raise a selection for a square past the board while it
    // shrinks (its columns first, with the old rows): no square of this game.
    if (cell < 0 || cell > LastCell)
        return r;
    switch (CellState[cell]) {
    // Covering a square again costs no try.
    case cellShown:
        CellState[cell] = cellHidden;
        r.covered = cell;
        break;
    case cellHidden: {
        // Saturate rather than wrap, so a very long game never shows a
        // negative count or records one as a best score.
        if (TryCount < std::numeric_limits<int16_t>::max())
            ++TryCount;
        r.tryCounted = true;
        int16_t shown;
        // Looked up before the clicked square is marked as shown, or the search could return that
        // same square. This keeps at most one square uncovered.
        if (FindShownCell(shown)) {
            CellState[shown] = cellHidden;
            r.covered = shown;
        }
        CellState[cell] = cellShown;
        r.shown = cell;
        break;
    }
    default: break;
    }
    return r;
}

TickResult Board::Tick()
{
    int16_t s;
    if (!FindShownCell(s))
        return TickResult::Nothing;
    if (s == TargetCell) {
        CellState[s] = cellFound;
        ++FoundCount;
        return FoundCount == LastCell + 1 ? TickResult::LastFound : TickResult::Hit;
    }
    // Each unfound square needs at least one more try, so TryCount + remaining is the lowest total
    // still possible. With 8 tries, 5 of 9 found and a best of 12, that is 12: a tie at most, so
    // CannotBeat.
    const int remaining = (LastCell + 1) - FoundCount;
    if (BestScore <= 0 || TryCount + remaining < BestScore)
        return TickResult::CanBeat;
    return TickResult::CannotBeat;
}

}  // namespace pairlark
