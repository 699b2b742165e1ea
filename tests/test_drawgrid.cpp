// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "platform/drawgrid.h"
#include "pixels.h"

using namespace pairlark;

// A 3 x 3 grid of 40-pixel cells that records every selection raised.
class GridFixture {
public:
    GridFixture()
    {
        grid.SetDefaultCellSize(40, 40);
        grid.SetColCount(3);
        grid.SetRowCount(3);
        grid.resize(3 * 41 + 1 + 2, 3 * 41 + 1 + 2);
        grid.OnSelectCell = [this](int c, int r, bool&) { selected.append(QPoint(c, r)); };
        grid.OnDrawCell = [this](int c, int r, const TRect& rect) {
            drawn.append(QPoint(c, r));
            grid.Canvas.Brush.Color = 0x000000FF;
            grid.Canvas.Brush.Style = bsSolid;
            grid.Canvas.FillRect(rect);
        };
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        selected.clear();
    }
    // Centre of a cell in widget coordinates (inside the 1-pixel border).
    QPoint Centre(int c, int r) const { return grid.CellRect(c, r).ToQRect().center() + QPoint(1, 1); }

    TDrawGrid grid;
    QList<QPoint> selected;
    QList<QPoint> drawn;
};

class TestDrawGrid : public QObject {
    Q_OBJECT
private slots:
    void cellRectsLeaveOneLineBetweenCells()
    {
        TDrawGrid g;
        g.SetDefaultCellSize(40, 30);
        QCOMPARE(g.CellRect(0, 0), (TRect{0, 0, 40, 30}));
        QCOMPARE(g.CellRect(2, 1), (TRect{82, 31, 122, 61}));
    }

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
        QCOMPARE(f.grid.Col(), 0);
    }

    void pressOutsideTheCellsSelectsNothing()
    {
        GridFixture f;
        f.grid.resize(200, 200);
        QTest::mouseClick(&f.grid, Qt::LeftButton, {}, QPoint(190, 20));
        QVERIFY(f.selected.isEmpty());
    }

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
        QTest::newRow("right") << "right" << 0 << 1 << QPoint(0, 0);
        QTest::newRow("left with shift") << "shift" << 0 << 1 << QPoint(0, 0);
        QTest::newRow("double click") << "double" << 1 << 2 << QPoint(2, 1);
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
            f.grid.EnterPresses = gesture == u"enter";
            QTest::keyClick(&f.grid, Qt::Key_Return);
        } else
            QTest::keyClick(&f.grid, gesture == u"key" ? Qt::Key_Right : Qt::Key_Left);
        QCOMPARE(clicked, clicks);
        QCOMPARE(pressedAt.size(), presses);
        QCOMPARE(QPoint(f.grid.Col(), f.grid.Row()), current);
        for (int i = 0; i < presses; ++i) {
            QCOMPARE(pressedAt[i], at);
            QCOMPARE(currentAtPress[i], current);
        }
    }

    // Without default drawing a change of focus draws no cell: the cells
    // keep what their owner drew, as after any repaint it asked for.
    void aFocusChangeDrawsNoCell()
    {
        GridFixture f;
        f.grid.activateWindow();
        f.grid.setFocus();
        QTRY_VERIFY(f.grid.hasFocus());
        f.grid.Repaint();
        QTest::qWait(20);
        f.drawn.clear();
        f.grid.clearFocus();
        QTest::qWait(20);
        f.grid.setFocus();
        QTest::qWait(20);
        QVERIFY(f.drawn.isEmpty());
    }

    void shrinkingMovesTheCurrentCellAndSelects()
    {
        GridFixture f;
        QTest::mouseClick(&f.grid, Qt::LeftButton, {}, f.Centre(2, 2));
        f.selected.clear();
        f.grid.SetColCount(2);
        f.grid.SetRowCount(2);
        QCOMPARE(f.selected, (QList<QPoint>{{1, 2}, {1, 1}}));
        f.grid.SetColCount(3);  // growing keeps the current cell
        QCOMPARE(f.selected.size(), 2);
    }

    void repaintDrawsEveryCellAndTheLines()
    {
        GridFixture f;
        f.drawn.clear();
        f.grid.Repaint();
        QCOMPARE(f.drawn.size(), 9);
        const QImage& s = f.grid.Surface();
        QCOMPARE(test::PixelBgr(s, 10, 10), 0x000000FFu);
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
            f.grid.Canvas.FillRect({rect.Left - 20, rect.Top - 20, rect.Right + 20, rect.Bottom + 20});
        };
        f.grid.RepaintCell(1, 1);
        const QImage& s = f.grid.Surface();
        QCOMPARE(test::PixelBgr(s, 41, 41), 0x0000FF00u);
        QCOMPARE(test::PixelBgr(s, 80, 80), 0x0000FF00u);
        QCOMPARE(test::PixelBgr(s, 40, 60), 0x00C0C0C0u);  // the line before it
        QCOMPARE(test::PixelBgr(s, 30, 60), 0x000000FFu);  // its neighbour
        QCOMPARE(f.grid.Canvas.ClipRect(), (TRect{0, 0, s.width(), s.height()}));
    }

    void whatTheSystemExposesIsPaintedWhiteFirst()
    {
        GridFixture f;
        f.grid.Repaint();
        QTest::qWait(20);
        f.grid.OnDrawCell = [&f](int, int, const TRect& rect) {
            f.grid.Canvas.Brush.Color = 0x00FF0000;
            f.grid.Canvas.Brush.Style = bsBDiagonal;
            f.grid.Canvas.FillRect(rect);
        };
        f.grid.update();  // not asked for by the owner: an exposure
        QTest::qWait(20);
        const QImage& s = f.grid.Surface();
        QCOMPARE(test::CountColour(s, QRect(0, 0, 40, 40), 0x000000FFu), 0);
        QVERIFY(test::CountColour(s, QRect(0, 0, 40, 40), 0x00FFFFFFu) > 800);
    }

    void repaintingACellDoesNotEraseIt()
    {
        GridFixture f;
        f.grid.Repaint();
        f.grid.OnDrawCell = [&f](int, int, const TRect& rect) {
            f.grid.Canvas.Brush.Color = 0x00FF0000;
            f.grid.Canvas.Brush.Style = bsBDiagonal;
            f.grid.Canvas.FillRect(rect);
        };
        f.grid.RepaintCell(0, 0);
        QTest::qWait(20);
        const QImage& s = f.grid.Surface();
        QVERIFY(test::CountColour(s, QRect(0, 0, 40, 40), 0x000000FFu) > 800);
        QVERIFY(test::CountColour(s, QRect(0, 0, 40, 40), 0x00FF0000u) > 100);
    }
};

QTEST_MAIN(TestDrawGrid)
#include "test_drawgrid.moc"
