// SPDX-License-Identifier: GPL-3.0-or-later
#include <QImageReader>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <sys/stat.h>

#include "bmpfiles.h"
#include "drawing/drawing.h"
#include "drawing/pictureset.h"
#include "pixels.h"
#include "testsupport.h"

using namespace pairlark;

// Files of the set in loading order: the cover, then each picture and mask.
static QStringList LoadingOrder()
{
    // Index 0 is the cover; item n has its picture at 2n + 1 and its mask at 2n + 2. PICT7.BMP
    // (item 6) is at 13 and MASK3.BMP (item 2) at 6. The loops up to 51 below are 1 + 2 * 25
    // files.
    QStringList names{QStringLiteral("TOLVA.BMP")};
    for (int n = 0; n < kMaxItems; ++n)
        names << PictureFileName(n) << MaskFileName(n);
    return names;
}

// Turns an index of LoadingOrder back into the bitmap loaded from that file. Index 7 gives (7 - 1)
// / 2 = 3 and is odd, so Pictures[3], read from PICT4.BMP; index 6 gives 5 / 2 = 2 and is even, so
// Masks[2].
static bool Present(const PictureSet& set, int order)
{
    // The cover has to be answered first: for 0 the division below also gives 0, and 0 is even, so
    // Masks[0] would be asked instead.
    if (order == 0)
        return set.CoverPicture.Present();
    const int item = (order - 1) / 2;
    return (order % 2 ? set.Pictures[item] : set.Masks[item]).Present();
}

