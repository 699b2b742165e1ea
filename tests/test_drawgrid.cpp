// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest>

#include "pixels.h"
#include "platform/drawgrid.h"

using namespace pairlark;

// A 3 x 3 grid of 40-pixel cells that records every selection raised.
class GridFixture {
public:
    // Sets the grid up, hooks its handlers and puts it on the screen, so each test starts with an
    // exposed grid, current cell (0, 0) and an empty selection list.
    GridFixture()
    {
        grid.SetDefaultCellSize(40, 40);
        grid.SetColCount(3);
        grid.SetRowCount(3);
        // 126 pixels each way: three steps of 41 (a 40-pixel cell and its line), one spare pixel
        // past the last line, and 2 for the border. The surface is then 124 wide, with lines at
        // 40, 81 and 122.
        grid.resize(3 * 41 + 1 + 2, 3 * 41 + 1 + 2);
        // The handler captures this, so the fixture has to stay where it was built. The bool is
        // left as the grid passed it.
        grid.OnSelectCell = [this](int c, int r, bool&) { selected.append(QPoint(c, r)); };
        grid.OnDrawCell = [this](int c, int r, const TRect& rect) {
            drawn.append(QPoint(c, r));
            // Colours are laid out as 0x00BBGGRR, so this is red. Tests that swap the handler
            // later rely on red as the old look of a cell.
            grid.Canvas.Brush.Color = 0x000000FF;
            grid.Canvas.Brush.Style = bsSolid;
            grid.Canvas.FillRect(rect);
        };
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        // Drops whatever the setup raised. The drawn list is not cleared here, so a test that
        // counts drawn cells clears it first.
        selected.clear();
    }
    // Centre of a cell in widget coordinates (inside the 1-pixel border).
    QPoint Centre(int c, int r) const { return grid.CellRect(c, r).ToQRect().center() + QPoint(1, 1); }

    TDrawGrid grid;
    QList<QPoint> selected;
    QList<QPoint> drawn;
};

// A window with a 3 x 3 grid of 40-pixel cells and a button beside it, to
// take the focus from the grid.
struct GridBesideButton {
    // The members are already built when this body runs, so both pointers are valid. Showing the
    // window and giving the focus are left to the test.
    GridBesideButton()
    {
        grid->SetDefaultCellSize(40, 40);
        grid->SetColCount(3);
        grid->SetRowCount(3);
        grid->setGeometry(0, 0, 3 * 41 + 1 + 2, 3 * 41 + 1 + 2);
        // The grid ends at x = 126, so the button at 140 stays clear of it and a grab of the
        // grid's area never includes it.
        button->setGeometry(140, 0, 60, 30);
        window.resize(210, 130);
    }
    // Must stay declared before the two pointers: members are initialised in this order, and both
    // take its address as their parent. As the parent it also deletes them.
    QWidget window;
    TDrawGrid* grid = new TDrawGrid(&window);
    QPushButton* button = new QPushButton(QStringLiteral("next"), &window);
};

// Counts the events of one type that reach a widget.
class EventCounter : public QObject {
public:
    // Starts counting at once, so create it after the paints of the setup have run out; otherwise
    // they are counted too.
    EventCounter(QWidget* w, QEvent::Type type) : type_(type) { w->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        // The comparison adds 1 or 0. The filter sees the event before the widget does, so the
        // count tells of delivery, not of finished handling.
        count += e->type() == type_;
        // False passes the event on, so the watched widget still paints as usual.
        return false;
    }

private:
    QEvent::Type type_;
};

// QtTest runs each private slot as a test and pairs it with the slot of the same name ending in
// _data, once for each row. Each test builds its own grid, so no state carries over from one to
// the next.
class TestDrawGrid : public QObject {
    Q_OBJECT
private slots:
    // Right and bottom are exclusive. With 40 x 30 cells, column 2 starts at 2 * 41 = 82 and ends
    // at 122, and row 1 starts at 31 and ends at 61. The grid is never shown, so the rectangles do
    // not depend on a window.
    void cellRectsLeaveOneLineBetweenCells()
    {
        TDrawGrid g;
        g.SetDefaultCellSize(40, 30);
        QCOMPARE(g.CellRect(0, 0), (TRect{0, 0, 40, 30}));
        QCOMPARE(g.CellRect(2, 1), (TRect{82, 31, 122, 61}));
    }

