// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "drawing/drawing.h"
#include "pixels.h"

using namespace pairlark;
using pairlark::test::CountColour;
using pairlark::test::kBlack;
using pairlark::test::kBlue;
using pairlark::test::kGreen;
using pairlark::test::kRed;
using pairlark::test::kWhite;
using pairlark::test::PixelBgr;
using pairlark::test::Solid;
using pairlark::test::SolidImage;

namespace {

// A picture set whose item 0 is a green square with an all-black mask and
// whose cover is a 10 x 10 red block.
PictureSet SmallSet()
{
    PictureSet set;
    set.CoverPicture = Solid(10, 10, kRed);
    set.Pictures[0] = Solid(8, 8, kGreen);
    // The mask is ANDed onto the background and the picture is ORed over it, so black clears what
    // lies beneath and the green arrives unchanged. The exact green counts in the tests below
    // depend on this.
    set.Masks[0] = Solid(8, 8, kBlack);
    return set;
}

}  // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data fills the rows for the test
// of the same name. The drawing tests paint through a TCanvas into a QImage in memory and read
// pixels back. TColor holds red in the lowest byte and blue in the third, so 0x00FF0000 is blue,
// the reverse of QRgb.
class TestDrawing : public QObject {
    Q_OBJECT
private slots:
    // The lettering depends on the sum of the three colour bytes, and the rows pin the switch
    // between 382 and 383: 7F, 7F and 80 make 127 + 127 + 128 = 382 and give white, while 7F, 80
    // and 80 make 383 and give black. Full blue alone sums to 255 and gets white.
    void contrastColor_data()
    {
        QTest::addColumn<uint>("color");
        QTest::addColumn<uint>("solid");
        QTest::newRow("aqua") << 0x00FFFF00u << kBlack;
        QTest::newRow("grey sum 384") << 0x00808080u << kBlack;
        QTest::newRow("grey sum 381") << 0x007F7F7Fu << kWhite;
        QTest::newRow("sum 382") << 0x007F7F80u << kWhite;
        QTest::newRow("sum 383") << 0x007F8080u << kBlack;
        QTest::newRow("white") << 0x00FFFFFFu << kBlack;
        QTest::newRow("black") << 0x00000000u << kWhite;
        QTest::newRow("blue byte alone") << 0x00FF0000u << kWhite;
        // A hand-edited file may set the high byte, which the fill ignores:
        // the lettering is chosen for the yellow drawn.
        QTest::newRow("yellow, high byte set") << 0x7F00FFFFu << kBlack;
        QTest::newRow("black, high byte set") << 0xFF000000u << kWhite;
        QTest::newRow("white, high byte set") << 0xFFFFFFFFu << kBlack;
    }
    void contrastColor()
    {
        QFETCH(uint, color);
        QFETCH(uint, solid);
        QCOMPARE(ContrastColor(color, 0), TColor(solid));
        // Style 5 is a hatch, whose lettering must be the inverse of that on a solid fill. The XOR
        // flips the three colour bytes and leaves the high byte zero, so 0x00FFFFFF becomes black
        // and black becomes white.
        QCOMPARE(ContrastColor(color, 5), TColor(solid ^ 0x00FFFFFF));
    }