// Qt Test runs init() and cleanup() around each data row, so a test may delete or spoil files of
// the set and the next row still starts from a whole one. The _data functions run before init(),
// with the old current directory.
class TestPictureSet : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString oldCwd_;
    QByteArray goodBmp_;

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        oldCwd_ = QDir::currentPath();
        // The colour has blue in its high byte and red in its low one: 0x00336699 is read back
        // below as qRgb(0x99, 0x66, 0x33). The three channels differ, so a swap of red and blue
        // would show.
        QImage img = test::SolidImage(5, 3, 0x00336699);
        QBuffer buf(&goodBmp_);
        buf.open(QIODevice::WriteOnly);
        QVERIFY(img.convertToFormat(QImage::Format_RGB888).save(&buf, "BMP"));
    }
    void init()
    {
        // Opened by bare name: the current directory holds the set.
        for (const QString& name : LoadingOrder()) {
            // Rewriting each file repairs what the previous row removed, cut or replaced. Folders
            // are not touched, so a test that makes 2x has to remove it itself.
            QFile f(dir_.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(goodBmp_);
        }
        QVERIFY(QDir::setCurrent(dir_.path()));
    }
    // Also runs after a row that failed, so the process does not stay in the temporary directory
    // that the destructor of dir_ deletes.
    void cleanup() { QDir::setCurrent(oldCwd_); }

    void fileNames()
    {
        QCOMPARE(PictureFileName(0), QStringLiteral("PICT1.BMP"));
        QCOMPARE(MaskFileName(24), QStringLiteral("MASK25.BMP"));
    }

    void loadsEveryFile()
    {
        PictureSet set;
        QCOMPARE(LoadPictureSet(set), std::nullopt);
        for (int i = 0; i < 51; ++i)
            QVERIFY(Present(set, i));
        QCOMPARE(set.Pictures[4].Width(), 5);
        QCOMPARE(set.Pictures[4].Image().pixel(0, 0), qRgb(0x99, 0x66, 0x33));
        FreePictureSet(set);
        QVERIFY(!set.CoverPicture.Present());
        QVERIFY(!set.Masks[24].Present());
    }

    // The double set, in its folder: used whole or not at all, never a message.
    void theDoubleSet_data()
    {
        // The first word says what is done to the folder, and the rest names the file it is done
        // to. An empty string leaves the double set complete.
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("used");
        QTest::newRow("complete") << "" << true;
        QTest::newRow("a mask missing") << "missing MASK12.BMP" << false;
        QTest::newRow("a picture not twice the size") << "small PICT3.BMP" << false;
        QTest::newRow("a file not a picture") << "text TOLVA.BMP" << false;
        QTest::newRow("no folder") << "no folder" << false;
    }
    void theDoubleSet()
    {
        QFETCH(QString, change);
        QFETCH(bool, used);
        QDir cwd;
        QByteArray bigBmp;
        QBuffer buf(&bigBmp);
        buf.open(QIODevice::WriteOnly);
        // 10 x 6 is exactly twice the 5 x 3 of the normal files, which is what lets a file count
        // as a double here.
        QVERIFY(test::SolidImage(10, 6, 0x00FF0000).convertToFormat(QImage::Format_RGB888).save(&buf, "BMP"));
        QDir dense(dir_.filePath(QStringLiteral("2x")));
        // A row that fails returns before its own removal at the end; without this, mkdir would
        // then fail for the next row because the folder exists.
        dense.removeRecursively();
        if (change != QLatin1String("no folder")) {
            QVERIFY(cwd.mkdir(QStringLiteral("2x")));
            for (const QString& name : LoadingOrder()) {
                QFile f(dense.filePath(name));
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write(bigBmp);
            }
            // Everything after the first space: "missing MASK12.BMP" gives "MASK12.BMP".
            const QString file = change.section(QLatin1Char(' '), 1);
            if (change.startsWith(QLatin1String("missing")))
                QVERIFY(QFile::remove(dense.filePath(file)));
            // Only named here, not opened. The open stands behind && in the conditions below, so
            // the "missing" row does not create its file again.
            QFile f(dense.filePath(file));
            // The normal 5 x 3 file is a valid picture, so only its size can make the double set
            // unusable.
            if (change.startsWith(QLatin1String("small")) && f.open(QIODevice::WriteOnly | QIODevice::Truncate))
                f.write(goodBmp_);
            if (change.startsWith(QLatin1String("text")) && f.open(QIODevice::WriteOnly | QIODevice::Truncate))
                f.write("not a picture\n");
        }
        PictureSet set;
        // The normal set comes first because the doubles are added to its bitmaps, and it must
        // load without a message whatever state the 2x folder is in.
        QCOMPARE(LoadPictureSet(set), std::nullopt);
        QCOMPARE(LoadDoubleSet(set, kDoubleSetFolder), used);
        for (int i = 0; i < 51; ++i) {
            const TBitmap& b = i == 0 ? set.CoverPicture : (i % 2 ? set.Pictures[(i - 1) / 2] : set.Masks[(i - 1) / 2]);
            // One bad file has to leave every bitmap without a double. With MASK12.BMP missing,
            // the 24 files before it in the loading order are good, yet none of them may keep its
            // double.
            QCOMPARE(b.HasDouble(), used);
            QCOMPARE(b.Width(), 5);  // the sizes drawn by stay the normal ones
            // Without a double, asking for a ratio of 2 gives the normal image, whose own ratio is
            // 1.
            QCOMPARE(b.ImageFor(2).devicePixelRatio(), used ? 2.0 : 1.0);
            QCOMPARE(b.ImageFor(1).width(), 5);
        }
        dense.removeRecursively();
    }

    void aDoubleSetGivesNoPictureTheNormalSetLacks()
    {
        // Item 6 is PICT7.BMP, index 13. The normal loading stops there, so the cover and items 0
        // to 5 are whole and nothing later is loaded.
        QVERIFY(QFile::remove(PictureFileName(6)));
        QVERIFY(QDir().mkdir(QStringLiteral("2x")));
        QByteArray bigBmp;
        QBuffer buf(&bigBmp);
        buf.open(QIODevice::WriteOnly);
        QVERIFY(test::SolidImage(10, 6, 0x00FF0000).convertToFormat(QImage::Format_RGB888).save(&buf, "BMP"));
        for (const QString& name : LoadingOrder()) {
            QFile f(QStringLiteral("2x/") + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bigBmp);
        }
        PictureSet set;
        QVERIFY(LoadPictureSet(set).has_value());
        // The double set itself is complete, so it is accepted even though the normal set ended
        // early.
        QVERIFY(LoadDoubleSet(set, kDoubleSetFolder));
        QVERIFY(set.Pictures[5].HasDouble());
        // Had the double filled the gap, item 6 would have a picture from a set whose normal file
        // is missing.
        QVERIFY(!set.Pictures[6].Present());
        QVERIFY(!set.Pictures[6].HasDouble());
        QDir(QStringLiteral("2x")).removeRecursively();
    }

    void aBadFileEndsTheLoading_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");  // "missing" removes the file
        QTest::addColumn<QString>("message");
        const QString open = QStringLiteral("Cannot open file %1.");
        const QString invalid = QStringLiteral("Bitmap image is not valid.");
        // A row of 5 pixels at 24 bits is 15 bytes padded to 16, so the header stays whole and the
        // last row in the file loses 10 of its 16 bytes.
        QByteArray truncated = goodBmp_.left(goodBmp_.size() - 10);
        QByteArray huge = goodBmp_;
        // Width and height stand at bytes 18 and 22 of a BMP file as little-endian 32-bit numbers.
        // The small file now claims 100000 * 3 * 100000 bytes, about 30 GB of pixels.
        qToLittleEndian<qint32>(100000, huge.data() + 18);
        qToLittleEndian<qint32>(100000, huge.data() + 22);
        QTest::newRow("cover missing") << "TOLVA.BMP" << QByteArray("missing") << open.arg("TOLVA.BMP");
        QTest::newRow("PICT7 missing") << "PICT7.BMP" << QByteArray("missing") << open.arg("PICT7.BMP");
        QTest::newRow("MASK3 missing") << "MASK3.BMP" << QByteArray("missing") << open.arg("MASK3.BMP");
        QTest::newRow("zero bytes") << "PICT7.BMP" << QByteArray() << invalid;
        QTest::newRow("truncated") << "PICT7.BMP" << truncated << invalid;
        QTest::newRow("text") << "PICT7.BMP" << QByteArray("not a picture\n") << invalid;
        QTest::newRow("absurd size") << "PICT7.BMP" << huge << invalid;
        QByteArray large;
        QBuffer buf(&large);
        buf.open(QIODevice::WriteOnly);
        // The rows take 2100 * 3 * 2100 = 13,230,000 bytes in the file but 2100 * 4 * 2100 =
        // 17,640,000 at 32 bits a pixel. The pixels are left unset, as the file is refused
        // whatever they hold.
        QImage(2100, 2100, QImage::Format_RGB888).save(&buf, "BMP");  // complete, but too large
        QTest::newRow("too large") << "PICT7.BMP" << large << invalid;
        // The limit counts the memory the picture takes as it is kept: 32
        // bits a pixel, whatever the file's own.
        test::BmpSpec rle;
        rle.width = rle.height = 4096;
        rle.bpp = 8;
        rle.compression = 1;
        rle.palette = test::Palette(256);
        // The length is given because the data starts with a zero byte, at which a plain C string
        // would end. Two bytes of codes stand for 4096 * 4096 * 4 bytes of picture, so the size of
        // the file tells nothing about the memory needed.
        rle.pixels = QByteArray("\0\1", 2);  // the end of the picture at once
        const QByteArray runLength = test::MakeBmp(rle);
        QTest::newRow("8-bit run-length, 4096 x 4096, 64 MB kept") << "PICT7.BMP" << runLength << invalid;
        // A picture within the limits needs no more than 16 MB of file and
        // its headers; a larger one is not read whole for its codes.
        test::BmpSpec small;
        small.width = small.height = 16;
        small.bpp = 8;
        small.compression = 1;
        small.palette = test::Palette(256);
        // A run of 16 pixels of colour 5, one full row, then the end of the picture. The picture
        // is valid and tiny; only the zeros added after it make the file too long.
        small.pixels = QByteArray("\x10\x05\0\1", 4);
        QByteArray padded = test::MakeBmp(small);
        padded.append(QByteArray(17 * 1024 * 1024, '\0'));
        QTest::newRow("16 x 16 run-length padded to 17 MB") << "PICT7.BMP" << padded << invalid;
    }

    // However many pictures, the set never takes more than its limit.
    void aSetPastItsMemoryLimitEndsTheLoading()
    {
        QByteArray big;
        QBuffer buf(&big);
        buf.open(QIODevice::WriteOnly);
        // 1800 * 1000 * 4 = 7,200,000 bytes at 32 bits. Two such pictures make 14,400,000 and the
        // third would bring the set to 21,600,000, so each passes alone and only the sum is too
        // much.
        QVERIFY(QImage(1800, 1000, QImage::Format_RGB888).save(&buf, "BMP"));
        // The first three files in loading order, so the limit is met at MASK1.BMP with the cover
        // and the first picture already kept.
        for (const char* name : {"TOLVA.BMP", "PICT1.BMP", "MASK1.BMP"}) {
            QFile f(name);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(big);
        }
        PictureSet set;
        QCOMPARE(LoadPictureSet(set), std::optional<QString>(QStringLiteral("Bitmap image is not valid.")));
        QVERIFY(set.CoverPicture.Present());
        QVERIFY(set.Pictures[0].Present());
        QVERIFY(!set.Masks[0].Present());
        QVERIFY(SetBytes(set) <= kMaxPictureSetBytes);
    }
    void aBadFileEndsTheLoading()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        // The word stands for removing the file. An empty content is a different case: the file
        // exists with zero bytes and gives the other message.
        if (content == "missing") {
            QVERIFY(QFile::remove(file));
        } else {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(content);
        }
        PictureSet set;
        QCOMPARE(LoadPictureSet(set), std::optional<QString>(message));
        const int failed = int(LoadingOrder().indexOf(file));
        // Loading stops at the first bad file, keeps what came before and tries nothing after. For
        // PICT7.BMP, index 13, bitmaps 0 to 12 are present; for the cover, index 0, none is.
        for (int i = 0; i < 51; ++i)
            QCOMPARE(Present(set, i), i < failed);
    }

    // A FIFO would keep the open waiting for a writer for ever.
    void aFifoIsNotOpened()
    {
        // mkfifo fails when the name exists, so the good file written by init() has to go first.
        QVERIFY(QFile::remove(QStringLiteral("PICT4.BMP")));
        QCOMPARE(mkfifo("PICT4.BMP", 0644), 0);
        const int failed = int(LoadingOrder().indexOf(QStringLiteral("PICT4.BMP")));
        // The result comes back as a number because QCOMPARE returns without a value, which a
        // lambda returning int cannot do: 1 is a wrong message, 2 a wrong set of loaded files.
        const int result = test::RunInChild([&] {
            PictureSet set;
            if (LoadPictureSet(set) != std::optional<QString>(QStringLiteral("Cannot open file PICT4.BMP.")))
                return 1;
            for (int i = 0; i < 51; ++i)
                if (Present(set, i) != (i < failed))
                    return 2;
            return 0;
        });
        // Removed before the check, which returns on failure. If the FIFO were left, init() would
        // open it for writing in the next row and wait there for a reader.
        QFile::remove(QStringLiteral("PICT4.BMP"));
        QCOMPARE(result, 0);  // -1: the loading hung
    }

    // Each file loads to exactly its pixels, black wherever it writes none;
    // a file QImageReader cannot read whole is not valid.
    void handMadeFiles_data()
    {
        QTest::addColumn<QByteArray>("file");
        // The expected pixels run from the top row down, each from left to right. An empty list
        // means the file must be refused.
        QTest::addColumn<QList<QRgb>>("pixels");
        for (const test::BmpCase& c : test::HandMadeBmps())
            QTest::newRow(c.name) << c.file << c.pixels;
    }
    void handMadeFiles()
    {
        QFETCH(QByteArray, file);
        QFETCH(QList<QRgb>, pixels);
        {
            // The inner block closes the file, and so writes out its buffer, before it is loaded
            // below.
            QFile f(QStringLiteral("CASE.BMP"));
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(file);
        }
        TBitmap bmp;
        const Failure result = bmp.LoadFromFile(QStringLiteral("CASE.BMP"));
        if (pixels.isEmpty()) {
            QCOMPARE(result, Failure(QStringLiteral("Bitmap image is not valid.")));
            QVERIFY(!bmp.Present());
            return;
        }
        QCOMPARE(result, std::nullopt);
        QList<QRgb> got;
        for (int y = 0; y < bmp.Height(); ++y)
            for (int x = 0; x < bmp.Width(); ++x)
                got << bmp.Image().pixel(x, y);
        QCOMPARE(got, pixels);
    }

    // The game's own pictures, and every hand-made file whose pixels are not
    // run-length codes, load to the very pixels QImageReader makes.
    void loadsAsTheImageReaderDoes_data()
    {
        QTest::addColumn<QByteArray>("file");
        const QDir pictures(QStringLiteral(PICTURES));
        for (const QString& folder : {QString(), QStringLiteral("2x/")})
            for (const QString& name : LoadingOrder()) {
                QFile f(pictures.filePath(folder + name));
                QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
                QTest::newRow(qPrintable(folder + name)) << f.readAll();
            }
        for (const test::BmpCase& c : test::HandMadeBmps())
            if (!c.pixels.isEmpty() && !test::IsRunLength(c.file))
                QTest::newRow(c.name) << c.file;
        // Rows of many lengths, padded or not, around the whole bytes of
        // two-colour rows, written as the image writer writes them.
        quint32 seed = 7;
        // The fixed seed gives the same rows in each run. The shift drops the low bits, which
        // hardly vary: the lowest one flips at every step, and as each pixel below takes two
        // numbers, the second would always be odd and the two-colour images one flat colour.
        const auto next = [&seed] { return seed = seed * 1103515245u + 12345u, seed >> 8; };
        // BMP rows are padded to 4 bytes. At 24 bits, width 4 fills 12 bytes exactly while width 5
        // needs 15 and one more; at one bit, width 8 ends on a whole byte and 9 starts a second.
        for (const int width : {1, 3, 4, 5, 7, 8, 9, 12, 13, 17}) {
            QImage colours(width, 3, QImage::Format_RGB32);
            QImage twoColours(width, 3, QImage::Format_Mono);
            twoColours.setColorTable({qRgb(10, 200, 30), qRgb(250, 5, 120)});
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < width; ++x) {
                    // next() gives at most 24 bits, so they fill red, green and blue, and the
                    // alpha byte is set apart.
                    colours.setPixel(x, y, 0xFF000000u | next());
                    twoColours.setPixel(x, y, next() & 1);
                }
            for (const QImage& image : {colours, twoColours}) {
                QBuffer out;
                out.open(QIODevice::WriteOnly);
                QVERIFY(image.save(&out, "BMP"));
                QTest::addRow("%d bit, %d wide", image.depth() == 1 ? 1 : 24, width) << out.data();
            }
        }
    }
    void loadsAsTheImageReaderDoes()
    {
        QFETCH(QByteArray, file);
        QBuffer ours(&file);
        QVERIFY(ours.open(QIODevice::ReadOnly));
        TBitmap bmp;
        QCOMPARE(bmp.LoadFromDevice(ours), std::nullopt);
        QBuffer theirs(&file);
        QVERIFY(theirs.open(QIODevice::ReadOnly));
        QImageReader reader(&theirs, "bmp");
        const QImage expected = reader.read().convertToFormat(QImage::Format_RGB32);
        QVERIFY(!expected.isNull());
        // Images of different formats never compare equal, and a two-colour picture is kept at one
        // bit, so both sides are brought to 32 bits first.
        QCOMPARE(bmp.Image().convertToFormat(QImage::Format_RGB32), expected);
    }

    // A two-colour picture is kept at one bit a pixel; laid over a board it
    // gives the very pixels its colours give, at its own size or stretched,
    // on a surface of one or two device pixels a pixel.
    void twoColoursDrawAsTheirColours_data()
    {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QRect>("into");
        QTest::addColumn<qreal>("ratio");
        for (const char* mask : {"MASK1.BMP", "MASK7.BMP"})
            for (const QRect into : {QRect(3, 5, 48, 48), QRect(0, 0, 100, 90), QRect(7, 2, 22, 22)})
                for (const qreal ratio : {1.0, 2.0})
                    QTest::addRow("%s into %dx%d at %d, ratio %g", mask, into.width(), into.height(), into.x(), ratio)
                        << QString::fromLatin1(mask) << into << ratio;
    }
    void twoColoursDrawAsTheirColours()
    {
        QFETCH(QString, mask);
        QFETCH(QRect, into);
        QFETCH(qreal, ratio);
        // The current directory is the temporary one by now, so PICTURES has to be an absolute
        // path.
        const QDir pictures(QStringLiteral(PICTURES));
        TBitmap oneBit, picture;
        QCOMPARE(oneBit.LoadFromFile(pictures.filePath(mask)), std::nullopt);
        const QString pictureFile = QString(mask).replace(QStringLiteral("MASK"), QStringLiteral("PICT"));
        QCOMPARE(picture.LoadFromFile(pictures.filePath(pictureFile)), std::nullopt);
        // Without this check the two drawings could both come from 32-bit pictures, and the
        // comparison would prove nothing about one-bit ones.
        QCOMPARE(oneBit.Image().depth(), 1);
        TBitmap colours;
        colours.Assign(oneBit.Image().convertToFormat(QImage::Format_RGB32));
        // The colour changes from pixel to pixel, so a mask laid one pixel off, or an edge blended
        // otherwise, shows in the comparison. The size is in device pixels: 220 x 200 at a ratio
        // of 2.
        const auto board = [ratio] {
            QImage s((QSizeF(110, 100) * ratio).toSize(), QImage::Format_RGB32);
            for (int y = 0; y < s.height(); ++y)
                for (int x = 0; x < s.width(); ++x)
                    s.setPixel(x, y, qRgb(x * 2, y * 2, (x * y) & 255));
            s.setDevicePixelRatio(ratio);
            return s;
        };
        QImage expected = board(), drawn = board();
        TCanvas e(&expected), d(&drawn);
        // The right and bottom edges lie just past the rectangle: 3 + 48 = 51. QRect::right()
        // would give 50 and make the drawing one pixel narrower.
        const TRect r{into.left(), into.top(), into.left() + into.width(), into.top() + into.height()};
        DrawTransparent(e, colours, picture, r);
        DrawTransparent(d, oneBit, picture, r);
        QCOMPARE(drawn, expected);
    }

    // A two-colour picture whose 32-bit copy would pass the picture limit is
    // drawn from the part that shows alone, with the pixels the painter
    // gives the whole picture widened.
    void aLargeTwoColourPictureDrawsAsItsColours_data()
    {
        QTest::addColumn<QRect>("into");
        QTest::addColumn<qreal>("ratio");
        // At its own size from (-50, -30) the picture covers the whole board; from (-4000, -2000)
        // only its last 96 columns and 48 rows show, so its far edges fall inside the board. The
        // other two shrink it greatly.
        for (const QRect into :
             {QRect(-50, -30, 4096, 2048), QRect(3, 5, 48, 48), QRect(7, 2, 22, 22), QRect(-4000, -2000, 4096, 2048)})
            for (const qreal ratio : {1.0, 2.0})
                QTest::addRow("into %dx%d at %d, ratio %g", into.width(), into.height(), into.x(), ratio)
                    << into << ratio;
    }
    void aLargeTwoColourPictureDrawsAsItsColours()
    {
        QFETCH(QRect, into);
        QFETCH(qreal, ratio);
        QImage mono(4096, 2048, QImage::Format_Mono);
        mono.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
        // Blocks 3 wide and 5 high, with single pixels flipped where x * y is a multiple of 7, so
        // that a part cut out at the wrong place does not look like the right one.
        for (int y = 0; y < mono.height(); ++y)
            for (int x = 0; x < mono.width(); ++x)
                mono.setPixel(x, y, ((x / 3) ^ (y / 5) ^ (x * y % 7 == 0)) & 1);
        // Makes sure the picture is large enough for the case: 4096 / 8 * 2048 is 1 MB at one bit
        // and 32 MB at 32 bits. If the limit were raised past that, this would fail instead of
        // testing the ordinary path.
        QVERIFY(mono.sizeInBytes() * 32 > kMaxImageBytes);
        TBitmap oneBit, colours;
        oneBit.Assign(mono);
        colours.Assign(mono.convertToFormat(QImage::Format_RGB32));
        const auto board = [ratio] {
            QImage s((QSizeF(110, 100) * ratio).toSize(), QImage::Format_RGB32);
            // Neither of the picture's two colours, so board left uncovered can be told from
            // picture.
            s.fill(qRgb(10, 200, 30));
            s.setDevicePixelRatio(ratio);
            return s;
        };
        QImage expected = board(), drawn = board();
        TCanvas e(&expected), d(&drawn);
        const TRect r{into.left(), into.top(), into.left() + into.width(), into.top() + into.height()};
        e.StretchDraw(r, colours);
        d.StretchDraw(r, oneBit);
        QCOMPARE(drawn, expected);
    }
};

// Images are loaded and painted in memory without a window system, so a core application is
// enough.
QTEST_GUILESS_MAIN(TestPictureSet)
#include "test_pictureset.moc"
