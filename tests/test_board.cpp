// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>
#include <algorithm>

#include "model/board.h"
#include "testsupport.h"

using namespace pairlark;
using pairlark::test::ScriptedRandom;

// Plays the board model through its cycle of Click to uncover a square, Tick to judge it and
// ChooseTargetCell to pick the next, and checks the results against the counters and square
// states. Most board tests begin from Started, with a ScriptedRandom whose draws can fix the deal
// and the target. Some write the board's fields directly to reach a position without playing to
// it, and then have to keep FoundCount in step with CellState themselves. Declaring TickResult as
// a metatype lets it be a column in a data table.
Q_DECLARE_METATYPE(TickResult)

class TestBoard : public QObject {
    Q_OBJECT

    // A dealt board of the given size with the first target chosen.
    static Board Started(int rows, int cols, RandomSource& rng, const TBestScores& scores = {})
    {
        GameSettings s;
        // The settings hold last indexes, not counts, so 3 rows give LastRow 2.
        s.LastRow = int16_t(rows - 1);
        s.LastCol = int16_t(cols - 1);
        Board b;
        b.SetSize(s);
        b.CoverAll();
        b.ResetCounters(scores);
        // The deal uses one draw per square before the target takes its own, so a script for a 3x3
        // board has nine deal draws and the target's draw tenth.
        b.DealItems(rng);
        b.ChooseTargetCell(rng);
        return b;
    }

private slots:
    // The third argument is the last row, so the stride is one more than it: (2, 1, 1) gives 2 *
    // (1 + 1) + 1 = 5.
    void cellIndexRunsDownTheColumns()
    {
        QCOMPARE(CellIndex(0, 0, 2), int16_t(0));
        QCOMPARE(CellIndex(0, 2, 2), int16_t(2));
        QCOMPARE(CellIndex(1, 0, 2), int16_t(3));
        QCOMPARE(CellIndex(4, 4, 4), int16_t(24));
        QCOMPARE(CellIndex(2, 1, 1), int16_t(5));
    }

