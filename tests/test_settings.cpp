// SPDX-License-Identifier: GPL-3.0-or-later
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <unistd.h>

#include "settings/settingsfile.h"
#include "settings/settingstext.h"

using namespace pairlark;

namespace {

struct Loaded {
    GameSettings s;
    TBestScores b;
};

Loaded Parse(const QByteArray& text)
{
    Loaded l;
    ParseSettings(std::string_view(text.constData(), size_t(text.size())), l.s, l.b);
    return l;
}

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
}

// Every setting and record away from its default.
Loaded Unusual(int variant)
{
    Loaded l;
    l.s.LastRow = int16_t(1 + variant);
    l.s.LastCol = int16_t(4 - variant);
    l.s.ShowColors = 1;
    l.s.ShowLetters = uint8_t(variant);
    l.s.ShowNumbers = 1;
    l.s.ShowPictures = uint8_t(1 - variant);
    l.s.MustWin = 1;
    for (int n = 0; n < kMaxItems; ++n) {
        l.s.Palette[n] = TColor(0x00010203 * (n + 1) + TColor(variant));
        l.s.PaletteStyles[n] = uint8_t(n % 2 ? 5 : variant);
    }
    l.s.Palette[3] = 0xFFFFFFFF;  // all 32 bits
    for (int n = kFirstScoreRecord; n <= kLastScoreRecord; ++n) {
        l.b[n].Score = int16_t(n * 3 + variant);
        l.b[n].Name = "Player " + std::to_string(n) + (variant ? " Ö" : "");
    }
    l.b[5].Name.clear();
    l.b[7].Score = -12;
    return l;
}

}  // namespace

class TestSettings : public QObject {
    Q_OBJECT
private slots:
    void noFileGivesTheDefaults()
    {
        QTemporaryDir dir;
        Loaded l = Unusual(1);  // what was held before must not survive
        LoadSettings(dir.filePath(QStringLiteral("Plark.Ini")), l.s, l.b);
        QCOMPARE(l.s, GameSettings{});
        QVERIFY(l.b == TBestScores{});
        QCOMPARE(l.s.LastRow, int16_t(2));
        QCOMPARE(l.s.ShowPictures, uint8_t(1));
        QCOMPARE(l.s.Palette[14], TColor(0x00C08080));
    }

    void fileNameLiesBesideTheExecutable()
    {
        QCOMPARE(SettingsFilePath(QStringLiteral("/opt/games/pairlark")), QStringLiteral("/opt/games/Plark.Ini"));
        QCOMPARE(SettingsFilePath(QStringLiteral("/pairlark")), QStringLiteral("/Plark.Ini"));
    }