    // Letters count on from A, so item 24 gives Y. With both switches on, the letter comes first
    // and the number follows without a space. With neither on, the label is empty; QString
    // comparison treats null and empty alike, so either would pass.
    void itemLabel_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<bool>("letters");
        QTest::addColumn<bool>("numbers");
        QTest::addColumn<QString>("label");
        QTest::newRow("letter A") << 0 << true << false << QStringLiteral("A");
        QTest::newRow("letter Y") << 24 << true << false << QStringLiteral("Y");
        QTest::newRow("number 0") << 0 << false << true << QStringLiteral("0");
        QTest::newRow("number 24") << 24 << false << true << QStringLiteral("24");
        QTest::newRow("both") << 2 << true << true << QStringLiteral("C2");
        QTest::newRow("neither") << 7 << false << false << QString();
    }
    void itemLabel()
    {
        QFETCH(int, item);
        QFETCH(bool, letters);
        QFETCH(bool, numbers);
        QFETCH(QString, label);
        QCOMPARE(ItemLabel(item, letters, numbers), label);
    }

    // In these rows the side is half the height, rounded down, and halving the rest centres the
    // square: 82 x 80 gives side 40 and offsets (82 - 40) / 2 = 21 and (80 - 40) / 2 = 20. For 63
    // x 63 the side is 31 and the offset 16, where a quarter of the width would give 15.
    void pictureSquare_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<int>("side");
        QTest::newRow("82x80") << 82 << 80 << 21 << 20 << 40;
        QTest::newRow("64x64") << 64 << 64 << 16 << 16 << 32;
        QTest::newRow("63x63") << 63 << 63 << 16 << 16 << 31;
    }
    void pictureSquare()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(int, side);
        // The cell starts at (10, 20) so that a result computed from the origin instead of from
        // the cell's own corner fails.
        const TRect r = PictureSquare({10, 20, 10 + w, 20 + h});
        QCOMPARE(r.Left, 10 + dx);
        QCOMPARE(r.Top, 20 + dy);
        QCOMPARE(r.Width(), side);
        QCOMPARE(r.Height(), side);
    }

    void drawTransparentIsBackgroundAndMaskOrPicture()
    {
        QImage surface(4, 1, QImage::Format_RGB32);
        // Red is the low byte here, so the loop below takes the bytes apart from the bottom up:
        // 0x00123456 has red 0x56, green 0x34 and blue 0x12.
        const TColor bg[4] = {0x00123456, 0x00FF00FF, 0x00808080, 0x00FFFFFF};
        for (int x = 0; x < 4; ++x)
            surface.setPixel(x, 0, QColor(bg[x] & 0xFF, (bg[x] >> 8) & 0xFF, bg[x] >> 16).rgb());
        QImage mask(4, 1, QImage::Format_RGB32), pic(4, 1, QImage::Format_RGB32);
        // Under a black mask pixel the picture replaces the background, giving (1, 2, 3) and (200,
        // 0, 0). Under white, a black picture pixel keeps the background, and (0, 0, 1) ORed into
        // the white background leaves it white.
        const QRgb m[4] = {qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(255, 255, 255)};
        const QRgb p[4] = {qRgb(1, 2, 3), qRgb(0, 0, 0), qRgb(200, 0, 0), qRgb(0, 0, 1)};
        for (int x = 0; x < 4; ++x) {
            mask.setPixel(x, 0, m[x]);
            pic.setPixel(x, 0, p[x]);
        }
        TBitmap mb, pb;
        mb.Assign(mask);
        pb.Assign(pic);
        TCanvas c(&surface);
        DrawTransparent(c, mb, pb, QPoint(0, 0));
        // The expected value is worked out apart from the canvas, as background AND mask OR
        // picture. The top byte is cut off on both sides because it is alpha, not colour.
        for (int x = 0; x < 4; ++x)
            QCOMPARE(surface.pixel(x, 0) & 0xFFFFFF,
                     ((QColor(bg[x] & 0xFF, (bg[x] >> 8) & 0xFF, bg[x] >> 16).rgb() & m[x]) | p[x]) & 0xFFFFFF);
        // The OR step comes last and its mode is not restored, so later drawing on the same canvas
        // must set the mode it needs.
        QCOMPARE(c.CopyMode, TCopyMode::SrcPaint);  // the mode stays as left
    }

    void stretchingRepeatsAndDropsWholePixels()
    {
        QImage two(2, 2, QImage::Format_RGB32);
        two.setPixel(0, 0, qRgb(255, 0, 0));
        two.setPixel(1, 0, qRgb(0, 255, 0));
        two.setPixel(0, 1, qRgb(0, 0, 255));
        two.setPixel(1, 1, qRgb(255, 255, 255));
        TBitmap b;
        b.Assign(two);
        QImage surface = SolidImage(4, 4, kBlack);
        TCanvas c(&surface);
        // Each source pixel becomes a 2 x 2 block: (1, 1) comes from the red pixel, (2, 1) from
        // the green one and (3, 3) from the white one. Smoothing would mix colours next to the
        // block edges.
        c.StretchDraw({0, 0, 4, 4}, b);
        QCOMPARE(surface.pixel(1, 1), qRgb(255, 0, 0));
        QCOMPARE(surface.pixel(2, 1), qRgb(0, 255, 0));
        QCOMPARE(surface.pixel(3, 3), qRgb(255, 255, 255));
        QImage small = SolidImage(1, 1, kBlack);
        TCanvas s(&small);
        s.StretchDraw({0, 0, 1, 1}, b);
        // Shrinking may keep either the first or the last source pixel, but not a blend of the
        // four, which would be a grey.
        QVERIFY(small.pixel(0, 0) == qRgb(255, 0, 0) || small.pixel(0, 0) == qRgb(255, 255, 255));
    }

    // At 100% a hatched fill is Qt's own brush pattern, pixel for pixel,
    // wherever the rectangle lies; only its lines are painted.
    void hatchesAreThePlatformPatterns_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QRect>("rect");
        for (int style = 2; style <= 7; ++style) {
            QTest::addRow("style %d", style) << style << QRect(0, 0, 40, 40);
            QTest::addRow("style %d, offset", style) << style << QRect(5, 3, 27, 31);
        }
    }
    void hatchesAreThePlatformPatterns()
    {
        QFETCH(int, style);
        QFETCH(QRect, rect);
        QImage img = SolidImage(40, 40, kWhite);
        TCanvas c(&img);
        c.Brush.Color = 0x00FF0000;
        c.Brush.Style = uint8_t(style);
        // TRect ends one past its last pixel, while QRect::right() and bottom() name the last
        // pixel itself, hence the + 1. QRect(5, 3, 27, 31) has right() 31 and becomes 5 to 32, 27
        // wide.
        c.FillRect({rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1});
        QImage expected = SolidImage(40, 40, kWhite);
        {
            // The order follows the style numbers from 2 to 7, so the index is style - 2 and style
            // 5 is BDiagPattern. The inner block ends the painter before the images are compared.
            const Qt::BrushStyle qt[] = {Qt::HorPattern,   Qt::VerPattern,   Qt::FDiagPattern,
                                         Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
            QPainter p(&expected);
            p.fillRect(rect, QBrush(Qt::blue, qt[style - 2]));
        }
        QCOMPARE(img, expected);
        // More than half of the rectangle must keep its white, which shows that the gaps between
        // the lines are left unpainted.
        QVERIFY(CountColour(img, rect, kWhite) > rect.width() * rect.height() / 2);
    }

    void coveredSquareShowsTheCoverOnGreyWhateverCameBefore()
    {
        const PictureSet set = SmallSet();
        QImage img = SolidImage(82, 80, kWhite);
        TCanvas c(&img);
        c.CopyMode = TCopyMode::SrcAnd;  // left by an earlier picture
        // A hatched brush left on the canvas would let the white surface show through the fill, so
        // drawing the cell has to set its own style.
        c.Brush.Style = bsBDiagonal;
        DrawBoardCell(c, {0, 0, 82, 80}, cellHidden, 0, GameSettings{}, set);
        QCOMPARE(PixelBgr(img, 0, 0), kCoverGrey);
        QCOMPARE(PixelBgr(img, 35, 35), kCoverGrey);
        // The 10 x 10 cover keeps its size and is centred: (82 - 10) / 2 = 36 and (80 - 10) / 2 =
        // 35, so red runs from (36, 35) to (45, 44) inclusive. The neighbouring probes catch a
        // shift by one pixel.
        QCOMPARE(PixelBgr(img, 36, 35), kRed);
        QCOMPARE(PixelBgr(img, 45, 44), kRed);
        QCOMPARE(PixelBgr(img, 46, 45), kCoverGrey);
        QCOMPARE(CountColour(img, img.rect(), kRed), 100);
    }

    void uncoveredSolidSquare()
    {
        const PictureSet set = SmallSet();
        GameSettings s;
        s.Shown.Set(ItemKind::Colors, 1);
        // Letters are on as well as pictures, which are shown by default, so the exact count of
        // green below also proves that no part of the letter shows over the picture.
        s.Shown.Set(ItemKind::Letters, 1);
        s.Palette[0] = kBlue;
        QImage img = SolidImage(100, 90, kWhite);
        TCanvas c(&img);
        c.Font.Size = kBoardFontSize;
        // Offset cell: nothing outside its rectangle is touched.
        const TRect cell{10, 5, 92, 85};
        DrawBoardCell(c, cell, cellShown, 0, s, set);
        QCOMPARE(PixelBgr(img, 9, 5), kWhite);
        QCOMPARE(PixelBgr(img, 10, 5), kBlue);
        QCOMPARE(PixelBgr(img, 91, 84), kBlue);
        QCOMPARE(PixelBgr(img, 92, 84), kWhite);
        // The picture square (40 x 40 at +21, +20) is green exactly.
        const QRect square(31, 25, 40, 40);
        // The 8 x 8 picture is stretched to the full square, 40 x 40 = 1600 pixels, with no fill
        // or blended colour left inside.
        QCOMPARE(CountColour(img, square, kGreen), 1600);
        QCOMPARE(PixelBgr(img, 30, 25), kBlue);
    }

    void labelStandsCentredOnTheSolidFill()
    {
        GameSettings s;
        s.Shown.Set(ItemKind::Colors, 1);
        s.Shown.Set(ItemKind::Letters, 1);
        s.Shown.Set(ItemKind::Pictures, 0);
        s.Palette[0] = kBlue;
        // The surface starts red, a colour this drawing does not use, so the zero count of red
        // below proves that the solid fill reaches the whole cell.
        QImage img = SolidImage(82, 80, kRed);
        TCanvas c(&img);
        c.Font.Size = kBoardFontSize;
        DrawBoardCell(c, {0, 0, 82, 80}, cellShown, 0, s, SmallSet());
        const int white = CountColour(img, img.rect(), kWhite);
        QVERIFY(white > 20);
        // The rectangle is centred on (41, 40), the middle of the cell. Comparing its count with
        // the total shows that no lettering lies outside it, and the lower limit above rules out a
        // label that was not drawn.
        QCOMPARE(CountColour(img, QRect(28, 22, 26, 36), kWhite), white);
        QCOMPARE(CountColour(img, img.rect(), kRed), 0);
        QCOMPARE(c.Font.Color, kWhite);
    }

    void uncoveredHatchedSquareShowsTheCoverBetweenItsLines()
    {
        const PictureSet set = SmallSet();
        GameSettings s;
        s.Shown.Set(ItemKind::Colors, 1);
        s.Shown.Set(ItemKind::Numbers, 1);
        s.Shown.Set(ItemKind::Pictures, 0);
        s.Palette[3] = kBlue;
        s.PaletteStyles[3] = bsBDiagonal;
        QImage img = SolidImage(82, 80, kWhite);
        TCanvas c(&img);
        c.Font.Size = kBoardFontSize;
        const TRect cell{0, 0, 82, 80};
        // The order matters: the hatch paints just its lines, so whatever the cell held before
        // stays between them. Without this covered drawing first, the white surface would show
        // there.
        DrawBoardCell(c, cell, cellHidden, 3, s, set);
        DrawBoardCell(c, cell, cellShown, 3, s, set);
        const int blue = CountColour(img, img.rect(), kBlue);
        const int grey = CountColour(img, img.rect(), kCoverGrey);
        // The cell has 6560 pixels, so the hatch must colour more than 410 and fewer than 1640.
        // The limits tell a hatch from both a missing and a solid fill.
        QVERIFY2(blue > 82 * 80 / 16 && blue < 82 * 80 / 4, qPrintable(QString::number(blue)));
        QVERIFY(grey > 82 * 80 / 2);
        QVERIFY(CountColour(img, img.rect(), kRed) > 0);  // the cover, between lines
        // A blue hatch gets the inverse of blue's white lettering: black,
        // drawn without a background.
        QVERIFY(CountColour(img, img.rect(), kBlack) > 0);
        // The surface began white, so no white left means that the covered drawing reached the
        // whole cell and that the label brought no white box or lettering.
        QCOMPARE(CountColour(img, img.rect(), kWhite), 0);
    }

    // Squares that show their fill and nothing else.
    void plainSquares_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("letters");
        QTest::addColumn<bool>("pictures");
        QTest::addColumn<bool>("withPictures");
        QTest::addColumn<uint>("colour");
        // A found square ignores the switches and is plain silver. An uncovered one with nothing
        // to show falls back to aqua, and a covered one without a cover stays plain grey. The test
        // wants 30 x 30 = 900 pixels of that colour.
        QTest::newRow("found, letters on") << int(cellFound) << true << true << true << kSilver;
        QTest::newRow("uncovered, every switch off") << int(cellShown) << false << false << true << kAqua;
        QTest::newRow("covered, no cover loaded") << int(cellHidden) << false << true << false << kCoverGrey;
    }
    void plainSquares()
    {
        QFETCH(int, state);
        QFETCH(bool, letters);
        QFETCH(bool, pictures);
        QFETCH(bool, withPictures);
        QFETCH(uint, colour);
        GameSettings s;
        s.Shown.Set(ItemKind::Letters, letters);
        s.Shown.Set(ItemKind::Pictures, pictures);
        QImage img = SolidImage(30, 30, kBlack);
        TCanvas c(&img);
        DrawBoardCell(c, {0, 0, 30, 30}, uint8_t(state), 0, s, withPictures ? SmallSet() : PictureSet{});
        QCOMPARE(CountColour(img, img.rect(), colour), 900);
    }

    void panelShowsNumberAloneOnAqua()
    {
        const PictureSet set = SmallSet();
        GameSettings s;
        s.Shown.Set(ItemKind::Numbers, 1);
        s.Shown.Set(ItemKind::Pictures, 0);
        QImage img = SolidImage(57, 49, kWhite);
        TCanvas c(&img);
        // The font size is not set beforehand, unlike in the board tests: PaintTargetItem has to
        // set it. Aqua sums to 510, so the lettering is black.
        PaintTargetItem(c, 7, s, set);
        QCOMPARE(c.Font.Size, kTargetFontSize);
        QCOMPARE(c.Font.Color, kBlack);
        const int black = CountColour(img, img.rect(), kBlack);
        QVERIFY(black > 10);
        QCOMPARE(PixelBgr(img, 0, 0), kAqua);
        QCOMPARE(PixelBgr(img, 56, 48), kAqua);
        // Centred: the dark pixels lie around the middle.
        QVERIFY(CountColour(img, QRect(20, 10, 17, 29), kBlack) > black * 9 / 10);
    }

    void panelCentresThePictureAtItsOwnSize()
    {
        PictureSet set = SmallSet();
        set.Pictures[0] = Solid(48, 48, kGreen);
        set.Masks[0] = Solid(48, 48, kBlack);
        QImage img = SolidImage(57, 49, kWhite);
        TCanvas c(&img);
        PaintTargetItem(c, 0, GameSettings{}, set);
        // Unlike a board square, the panel does not stretch the picture. The 48 x 48 block starts
        // at (57 - 48) / 2 = 4 and (49 - 48) / 2 = 0, rounded down.
        QCOMPARE(CountColour(img, QRect(4, 0, 48, 48), kGreen), 48 * 48);
        QCOMPARE(PixelBgr(img, 3, 0), kAqua);
        QCOMPARE(PixelBgr(img, 52, 48), kAqua);
    }

    void panelHatchShowsThePreviousItem()
    {
        PictureSet set = SmallSet();
        GameSettings s;
        s.Shown.Set(ItemKind::Colors, 1);
        s.Shown.Set(ItemKind::Pictures, 0);
        s.Palette[1] = kBlue;
        s.PaletteStyles[1] = bsBDiagonal;
        s.Palette[0] = kRed;
        QImage img = SolidImage(57, 49, kWhite);
        TCanvas c(&img);
        PaintTargetItem(c, 0, s, set);
        // The panel is not cleared between items, so the red of item 0 stays between the blue
        // lines of item 1 and must still cover more than half of the 2793 pixels.
        PaintTargetItem(c, 1, s, set);
        QVERIFY(CountColour(img, img.rect(), kRed) > 57 * 49 / 2);
        QVERIFY(CountColour(img, img.rect(), kBlue) > 57 * 49 / 16);
    }

    // A picture's double is drawn only onto a denser surface: at ratio 1
    // every pixel stays as it was.
    void aDoubleChangesNothingAtRatioOne()
    {
        const PictureSet plain = SmallSet();
        PictureSet doubled = SmallSet();
        // A double has to be exactly twice the size of its picture: 20 x 20 for the cover, 16 x 16
        // for the 8 x 8 item. The doubles are blue so that their use can be told from the red and
        // green originals.
        QVERIFY(doubled.CoverPicture.AssignDouble(SolidImage(20, 20, kBlue)));
        QVERIFY(doubled.Pictures[0].AssignDouble(SolidImage(16, 16, kBlue)));
        QVERIFY(doubled.Masks[0].AssignDouble(SolidImage(16, 16, kBlack)));
        QVERIFY(!doubled.Pictures[1].AssignDouble(SolidImage(16, 16, kBlue)));  // no picture to double
        QVERIFY(!doubled.Masks[0].AssignDouble(SolidImage(17, 16, kBlack)));    // not twice the size
        GameSettings s;
        s.Shown.Set(ItemKind::Colors, 1);
        s.Shown.Set(ItemKind::Letters, 1);
        // Cells are given in units and the image is dpr times as large, so at ratio 2 the 200 x 80
        // units become 400 x 160 pixels. The ratio must be set before the canvas is made for it to
        // scale the drawing.
        const auto draw = [&s](const PictureSet& set, qreal dpr) {
            QImage img = SolidImage(int(200 * dpr), int(80 * dpr), kWhite);
            img.setDevicePixelRatio(dpr);
            TCanvas c(&img);
            c.Font.Size = kBoardFontSize;
            DrawBoardCell(c, {0, 0, 82, 80}, cellHidden, 0, s, set);
            DrawBoardCell(c, {90, 0, 172, 80}, cellShown, 0, s, set);
            return img;
        };
        QCOMPARE(draw(doubled, 1), draw(plain, 1));
        // The same cells at ratio 2 show the doubles' blue in the same places.
        const QImage dense = draw(doubled, 2);
        QCOMPARE(CountColour(dense, QRect(72, 70, 20, 20), kBlue), 400);            // the cover, 10 units
        QCOMPARE(CountColour(dense, QRect(2 * 111, 2 * 20, 80, 80), kBlue), 6400);  // the picture square, 40 units
        QCOMPARE(CountColour(dense, dense.rect(), kRed), 0);
        QImage panel = SolidImage(114, 98, kWhite);
        panel.setDevicePixelRatio(2);
        TCanvas c(&panel);
        PaintTargetItem(c, 0, GameSettings{}, doubled);
        // The picture counts as 8 units wide although its double has 16 pixels. It starts at (57 -
        // 8) / 2 = 24 and (49 - 8) / 2 = 20 units, and both are doubled to find the pixels.
        QCOMPARE(CountColour(panel, QRect(2 * 24, 2 * 20, 16, 16), kBlue), 256);  // 8 units at natural size
        QCOMPARE(CountColour(panel, panel.rect(), kGreen), 0);
    }

    void pictureWithoutMaskIsOredOntoTheFill()
    {
        PictureSet set = SmallSet();
        set.Masks[0].Free();
        set.Pictures[0] = Solid(8, 8, kRed);
        GameSettings s;
        s.Shown.Set(ItemKind::Colors, 1);
        s.Palette[0] = kBlue;
        QImage img = SolidImage(16, 16, kWhite);
        TCanvas c(&img);
        DrawBoardCell(c, {0, 0, 16, 16}, cellShown, 0, s, set);
        // With no mask nothing is cleared first, so the red is ORed into the blue and gives
        // 0x00FF00FF. The black mask of SmallSet would have left pure red.
        QCOMPARE(PixelBgr(img, 8, 8), kBlue | kRed);
        QCOMPARE(PixelBgr(img, 0, 0), kBlue);
    }
};

// The generated main makes an application object before the tests run; drawing text on a QImage
// needs one.
QTEST_MAIN(TestDrawing)
#include "test_drawing.moc"