    void perfectGameTakesOneTryPerSquare_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QTest::newRow("2x2") << 2 << 2;
        QTest::newRow("3x3") << 3 << 3;
        QTest::newRow("2x5") << 2 << 5;
        QTest::newRow("5x5") << 5 << 5;
    }
    void perfectGameTakesOneTryPerSquare()
    {
        QFETCH(int, rows);
        QFETCH(int, cols);
        ScriptedRandom rng;
        Board b = Started(rows, cols, rng);
        const int squares = rows * cols;
        for (int found = 0; found < squares; ++found) {
            QVERIFY(b.Click(b.TargetCell).tryCounted);
            QCOMPARE(b.CellState[b.TargetCell], uint8_t(cellShown));
            const TickResult r = b.Tick();
            QCOMPARE(b.FoundCount, int16_t(found + 1));
            // A new target is chosen only while an unfound square remains; after the last find
            // there is nothing left to draw from.
            if (found + 1 < squares) {
                QCOMPARE(r, TickResult::Hit);
                b.ChooseTargetCell(rng);
                QVERIFY(b.CellState[b.TargetCell] != cellFound);
            } else {
                QCOMPARE(r, TickResult::LastFound);
            }
        }
        QCOMPARE(b.TryCount, int16_t(squares));
        QCOMPARE(b.CountUnfound(), int16_t(0));
    }

    // A second click on the shown square toggles it back and reports it as covered. Only
    // uncovering costs a try, so three clicks on square 4 make two tries.
    void clickingTheUncoveredSquareCoversItWithoutATry()
    {
        ScriptedRandom rng;
        Board b = Started(3, 3, rng);
        b.Click(4);
        QCOMPARE(b.TryCount, int16_t(1));
        const ClickResult again = b.Click(4);
        QVERIFY(!again.tryCounted);
        QCOMPARE(again.covered, int16_t(4));
        QCOMPARE(b.CellState[4], uint8_t(cellHidden));
        QCOMPARE(b.TryCount, int16_t(1));
        QVERIFY(b.Click(4).tryCounted);
        QCOMPARE(b.CellState[4], uint8_t(cellShown));
        QCOMPARE(b.TryCount, int16_t(2));
    }

    void aClickPastTheLastSquareDoesNothing()
    {
        ScriptedRandom rng;
        Board b = Started(3, 3, rng);
        b.Click(4);
        const auto states = b.CellState;
        // On a 3x3 board the last square is 8, so 9 is the first index past it; 24 would be valid
        // on a 5x5 board but not here.
        for (int16_t cell : {int16_t(9), int16_t(10), int16_t(24), int16_t(25), int16_t(-1)}) {
            const ClickResult r = b.Click(cell);
            QVERIFY(!r.tryCounted);
            QCOMPARE(r.shown, int16_t(-1));
            QCOMPARE(r.covered, int16_t(-1));
        }
        QVERIFY(b.CellState == states);
        QCOMPARE(b.TryCount, int16_t(1));
    }

    // Tick judges the square shown when it runs, not the ones clicked earlier. Clicking 5 covers
    // target 3 again, so the tick sees a miss, yet both clicks count as tries.
    void aSecondClickBeforeTheTickLosesTheFind()
    {
        ScriptedRandom rng({0, 0, 0, 0, 0, 0, 0, 0, 0, 3});  // identity deal, target square 3
        Board b = Started(3, 3, rng);
        QCOMPARE(b.TargetCell, int16_t(3));
        b.Click(3);
        const ClickResult second = b.Click(5);
        QCOMPARE(second.covered, int16_t(3));
        QCOMPARE(second.shown, int16_t(5));
        QCOMPARE(b.CellState[3], uint8_t(cellHidden));
        QCOMPARE(b.TryCount, int16_t(2));
        QCOMPARE(b.Tick(), TickResult::CanBeat);
        QCOMPARE(b.FoundCount, int16_t(0));
        QCOMPARE(b.CellState[5], uint8_t(cellShown));
    }

    void clickingAFoundSquareChangesNothing()
    {
        ScriptedRandom rng;
        Board b = Started(3, 3, rng);
        const int16_t target = b.TargetCell;
        b.Click(target);
        QCOMPARE(b.Tick(), TickResult::Hit);
        b.ChooseTargetCell(rng);
        // Picks a square sure to differ from the found one. It may be the new target, which does
        // no harm because no further Tick runs.
        const int16_t other = target == 0 ? 1 : 0;
        b.Click(other);
        const int16_t tries = b.TryCount;
        const ClickResult r = b.Click(target);
        QVERIFY(!r.tryCounted);
        // The click is ignored as a whole: the other uncovered square isn't covered either.
        QCOMPARE(r.covered, int16_t(-1));
        QCOMPARE(b.TryCount, tries);
        QCOMPARE(b.CellState[target], uint8_t(cellFound));
        QCOMPARE(b.CellState[other], uint8_t(cellShown));
    }

    void tickWithNothingUncoveredDoesNothing()
    {
        ScriptedRandom rng;
        Board b = Started(2, 2, rng);
        QCOMPARE(b.Tick(), TickResult::Nothing);
        QCOMPARE(b.FoundCount, int16_t(0));
    }

    // After a miss, the lowest total still possible is the tries so far plus one for each unfound
    // square. It must be strictly below the best score: 4 + (9 - 2) = 11 beats 12, while 5 + 7 =
    // 12 only ties.
    void canStillBeat_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("best");
        QTest::addColumn<int>("tries");
        QTest::addColumn<int>("found");
        QTest::addColumn<TickResult>("expected");
        QTest::newRow("3x3 best 12, 4 tries 2 found: 11 < 12") << 3 << 3 << 12 << 4 << 2 << TickResult::CanBeat;
        QTest::newRow("3x3 best 12, 5 tries 2 found: 12") << 3 << 3 << 12 << 5 << 2 << TickResult::CannotBeat;
        QTest::newRow("3x3 best 12, 6 tries 2 found") << 3 << 3 << 12 << 6 << 2 << TickResult::CannotBeat;
        QTest::newRow("no best score") << 3 << 3 << 0 << 30 << 1 << TickResult::CanBeat;
        QTest::newRow("negative best score") << 3 << 3 << -5 << 30 << 1 << TickResult::CanBeat;
        // One miss on four squares makes the lowest total 1 + 4 = 5, too many against 4 but still
        // under 6 in the next row.
        QTest::newRow("best equals squares, first miss") << 2 << 2 << 4 << 1 << 0 << TickResult::CannotBeat;
        QTest::newRow("best two above squares, first miss") << 2 << 2 << 6 << 1 << 0 << TickResult::CanBeat;
    }
    void canStillBeat()
    {
        QFETCH(int, rows);
        QFETCH(int, cols);
        QFETCH(int, best);
        QFETCH(int, tries);
        QFETCH(int, found);
        QFETCH(TickResult, expected);
        ScriptedRandom rng;
        TBestScores scores;
        // Best scores are indexed by the number of squares, so a 3x3 board reads entry 9.
        scores[rows * cols].Score = int16_t(best);
        Board b = Started(rows, cols, rng, scores);
        // A stored score of 0 or less is no best score.
        QCOMPARE(b.BestScore, int16_t(qMax(best, 0)));
        // Mark squares found and uncover a square that is not the target.
        int marked = 0;
        for (int i = 0; i <= b.LastCell && marked < found; ++i)
            if (i != b.TargetCell) {
                b.CellState[i] = cellFound;
                ++marked;
            }
        // Writing CellState directly leaves the counter alone, so it is set here to match the
        // marked squares.
        b.FoundCount = int16_t(found);
        for (int i = 0; i <= b.LastCell; ++i)
            if (i != b.TargetCell && b.CellState[i] == cellHidden) {
                b.CellState[i] = cellShown;
                break;
            }
        // Set last and without a Click, so the tick sees exactly the tries given in the row.
        b.TryCount = int16_t(tries);
        QCOMPARE(b.Tick(), expected);
        QCOMPARE(b.FoundCount, int16_t(found));
    }

    void dealDrawsInOrderAndGivesAPermutation_data()
    {
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QList<int>>("items");
        QTest::newRow("all zero: identity") << QList<int>{0, 0, 0, 0, 0, 0} << QList<int>{0, 1, 2, 3, 4, 5};
        QTest::newRow("largest each time: reversed") << QList<int>{5, 4, 3, 2, 1, 0} << QList<int>{5, 4, 3, 2, 1, 0};
        // Each draw indexes the items still left, which keep their order: 2 takes item 2, 0 takes
        // 0, then 3 out of {1, 3, 4, 5} takes 5.
        QTest::newRow("mixed") << QList<int>{2, 0, 3, 1, 0, 0} << QList<int>{2, 0, 5, 3, 1, 4};
    }
    void dealDrawsInOrderAndGivesAPermutation()
    {
        QFETCH(QList<int>, draws);
        QFETCH(QList<int>, items);
        ScriptedRandom rng(std::vector<int>(draws.begin(), draws.end()));
        rng.Push(4);  // the first item to find
        Board b = Started(3, 2, rng);
        // The bounds shrink as items are dealt; the final 6 belongs to the target draw, with all
        // six squares still unfound.
        QCOMPARE(rng.bounds, (std::vector<int>{6, 5, 4, 3, 2, 1, 6}));
        for (int q = 0; q < 6; ++q)
            QCOMPARE(int(b.CellItem[q]), items[q]);
        QCOMPARE(b.TargetCell, int16_t(4));
    }

    void chooseTargetSkipsFoundSquares()
    {
        ScriptedRandom rng;
        Board b = Started(2, 2, rng);
        b.CellState[0] = cellFound;
        b.CellState[2] = cellFound;
        b.FoundCount = 2;
        b.CellState[3] = cellShown;  // uncovered squares still count
        // The draw counts through unfound squares only. With 0 and 2 found the candidates are 1
        // and 3, so draw 1 gives square 3.
        rng.Push(1);
        b.ChooseTargetCell(rng);
        QCOMPARE(rng.bounds.back(), 2);
        QCOMPARE(b.TargetCell, int16_t(3));
    }

    // A new best needs strictly fewer tries than the stored score, unless that is 0 or less, which
    // counts as none.
    void newBestTest_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("tries");
        QTest::addColumn<bool>("newBest");
        QTest::newRow("none yet") << 0 << 40 << true;
        QTest::newRow("fewer") << 12 << 11 << true;
        QTest::newRow("equal") << 12 << 12 << false;
        QTest::newRow("more") << 12 << 13 << false;
        QTest::newRow("negative stored is none") << -3 << 9 << true;
    }
    void newBestTest()
    {
        QFETCH(int, stored);
        QFETCH(int, tries);
        QFETCH(bool, newBest);
        QCOMPARE(IsNewBest(int16_t(stored), int16_t(tries)), newBest);
    }

    void boardSizeIsBoundedFromAbove()
    {
        GameSettings s;
        s.LastRow = 9;
        s.LastCol = 4;
        ClampBoardSize(s);
        QCOMPARE(s.LastRow, int16_t(4));
        QCOMPARE(s.LastCol, int16_t(4));
        // A value under the limit of 4 is left as it is.
        s.LastCol = 1;
        ClampBoardSize(s);
        QCOMPARE(s.LastCol, int16_t(1));
    }

    void triesStopAtTheLargestCount()
    {
        ScriptedRandom rng;
        Board b = Started(2, 2, rng);
        // This is the largest int16_t, so counting one more try would not fit; the click must
        // leave the count where it is.
        b.TryCount = 32767;
        b.Click(0);
        QCOMPARE(b.TryCount, int16_t(32767));
    }
};

// Runs the tests without creating an application object, since the model needs no event loop.
QTEST_APPLESS_MAIN(TestBoard)
#include "test_board.moc"
