// SPDX-License-Identifier: GPL-3.0-or-later
#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include "drawing/drawing.h"
#include "drawing/ownpictures.h"
#include "drawing/pictureset.h"
#include "model/accessiblenames.h"
#include "model/spokenprompts.h"

using namespace pairlark;

namespace {

const QRgb kInstalled = qRgb(0, 0, 255);

void SaveImage(const QImage& img, const QString& path, const char* format)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QVERIFY2(img.save(path, format), qPrintable(path));
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

QImage Filled(int w, int h, QRgb colour, QImage::Format format = QImage::Format_RGB32)
{
    QImage img(w, h, format);
    img.fill(QColor::fromRgba(colour));
    return img;
}

// How many pixels of the rectangle are the colour.
int Count(const QImage& img, const QRect& r, QRgb colour)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += (img.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return n;
}

// Item n as the board draws it onto white, without colours, letters or
// numbers: its picture through its mask, stretched into the square.
QImage Drawn(const PictureSet& set, int item, QSize size)
{
    QImage surface(size, QImage::Format_RGB32);
    surface.fill(Qt::white);
    TCanvas canvas(&surface);
    DrawTransparent(canvas, set.Masks[size_t(item)], set.Pictures[size_t(item)],
                    TRect{0, 0, size.width(), size.height()});
    return surface;
}

}  // namespace

class TestOwnPictures : public QObject {
    Q_OBJECT

    QTemporaryDir installed_;
    std::unique_ptr<QTemporaryDir> player_;

    QString Own(const QString& name) const { return QDir(player_->path()).filePath(name); }
    PictureSetRead Read(bool doubles = false) const
    {
        return ReadPictureSet(installed_.path(), doubles, player_->path());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(installed_.isValid());
        // The installed set at the game's own sizes, all blue.
        SaveImage(Filled(64, 64, kInstalled), installed_.filePath("TOLVA.BMP"), "BMP");
        SaveImage(Filled(128, 128, kInstalled), installed_.filePath("2x/TOLVA.BMP"), "BMP");
        for (int n = 0; n < kMaxItems; ++n)
            for (const QString& name : {PictureFileName(n), MaskFileName(n)}) {
                const bool mask = name.startsWith(QLatin1String("MASK"));
                SaveImage(Filled(48, 48, mask ? qRgb(0, 0, 0) : kInstalled), installed_.filePath(name), "BMP");
                SaveImage(Filled(96, 96, mask ? qRgb(0, 0, 0) : kInstalled), installed_.filePath("2x/" + name), "BMP");
            }
    }
    void init()
    {
        player_ = std::make_unique<QTemporaryDir>();
        QVERIFY(player_->isValid());
    }

    // A wide PNG whose right half is transparent: fitted into the 48 x 48
    // square at 48 x 24, centred; the square shows through its right half
    // and above and below it.
    void aPngWithAlphaKeepsItsProportionsAndTransparency()
    {
        QImage png = Filled(200, 100, qRgba(0, 0, 0, 0), QImage::Format_ARGB32);
        QPainter(&png).fillRect(0, 0, 100, 100, qRgb(255, 0, 0));
        SaveImage(png, Own("PICT1.png"), "PNG");
        const PictureSetRead read = Read();
        QCOMPARE(read.Error, std::nullopt);
        QCOMPARE(read.Set.OwnFiles[0], QStringLiteral("PICT1.png"));
        QCOMPARE(read.Set.Pictures[0].Width(), 48);
        QCOMPARE(read.Set.Pictures[0].Height(), 48);
        const QImage drawn = Drawn(read.Set, 0, QSize(48, 48));
        QCOMPARE(Count(drawn, QRect(0, 12, 24, 24), qRgb(255, 0, 0)), 24 * 24);
        QCOMPARE(Count(drawn, QRect(24, 12, 24, 24), qRgb(255, 255, 255)), 24 * 24);
        QCOMPARE(Count(drawn, QRect(0, 0, 48, 12), qRgb(255, 255, 255)), 48 * 12);
        QCOMPARE(Count(drawn, QRect(0, 36, 48, 12), qRgb(255, 255, 255)), 48 * 12);
        // The other items keep the installed pictures.
        QCOMPARE(read.Set.Pictures[1].Image().pixel(0, 0), kInstalled);
        QVERIFY(read.Set.OwnFiles[1].isEmpty());
    }

