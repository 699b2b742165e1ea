// SPDX-License-Identifier: GPL-3.0-or-later
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QtTest>

#include "drawing/drawing.h"
#include "formfixture.h"
#include "pixels.h"

using namespace pairlark;
using pairlark::test::FormFixture;
using pairlark::test::PixelBgr;

namespace {

// Colour of a square's centre on the board's surface.
TColor SquareCentre(const FormFixture& f, int cell)
{
    // Squares are numbered down the columns, so the column is cell / rows and the row is cell %
    // rows. With three rows, square 5 is column 1, row 2. The row count comes from the board, so
    // this also holds after a change of size.
    const int rows = f.board().LastRow + 1;
    const QPoint c = f.grid()->CellRect(cell / rows, cell % rows).ToQRect().center();
    return PixelBgr(f.grid()->Surface(), c.x(), c.y());
}

// What a real message box showed.
struct BoxSeen {
    // This stays false until a message box has really been seen, so a test whose handler did not
    // run, or met another kind of window, fails on it.
    bool isBox = false;
    QString title, text;
    QPixmap icon;
    QMessageBox::StandardButtons buttons;
};

// The values are copied out while the box is open, because the tests check them after it has been
// answered and may be gone. For a widget that is not a QMessageBox the cast gives null and the
// defaults are returned.
BoxSeen Describe(QWidget* w)
{
    BoxSeen seen;
    if (auto* box = qobject_cast<QMessageBox*>(w)) {
        seen = {true, box->windowTitle(), box->text(), box->iconPixmap(), box->standardButtons()};
    }
    return seen;
}

// The icon a box shows at 100%: 32 pixels square, a disc in the kind's
// colour with the white mark across its centre; three points tell the marks
// apart: the dot of the "i", the upper left arm of the cross, the hook of
// the "?".
enum class Mark { I, Cross, Query };
// A failed QCOMPARE returns from this helper alone: the test is marked as failed, but the caller
// goes on with its next statement.
void VerifyIcon(const QPixmap& icon, Mark mark)
{
    QCOMPARE(icon.size(), QSize(32, 32));
    QCOMPARE(icon.devicePixelRatio(), 1.0);
    const QImage img = icon.toImage().convertToFormat(QImage::Format_ARGB32);
    const QRgb white = qRgb(255, 255, 255);
    const QRgb disc = mark == Mark::Cross ? qRgb(204, 0, 0) : qRgb(0, 64, 192);
    // The corner lies outside the disc and must be transparent. Then (6, 16) is disc beside the
    // mark, and (16, 16) is white in all three kinds. The last three probes are each white for one
    // mark and disc for the other two.
    QCOMPARE(qAlpha(img.pixel(0, 0)), 0);
    QCOMPARE(img.pixel(6, 16), disc);
    QCOMPARE(img.pixel(16, 16), white);
    QCOMPARE(img.pixel(16, 8), mark == Mark::I ? white : disc);
    QCOMPARE(img.pixel(9, 10), mark == Mark::Cross ? white : disc);
    QCOMPARE(img.pixel(11, 7), mark == Mark::Query ? white : disc);
}

// One pixel in from the corner there is just the fill, clear of the cover, picture or label in the
// middle. It tells a square's state: grey when covered, silver when found, otherwise the item's
// fill.
TColor SquareCorner(const FormFixture& f, int cell)
{
    const int rows = f.board().LastRow + 1;
    const TRect r = f.grid()->CellRect(cell / rows, cell % rows);
    return PixelBgr(f.grid()->Surface(), r.Left + 1, r.Top + 1);
}

}  // namespace

