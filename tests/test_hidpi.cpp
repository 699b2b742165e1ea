// SPDX-License-Identifier: GPL-3.0-or-later
// The game at 200%: run with QT_SCALE_FACTOR=2.
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "drawing/drawing.h"
#include "formfixture.h"
#include "platform/canvas.h"
#include "platform/messagebox.h"

using namespace pairlark;
using pairlark::test::FormFixture;

namespace {

// How many device columns of the area differ from the column before them.
// A picture stretched from n columns shows at most n such changes.
int ColumnChanges(const QImage& img, const QRect& area)
{
    int changes = 0;
    for (int x = area.left() + 1; x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (img.pixel(x, y) != img.pixel(x - 1, y)) {
                ++changes;
                break;
            }
    return changes;
}

QRect DeviceRect(const QRect& logical, int dpr) { return QRect(logical.topLeft() * dpr, logical.size() * dpr); }

bool CopySet(const QDir& from, const QDir& to)
{
    for (const QString& name : from.entryList({QStringLiteral("*.BMP")}, QDir::Files))
        if (!QFile::copy(from.filePath(name), to.filePath(name)))
            return false;
    return true;
}

}  // namespace

class TestHiDpi : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(qApp->devicePixelRatio(), 2.0); }

    void picturesUseTheDoubleSet_data()
    {
        QTest::addColumn<QString>("change");  // what is done to the double set
        QTest::addColumn<bool>("doubled");
        QTest::newRow("complete") << "" << true;
        QTest::newRow("one file missing") << "remove" << false;
        QTest::newRow("one file of the normal size") << "small" << false;
        QTest::newRow("no folder") << "no folder" << false;
    }
    void picturesUseTheDoubleSet()
    {
        QFETCH(QString, change);
        QFETCH(bool, doubled);
        const QDir built(QStringLiteral(PICTURES));
        QTemporaryDir pics;
        const QDir normal(pics.path());
        QVERIFY(CopySet(built, normal));
        if (change != QLatin1String("no folder")) {
            QVERIFY(normal.mkdir(QStringLiteral("2x")));
            const QDir dense(normal.filePath(QStringLiteral("2x")));
            QVERIFY(CopySet(QDir(built.filePath(QStringLiteral("2x"))), dense));
            if (change == QLatin1String("remove"))
                QVERIFY(QFile::remove(dense.filePath(QStringLiteral("MASK25.BMP"))));
            if (change == QLatin1String("small")) {
                QVERIFY(QFile::remove(dense.filePath(QStringLiteral("PICT9.BMP"))));
                QVERIFY(QFile::copy(normal.filePath(QStringLiteral("PICT9.BMP")),
                                    dense.filePath(QStringLiteral("PICT9.BMP"))));
            }
        }
        FormFixture f(pics.path());
        f.Activate();
        QVERIFY(f.shown.empty());  // never a message for the double set
        QCOMPARE(f.pictures().CoverPicture.HasDouble(), doubled);

        // The panel: the picture at its own size, centred; 48 units wide.
        const int item = f.board().CellItem[f.board().TargetCell];
        const QImage& panel = f.target()->Picture();
        QCOMPARE(panel.devicePixelRatio(), 2.0);
        const QRect inPanel = DeviceRect(QRect(4, 0, 48, 48), 2);
        const int panelChanges = ColumnChanges(panel, inPanel);
        QVERIFY2(doubled ? panelChanges > 60 : panelChanges <= 48, qPrintable(QString::number(panelChanges)));
        if (doubled) {
            // Pixel for pixel the double picture wherever its mask lets it through.
            const QImage pict(normal.filePath(QStringLiteral("2x/") + PictureFileName(item)));
            const QImage mask(normal.filePath(QStringLiteral("2x/") + MaskFileName(item)));
            int through = 0;
            for (int y = 0; y < 96; ++y)
                for (int x = 0; x < 96; ++x)
                    if (qGray(mask.pixel(x, y)) == 0) {
                        ++through;
                        QCOMPARE(panel.pixel(inPanel.left() + x, y) & 0xFFFFFF, pict.pixel(x, y) & 0xFFFFFF);
                    }
            QVERIFY(through > 1000);
        }

        // A board square: its picture stretched over 66 units.
        const int cell = f.board().TargetCell;
        f.ClickSquare(cell);
        const int rows = f.board().LastRow + 1;
        const QRect square = PictureSquare(f.grid()->CellRect(cell / rows, cell % rows)).ToQRect();
        QCOMPARE(square.width(), 66);
        const QImage& board = f.grid()->Surface();
        QCOMPARE(board.devicePixelRatio(), 2.0);
        const int boardChanges = ColumnChanges(board, DeviceRect(square, 2));
        QVERIFY2(doubled ? boardChanges > 60 : boardChanges <= 48, qPrintable(QString::number(boardChanges)));
    }

    // A hatch on a surface of the screen's density is the 100% hatch at twice
    // the size: each pixel of it a square of 2 by 2, its lines twice as far
    // apart.
    void hatchesScaleWithTheSurface_data()
    {
        QTest::addColumn<int>("style");
        for (int style = 2; style <= 7; ++style)
            QTest::addRow("style %d", style) << style;
    }
    void hatchesScaleWithTheSurface()
    {
        QFETCH(int, style);
        const auto hatch = [style](qreal ratio) {
            QImage img((QSizeF(40, 40) * ratio).toSize(), QImage::Format_RGB32);
            img.setDevicePixelRatio(ratio);
            img.fill(Qt::white);
            TCanvas c(&img);
            c.Brush.Color = 0x00FF0000;
            c.Brush.Style = uint8_t(style);
            c.FillRect({0, 0, 40, 40});
            return img;
        };
        const QImage normal = hatch(1.0), dense = hatch(qApp->devicePixelRatio());
        QCOMPARE(dense.size(), QSize(80, 80));
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 80; ++x)
                QCOMPARE(dense.pixel(x, y), normal.pixel(x / 2, y / 2));
    }

    // The backward diagonal the setup dialog offers: along a row its lines
    // lie 8 pixels apart at 100%, 16 device pixels apart here, 2 wide.
    void theDiagonalHatchIsTwiceAsWide()
    {
        const auto runs = [](qreal ratio) {
            QImage img((QSizeF(40, 40) * ratio).toSize(), QImage::Format_RGB32);
            img.setDevicePixelRatio(ratio);
            img.fill(Qt::white);
            TCanvas c(&img);
            c.Brush.Color = 0x00000000;
            c.Brush.Style = bsBDiagonal;
            c.FillRect({0, 0, 40, 40});
            QList<QPoint> found;  // start and length of each line crossing row 4
            const int y = 4 * int(ratio);
            for (int x = 0; x < img.width(); ++x)
                if (img.pixel(x, y) == qRgb(0, 0, 0)) {
                    if (!found.isEmpty() && found.last().x() + found.last().y() == x)
                        found.last().ry() += 1;
                    else
                        found.append(QPoint(x, 1));
                }
            return found;
        };
        const QList<QPoint> normal = runs(1.0), dense = runs(qApp->devicePixelRatio());
        QVERIFY(normal.size() >= 4);
        QCOMPARE(dense.size(), normal.size());
        for (int i = 0; i < normal.size(); ++i) {
            QCOMPARE(normal[i].y(), 1);
            QCOMPARE(dense[i], QPoint(2 * normal[i].x(), 2));
            if (i > 0) {
                QCOMPARE(normal[i].x() - normal[i - 1].x(), 8);
                QCOMPARE(dense[i].x() - dense[i - 1].x(), 16);
            }
        }
    }

    void glyphsAreDrawnAtTheDevicePixelRatio_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("2") << 2.0;
        QTest::newRow("3") << 3.0;
    }
    void glyphsAreDrawnAtTheDevicePixelRatio()
    {
        QFETCH(qreal, ratio);
        FormFixture f;
        const QPixmap pm = f.btnNewGame()->icon().pixmap(QSize(20, 20), ratio);
        QCOMPARE(pm.size(), QSize(20, 20) * ratio);
        QCOMPARE(pm.devicePixelRatio(), ratio);
        // The grey squares of the glyph, drawn at this size: some pixel is
        // plain grey, not a blend.
        const QImage img = pm.toImage();
        int grey = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                grey += img.pixel(x, y) == qRgb(128, 128, 128);
        QVERIFY(grey > 16);
    }

    // The icon of a real box is drawn at the screen's density, not a 32
    // pixel one enlarged: 64 device pixels, and its disc's edge blends at
    // device resolution, where an enlargement would repeat each pixel over
    // a block of 2 by 2.
    void messageIconsAreDrawnAtTheDevicePixelRatio_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("information") << int(TMsgDlgType::Information);
        QTest::newRow("error") << int(TMsgDlgType::Error);
        QTest::newRow("question") << int(TMsgDlgType::Confirmation);
    }
    void messageIconsAreDrawnAtTheDevicePixelRatio()
    {
        QFETCH(int, type);
        QPixmap icon;
        FormFixture::AnswerNextModal([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w))
                icon = box->iconPixmap();
            FormFixture::PressKey(w, Qt::Key_Escape);
        });
        MessageDlg(QStringLiteral("Text"), TMsgDlgType(type), TMsgDlgButtons::Ok);
        QCOMPARE(icon.devicePixelRatio(), 2.0);
        QCOMPARE(icon.size(), QSize(64, 64));
        const QImage img = icon.toImage().convertToFormat(QImage::Format_ARGB32);
        int blended = 0, splitBlocks = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const int alpha = qAlpha(img.pixel(x, y));
                blended += alpha > 0 && alpha < 255;
                if (x % 2 == 0 && y % 2 == 0)
                    splitBlocks += alpha != qAlpha(img.pixel(x + 1, y)) || alpha != qAlpha(img.pixel(x, y + 1))
                                   || alpha != qAlpha(img.pixel(x + 1, y + 1));
            }
        QVERIFY2(blended > 60, qPrintable(QString::number(blended)));          // antialiased
        QVERIFY2(splitBlocks > 40, qPrintable(QString::number(splitBlocks)));  // at device pixels
    }

    void theProgramIconHasBothSizes()
    {
        FormFixture f;
        const QList<QSize> sizes = f.mainWindow()->windowIcon().availableSizes();
        QVERIFY(sizes.contains(QSize(64, 64)));
        QVERIFY(sizes.contains(QSize(128, 128)));
    }
};

QTEST_MAIN(TestHiDpi)
#include "test_hidpi.moc"
