// SPDX-License-Identifier: GPL-3.0-or-later
// The main window grown with its window: every control at one factor of its
// laid-out rectangle, centred, the board's squares square as they were, and
// a click on a square's centre uncovering that square.
#include <QGroupBox>
#include <QPushButton>
#include <QtTest>

#include "formfixture.h"

using namespace pairlark;
using namespace pairlark::test;

namespace {

// Resizes the real main window through FormFixture and compares what it then shows with geometry
// taken at factor 1, either read before the resize or given by DesignGeometry. The expected factor
// is the smaller of window width over 592 and window height over 423, and what space remains is
// split evenly around the content. Widget rectangles are checked with a tolerance in CheckScaled,
// while the drawing tests look at single pixels of the grid. Each test builds its own fixture and
// activates it before resizing, so no state passes between tests.
constexpr QSize kDesign(592, 423);

// Within a pixel or two of the laid-out rectangle times the factor, from
// where the content starts.
void CheckScaled(const QRect& shown, const QRect& design, qreal f, QPoint origin, const char* what)
{
    // The wanted rectangle stays in floating point, so the comparison adds no rounding of its own.
    // The tolerance grows with the factor: 3 pixels at 1.5 and 5 at 2.5, but at least 2.
    const QRectF want(origin.x() + design.x() * f, origin.y() + design.y() * f, design.width() * f,
                      design.height() * f);
    // The board keeps its border one pixel wide: up to 2 (f - 1) short.
    const auto near = [f](qreal a, qreal b) { return std::abs(a - b) <= std::max<qreal>(2, 2 * f); };
    // QFAIL returns from this helper only, so the calling test goes on to check its other
    // controls; what tells the controls apart in the message.
    if (!near(shown.x(), want.x()) || !near(shown.y(), want.y()) || !near(shown.width(), want.width())
        || !near(shown.height(), want.height()))
        QFAIL(qPrintable(QStringLiteral("%1 at %2,%3 %4x%5, wanted %6,%7 %8x%9")
                             .arg(QLatin1String(what))
                             .arg(shown.x())
                             .arg(shown.y())
                             .arg(shown.width())
                             .arg(shown.height())
                             .arg(want.x())
                             .arg(want.y())
                             .arg(want.width())
                             .arg(want.height())));
}

}  // namespace