// Each test builds its own FormFixture, so no game or settings carry over between rows. The
// fixture takes a picture folder and the text of a settings file. Tests click squares and call
// Tick themselves for the timer's work. Message boxes are recorded in shown unless UseRealBoxes is
// called, and then a handler must answer them.
class TestGameForm : public QObject {
    Q_OBJECT
private slots:
    void layout()
    {
        FormFixture f;
        QCOMPARE(f.mainWindow()->windowTitle(), QStringLiteral("Pairlark"));
        QCOMPARE(f.grid()->geometry(), QRect(16, 8, 420, 409));
        QCOMPARE(f.findBox()->geometry(), QRect(448, 8, 137, 73));
        QCOMPARE(f.target()->geometry(), QRect(56, 16, 57, 49));
        QCOMPARE(f.scoreBox()->geometry(), QRect(448, 88, 137, 89));
        QCOMPARE(f.btnNewGame()->geometry(), QRect(448, 184, 137, 41));
        QCOMPARE(f.btnExit()->geometry(), QRect(448, 374, 137, 41));
        QCOMPARE(f.btnNewGame()->text(), QStringLiteral("&New game"));
        QCOMPARE(f.btnScores()->text(), QStringLiteral("S&cores..."));
        QCOMPARE(f.timer()->interval(), 250);
        QVERIFY(f.timer()->isActive());
        // Tab order: the board, New game, About, Setup, Scores, Exit.
        QList<QWidget*> order;
        QWidget* w = f.grid();
        do {
            // The focus chain is a ring that also holds widgets Tab does not stop at, so these are
            // skipped. The walk ends when it comes round to the grid.
            if (w->focusPolicy() & Qt::TabFocus)
                order << w;
            w = w->nextInFocusChain();
        } while (w != f.grid());
        QCOMPARE(order,
                 (QList<QWidget*>{f.grid(), f.btnNewGame(), f.btnAbout(), f.btnSetup(), f.btnScores(), f.btnExit()}));
    }