    void readsAValue_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("field");
        QTest::addColumn<qint64>("expected");
        const auto row = [](const char* name, const char* text, const char* field, qint64 v) {
            QTest::newRow(name) << QByteArray(text) << QString::fromLatin1(field) << v;
        };
        row("Rows 3", "[Settings]\nRows=3\n", "Rows", 3);
        row("Cols 4", "[Settings]\nCols=4\n", "Cols", 4);
        row("Rows 0 falls back", "[Settings]\nRows=0\n", "Rows", 2);
        row("Cols negative falls back", "[Settings]\nCols=-3\n", "Cols", 2);
        row("Rows 65539 keeps low bits", "[Settings]\nRows=65539\n", "Rows", 3);
        row("Rows above 4 kept", "[Settings]\nRows=7\n", "Rows", 7);
        for (const char* t : {"255", "0xff", "0XFF", "$ff", "$FF", "+255", " $ff"})
            QTest::newRow(qPrintable(QStringLiteral("Color2 %1").arg(QLatin1String(t))))
                << (QByteArray("[Colors]\nColor2=") + t + "\n") << QStringLiteral("Color2") << qint64(255);
        row("Color2 -$1", "[Colors]\nColor2=-$1\n", "Color2", 0xFFFFFFFF);
        row("Color2 eight F", "[Colors]\nColor2=$FFFFFFFF\n", "Color2", 0xFFFFFFFF);
        row("Color2 minimum", "[Colors]\nColor2=-2147483648\n", "Color2", 0x80000000);
        for (const char* t : {"0x", "$", "-", "255a", "$100000000", "2147483648", " 0xff", "", "1.0"})
            QTest::newRow(qPrintable(QStringLiteral("Color2 invalid '%1'").arg(QLatin1String(t))))
                << (QByteArray("[Colors]\nColor2=") + t + "\n") << QStringLiteral("Color2") << qint64(0xFF);
        row("Color05 is not Color5", "[Colors]\nColor05=0\n", "Color5", 0x00FF00FF);
        row("key case ignored", "[colors]\ncolor5=7\n", "Color5", 7);
        row("quoted value", "[Colors]\nColor5=\"12\"\n", "Color5", 12);
        row("ShowPictures true keeps default", "[Settings]\nShowPictures=true\n", "ShowPictures", 1);
        row("ShowPictures 0", "[Settings]\nShowPictures=0\n", "ShowPictures", 0);
        row("ShowColors yes keeps default", "[Settings]\nShowColors=yes\n", "ShowColors", 0);
        row("ShowColors 65536 is on", "[Settings]\nShowColors=65536\n", "ShowColors", 1);
        row("ShowColors -1 is on", "[Settings]\nShowColors=-1\n", "ShowColors", 1);
        row("MustWin 1", "[Settings]\nMustWin=1\n", "MustWin", 1);
        row("Score9 65545", "[Scores]\nScore9=65545\n", "Score9", 9);
        row("Score9 40000 negative", "[Scores]\nScore9=40000\n", "Score9", 40000 - 65536);
        row("Score9 out of range", "[Scores]\nScore9=99999999999\n", "Score9", 0);
        row("Style3 261", "[Styles]\nStyle3=261\n", "Style3", 5);
        row("section missing", "[Other]\nRows=4\n", "Rows", 2);
    }
    void readsAValue()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, field);
        QFETCH(qint64, expected);
        const Loaded l = Parse(text);
        const std::map<QString, std::function<qint64()>> fields = {
            {QStringLiteral("Rows"), [&] { return qint64(l.s.LastRow); }},
            {QStringLiteral("Cols"), [&] { return qint64(l.s.LastCol); }},
            {QStringLiteral("Color2"), [&] { return qint64(l.s.Palette[2]); }},
            {QStringLiteral("Color5"), [&] { return qint64(l.s.Palette[5]); }},
            {QStringLiteral("ShowPictures"), [&] { return qint64(l.s.ShowPictures); }},
            {QStringLiteral("ShowColors"), [&] { return qint64(l.s.ShowColors); }},
            {QStringLiteral("MustWin"), [&] { return qint64(l.s.MustWin); }},
            {QStringLiteral("Score9"), [&] { return qint64(l.b[9].Score); }},
            {QStringLiteral("Style3"), [&] { return qint64(l.s.PaletteStyles[3]); }},
        };
        QCOMPARE(fields.at(field)(), expected);
    }

    void readsTheFixtureFile()
    {
        QFile f(QStringLiteral(FIXTURES "/full.ini"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const Loaded l = Parse(f.readAll());
        QCOMPARE(l.s.LastRow, int16_t(3));
        QCOMPARE(l.s.LastCol, int16_t(4));
        QCOMPARE(l.s.ShowPictures, uint8_t(0));
        QCOMPARE(l.s.MustWin, uint8_t(1));
        QCOMPARE(l.s.Palette[0], TColor(0x00FF00));
        QCOMPARE(l.s.Palette[1], DefaultPalette[1]);
        QCOMPARE(l.s.Palette[5], TColor(0xFFFFFFFF));
        QCOMPARE(l.s.PaletteStyles[3], uint8_t(5));
        QCOMPARE(l.b[9].Score, int16_t(12));
        QCOMPARE(l.b[9].Name, std::string("Anna"));
        QCOMPARE(l.b[12].Score, int16_t(-4));
        QCOMPARE(l.b[12].Name, std::string("Bo Li"));
        QCOMPARE(l.b[20].Score, int16_t(20));
        QCOMPARE(l.b[20].Name, std::string("Zoë"));
        QCOMPARE(l.b[4].Name, std::string());
    }

    void longNamesAreCutToTheirFirst255Characters_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::newRow("ascii") << QStringLiteral("a");
        QTest::newRow("two-byte") << QStringLiteral("é");
        QTest::newRow("four-byte") << QStringLiteral("\U0001F34E");
    }
    void longNamesAreCutToTheirFirst255Characters()
    {
        QFETCH(QString, unit);
        const QByteArray name = unit.repeated(300).toUtf8();
        const Loaded l = Parse("[Scores]\nName4=" + name + "\n");
        QCOMPARE(QString::fromStdString(l.b[4].Name), unit.repeated(255));
    }

    void binaryFileReadsWithoutHarm()
    {
        QFile f(QStringLiteral(FIXTURES "/binary.ini"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const Loaded l = Parse(f.readAll());
        QCOMPARE(l.s.LastRow, int16_t(2));
        QVERIFY(l.b[4].Name.size() <= 4);
    }

    void aHugeFileIsReadOnlyAsFarAsItsFirst16MiB()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Plark.Ini"));
        QByteArray text = "[Settings]\nRows=3\n[Junk]\n";
        text += QByteArray(17 * 1024 * 1024, 'x');
        text += "\n[Settings]\nCols=4\n";
        WriteAll(file, text);
        Loaded l;
        LoadSettings(file, l.s, l.b);
        QCOMPARE(l.s.LastRow, int16_t(3));
        QCOMPARE(l.s.LastCol, int16_t(2));
    }

    void roundTripsEverySettingAndRecord()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Plark.Ini"));
        const Loaded written = Unusual(1);
        QString error;
        QVERIFY(SaveSettings(file, written.s, written.b, &error));
        Loaded read;
        LoadSettings(file, read.s, read.b);
        QCOMPARE(read.s, written.s);
        QVERIFY(read.b == written.b);
        const QByteArray text = ReadAll(file);
        QVERIFY(text.startsWith("[Settings]\nRows=2\nCols=3\nShowColors=1\nShowNumbers=1\nShowLetters=1\n"
                                "ShowPictures=0\nMustWin=1\n"));
        QVERIFY(text.contains("\nColor3=-1\n"));
        QVERIFY(text.contains("\nStyle0=1\n"));
        QVERIFY(text.contains("\nScore7=-12\n"));
        QVERIFY(text.contains("\nName5=\n"));
    }

    void unknownKeysAndCommentsSurviveAWrite()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Plark.Ini"));
        WriteAll(file, "; kept comment\n[Settings]\nRows=4\nTheme=dark\n[Extra]\nA=1\n");
        Loaded l;
        LoadSettings(file, l.s, l.b);
        l.s.LastRow = 1;
        QVERIFY(SaveSettings(file, l.s, l.b));
        const QByteArray text = ReadAll(file);
        QVERIFY(text.contains("; kept comment"));
        QVERIFY(text.contains("Theme=dark"));
        QVERIFY(text.contains("[Extra]\nA=1"));
        QCOMPARE(text.count("Rows="), 1);
        QVERIFY(text.contains("Rows=1"));
    }

    void aLineBreakInANameAddsNoKey()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Plark.Ini"));
        Loaded l;
        l.b[9].Score = 10;
        l.b[9].Name = "Eve\n[Settings]\r\nRows=4\tx";
        QVERIFY(SaveSettings(file, l.s, l.b));
        Loaded read;
        LoadSettings(file, read.s, read.b);
        QCOMPARE(read.s.LastRow, int16_t(2));
        QCOMPARE(read.b[9].Name, std::string("Eve [Settings]  Rows=4 x"));
        QCOMPARE(ReadAll(file).count("Rows="), 2);  // the real key and the name's text
        QCOMPARE(ReadAll(file).count("\n[Settings]"), 0);
    }

    void aFileThatCannotBeWrittenReportsWhy()
    {
        QTemporaryDir dir;
        // A folder cannot be made where a plain file stands.
        QFile plain(dir.filePath(QStringLiteral("not-a-dir")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        const QString file = dir.filePath(QStringLiteral("not-a-dir/Plark.Ini"));
        QString error;
        QVERIFY(!SaveSettings(file, GameSettings{}, TBestScores{}, &error));
        QVERIFY(error.contains(QStringLiteral("not-a-dir")));
    }

    void theFirstSaveMakesTheMissingFolders()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("config/pairlark/Plark.Ini"));
        const Loaded written = Unusual(1);
        QVERIFY(SaveSettings(file, written.s, written.b));
        Loaded read;
        LoadSettings(file, read.s, read.b);
        QCOMPARE(read.s, written.s);
    }

    void aReadOnlyDirectoryKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Plark.Ini"));
        const QByteArray old = "[Settings]\nRows=3\n";
        WriteAll(file, old);
        // Permissions do not bind root; the immutable flag does.
        const bool root = geteuid() == 0;
        const auto lock = [&](bool on) {
            if (root)
                return QProcess::execute(QStringLiteral("chattr"), {on ? "+i" : "-i", dir.path()}) == 0;
            return QFile::setPermissions(dir.path(), on ? QFile::ReadOwner | QFile::ExeOwner
                                                        : QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        };
        if (!lock(true))
            QSKIP("this file system cannot make the directory read-only");
        QString error;
        const bool ok = SaveSettings(file, Unusual(0).s, Unusual(0).b, &error);
        lock(false);
        QVERIFY(!ok);
        QVERIFY(!error.isEmpty());
        QCOMPARE(ReadAll(file), old);
    }

    void aFullDiskKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Plark.Ini"));
        const QByteArray old = "[Settings]\nRows=3\n";
        WriteAll(file, old);
        // A file size limit makes writes fail as a full disk would, for root too.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit tiny = saved;
        tiny.rlim_cur = 200;
        setrlimit(RLIMIT_FSIZE, &tiny);
        QString error;
        const bool ok = SaveSettings(file, Unusual(0).s, Unusual(0).b, &error);
        setrlimit(RLIMIT_FSIZE, &saved);
        QVERIFY(!ok);
        QVERIFY(!error.isEmpty());
        QCOMPARE(ReadAll(file), old);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Plark.Ini")});
    }

    void anInterruptedSaveLeavesTheOldFileOrTheNew()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Plark.Ini"));
        const Loaded a = Unusual(0), b = Unusual(1);
        QVERIFY(SaveSettings(file, a.s, a.b));
        for (int round = 0; round < 25; ++round) {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--write-forever"), file});
            QVERIFY(child.waitForStarted());
            QTest::qWait(int(QRandomGenerator::global()->bounded(5, 40)));
            child.kill();
            child.waitForFinished();
            Loaded read;
            LoadSettings(file, read.s, read.b);
            const bool isA = read.s == a.s && read.b == a.b;
            const bool isB = read.s == b.s && read.b == b.b;
            QVERIFY2(isA || isB, qPrintable(QStringLiteral("round %1 read neither state").arg(round)));
        }
    }
};

// The child of the interrupted-save test: saves two states in turn until killed.
static int RunWriterChild(const QString& file)
{
    const Loaded a = Unusual(0), b = Unusual(1);
    for (unsigned i = 0;; ++i) {
        const Loaded& l = i % 2 ? a : b;
        SaveSettings(file, l.s, l.b);
    }
}

int main(int argc, char* argv[])
{
    if (argc == 3 && QByteArray(argv[1]) == "--write-forever")
        return RunWriterChild(QString::fromLocal8Bit(argv[2]));
    QCoreApplication app(argc, argv);
    TestSettings t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_settings.moc"