class TestZoom : public QObject {
    Q_OBJECT
private slots:
    void theContentKeepsItsProportions_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<qreal>("factor");
        QTest::addColumn<QByteArray>("settings");
        // Width decides here: 888 / 592 is 1.5, while 700 / 423 is about 1.65. The spare height
        // goes above and below.
        QTest::newRow("1.5, wider than high") << QSize(888, 700) << 1.5 << QByteArray("[Settings]\nRows=2\nCols=2\n");
        QTest::newRow("2, higher than wide") << QSize(1184, 1000) << 2.0 << QByteArray("[Settings]\nRows=4\nCols=4\n");
        // 423 * 2.5 is 1057.5, so 1058 is the lowest whole height that still allows 2.5.
        QTest::newRow("2.5, 5 x 5") << QSize(1480, 1058) << 2.5 << QByteArray("[Settings]\nRows=4\nCols=4\n");
    }
    void theContentKeepsItsProportions()
    {
        QFETCH(QSize, window);
        QFETCH(qreal, factor);
        QFETCH(QByteArray, settings);
        FormFixture f({}, settings);
        f.Activate();
        QWidget* form = f.mainWindow();
        TDrawGrid* grid = f.grid();
        // Both rectangles must be read before the resize, as they are the factor 1 reference. The
        // square is later moved by (-1, -1) and given the origin (1, 1), because the board's
        // one-pixel border does not grow: a left edge at 65 should land at 1 + 64 * 2 = 129 at
        // factor 2.
        const QRect square = grid->AccessibleCellRect(1, 1);
        const QRect gridAt = grid->geometry();
        form->resize(window);
        QCOMPARE(f.Zoom(), factor);
        // The content's size is rounded before it is centred. For 888 x 700 at 1.5 the content is
        // 888 x 635, which gives the origin (0, 32).
        const QPoint origin((window.width() - qRound(kDesign.width() * factor)) / 2,
                            (window.height() - qRound(kDesign.height() * factor)) / 2);
        CheckScaled(grid->geometry(), gridAt, factor, origin, "the board");
        CheckScaled(f.findBox()->geometry(), f.DesignGeometry(f.findBox()), factor, origin, "the panel");
        CheckScaled(f.scoreBox()->geometry(), f.DesignGeometry(f.scoreBox()), factor, origin, "the score");
        for (QPushButton* b : {f.btnNewGame(), f.btnAbout(), f.btnSetup(), f.btnScores(), f.btnExit()})
            CheckScaled(b->geometry(), f.DesignGeometry(b), factor, origin, "a button");
        // A square within the board: its place and size grow alike.
        CheckScaled(grid->AccessibleCellRect(1, 1), square.translated(-1, -1), factor, QPoint(1, 1), "a square");
        // The text is laid out at the larger size, not stretched.
        QCOMPARE(f.btnNewGame()->font().pixelSize(), qRound(13 * factor));
        // And back.
        form->resize(kDesign);
        // Back at factor 1 the geometry must match exactly, with no tolerance, so rounding left
        // over from the larger size would show up here.
        QCOMPARE(f.Zoom(), 1.0);
        QCOMPARE(grid->geometry(), gridAt);
        QCOMPARE(grid->AccessibleCellRect(1, 1), square);
        QCOMPARE(f.btnNewGame()->geometry(), f.DesignGeometry(f.btnNewGame()));
        QCOMPARE(f.btnNewGame()->font().pixelSize(), 13);
    }

    void aClickOnASquaresCentreUncoversIt_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::newRow("1.5") << QSize(888, 700);
        QTest::newRow("2.5") << QSize(1480, 1058);
    }
    void aClickOnASquaresCentreUncoversIt()
    {
        QFETCH(QSize, window);
        FormFixture f({}, "[Settings]\nRows=4\nCols=4\n");
        f.Activate();
        f.mainWindow()->resize(window);
        QVERIFY(f.Zoom() > 1);
        const int squares = f.board().Squares();
        // Every third square is enough to spread the clicks over rows and columns. The state is
        // read straight after the click, before the two ticks let the game move on.
        for (int cell = 0; cell < squares; cell += 3) {
            f.ClickSquareCentre(cell);
            // QCOMPARE needs both sides to have the same type, hence the casts to int.
            QCOMPARE(int(f.board().CellState[cell]), int(cellShown));
            f.Tick();
            f.Tick();
        }
    }

    void theBoardIsDrawnLarger()
    {
        // The grid's lines fall where the zoomed squares end.
        FormFixture f({}, "[Settings]\nRows=1\nCols=1\n");
        f.Activate();
        f.mainWindow()->resize(kDesign * 2);
        // Runs the events the resize has queued before the grid's picture is taken.
        QCoreApplication::processEvents();
        const QImage shown = f.grid()->grab().toImage();
        const QRect a = f.grid()->AccessibleCellRect(0, 0);
        // The first argument is the column, so this is the right-hand neighbour of a.
        const QRect b = f.grid()->AccessibleCellRect(1, 0);
        // QRect::right() is the last pixel inside the rectangle, hence the - 1: with a ending at
        // 128 and b starting at 131, two pixels lie between.
        QCOMPARE(b.left() - a.right() - 1, 2);  // the line between, two pixels wide
        QCOMPARE(shown.pixelColor(a.right() + 1, a.center().y()), QColor(0xC0, 0xC0, 0xC0));
        QCOMPARE(shown.pixelColor(a.center().x(), a.top() + 2), QColor(0x80, 0x80, 0x80));  // covered
    }

    void aWiderWindowCentresTheContent()
    {
        // Too low to grow: the content keeps its size, in the middle, each
        // counter as wide as its number.
        FormFixture f({}, "[Scores]\nScore9=123\n");
        f.Activate();
        const QRect button = f.btnNewGame()->geometry();
        const QRect best = f.lblBestScore()->geometry();
        // Makes sure the number has really widened the label; otherwise the later comparison could
        // not tell a kept width from the laid-out one.
        QVERIFY(best.width() > f.DesignGeometry(f.lblBestScore()).width());
        f.mainWindow()->resize(800, kDesign.height());
        QCOMPARE(f.Zoom(), 1.0);
        // The height holds the factor at 1, and the spare width is halved: (800 - 592) / 2 = 104.
        QCOMPARE(f.btnNewGame()->geometry(), button.translated(104, 0));
        QCOMPARE(f.lblBestScore()->geometry(), best);  // inside its group box, which moved
        QCOMPARE(f.scoreBox()->geometry(), f.DesignGeometry(f.scoreBox()).translated(104, 0));
    }

    void theDoublesAreReadFromHalfAgainTheSize()
    {
        FormFixture f;
        f.Activate();
        // Kept by reference, so that the checks below look at the same bitmap before and after
        // each resize.
        const TBitmap& apple = f.pictures().Pictures[0];
        QVERIFY(!apple.HasDouble());
        // 592 x 423 times 1.4 rounds to 829 x 592, a factor just under 1.4 and still below the
        // step at 1.5.
        f.mainWindow()->resize(kDesign * 1.4);
        QVERIFY(f.Zoom() > 1.3);
        QVERIFY(!apple.HasDouble());
        f.mainWindow()->resize(kDesign * 1.5);
        QCOMPARE(f.Zoom(), 1.5);
        QVERIFY(apple.HasDouble());
    }

    void aCoveredSquareAtTwiceItsSizeShowsTheDoubleCover()
    {
        // Pixel for pixel: crisp, not the cover stretched.
        FormFixture f;
        f.Activate();
        f.mainWindow()->resize(kDesign * 2);
        QCOMPARE(f.Zoom(), 2.0);
        // The surface is read directly below, so it has to be redrawn at the new factor first.
        f.grid()->Repaint();
        const TBitmap& cover = f.pictures().CoverPicture;
        QVERIFY(cover.HasDouble());
        // RGB32 makes every pixel opaque, so the alpha byte cannot cause a difference.
        const QImage dense = cover.ImageFor(2).convertToFormat(QImage::Format_RGB32);
        const TRect cell = f.grid()->CellRect(1, 1);
        // CellRect and the cover's size are in unscaled units. The centring is worked out in those
        // and only then doubled into surface pixels: a 70 wide cell with a 64 wide cover gives 3,
        // then 6.
        const QPoint at(2 * (cell.Left + (cell.Width() - cover.Width()) / 2),
                        2 * (cell.Top + (cell.Height() - cover.Height()) / 2));
        const QImage& surface = f.grid()->Surface();
        QCOMPARE(surface.devicePixelRatio(), 2.0);
        int differ = 0;
        // Counts the differing pixels instead of stopping at the first, so a failure reports how
        // many there are.
        for (int y = 0; y < dense.height(); ++y)
            for (int x = 0; x < dense.width(); ++x)
                differ += surface.pixel(at.x() + x, at.y() + y) != dense.pixel(x, y);
        QCOMPARE(differ, 0);
    }

    void theKeysFrameGrowsWithTheSquare()
    {
        FormFixture f;
        f.Activate();
        f.mainWindow()->resize(kDesign * 2);
        f.grid()->setFocus();
        FormFixture::PressKey(f.grid(), Qt::Key_Right, Qt::ControlModifier);
        const QImage shown = f.grid()->grab().toImage();
        const QRect cell = f.grid()->AccessibleCellRect(1, 0);
        // Halfway down the square, the row of pixels crosses its left edge well away from the
        // corners.
        const int y = cell.center().y();
        // Either colour counts as frame, so the check does not depend on how black and white
        // alternate.
        const auto frame = [&](int x) {
            const QColor c = shown.pixelColor(x, y);
            return c == QColor(Qt::black) || c == QColor(Qt::white);
        };
        // Two pixels each side of the square's edge, the square's own grey
        // beyond them.
        for (int x = cell.left() - 2; x <= cell.left() + 1; ++x)
            QVERIFY2(frame(x), qPrintable(QString::number(x - cell.left())));
        // The line between squares is two pixels wide at this factor, so left - 3 already belongs
        // to the neighbouring square, which the frame must not reach.
        QVERIFY(!frame(cell.left() - 3));
        QCOMPARE(shown.pixelColor(cell.left() + 2, y), QColor(0x80, 0x80, 0x80));
    }

    void fullScreenIsKeptForTheNextStart()
    {
        // Declared outside the block because it carries the settings from the first window to the
        // second, after the first fixture is gone.
        QByteArray text;
        {
            FormFixture f({}, "[Settings]\nRows=1\n");
            f.Activate();
            QVERIFY(!f.mainWindow()->isFullScreen());
            FormFixture::PressKey(f.grid(), Qt::Key_F11);
            // The window system may change the state later than the key press, so this is polled
            // rather than checked once.
            QTRY_VERIFY(f.mainWindow()->isFullScreen());
            QCOMPARE(int(f.settings().FullScreen), 1);
            // The file is read while the first window is still open, so the setting has to be
            // written on the switch itself, not at exit.
            QFile file(f.settingsFile);
            QVERIFY(file.open(QIODevice::ReadOnly));
            text = file.readAll();
            QVERIFY2(text.contains("\nFullScreen=1\n"), text.constData());
            // Esc does not leave it.
            FormFixture::PressKey(f.grid(), Qt::Key_Escape);
            QVERIFY(f.mainWindow()->isFullScreen());
        }
        // Starts from the saved text alone; no key is pressed before full screen is expected.
        FormFixture g({}, text);
        g.Activate();
        QTRY_VERIFY(g.mainWindow()->isFullScreen());
        FormFixture::PressKey(g.grid(), Qt::Key_F11);
        QTRY_VERIFY(!g.mainWindow()->isFullScreen());
        QCOMPARE(int(g.settings().FullScreen), 0);
    }
};

// The tests need real widgets, fonts and painting, so they run under a full application object,
// not a guiless one.
QTEST_MAIN(TestZoom)
#include "test_zoom.moc"