    // The second press lands on the cell that is already current and must still raise a selection,
    // hence the same point twice in the list.
    void leftPressSelectsAlsoTheCurrentCell()
    {
        GridFixture f;
        QTest::mousePress(&f.grid, Qt::LeftButton, {}, f.Centre(1, 2));
        QTest::mouseRelease(&f.grid, Qt::LeftButton, {}, f.Centre(1, 2));
        QTest::mousePress(&f.grid, Qt::LeftButton, {}, f.Centre(1, 2));
        QCOMPARE(f.selected, (QList<QPoint>{{1, 2}, {1, 2}}));
        QCOMPARE(f.grid.Col(), 1);
        QCOMPARE(f.grid.Row(), 2);
    }

    void aDoubleClickSelectsOnce()
    {
        GridFixture f;
        // Sent to the window rather than the widget, so Qt itself makes the press, release and
        // double-click events out of it. The grid is a top-level widget here, so cell centres are
        // valid window coordinates too.
        QTest::mouseDClick(f.grid.windowHandle(), Qt::LeftButton, {}, f.Centre(2, 0));
        QCOMPARE(f.selected, (QList<QPoint>{{2, 0}}));
    }

    void noSelection_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("shift held") << int(Qt::LeftButton) << int(Qt::ShiftModifier);
        QTest::newRow("right button") << int(Qt::RightButton) << 0;
        QTest::newRow("middle button") << int(Qt::MiddleButton) << 0;
    }
    void noSelection()
    {
        QFETCH(int, button);
        QFETCH(int, modifiers);
        GridFixture f;
        QTest::mouseClick(&f.grid, Qt::MouseButton(button), Qt::KeyboardModifiers(modifiers), f.Centre(1, 1));
        QVERIFY(f.selected.isEmpty());
        // The click was on column 1, so a 0 shows that the current cell did not move either.
        QCOMPARE(f.grid.Col(), 0);
    }

    void pressOutsideTheCellsSelectsNothing()
    {
        GridFixture f;
        // The cells end at x = 122 on the surface. The point (190, 20) is level with row 0 but
        // right of the last column, so a check of the row alone would wrongly find a cell.
        f.grid.resize(200, 200);
        QTest::mouseClick(&f.grid, Qt::LeftButton, {}, QPoint(190, 20));
        QVERIFY(f.selected.isEmpty());
    }

    // Home and End stay in the row, Page Up and Page Down in the column: from (2, 1) Home gives
    // (0, 1), from (1, 2) Page Up gives (1, 0). A key that cannot move the cell raises nothing,
    // hence the empty lists.
    void cursorKeys_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QList<QPoint>>("expected");
        QTest::newRow("right") << QPoint(0, 0) << int(Qt::Key_Right) << QList<QPoint>{{1, 0}};
        QTest::newRow("down") << QPoint(1, 1) << int(Qt::Key_Down) << QList<QPoint>{{1, 2}};
        QTest::newRow("left at edge") << QPoint(0, 1) << int(Qt::Key_Left) << QList<QPoint>{};
        QTest::newRow("up at edge") << QPoint(2, 0) << int(Qt::Key_Up) << QList<QPoint>{};
        QTest::newRow("home") << QPoint(2, 1) << int(Qt::Key_Home) << QList<QPoint>{{0, 1}};
        QTest::newRow("end") << QPoint(0, 1) << int(Qt::Key_End) << QList<QPoint>{{2, 1}};
        QTest::newRow("page up") << QPoint(1, 2) << int(Qt::Key_PageUp) << QList<QPoint>{{1, 0}};
        QTest::newRow("page down") << QPoint(1, 0) << int(Qt::Key_PageDown) << QList<QPoint>{{1, 2}};
        QTest::newRow("end at edge") << QPoint(2, 2) << int(Qt::Key_End) << QList<QPoint>{};
        QTest::newRow("other key") << QPoint(1, 1) << int(Qt::Key_A) << QList<QPoint>{};
    }
    void cursorKeys()
    {
        QFETCH(QPoint, from);
        QFETCH(int, key);
        QFETCH(QList<QPoint>, expected);
        GridFixture f;
        QTest::mouseClick(&f.grid, Qt::LeftButton, {}, f.Centre(from.x(), from.y()));
        // The click that sets the starting cell raises a selection of its own; without this it
        // would stand before the key's.
        f.selected.clear();
        QTest::keyClick(&f.grid, Qt::Key(key));
        QCOMPARE(f.selected, expected);
    }

    // A click after a left press on a cell and its release; a press of any
    // button is told after it has made its cell current.
    void clicksAndPresses_data()
    {
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<int>("presses");
        QTest::addColumn<QPoint>("current");
        QTest::newRow("left") << "left" << 1 << 1 << QPoint(2, 1);
        // A right press, like a left one with Shift, is told to the owner but leaves (0, 0)
        // current and makes no click.
        QTest::newRow("right") << "right" << 0 << 1 << QPoint(0, 0);
        QTest::newRow("left with shift") << "shift" << 0 << 1 << QPoint(0, 0);
        // Both presses of a double click are told, yet they make one click.
        QTest::newRow("double click") << "double" << 1 << 2 << QPoint(2, 1);
        // A key that moves the cell counts as a click. At the edge nothing moves and nothing is
        // clicked, and with Ctrl the cell moves without a click.
        QTest::newRow("key moves") << "key" << 1 << 0 << QPoint(1, 0);
        QTest::newRow("key at the edge") << "edge" << 0 << 0 << QPoint(0, 0);
        QTest::newRow("key moves with Ctrl") << "ctrl" << 0 << 0 << QPoint(1, 0);
        QTest::newRow("Space") << "space" << 1 << 0 << QPoint(0, 0);
        QTest::newRow("Enter") << "enter" << 1 << 0 << QPoint(0, 0);
        QTest::newRow("Enter left to the window") << "enter off" << 0 << 0 << QPoint(0, 0);
    }
    void clicksAndPresses()
    {
        QFETCH(QString, gesture);
        QFETCH(int, clicks);
        QFETCH(int, presses);
        QFETCH(QPoint, current);
        GridFixture f;
        int clicked = 0;
        QList<QPoint> pressedAt, currentAtPress;
        f.grid.OnClick = [&] { ++clicked; };
        // Notes the current cell at the time of the call, not after the gesture, so the order of
        // selecting and telling can be checked.
        f.grid.OnMouseDown = [&](Qt::MouseButton, QPoint pos) {
            pressedAt << pos;
            currentAtPress << QPoint(f.grid.Col(), f.grid.Row());
        };
        const QPoint at = f.Centre(2, 1);
        if (gesture == u"left")
            QTest::mouseClick(&f.grid, Qt::LeftButton, {}, at);
        else if (gesture == u"right")
            QTest::mouseClick(&f.grid, Qt::RightButton, {}, at);
        else if (gesture == u"shift")
            QTest::mouseClick(&f.grid, Qt::LeftButton, Qt::ShiftModifier, at);
        else if (gesture == u"double")
            QTest::mouseDClick(f.grid.windowHandle(), Qt::LeftButton, {}, at);
        else if (gesture == u"ctrl")
            QTest::keyClick(&f.grid, Qt::Key_Right, Qt::ControlModifier);
        else if (gesture == u"space")
            QTest::keyClick(&f.grid, Qt::Key_Space);
        else if (gesture.startsWith(u"enter")) {
            // Both Enter rows come through here: "enter" sets the flag, "enter off" clears it, and
            // then the key must do nothing in the grid.
            f.grid.EnterPresses = gesture == u"enter";
            QTest::keyClick(&f.grid, Qt::Key_Return);
        } else
            QTest::keyClick(&f.grid, gesture == u"key" ? Qt::Key_Right : Qt::Key_Left);
        QCOMPARE(clicked, clicks);
        // Has to come before the loop: it returns on a mismatch, so the indices below stay inside
        // both lists.
        QCOMPARE(pressedAt.size(), presses);
        QCOMPARE(QPoint(f.grid.Col(), f.grid.Row()), current);
        for (int i = 0; i < presses; ++i) {
            // The position told is in widget coordinates with the border included, the same as
            // Centre gives.
            QCOMPARE(pressedAt[i], at);
            QCOMPARE(currentAtPress[i], current);
        }
    }

    void shrinkingMovesTheCurrentCellAndSelects()
    {
        GridFixture f;
        QTest::mouseClick(&f.grid, Qt::LeftButton, {}, f.Centre(2, 2));
        f.selected.clear();
        f.grid.SetColCount(2);
        f.grid.SetRowCount(2);
        // Each setter corrects the current cell by itself and raises its own selection: two
        // columns turn (2, 2) into (1, 2), then two rows turn that into (1, 1).
        QCOMPARE(f.selected, (QList<QPoint>{{1, 2}, {1, 1}}));
        f.grid.SetColCount(3);  // growing keeps the current cell
        QCOMPARE(f.selected.size(), 2);
    }

    void repaintDrawsEveryCellAndTheLines()
    {
        GridFixture f;
        // Showing the grid may already have drawn cells; cleared, the list holds what Repaint
        // draws. The count is checked with no event loop in between, so Repaint must draw before
        // it returns.
        f.drawn.clear();
        f.grid.Repaint();
        QCOMPARE(f.drawn.size(), 9);
        const QImage& s = f.grid.Surface();
        QCOMPARE(test::PixelBgr(s, 10, 10), 0x000000FFu);
        // Column 0 covers 0 to 39, so 40 is the first line; 81 is the second, at 41 + 40.
        QCOMPARE(test::PixelBgr(s, 40, 10), 0x00C0C0C0u);
        QCOMPARE(test::PixelBgr(s, 10, 81), 0x00C0C0C0u);
        QCOMPARE(test::PixelBgr(s, 123, 10), 0x00FFFFFFu);  // past the last line
    }

    void aCellsDrawingStaysInsideIt()
    {
        GridFixture f;
        f.grid.Repaint();
        f.grid.OnDrawCell = [&f](int, int, const TRect& rect) {
            QCOMPARE(f.grid.Canvas.ClipRect(), rect);
            f.grid.Canvas.Brush.Color = 0x0000FF00;
            // Cell (1, 1) covers 41 to 80. The fill runs 20 pixels further on each side, over the
            // lines and into the neighbours, so the clip alone keeps it inside.
            f.grid.Canvas.FillRect({rect.Left - 20, rect.Top - 20, rect.Right + 20, rect.Bottom + 20});
        };
        f.grid.RepaintCell(1, 1);
        const QImage& s = f.grid.Surface();
        // The first and last pixels of the cell are green, so the clip does not cut off its edges.
        QCOMPARE(test::PixelBgr(s, 41, 41), 0x0000FF00u);
        QCOMPARE(test::PixelBgr(s, 80, 80), 0x0000FF00u);
        QCOMPARE(test::PixelBgr(s, 40, 60), 0x00C0C0C0u);  // the line before it
        QCOMPARE(test::PixelBgr(s, 30, 60), 0x000000FFu);  // its neighbour
        // The clip is the whole surface again afterwards; left on the cell, it would cut off later
        // drawing elsewhere.
        QCOMPARE(f.grid.Canvas.ClipRect(), (TRect{0, 0, s.width(), s.height()}));
    }

    // Paints the owner did not ask for show the surface as it stands: a cell
    // drawn hatched over an older look, and one whose state has moved on
    // since it was drawn, stay as they are on the surface and on the screen.
    void unaskedPaintsShowTheSurfaceAsItStands_data()
    {
        QTest::addColumn<QString>("event");
        for (const char* e :
             {"focus in", "focus out", "deactivate", "activate", "palette change", "style change", "real expose"})
            QTest::newRow(e) << QString::fromLatin1(e);
    }
    void unaskedPaintsShowTheSurfaceAsItStands()
    {
        QFETCH(QString, event);
        // Declared before the board so that it is destroyed after it: setStyle does not take
        // ownership, and the grid must not outlive a style it uses.
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        GridBesideButton board;
        QWidget& window = board.window;
        TDrawGrid* grid = board.grid;
        QPushButton* button = board.button;
        window.setWindowTitle(QStringLiteral("board"));
        // The handler reads these two by reference, so changing them alters what the next drawn
        // cell looks like while the surface keeps the old one.
        TColor look = 0x000000FF;
        uint8_t style = bsSolid;
        grid->OnDrawCell = [&](int, int, const TRect& rect) {
            grid->Canvas.Brush.Color = look;
            grid->Canvas.Brush.Style = style;
            grid->Canvas.FillRect(rect);
        };
        QWidget other;  // another program's window
        other.setWindowTitle(QStringLiteral("other"));
        other.setGeometry(300, 300, 80, 60);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        grid->setFocus(Qt::OtherFocusReason);

        // Where the rows start from: the focus elsewhere, another window active.
        if (event == QLatin1String("focus in")) {
            // The grid has just been given the focus, so it must be moved away before a key can
            // bring it back.
            button->setFocus(Qt::OtherFocusReason);
        } else if (event == QLatin1String("activate")) {
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
        }
        // Lets the paints of showing, focusing and activating run out before the surface gets its
        // known look.
        QTest::qWait(50);

        grid->Repaint();  // red
        look = 0x00FF0000;
        style = bsBDiagonal;
        grid->RepaintCell(0, 0);  // blue lines over the red
        look = 0x00FFFF00;
        style = bsSolid;
        grid->RepaintCell(2, 2);  // another look
        // A paint that called the handler again would turn cells silver and show up in the
        // comparisons at the end.
        look = 0x00C0C0C0;        // from now on every cell's state says silver
        QTest::qWait(50);

        // A deep copy, since Surface gives a reference and later drawing would change both sides
        // of the comparison.
        const QImage surface = grid->Surface().copy();
        // Over half of the cell's 1600 pixels are still red, so it really carries two looks; one
        // fresh drawing could not give that mix.
        QVERIFY(test::CountColour(surface, QRect(0, 0, 40, 40), 0x000000FFu) > 800);
        // Starts past the 1-pixel border and has the surface's size, so the grab and the surface
        // match pixel for pixel.
        const QRect client(grid->mapTo(&window, QPoint(1, 1)), surface.size());
        // Grabs anew at each call. The conversion matters because two images of different formats
        // do not compare as equal.
        const auto screenNow = [&] {
            return window.screen()
                ->grabWindow(window.winId(), client.x(), client.y(), client.width(), client.height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        };
        // Screen and surface agree before the event, so a difference later comes from the event.
        QCOMPARE(screenNow(), surface);

        EventCounter paints(grid, QEvent::Paint);
        if (event == QLatin1String("focus in")) {
            QTest::keyClick(window.windowHandle(), Qt::Key_Tab, Qt::ShiftModifier);
            QVERIFY(grid->hasFocus());
        } else if (event == QLatin1String("focus out")) {
            QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
            QVERIFY(button->hasFocus());
        } else if (event == QLatin1String("deactivate")) {
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
            QVERIFY(!window.isActiveWindow());
        } else if (event == QLatin1String("activate")) {
            window.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&window));
        } else if (event == QLatin1String("palette change")) {
            QPalette pal = grid->palette();
            pal.setColor(QPalette::Window, Qt::darkGreen);
            // Strong colours, so that a background erased with the palette would stand out.
            pal.setColor(QPalette::Base, Qt::darkMagenta);
            grid->setPalette(pal);
        } else if (event == QLatin1String("style change")) {
            grid->setStyle(fusion.get());
        } else if (event == QLatin1String("real expose")) {
            // A window put over the board and taken away again.
            other.setGeometry(QRect(window.mapToGlobal(QPoint(10, 10)), QSize(100, 100)));
            other.show();
            QVERIFY(QTest::qWaitForWindowExposed(&other));
            other.hide();
        }
        // The other events must lead to a paint, or the test would pass without trying anything.
        // Uncovering a window need not: a compositing desktop can restore it without asking the
        // program.
        if (event != QLatin1String("real expose"))
            QVERIFY(QTest::qWaitFor([&] { return paints.count > 0; }, 2000));
        QTest::qWait(50);
        QCOMPARE(grid->Surface(), surface);
        QCOMPARE(screenNow(), surface);
    }

    // A frame on the screen around the current cell shows where the keys
    // act, after any move of theirs, in every state of the cell; the surface
    // never has it.
    void keyboardFrame_data()
    {
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<QPoint>("framed");  // (-1, -1): no frame
        const QPoint none(-1, -1);
        QTest::newRow("Ctrl+Right") << "ctrl right" << QPoint(1, 0);
        // With Ctrl, End goes to the last cell of the whole grid, not just of the row.
        QTest::newRow("Ctrl+End") << "ctrl end" << QPoint(2, 2);
        // The cell cannot move, but the key still brings up the frame.
        QTest::newRow("Ctrl+Left at the edge") << "ctrl left" << QPoint(0, 0);
        QTest::newRow("two Ctrl moves: the frame follows") << "ctrl right, ctrl down" << QPoint(1, 1);
        QTest::newRow("Space after a Ctrl move keeps it") << "ctrl right, space" << QPoint(1, 0);
        QTest::newRow("a plain arrow uncovers: it follows") << "ctrl right, right" << QPoint(2, 0);
        QTest::newRow("a click: gone") << "ctrl right, click" << none;
        QTest::newRow("a right-button press: gone") << "ctrl right, right click" << none;
        QTest::newRow("focus out: gone") << "ctrl right, tab" << none;
        QTest::newRow("focus out and in: still gone") << "ctrl right, tab, backtab" << none;
        QTest::newRow("a plain arrow alone") << "right" << QPoint(1, 0);
        QTest::newRow("a plain arrow, then a click: gone") << "right, click" << none;
        // The Tab hands the focus to the button, so the Ctrl key goes there and the grid never
        // sees it.
        QTest::newRow("Ctrl without the focus") << "tab, ctrl right" << none;
        QTest::newRow("a grid drawing its own focus frame") << "default drawing, ctrl right" << none;
    }
    void keyboardFrame()
    {
        QFETCH(QString, gesture);
        QFETCH(QPoint, framed);
        GridBesideButton board;
        QWidget& window = board.window;
        TDrawGrid* grid = board.grid;
        QStringList steps = gesture.split(QStringLiteral(", "));
        if (steps.first() == u"default drawing") {
            grid->DefaultDrawing = true;
            steps.removeFirst();
        }
        grid->OnDrawCell = [&](int c, int r, const TRect& rect) {
            // A look of each cell's own: grey, and black beside the current one.
            grid->Canvas.Brush.Color = (c + r) % 2 ? 0x00000000 : 0x00808080;
            grid->Canvas.Brush.Style = bsSolid;
            grid->Canvas.FillRect(rect);
        };
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        grid->setFocus(Qt::OtherFocusReason);
        grid->Repaint();
        QTest::qWait(50);
        const QImage before = grid->Surface().copy();

        for (const QString& step : steps) {
            // Looked up anew for each step, because the Tab steps move the focus and a key must go
            // to the widget that has it. Both mouse steps hit (101, 101), which is (100, 100) on
            // the surface and so in cell (2, 2).
            QWidget* const to = QApplication::focusWidget();
            QVERIFY(to);
            if (step == u"ctrl right")
                QTest::keyClick(to, Qt::Key_Right, Qt::ControlModifier);
            else if (step == u"ctrl down")
                QTest::keyClick(to, Qt::Key_Down, Qt::ControlModifier);
            else if (step == u"ctrl left")
                QTest::keyClick(to, Qt::Key_Left, Qt::ControlModifier);
            else if (step == u"ctrl end")
                QTest::keyClick(to, Qt::Key_End, Qt::ControlModifier);
            else if (step == u"right")
                QTest::keyClick(to, Qt::Key_Right);
            else if (step == u"space")
                QTest::keyClick(to, Qt::Key_Space);
            else if (step == u"click")
                QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(101, 101));
            else if (step == u"right click")
                QTest::mouseClick(grid, Qt::RightButton, {}, QPoint(101, 101));
            else if (step == u"tab")
                QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
            else if (step == u"backtab")
                QTest::keyClick(window.windowHandle(), Qt::Key_Tab, Qt::ShiftModifier);
            else
                QFAIL("unknown step");
        }
        QTest::qWait(50);
        if (framed.x() >= 0)
            QCOMPARE(QPoint(grid->Col(), grid->Row()), framed);
        // Only a frame the grid draws itself changes the surface.
        if (!grid->DefaultDrawing)
            QCOMPARE(grid->Surface(), before);

        const QImage surface = grid->Surface();
        const QImage screen = window.screen()
                                  ->grabWindow(window.winId(), 0, 0, grid->width(), grid->height())
                                  .toImage()
                                  .convertToFormat(QImage::Format_RGB32);
        // The loops below use one set of coordinates for widget and grab, so a screen scaled to
        // more than one pixel per unit stops the test here.
        QCOMPARE(screen.size(), grid->size());
        // The frame: the lines around the cell and its outermost pixels.
        QRegion frame;
        // With no frame expected the region stays empty, and the whole inside of the grid must
        // then equal the surface.
        if (framed.x() >= 0) {
            const QRect cell = grid->CellRect(framed.x(), framed.y()).ToQRect().translated(1, 1);
            // A ring two pixels thick: 42 x 42 less 38 x 38 leaves 320 pixels. At cell (0, 0) its
            // outer pixels lie on the widget's border.
            frame = QRegion(cell.adjusted(-1, -1, 1, 1)) - QRegion(cell.adjusted(1, 1, -1, -1));
        }
        int black = 0, white = 0;
        for (int y = 0; y < screen.height(); ++y)
            for (int x = 0; x < screen.width(); ++x) {
                const QRgb shown = screen.pixel(x, y);
                // Tested before the border is left out, as the ring may reach onto it.
                if (frame.contains(QPoint(x, y))) {
                    black += shown == qRgb(0, 0, 0);
                    white += shown == qRgb(255, 255, 255);
                    QVERIFY2(shown == qRgb(0, 0, 0) || shown == qRgb(255, 255, 255),
                             qPrintable(QStringLiteral("frame at %1, %2").arg(x).arg(y)));
                } else if (x > 0 && y > 0 && x < screen.width() - 1 && y < screen.height() - 1) {
                    // The surface starts inside the border, so widget pixel (x, y) is surface
                    // pixel (x - 1, y - 1). The border itself has no counterpart and is skipped.
                    QVERIFY2(shown == surface.pixel(x - 1, y - 1),
                             qPrintable(QStringLiteral("surface at %1, %2").arg(x - 1).arg(y - 1)));
                }
            }
        if (framed.x() >= 0) {
            // Dashed black and white, so it shows on grey, black and the lines.
            QVERIFY2(black > 80 && white > 80, qPrintable(QStringLiteral("%1 %2").arg(black).arg(white)));
        }
    }

    void aResizedSurfaceIsDrawnWhole()
    {
        GridFixture f;
        f.grid.Repaint();
        QTest::qWait(20);
        // Green in place of the fixture's red, so any part carried over from the old surface is
        // told apart. It replaces the recording handler and so has to record the cells itself.
        f.grid.OnDrawCell = [&f](int c, int r, const TRect& rect) {
            f.drawn.append(QPoint(c, r));
            f.grid.Canvas.Brush.Color = 0x0000FF00;
            f.grid.Canvas.Brush.Style = bsSolid;
            f.grid.Canvas.FillRect(rect);
        };
        f.drawn.clear();
        f.grid.SetColCount(4);
        f.grid.resize(4 * 41 + 1 + 2, 3 * 41 + 1 + 2);
        // The drawing comes with the resize events, so the event loop must run. At least 12 calls,
        // 4 x 3, are needed; more are fine.
        QVERIFY(QTest::qWaitFor([&f] { return f.drawn.size() >= 12; }, 2000));
        const QImage& s = f.grid.Surface();
        QCOMPARE(s.size(), QSize(4 * 41 + 1, 3 * 41 + 1));
        // 1600 is 40 x 40, the full cell: a single stale or missing pixel fails the test, in old
        // columns as in the new one.
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 3; ++r)
                QCOMPARE(test::CountColour(s, f.grid.CellRect(c, r).ToQRect(), 0x0000FF00u), 1600);
        // 122 was the last line before and still is a line; the new column adds one at 3 * 41 + 40
        // = 163, and 164 is the spare pixel.
        QCOMPARE(test::PixelBgr(s, 122, 10), 0x00C0C0C0u);
        QCOMPARE(test::PixelBgr(s, 163, 10), 0x00C0C0C0u);
        QCOMPARE(test::PixelBgr(s, 164, 10), 0x00FFFFFFu);
    }

    void repaintingACellDoesNotEraseIt()
    {
        GridFixture f;
        f.grid.Repaint();
        // The hatch brush paints its lines and leaves the gaps alone, so the red of the first
        // drawing must show through them.
        f.grid.OnDrawCell = [&f](int, int, const TRect& rect) {
            f.grid.Canvas.Brush.Color = 0x00FF0000;
            f.grid.Canvas.Brush.Style = bsBDiagonal;
            f.grid.Canvas.FillRect(rect);
        };
        f.grid.RepaintCell(0, 0);
        // Gives pending paints time to run, as they must not erase the cell either.
        QTest::qWait(20);
        const QImage& s = f.grid.Surface();
        QVERIFY(test::CountColour(s, QRect(0, 0, 40, 40), 0x000000FFu) > 800);
        QVERIFY(test::CountColour(s, QRect(0, 0, 40, 40), 0x00FF0000u) > 100);
    }
};

// Creates the QApplication before any test builds a widget. The moc include after it is needed
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TestDrawGrid)
#include "test_drawgrid.moc"