    void firstActivationStartsTheFirstGame()
    {
        FormFixture f;
        f.Activate();
        QCOMPARE(f.boardAreaWidth(), 420);
        QCOMPARE(f.boardAreaHeight(), 409);
        // The grid is one pixel lower than the area kept for it, since three equal rows do not
        // fill 409 exactly. The area keeps its own size, so a later board is fitted to the full
        // 420 x 409 and not to the last grid.
        QCOMPARE(f.grid()->size(), QSize(420, 408));
        QCOMPARE(f.grid()->Canvas.Font.Size, 20);
        QCOMPARE(f.lblTries()->text(), QStringLiteral("0"));
        QCOMPARE(f.StyleColorOfTries(), QStringLiteral("#008000"));
        // Starting a game draws ten random numbers: nine with a bound falling from 9 to 1, then
        // one more over all nine squares. A change in the number or order of draws shows up here.
        QCOMPARE(f.rng.bounds, (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 9}));
        QVERIFY(f.shown.empty());
        // Every square covered: grey, with the cover in its middle.
        for (int i = 0; i < 9; ++i) {
            QCOMPARE(SquareCorner(f, i), kCoverGrey);
            QVERIFY(SquareCentre(f, i) != kCoverGrey);
        }
        // The panel shows the item to find on aqua.
        QCOMPARE(PixelBgr(f.target()->Picture(), 0, 0), kAqua);
        QVERIFY(PixelBgr(f.target()->Picture(), 28, 24) != kAqua);
        // Coming back to the window starts nothing new.
        f.FormActivate();
        // Still ten draws, so the second activation has not dealt again.
        QCOMPARE(f.rng.bounds.size(), size_t(10));
    }

    void maximisesOnSmallScreens_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("maximised");
        QTest::newRow("640") << 640 << true;
        QTest::newRow("641") << 641 << false;
    }
    void maximisesOnSmallScreens()
    {
        QFETCH(int, width);
        QFETCH(bool, maximised);
        FormFixture f;
        // The width has to be set before the activation, which is where the window decides whether
        // to maximise. A width of 640 still counts as small.
        f.SetScreenWidth(width);
        f.FormActivate();
        QCOMPARE(f.mainWindow()->isMaximized() || (f.mainWindow()->windowState() & Qt::WindowMaximized), maximised);
        QCOMPARE(f.boardAreaWidth(), 420);
    }

    void fitsEveryBoard_data()
    {
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("rows");
        // The tables are indexed by the number of columns or rows, so entries 0 and 1 are padding.
        // A grid measures count x size + count + 3: three columns give 3 x 138 + 3 + 3 = 420, and
        // five rows give 5 x 80 + 5 + 3 = 408. The size is the largest whole number that keeps the
        // grid within 420 x 409.
        const int colWidth[] = {0, 0, 207, 138, 103, 82}, gridWidth[] = {0, 0, 419, 420, 419, 418};
        const int rowHeight[] = {0, 0, 202, 134, 100, 80}, gridHeight[] = {0, 0, 409, 408, 407, 408};
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<QSize>("grid");
        for (int c = 2; c <= 5; ++c)
            for (int r = 2; r <= 5; ++r)
                QTest::addRow("%d x %d", c, r)
                    << c << r << colWidth[c] << rowHeight[r] << QSize(gridWidth[c], gridHeight[r]);
    }
    void fitsEveryBoard()
    {
        QFETCH(int, cols);
        QFETCH(int, rows);
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(QSize, grid);
        FormFixture f;
        f.Activate();
        // The settings hold the last index and not the count, hence the - 1. They take effect with
        // the NewGame below; the activation has already dealt a 3 x 3 board.
        f.settings().LastCol = int16_t(cols - 1);
        f.settings().LastRow = int16_t(rows - 1);
        f.NewGame();
        QCOMPARE(f.grid()->ColCount(), cols);
        QCOMPARE(f.grid()->RowCount(), rows);
        QCOMPARE(f.grid()->size(), grid);
        QCOMPARE(f.grid()->pos(), QPoint(16, 8));
        // The square in the far corner is measured, which catches a size applied to the first
        // column or row alone.
        const TRect last = f.grid()->CellRect(cols - 1, rows - 1);
        QCOMPARE(last.Width(), w);
        QCOMPARE(last.Height(), h);
        QCOMPARE(f.board().LastCell, int16_t(rows * cols - 1));
    }

    void oversizedBoardComesDownToFive()
    {
        // The file holds the last index too, so Rows=7 asks for eight rows. It is brought down to
        // 4, the last index of a board with five.
        FormFixture f({}, "[Settings]\nRows=7\n");
        f.Activate();
        QCOMPARE(f.settings().LastRow, int16_t(4));
        QCOMPARE(f.grid()->RowCount(), 5);
    }

    // A counter is as wide as its text, whatever number it shows.
    void countersShowTheirWholeNumber_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<int>("tries");
        QTest::addColumn<QString>("best");
        QTest::newRow("highest best score") << QByteArray("[Scores]\nScore9=32767\n") << 0 << "32767";
        // One less than the int16_t limit of 32767, so that the click below brings the counter to
        // its highest value without overflow.
        QTest::newRow("most tries") << QByteArray() << 32766 << "0";
    }
    void countersShowTheirWholeNumber()
    {
        QFETCH(QByteArray, settings);
        QFETCH(int, tries);
        QFETCH(QString, best);
        FormFixture f({}, settings);
        f.Activate();
        f.board().TryCount = int16_t(tries);
        f.ClickSquare(0);
        QCOMPARE(f.lblBestScore()->text(), best);
        QCOMPARE(f.lblTries()->text(), QString::number(tries + 1));
        for (const QLabel* counter : {f.lblFound(), f.lblTries(), f.lblBestScore()}) {
            const QFontMetrics m(counter->font());
            // The label must hold both the advance of the text and its ink, which can reach
            // further. right() names the last pixel, so one is added to make it a width.
            QVERIFY2(counter->contentsRect().width()
                         >= std::max(m.horizontalAdvance(counter->text()), m.boundingRect(counter->text()).right() + 1),
                     qPrintable(counter->text()));
            QCOMPARE(counter->x(), 98);
        }
    }

    void clickAndTickFindASquare()
    {
        FormFixture f;
        f.Activate();
        // The number is copied because the board's target does not stay on this square once the
        // tick has marked it as found.
        const int target = f.board().TargetCell;
        f.ClickSquare(target);
        QCOMPARE(f.lblTries()->text(), QStringLiteral("1"));
        QCOMPARE(f.board().CellState[target], uint8_t(cellShown));
        QCOMPARE(SquareCorner(f, target), kAqua);
        // The click counts the try and uncovers the square; the comparison with the target waits
        // for the tick. Until then the square shows its aqua fill, and afterwards it is silver
        // right through, without a picture.
        f.Tick();
        QCOMPARE(f.lblFound()->text(), QStringLiteral("1"));
        QCOMPARE(SquareCentre(f, target), kSilver);
        QCOMPARE(SquareCorner(f, target), kSilver);
        // Found squares take no more tries.
        f.ClickSquare(target);
        QCOMPARE(f.lblTries()->text(), QStringLiteral("1"));
    }

    void clickingAnotherSquareCoversTheFirst()
    {
        FormFixture f;
        f.Activate();
        f.ClickSquare(0);
        f.ClickSquare(1);
        QCOMPARE(SquareCorner(f, 0), kCoverGrey);
        QCOMPARE(SquareCorner(f, 1), kAqua);
        // Clicking the uncovered square covers it again and costs no try, so three clicks make two
        // tries.
        f.ClickSquare(1);
        QCOMPARE(SquareCorner(f, 1), kCoverGrey);
        QCOMPARE(f.lblTries()->text(), QStringLiteral("2"));
    }

    void aDoubleClickCountsOneTryAndShiftOrRightCountNone()
    {
        FormFixture f;
        f.Activate();
        const QPoint at = f.grid()->CellRect(1, 1).ToQRect().center();
        QTest::mouseDClick(f.mainWindow()->windowHandle(), Qt::LeftButton, {}, f.grid()->mapTo(f.mainWindow(), at));
        QCOMPARE(f.board().TryCount, int16_t(1));
        // Neither of these two clicks may uncover a square or move the current one. The cursor key
        // below shows the second: it starts from (1, 1) and lands on (1, 2).
        QTest::mouseClick(f.grid(), Qt::LeftButton, Qt::ShiftModifier, f.grid()->CellRect(2, 2).ToQRect().center());
        QTest::mouseClick(f.grid(), Qt::RightButton, {}, f.grid()->CellRect(0, 2).ToQRect().center());
        QCOMPARE(f.board().TryCount, int16_t(1));
        // A cursor key moves to the next square and uncovers it; at the edge nothing runs.
        QTest::keyClick(f.grid(), Qt::Key_Down);
        QCOMPARE(f.board().TryCount, int16_t(2));
        QCOMPARE(f.board().CellState[CellIndex(1, 2, 2)], uint8_t(cellShown));
        // The current square is already in the bottom row, so the key moves nowhere and must not
        // act on the same square again.
        QTest::keyClick(f.grid(), Qt::Key_Down);
        QCOMPARE(f.board().TryCount, int16_t(2));
    }

    // Keys on the board against the clicks that do the same: the same tries
    // and squares, and Ctrl moves that uncover nothing.
    void keysPlayAsClicks_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QList<QPoint>>("clicks");  // squares clicked for the same result
        // A plain arrow key uncovers the square it reaches, so a Space after it covers that square
        // again, as two clicks on it would: one try. After a Ctrl move the square is still
        // covered, and Space uncovers it.
        QTest::addColumn<int>("tries");
        QTest::addColumn<QPoint>("current");
        QTest::newRow("space") << "Space" << QList<QPoint>{{0, 0}} << 1 << QPoint(0, 0);
        QTest::newRow("return") << "Return" << QList<QPoint>{{0, 0}} << 1 << QPoint(0, 0);
        QTest::newRow("keypad enter") << "Enter" << QList<QPoint>{{0, 0}} << 1 << QPoint(0, 0);
        QTest::newRow("space twice covers again")
            << "Space, Space" << QList<QPoint>{{0, 0}, {0, 0}} << 1 << QPoint(0, 0);
        QTest::newRow("arrow, then space") << "Right, Space" << QList<QPoint>{{1, 0}, {1, 0}} << 1 << QPoint(1, 0);
        QTest::newRow("ctrl arrows move only")
            << "Ctrl+Right, Ctrl+Down, Ctrl+Down, Ctrl+Up" << QList<QPoint>{} << 0 << QPoint(1, 1);
        QTest::newRow("ctrl arrow, then space") << "Ctrl+Right, Space" << QList<QPoint>{{1, 0}} << 1 << QPoint(1, 0);
        QTest::newRow("ctrl end, then enter") << "Ctrl+End, Return" << QList<QPoint>{{2, 2}} << 1 << QPoint(2, 2);
        QTest::newRow("ctrl page down, ctrl home") << "Ctrl+PgDown, Ctrl+Home" << QList<QPoint>{} << 0 << QPoint(0, 0);
        QTest::newRow("ctrl page down, ctrl end") << "Ctrl+PgDown, Ctrl+End" << QList<QPoint>{} << 0 << QPoint(2, 2);
        QTest::newRow("ctrl move away and back")
            << "Space, Ctrl+Right, Space" << QList<QPoint>{{0, 0}, {1, 0}} << 2 << QPoint(1, 0);
    }
    void keysPlayAsClicks()
    {
        QFETCH(QString, keys);
        QFETCH(QList<QPoint>, clicks);
        QFETCH(int, tries);
        QFETCH(QPoint, current);
        FormFixture byKeys, byClicks;
        byKeys.Activate();
        byClicks.Activate();
        // A QKeySequence holds at most four keys, so a row cannot list more than that.
        const QKeySequence seq(keys);
        for (int i = 0; i < seq.count(); ++i)
            QTest::keyClick(byKeys.grid(), seq[i].key(), seq[i].keyboardModifiers());
        // CellIndex takes the column, the row and the last row index, which is 2 on the default 3
        // x 3 board.
        for (const QPoint& c : clicks)
            byClicks.ClickSquare(CellIndex(c.x(), c.y(), 2));
        QCOMPARE(byKeys.board().TryCount, int16_t(tries));
        QCOMPARE(byKeys.board().TryCount, byClicks.board().TryCount);
        QCOMPARE(byKeys.lblTries()->text(), QString::number(tries));
        QCOMPARE(byKeys.board().CellState, byClicks.board().CellState);
        QCOMPARE(QPoint(byKeys.grid()->Col(), byKeys.grid()->Row()), current);
        for (int i = 0; i < 9; ++i)
            QCOMPARE(SquareCorner(byKeys, i), SquareCorner(byClicks, i));
    }

    void aHeldSpaceUncoversOnce()
    {
        FormFixture f;
        f.Activate();
        QTest::keyPress(f.grid(), Qt::Key_Space);
        for (int i = 0; i < 3; ++i) {
            // The last argument marks the event as an automatic repeat, as sent while a key is
            // held down. If the three repeats counted as presses, they would cover, uncover and
            // cover the square, leaving two tries and a covered square.
            QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
            QApplication::sendEvent(f.grid(), &repeat);
        }
        QTest::keyRelease(f.grid(), Qt::Key_Space);
        QCOMPARE(f.board().TryCount, int16_t(1));
        QCOMPARE(f.board().CellState[0], uint8_t(cellShown));
    }

    void aSmallerBoardStartsClean()
    {
        // These values are last indices and give a 5 x 5 board, where square 24 is the bottom
        // right corner, at column 4 and row 4.
        FormFixture f({}, "[Settings]\nRows=4\nCols=4\n");
        f.Activate();
        f.ClickSquare(24);
        QCOMPARE(f.grid()->Col(), 4);
        const auto statesBefore = f.board().CellState;
        f.settings().LastRow = 2;
        f.settings().LastCol = 2;
        f.NewGame();
        // Moving the current square to (2, 4) first, square 10 of the new
        // rows, is no click on the 3 x 3 board: the squares past it stay.
        for (int i = 9; i < 25; ++i)
            QCOMPARE(f.board().CellState[i], statesBefore[i]);
        QCOMPARE(f.board().TryCount, int16_t(0));
        int16_t shown;
        // Square 24 was uncovered on the large board and its state is left as it was, as the loop
        // above checks. The search must therefore stop at the last square of the new board, or it
        // would report a square that is no longer there.
        QVERIFY(!f.board().FindShownCell(shown));
        QCOMPARE(f.lblTries()->text(), QStringLiteral("0"));
        // The current square was (4, 4) and is moved to the nearest one that exists on the smaller
        // board.
        QCOMPARE(f.grid()->Col(), 2);
        QCOMPARE(f.grid()->Row(), 2);
    }

    void wrongSquareColoursTheTries_data()
    {
        QTest::addColumn<int>("best");
        QTest::addColumn<int>("extraTries");
        QTest::addColumn<QString>("colour");
        QTest::newRow("no best score") << 0 << 0 << QStringLiteral("#008000");
        // After the wrong click there is one try and nine squares are still to be found, so 1 + 9
        // = 10 can beat 12. In the next row the count is already 3, and 4 + 9 = 13 cannot.
        QTest::newRow("within reach") << 12 << 0 << QStringLiteral("#008000");
        QTest::newRow("out of reach") << 12 << 3 << QStringLiteral("#ff0000");
    }
    void wrongSquareColoursTheTries()
    {
        QFETCH(int, best);
        QFETCH(int, extraTries);
        QFETCH(QString, colour);
        FormFixture f({}, "[Scores]\nScore9=" + QByteArray::number(best) + "\n");
        f.Activate();
        QCOMPARE(f.lblBestScore()->text(), QString::number(best));
        // The tries are put in after the game has started, since a new game sets them to 0. The
        // click then adds one, and the tick chooses the colour.
        f.board().TryCount = int16_t(extraTries);
        f.ClickSquare(f.WrongSquare());
        f.Tick();
        QCOMPARE(f.StyleColorOfTries(), colour);
        QVERIFY(f.shown.empty());  // the stop rule is off
    }

    void stopRuleEndsTheGameWithTheTimerOff()
    {
        FormFixture f({}, "[Settings]\nMustWin=1\n[Scores]\nScore9=9\n");  // cannot be beaten
        f.UseRealBoxes();
        f.Activate();
        f.ClickSquare(f.WrongSquare());
        BoxSeen seen;
        // This starts as true so that the check below fails if the handler did not run.
        bool timerActive = true;
        // The handler must be in place before the tick, which does not return until the box has
        // been answered. The timer is looked at from inside it, as by the time Tick returns it is
        // running again.
        FormFixture::AnswerNextModal([&](QWidget* w) {
            seen = Describe(w);
            timerActive = f.timer()->isActive();
            FormFixture::PressKey(w, Qt::Key_Return);
        });
        f.Tick();
        QVERIFY(seen.isBox);
        QCOMPARE(seen.title, QStringLiteral("Error"));
        VerifyIcon(seen.icon, Mark::Cross);
        QCOMPARE(seen.buttons, QMessageBox::Ok);
        QCOMPARE(seen.text, QStringLiteral("Game stopped! \nSorry, but you cannot beat the best score!"));
        // A stopped timer cannot fire in the event loop of the box and act on a game that is
        // already over.
        QVERIFY(!timerActive);
        QVERIFY(f.timer()->isActive());
        QCOMPARE(f.board().TryCount, int16_t(0));
        QCOMPARE(f.StyleColorOfTries(), QStringLiteral("#008000"));
    }

    // The real box takes the activation and the focus from the board. The
    // last square keeps its uncovered look, hatched over its cover, on the
    // board's surface and on the screen while the box is up.
    void aFinishedGameSaysAllDoneAndStartsAgain()
    {
        QByteArray settings = "[Settings]\nShowColors=1\n[Scores]\nScore9=9\n[Styles]\n";
        // Any of the 25 items may be dealt to the last square, so all of them get the hatch. Style
        // 5 leaves gaps through which the cover can be seen.
        for (int n = 0; n < 25; ++n)
            settings += "Style" + QByteArray::number(n) + "=5\n";
        FormFixture f({}, settings);
        f.UseRealBoxes();
        f.Activate();
        // Eight of the nine squares are found here. The ninth is clicked but not yet ticked, so
        // its uncovered look can be recorded before the game ends.
        for (int n = 0; n < 8; ++n) {
            f.ClickSquare(f.board().TargetCell);
            f.Tick();
        }
        const int last = f.board().TargetCell;
        f.ClickSquare(last);
        // Repaints come through the event loop, so this wait lets the screen catch up with the
        // surface before the two are compared.
        QTest::qWait(20);
        // A deep copy, because the new game paints over the surface that this is later compared
        // with.
        const QImage before = f.grid()->Surface().copy();
        const QRect square = f.grid()->CellRect(last / 3, last % 3).ToQRect();
        const TColor fill = f.settings().Palette[size_t(f.board().CellItem[last])];
        QVERIFY(test::CountColour(before, square, fill) > 500);        // the hatch lines
        QVERIFY(test::CountColour(before, square, kCoverGrey) > 500);  // the cover between them
        QCOMPARE(f.BoardOnScreen(), before);

        BoxSeen seen;
        bool boardFocused = true;
        QImage surfaceWhileUp, screenWhileUp, beforeOutsideBox;
        FormFixture::AnswerNextModal([&](QWidget* w) {
            seen = Describe(w);
            boardFocused = f.grid()->hasFocus();
            QTest::qWait(50);  // whatever the focus change repaints
            surfaceWhileUp = f.grid()->Surface().copy();
            // The box stands over part of the board on the screen.
            const QRect box(f.grid()->mapFromGlobal(w->frameGeometry().topLeft()) - QPoint(1, 1),
                            w->frameGeometry().size());
            screenWhileUp = f.BoardOnScreen(box);
            beforeOutsideBox = before.copy();
            // The part under the box is blacked out in the expected image, to match the capture
            // made with the same rectangle. The painter is a temporary and ends with this
            // statement, so the image is finished before the comparison.
            QPainter(&beforeOutsideBox).fillRect(box, Qt::black);
            FormFixture::PressKey(w, Qt::Key_Return);
        });
        f.Tick();
        QVERIFY(seen.isBox);
        QCOMPARE(seen.text, QStringLiteral("All done! 9 tries."));
        QCOMPARE(seen.title, QStringLiteral("Information"));
        VerifyIcon(seen.icon, Mark::I);
        QCOMPARE(seen.buttons, QMessageBox::Ok);
        QVERIFY(!boardFocused);
        // Nothing may redraw the board while the box is up. A hatch painted a second time, or a
        // cover put back, would change these pixels.
        QCOMPARE(surfaceWhileUp, before);
        QCOMPARE(screenWhileUp, beforeOutsideBox);
        // A new game has started.
        QCOMPARE(f.board().FoundCount, int16_t(0));
        QCOMPARE(f.lblFound()->text(), QStringLiteral("0"));
        QCOMPARE(SquareCorner(f, last), kCoverGrey);
        // The scores are indexed by the number of squares. Nine tries is the fewest possible on
        // nine squares, so the stored 9 cannot be beaten.
        QCOMPARE(f.bestScores()[9].Score, int16_t(9));
    }

    void newGameButtonDealsAgain()
    {
        FormFixture f;
        f.Activate();
        f.ClickSquare(3);
        f.btnNewGame()->click();
        QCOMPARE(f.board().TryCount, int16_t(0));
        // Ten draws for the first game and ten more for the second show that the squares were
        // dealt afresh and not just covered.
        QCOMPARE(f.rng.bounds.size(), size_t(20));
        QCOMPARE(SquareCorner(f, 3), kCoverGrey);
    }

    void exitAsksFirst_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("visible");
        QTest::newRow("Return: Yes is the default") << int(Qt::Key_Return) << false;
        QTest::newRow("Y") << int(Qt::Key_Y) << false;
        QTest::newRow("N") << int(Qt::Key_N) << true;
        QTest::newRow("Escape: No") << int(Qt::Key_Escape) << true;
    }
    void exitAsksFirst()
    {
        QFETCH(int, key);
        QFETCH(bool, visible);
        FormFixture f;
        f.UseRealBoxes();
        f.Activate();
        BoxSeen seen;
        FormFixture::AnswerNextModal([&](QWidget* w) {
            seen = Describe(w);
            FormFixture::PressKey(w, Qt::Key(key));
        });
        // The click returns after the question has been answered, so the window's final state can
        // be checked straight away.
        f.btnExit()->click();
        QVERIFY(seen.isBox);
        QCOMPARE(seen.text, QStringLiteral("Exit Pairlark?"));
        QCOMPARE(seen.title, QStringLiteral("Confirm"));
        VerifyIcon(seen.icon, Mark::Query);
        QCOMPARE(seen.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(f.mainWindow()->isVisible(), visible);
    }

    void closingTheFrameEndsAtOnce()
    {
        FormFixture f;
        f.Activate();
        QVERIFY(f.mainWindow()->close());
        // Closing by the frame asks nothing. The fixture records boxes here, so a question would
        // have left an entry.
        QVERIFY(f.shown.empty());
    }

    void aBadPictureFileShowsOneBoxAndTheGamePlays_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        // Empty content means that the file is missing. The last row leaves a file that opens but
        // holds no bitmap, and its message does not name the file.
        QTest::newRow("cover missing") << "TOLVA.BMP" << QByteArray() << "Cannot open file TOLVA.BMP.";
        QTest::newRow("PICT7 missing") << "PICT7.BMP" << QByteArray() << "Cannot open file PICT7.BMP.";
        QTest::newRow("MASK3 missing") << "MASK3.BMP" << QByteArray() << "Cannot open file MASK3.BMP.";
        QTest::newRow("text file") << "PICT7.BMP" << QByteArray("hello\n") << "Bitmap image is not valid.";
    }
    void aBadPictureFileShowsOneBoxAndTheGamePlays()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        // The pictures are copied to a folder of the test's own, so that removing or replacing one
        // leaves the real set untouched.
        QTemporaryDir pics;
        const QDir from(QStringLiteral(PICTURES));
        for (const QString& name : from.entryList({QStringLiteral("*.BMP")}, QDir::Files))
            QVERIFY(QFile::copy(from.filePath(name), pics.filePath(name)));
        QFile::remove(pics.filePath(file));
        if (!content.isEmpty()) {
            QFile f(pics.filePath(file));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        FormFixture f(pics.path(), "[Scores]\nScore9=9\n");
        // The box appears while the window is being built, before the first activation. One bad
        // file gives one box, because loading stops there.
        QCOMPARE(f.shown.size(), size_t(1));
        QCOMPARE(f.shown[0].request.title, QStringLiteral("Pairlark"));
        QCOMPARE(f.shown[0].request.type, TMsgDlgType::Error);
        QCOMPARE(f.shown[0].request.text, message);
        // The window holds what loading the folder gives: every file before
        // the bad one, the same pixels.
        PictureSet loaded;
        // The second loading has to fail as the window's did; a value here is the error text.
        // Pictures that were not reached are null on both sides and compare equal.
        QVERIFY(LoadPictureSet(loaded).has_value());
        QCOMPARE(f.pictures().CoverPicture.Image(), loaded.CoverPicture.Image());
        for (int n = 0; n < kMaxItems; ++n) {
            QCOMPARE(f.pictures().Pictures[n].Image(), loaded.Pictures[n].Image());
            QCOMPARE(f.pictures().Masks[n].Image(), loaded.Masks[n].Image());
        }
        f.Activate();
        // Without a cover the covered square is grey in the middle as well, instead of showing a
        // picture there.
        if (file == QLatin1String("TOLVA.BMP"))
            QCOMPARE(SquareCentre(f, 0), kCoverGrey);
        // The missing picture must not stop the game. The best score of 9 set above cannot be
        // beaten, so the closing message is the second and last box.
        f.PlayPerfectGame();
        QCOMPARE(f.shown.size(), size_t(2));
        QCOMPARE(f.shown[1].request.text, QStringLiteral("All done! 9 tries."));
    }
};

// The tests need a QApplication, since they build real widgets; the generated main makes one
// before running them.
QTEST_MAIN(TestGameForm)
#include "test_gameform.moc"
