// SPDX-License-Identifier: GPL-3.0-or-later
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "drawing/pictureset.h"
#include "settings/filelocations.h"

using namespace pairlark;

// Folders of a fixture tree: the program's own, the current one, the
// player's configuration folder and the installed data folder.
static const QString kExe = QStringLiteral("games");
static const QString kCwd = QStringLiteral("cwd");
static const QString kConfig = QStringLiteral("config/pairlark");
static const QString kData = QStringLiteral("share/pairlark");
static const QString kPlayerData = QStringLiteral("home/.local/share/pairlark");

class TestFileLocations : public QObject {
    Q_OBJECT

private slots:
    void decidesOnceWhereTheFilesAre_data()
    {
        QTest::addColumn<QStringList>("files");      // made in the fixture tree
        QTest::addColumn<QString>("settingsFile");   // relative to the tree
        QTest::addColumn<QString>("pictureFolder");  // relative; empty: current directory
        const QStringList installed{kData + "/TOLVA.BMP"};
        QTest::newRow("portable: pictures beside the program")
            << QStringList{kExe + "/TOLVA.BMP"} + installed << kExe + "/Plark.Ini" << QString();
        QTest::newRow("portable: settings file beside the program")
            << QStringList{kExe + "/Plark.Ini"} + installed << kExe + "/Plark.Ini" << QString();
        QTest::newRow("installed") << installed << kConfig + "/Plark.Ini" << kData;
        // A stray picture in the current directory does not decide.
        QTest::newRow("installed, pictures in the current directory are not read")
            << QStringList{kCwd + "/TOLVA.BMP"} + installed << kConfig + "/Plark.Ini" << kData;
        QTest::newRow("installed, a settings file in the current directory is not read")
            << QStringList{kCwd + "/Plark.Ini"} + installed << kConfig + "/Plark.Ini" << kData;
        QTest::newRow("a folder named like the cover is no picture set")
            << QStringList{kExe + "/TOLVA.BMP/x", kCwd + "/TOLVA.BMP/x"} << kConfig + "/Plark.Ini" << kData;
        // Then the loading reports the installed file it could not open.
        QTest::newRow("pictures nowhere") << QStringList{} << kConfig + "/Plark.Ini" << kData;
    }
    void decidesOnceWhereTheFilesAre()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, settingsFile);
        QFETCH(QString, pictureFolder);
        QTemporaryDir tree;
        const QDir root(tree.path());
        for (const QString& d : {kExe, kCwd})
            QVERIFY(root.mkpath(d));
        for (const QString& name : files) {
            QVERIFY(root.mkpath(QFileInfo(name).path()));
            QFile f(root.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        // The data folder is reached from the program's own, as installed.
        const FileLocations at =
            LocateFiles(root.filePath(kExe), root.filePath(kConfig),
                        root.filePath(kExe) + QStringLiteral("/../") + kData, root.filePath(kPlayerData));
        QCOMPARE(at.SettingsFile, root.filePath(settingsFile));
        QCOMPARE(at.PictureFolder, pictureFolder.isEmpty() ? QString() : root.filePath(pictureFolder));
        // The player's own pictures are looked up first by an installed game.
        QCOMPARE(at.PlayerPictureFolder, pictureFolder.isEmpty() ? QString() : root.filePath(kPlayerData));
        // Nothing is made before the first save.
        QVERIFY(!root.exists(QStringLiteral("config")));
    }

    void thisProcessUsesTheConfigHomeAndItsDataFolder()
    {
        QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        QTemporaryDir cwd;
        const QString old = QDir::currentPath();
        QVERIFY(QDir::setCurrent(cwd.path()));
        const FileLocations at = LocateFiles();
        QDir::setCurrent(old);
        // The test program's folder holds neither pictures nor a settings file.
        QCOMPARE(at.SettingsFile, config.filePath(QStringLiteral("pairlark/Plark.Ini")));
        QCOMPARE(at.PlayerPictureFolder,
                 QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/pairlark"));
        QCOMPARE(at.PictureFolder, QDir::cleanPath(QCoreApplication::applicationDirPath()
                                                   + QStringLiteral("/" PAIRLARK_DATA_FROM_BINDIR)));
    }

    void picturesAreReadFromTheFolderGiven()
    {
        QTemporaryDir folder;
        const QImage img = QImage(3, 2, QImage::Format_RGB888);
        QVERIFY(img.save(folder.filePath(QStringLiteral("TOLVA.BMP")), "BMP"));
        for (int n = 0; n < kMaxItems; ++n) {
            QVERIFY(img.save(folder.filePath(PictureFileName(n)), "BMP"));
            if (n != 6)
                QVERIFY(img.save(folder.filePath(MaskFileName(n)), "BMP"));
        }
        QTemporaryDir empty;  // the current directory holds nothing
        const QString old = QDir::currentPath();
        QVERIFY(QDir::setCurrent(empty.path()));
        PictureSet set;
        const auto err = LoadPictureSet(set, folder.path());
        QDir::setCurrent(old);
        QCOMPARE(err, std::optional<QString>(QStringLiteral("Cannot open file %1.").arg(folder.filePath("MASK7.BMP"))));
        QVERIFY(set.CoverPicture.Present());
        QVERIFY(set.Pictures[6].Present());
        QVERIFY(!set.Masks[6].Present());
    }

    // Each picture the player's folder holds comes from there, the rest from
    // the installed folder; a double only from the folder of its picture.
    void thePlayersOwnPicturesComeFirst()
    {
        QTemporaryDir installed, player;
        const auto save = [](const QString& folder, const QString& name, int size, QRgb colour) {
            QImage img(size, size, QImage::Format_RGB888);
            img.fill(colour);
            QVERIFY(QDir().mkpath(QFileInfo(QDir(folder).filePath(name)).path()));
            QVERIFY(img.save(QDir(folder).filePath(name), "BMP"));
        };
        QStringList names{QStringLiteral("TOLVA.BMP")};
        for (int n = 0; n < kMaxItems; ++n)
            names << PictureFileName(n) << MaskFileName(n);
        for (const QString& name : names) {
            save(installed.path(), name, 2, qRgb(0, 0, 255));
            save(installed.path(), QStringLiteral("2x/") + name, 4, qRgb(0, 0, 255));
        }
        save(player.path(), PictureFileName(3), 3, qRgb(255, 0, 0));
        // The player's double of another picture is not taken for it.
        save(player.path(), QStringLiteral("2x/") + PictureFileName(4), 4, qRgb(255, 0, 0));
        PictureSetRead read = ReadPictureSet(installed.path(), true, player.path());
        QCOMPARE(read.Error, std::nullopt);
        // The player's picture takes the size of the one it stands for; its
        // double is made from its own file.
        QCOMPARE(read.Set.Pictures[3].Width(), 2);
        QCOMPARE(read.Set.Pictures[3].Image().pixel(0, 0), qRgb(255, 0, 0));
        QCOMPARE(read.Set.Pictures[4].Image().pixel(0, 0), qRgb(0, 0, 255));
        QVERIFY(read.Set.Pictures[3].HasDouble());
        QCOMPARE(read.Set.Pictures[3].ImageFor(2).size(), QSize(4, 4));
        QCOMPARE(read.Set.Pictures[3].ImageFor(2).pixel(0, 0), qRgb(255, 0, 0));
        QCOMPARE(read.Set.Pictures[4].ImageFor(2).pixel(0, 0), qRgb(0, 0, 255));
    }
};

QTEST_GUILESS_MAIN(TestFileLocations)
#include "test_filelocations.moc"