    // A photo of 5000 x 4000 (80 MB as 32-bit pixels, past the decoding
    // limit) is read at a fraction of its size: 48 x 38 of the square, and
    // the double 96 x 77. A PNG as large, which cannot be decoded smaller,
    // is refused before it is decoded.
    void aLargeJpegIsReadSmall()
    {
        {
            QImage photo = Filled(5000, 4000, qRgb(0, 160, 0), QImage::Format_RGB888);
            SaveImage(photo, Own("1 Grandma.jpg"), "JPEG");
            SaveImage(photo, Own("PICT2.png"), "PNG");
        }
        const PictureSetRead read = Read(true);
        QCOMPARE(read.Set.OwnFiles[0], QStringLiteral("1 Grandma.jpg"));
        const QImage drawn = Drawn(read.Set, 0, QSize(48, 48));
        const int h = qRound(48 * 4000 / 5000.0), top = (48 - h) / 2;
        QVERIFY(qAbs(qGreen(drawn.pixel(24, 24)) - 160) < 8 && qRed(drawn.pixel(24, 24)) < 8);
        QCOMPARE(drawn.pixel(24, top - 1), qRgb(255, 255, 255));
        QCOMPARE(drawn.pixel(24, 48 - top), qRgb(255, 255, 255));
        QVERIFY(read.Set.Pictures[0].HasDouble());
        QCOMPARE(read.Set.Pictures[0].ImageFor(2).size(), QSize(96, 96));
        // The PNG: the installed picture, and a message naming it.
        QVERIFY(read.Set.OwnFiles[1].isEmpty());
        QCOMPARE(read.Set.Pictures[1].Image().pixel(0, 0), kInstalled);
        QVERIFY(read.Error && read.Error->contains(QStringLiteral("PICT2.png")));
        // What the set keeps for the photo: two small pictures and masks.
        QVERIFY(read.Set.Pictures[0].Bytes() + read.Set.Masks[0].Bytes() < 4 * 96 * 96 * 4);
    }

    // Only the bad files fall back to the installed pictures; the message
    // names each and the folder. A PNG named .BMP is read for what it is.
    void aBadFileAmongGoodOnesFallsBackAlone()
    {
        SaveImage(Filled(10, 10, qRgb(255, 0, 0)), Own("PICT1.BMP"), "BMP");
        SaveImage(Filled(10, 10, qRgb(255, 0, 0)), Own("PICT2.BMP"), "PNG");
        WriteBytes(Own("3 Dog.jpg"), QByteArray("not a picture at all"));
        QByteArray cut;
        {
            QBuffer b(&cut);
            QVERIFY(b.open(QIODevice::WriteOnly));
            QVERIFY(Filled(40, 40, qRgb(255, 0, 0)).save(&b, "BMP"));
        }
        WriteBytes(Own("PICT5.BMP"), cut.left(cut.size() / 2));
        SaveImage(Filled(10, 10, qRgb(255, 0, 0)), Own("PICT6.jpg"), "JPEG");
        const PictureSetRead read = Read();
        for (int n : {0, 1, 5})
            QVERIFY2(read.Set.Pictures[size_t(n)].Image().pixel(20, 20) != kInstalled, qPrintable(QString::number(n)));
        for (int n : {2, 4}) {
            QVERIFY(read.Set.OwnFiles[size_t(n)].isEmpty());
            QCOMPARE(read.Set.Pictures[size_t(n)].Image().pixel(0, 0), kInstalled);
            QVERIFY(read.Set.Masks[size_t(n)].Present());
        }
        for (int n = 6; n < kMaxItems; ++n)
            QVERIFY(read.Set.Pictures[size_t(n)].Present() && read.Set.Masks[size_t(n)].Present());
        QVERIFY(read.Error);
        QCOMPARE(*read.Error, QStringLiteral("These pictures in the folder %1 cannot be read: 3 Dog.jpg, PICT5.BMP. "
                                             "The game shows its own pictures in their place.")
                                  .arg(QDir::toNativeSeparators(player_->path())));
    }

