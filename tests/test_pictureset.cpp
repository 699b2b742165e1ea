// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <sys/stat.h>

#include "bmpfiles.h"
#include "game/pictureset.h"
#include "pixels.h"
#include "testsupport.h"

using namespace pairlark;

// Files of the set in loading order: the cover, then each picture and mask.
static QStringList LoadingOrder()
{
    QStringList names{QStringLiteral("TOLVA.BMP")};
    for (int n = 0; n < kMaxItems; ++n)
        names << PictureFileName(n) << MaskFileName(n);
    return names;
}

static bool Present(const PictureSet& set, int order)
{
    if (order == 0)
        return set.CoverPicture.Present();
    const int item = (order - 1) / 2;
    return (order % 2 ? set.Pictures[item] : set.Masks[item]).Present();
}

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
        QImage img = test::SolidImage(5, 3, 0x00336699);
        QBuffer buf(&goodBmp_);
        buf.open(QIODevice::WriteOnly);
        QVERIFY(img.convertToFormat(QImage::Format_RGB888).save(&buf, "BMP"));
    }
    void init()
    {
        // Opened by bare name: the current directory holds the set.
        for (const QString& name : LoadingOrder()) {
            QFile f(dir_.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(goodBmp_);
        }
        QVERIFY(QDir::setCurrent(dir_.path()));
    }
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

    void aBadFileEndsTheLoading_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");  // "missing" removes the file
        QTest::addColumn<QString>("message");
        const QString open = QStringLiteral("Cannot open file %1.");
        const QString invalid = QStringLiteral("Bitmap image is not valid.");
        QByteArray truncated = goodBmp_.left(goodBmp_.size() - 10);
        QByteArray huge = goodBmp_;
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
        QImage(2100, 2100, QImage::Format_RGB888).save(&buf, "BMP");  // complete, but too large
        QTest::newRow("too large") << "PICT7.BMP" << large << invalid;
    }
    void aBadFileEndsTheLoading()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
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
        for (int i = 0; i < 51; ++i)
            QCOMPARE(Present(set, i), i < failed);
    }

    // A FIFO would keep the open waiting for a writer for ever.
    void aFifoIsNotOpened()
    {
        QVERIFY(QFile::remove(QStringLiteral("PICT4.BMP")));
        QCOMPARE(mkfifo("PICT4.BMP", 0644), 0);
        const int failed = int(LoadingOrder().indexOf(QStringLiteral("PICT4.BMP")));
        const int result = test::RunInChild([&] {
            PictureSet set;
            if (LoadPictureSet(set) != std::optional<QString>(QStringLiteral("Cannot open file PICT4.BMP.")))
                return 1;
            for (int i = 0; i < 51; ++i)
                if (Present(set, i) != (i < failed))
                    return 2;
            return 0;
        });
        QFile::remove(QStringLiteral("PICT4.BMP"));
        QCOMPARE(result, 0);  // -1: the loading hung
    }

    // Each file loads to exactly its pixels, black wherever it writes none;
    // a file the reader cannot read whole is not valid.
    void handMadeFiles_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QList<QRgb>>("pixels");
        for (const test::BmpCase& c : test::HandMadeBmps())
            QTest::newRow(c.name) << c.file << c.pixels;
    }
    void handMadeFiles()
    {
        QFETCH(QByteArray, file);
        QFETCH(QList<QRgb>, pixels);
        {
            QFile f(QStringLiteral("CASE.BMP"));
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(file);
        }
        TBitmap bmp;
        const TBitmap::LoadResult result = bmp.LoadFromFile(QStringLiteral("CASE.BMP"));
        if (pixels.isEmpty()) {
            QCOMPARE(result, TBitmap::LoadResult::NotValid);
            QVERIFY(!bmp.Present());
            return;
        }
        QCOMPARE(result, TBitmap::LoadResult::Ok);
        QList<QRgb> got;
        for (int y = 0; y < bmp.Height(); ++y)
            for (int x = 0; x < bmp.Width(); ++x)
                got << bmp.Image().pixel(x, y);
        QCOMPARE(got, pixels);
    }
};

QTEST_GUILESS_MAIN(TestPictureSet)
#include "test_pictureset.moc"