    // The name: the file's own where it has a letter, else the names file's
    // line, else none (the game's own name).
    void namesComeFromTheFileNameOrTheNamesFile_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("namesFile");
        QTest::addColumn<QString>("name");
        QTest::newRow("file name") << "1 Grandma.jpg" << QByteArray() << "Grandma";
        QTest::newRow("underscores") << "01_our_car.png" << QByteArray() << "our car";
        QTest::newRow("names file") << "PICT1.jpg" << QByteArray("# ours\n1 = Uncle Bob\n2=Rex\n") << "Uncle Bob";
        QTest::newRow("file name first") << "1 Grandma.jpg" << QByteArray("1 = Uncle Bob\n") << "Grandma";
        QTest::newRow("a number is no name") << "1 2024.jpg" << QByteArray("1: Babička\n") << "Babička";
        QTest::newRow("none") << "PICT1.jpg" << QByteArray("2 = Rex\n") << "";
    }
    void namesComeFromTheFileNameOrTheNamesFile()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, namesFile);
        QFETCH(QString, name);
        SaveImage(Filled(30, 30, qRgb(255, 0, 0)), Own(file), file.endsWith(QLatin1String("png")) ? "PNG" : "JPEG");
        if (!namesFile.isEmpty())
            WriteBytes(Own(kNamesFile), namesFile);
        const PictureSetRead read = Read();
        QCOMPARE(read.Error, std::nullopt);
        QCOMPARE(read.Set.OwnFiles[0], file);
        QCOMPARE(read.Set.OwnNames[0], name);
        // The voice and the screen reader say it.
        GameSettings s;
        s.Shown = {ItemKind::Pictures};
        const QString said = name.isEmpty() ? QStringLiteral("apple") : name;
        QCOMPARE(ItemSentence(SpokenEvent::NewItem, 0, s, true, read.Set.OwnNames[0]),
                 name.isEmpty() ? QStringLiteral("Find the apple.") : QStringLiteral("Find %1.").arg(name));
        QCOMPARE(ItemName(0, s, true, read.Set.OwnNames[0]), said);
        QCOMPARE(FindName(0, s, true, read.Set.OwnNames[0]), QStringLiteral("Find: ") + said);
    }

    // Each event has its own sentence for a name of the family's, on a
    // colour too; the screen reader puts the name where the game's own goes.
    void ownNamesInEverySentence_data()
    {
        QTest::addColumn<int>("event");
        QTest::addColumn<bool>("colors");
        QTest::addColumn<QString>("said");
        QTest::newRow("find") << int(SpokenEvent::NewItem) << false << "Find our car.";
        QTest::newRow("wrong") << int(SpokenEvent::WrongSquare) << false << "That is our car.";
        QTest::newRow("found") << int(SpokenEvent::Found) << false << "You found our car!";
        QTest::newRow("find on red") << int(SpokenEvent::NewItem) << true << "Find our car on red.";
        QTest::newRow("wrong on red") << int(SpokenEvent::WrongSquare) << true << "That is our car on red.";
        QTest::newRow("found on red") << int(SpokenEvent::Found) << true << "You found our car on red!";
    }
    void ownNamesInEverySentence()
    {
        QFETCH(int, event);
        QFETCH(bool, colors);
        QFETCH(QString, said);
        GameSettings s;
        s.Shown = {ItemKind::Pictures};
        s.Shown.Set(ItemKind::Colors, colors);
        s.Palette[3] = 0x000000FF;
        s.PaletteStyles[3] = 0;
        const QString name = QStringLiteral("our car");
        QCOMPARE(ItemSentence(SpokenEvent(event), 3, s, true, name), said);
        QCOMPARE(ItemName(3, s, true, name), colors ? QStringLiteral("our car, on red") : name);
        // Without the picture drawn, no name of it is said.
        QVERIFY(!ItemSentence(SpokenEvent(event), 3, s, false, name).contains(name));
    }

    // A picture without an alpha channel takes its mask file, of any format,
    // scaled as the picture is.
    void aPictureWithoutAlphaTakesItsMaskFile()
    {
        SaveImage(Filled(20, 20, qRgb(255, 0, 0)), Own("PICT3.jpg"), "JPEG");
        QImage mask = Filled(20, 20, qRgb(255, 255, 255));
        QPainter(&mask).fillRect(0, 0, 10, 20, Qt::black);
        SaveImage(mask, Own("MASK3.png"), "PNG");
        const PictureSetRead read = Read();
        QCOMPARE(read.Error, std::nullopt);
        const QImage drawn = Drawn(read.Set, 2, QSize(48, 48));
        QVERIFY(qRed(drawn.pixel(10, 24)) > 240 && qGreen(drawn.pixel(10, 24)) < 16);
        QCOMPARE(drawn.pixel(38, 24), qRgb(255, 255, 255));
    }

    // What QImageReader cannot size, or would decode past the limit, is
    // refused; what it reads fits the box.
    void readOwnImageFromADevice_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("reads");
        QByteArray png;
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        Filled(3, 7, qRgb(1, 2, 3)).save(&b, "PNG");
        QTest::newRow("png") << png << true;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("cut png") << png.left(40) << false;
        QTest::newRow("text") << QByteArray("1 = Grandma\n") << false;
    }
    void readOwnImageFromADevice()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, reads);
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        QImage out;
        bool alpha = true;
        QCOMPARE(!ReadOwnImage(buffer, QSize(96, 96), out, alpha), reads);
        QCOMPARE(out.isNull(), !reads);
        if (reads) {
            QCOMPARE(out.size(), QSize(96, 96));
            QVERIFY(!alpha);
        }
    }
};

QTEST_GUILESS_MAIN(TestOwnPictures)
#include "test_ownpictures.moc"
