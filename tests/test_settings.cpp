// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "settings/settingsfile.h"
#include "settings/settingssaver.h"
#include "settings/settingstext.h"
#include "testsupport.h"

using pairlark::test::RunInChild;

using namespace pairlark;

namespace {

// The two halves that LoadSettings fills and SaveSettings takes, kept together so that a test can
// hold several states, such as written, read and read again, side by side. A freshly made one
// stands for the defaults, the state a missing file is expected to give.
struct Loaded {
    GameSettings s;
    TBestScores b;
};

// Works on text in memory, with no file involved. Parsing starts from a fresh Loaded, so a key
// that is missing or refused shows its default. The view is built with an explicit size, which
// lets a NUL byte in the text reach the parser instead of ending it.
Loaded Parse(const QByteArray& text)
{
    Loaded l;
    ParseSettings(std::string_view(text.constData(), size_t(text.size())), l.s, l.b);
    return l;
}

// An empty result stands for an empty file and for one that cannot be opened alike, so a test that
// must tell them apart has to compare with text that is not empty.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces the whole content in place; the file is closed on return, so the next call sees every
// byte. QVERIFY returns only from this helper: when the open fails, the failure is recorded but
// the calling test runs on.
void WriteAll(const QString& path, const QByteArray& data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
}

// The reads of the settings file fail with EIO from the next one on, while
// it lives, as a disk that cannot be read makes them.
struct FailingReads {
    // The count starts at 1: with from = 3 two reads go through to the file and the third is the
    // first to fail. The hook captures this object by address, so it must stay where it was made
    // until its destructor has taken the hook out again.
    explicit FailingReads(int from = 1)
    {
        SetSettingsFileRead([this, from](QFile& f, char* data, qint64 max) -> qint64 {
            // Counted before the comparison, so failed reads are in the number too. With the
            // default the first call makes it 1, and 1 >= 1 already fails.
            if (++reads >= from) {
                errno = EIO;
                return -1;
            }
            return f.read(data, max);
        });
    }
    // An empty function takes the hook out. Without this, later reads would call a lambda whose
    // object is gone.
    ~FailingReads() { SetSettingsFileRead({}); }
    // Lets a test prove that the code under test really came to read the file, rather than failing
    // at some earlier step.
    int reads = 0;
};

// Makes the file's modification time that many seconds in the past.
void Age(const QString& path, int seconds)
{
    // Despite its name this is the moment in the past: 60 seconds gives the time one minute ago.
    // The same value goes into both places of the array, so the access time moves back along with
    // the modification time. A symbolic link would be stamped itself, not its target.
    const timespec now = {time(nullptr) - seconds, 0};
    const timespec times[2] = {now, now};
    QCOMPARE(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0);
}

// Holds what a careless rewrite would lose: a comment above the first section, a foreign section
// between the game's two, and records in an order that is not by number. Most settings are
// missing, so a save also has keys to add.
const QByteArray kSharedText = "; kept by hand\n[Settings]\nRows=3\n[Mine]\nKey=1\n[Scores]\nScore9=12\nName9=Ann\n"
                               "Score4=5\nName4=Bob\n";

// Every setting and record away from its default.
Loaded Unusual(int variant)
{
    // The variant must be 0 or 1, since Pictures is stored as 1 - variant in an unsigned byte. The
    // two results differ in many places, so a test can tell which one a file holds, and a mixture
    // of both equals neither. Variant 0 has LastRow 1 and LastCol 4, variant 1 has 2 and 3.
    Loaded l;
    l.s.LastRow = int16_t(1 + variant);
    l.s.LastCol = int16_t(4 - variant);
    l.s.Shown.Set(ItemKind::Colors, 1);
    l.s.Shown.Set(ItemKind::Letters, uint8_t(variant));
    l.s.Shown.Set(ItemKind::Numbers, 1);
    l.s.Shown.Set(ItemKind::Pictures, uint8_t(1 - variant));
    l.s.MustWin = 1;
    l.s.Speak = 0;
    l.s.FullScreen = 1;
    l.s.Sounds = 0;
    for (int n = 0; n < kMaxItems; ++n) {
        // Each entry gets a value of its own, so two swapped indexes would show: entry 0 is
        // 0x00010203 and entry 1 is 0x00020406, each one higher in variant 1.
        l.s.Palette[n] = TColor(0x00010203 * (n + 1) + TColor(variant));
        // Odd entries are 5 in both variants and even ones equal the variant, which is why the
        // round trip below looks for Style0=1.
        l.s.PaletteStyles[n] = uint8_t(n % 2 ? 5 : variant);
    }
    l.s.Palette[3] = 0xFFFFFFFF;  // all 32 bits
    for (int n = kFirstScoreRecord; n <= kLastScoreRecord; ++n) {
        // Multiples of 3 in variant 0 and one more in variant 1, so no two records share a score
        // here, not even across the variants. Record 4 has 12 or 13.
        l.b[n].Score = int16_t(n * 3 + variant);
        // The letter outside ASCII takes two bytes in UTF-8, so variant 1 also carries text of
        // more than one byte per character through a save.
        l.b[n].Name = "Player " + std::to_string(n) + (variant ? " Ö" : "");
    }
    // Must follow the loop, which would fill these two again. A record with a score but no name,
    // and one with a negative score, have to survive a save as well.
    l.b[5].Name.clear();
    l.b[7].Score = -12;
    return l;
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the rows for the slot
// it is named after. The tests share no files: each one that writes makes its own temporary
// folder. Process-wide state that a test changes, such as the umask, the file size limit or the
// read hook, is put back before checks that could leave the test early, because a failed QVERIFY
// or QCOMPARE returns at once.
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
        // The comparisons above would still pass if a default itself were changed by mistake.
        // These literals pin three of the values.
        QCOMPARE(l.s.LastRow, int16_t(2));
        QCOMPARE(l.s.Shown.Has(ItemKind::Pictures), true);
        QCOMPARE(l.s.Palette[14], TColor(0x00C08080));
    }

    // Only the last part of the path is replaced. The second case has the root folder as its
    // parent, where joining folder and name with one more slash would give //Plark.Ini.
    void fileNameLiesBesideTheExecutable()
    {
        QCOMPARE(SettingsFilePath(QStringLiteral("/opt/games/pairlark")), QStringLiteral("/opt/games/Plark.Ini"));
        QCOMPARE(SettingsFilePath(QStringLiteral("/pairlark")), QStringLiteral("/Plark.Ini"));
    }

    // Every row's text also holds Score25=77, so that a row whose expected
    // value is a default still fails against a reader that ignores the file.
    void readsAValue_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("field");
        QTest::addColumn<qint64>("expected");
        // The line break put before [Scores] ends a text that has none of its own. Rows that test
        // a score thus open [Scores] twice, and the check on record 25 shows that the second
        // opening is read too.
        const auto row = [](const QString& name, const QByteArray& text, const char* field, qint64 v) {
            QTest::newRow(qPrintable(name)) << text + "\n[Scores]\nScore25=77\n" << QString::fromLatin1(field) << v;
        };
        row("Rows 3", "[Settings]\nRows=3\n", "Rows", 3);
        row("Cols 4", "[Settings]\nCols=4\n", "Cols", 4);
        // A board needs at least one row and one column, so zero and negative numbers give the
        // default 2. There is no such check upwards: 7 is kept as it is.
        row("Rows 0 falls back", "[Settings]\nRows=0\n", "Rows", 2);
        row("Cols negative falls back", "[Settings]\nCols=-3\n", "Cols", 2);
        // The number is read in full and then cut to 16 bits: 65539 - 65536 = 3.
        row("Rows 65539 keeps low bits", "[Settings]\nRows=65539\n", "Rows", 3);
        row("Rows above 4 kept", "[Settings]\nRows=7\n", "Rows", 7);
        // Color0's default is $00FFFFFF, unlike every value these rows expect.
        for (const char* t : {"255", "0xff", "0XFF", "$ff", "$FF", "+255", " $ff"})
            row(QStringLiteral("Color0 %1").arg(QLatin1String(t)), QByteArray("[Colors]\nColor0=") + t + "\n", "Color0",
                255);
        // A sign may stand before the hexadecimal mark. Minus one in 32 bits is 0xFFFFFFFF, the
        // same value that eight F digits give in the next row.
        row("Color0 -$1", "[Colors]\nColor0=-$1\n", "Color0", 0xFFFFFFFF);
        row("Color0 eight F", "[Colors]\nColor0=$FFFFFFFF\n", "Color0", 0xFFFFFFFF);
        // The lowest signed 32-bit number is accepted, while 2147483648, one above the highest, is
        // among the refused texts below. In hexadecimal all 32 bits may be used.
        row("Color0 minimum", "[Colors]\nColor0=-2147483648\n", "Color0", 0x80000000);
        // None of these counts as a number, so the entry keeps its default 0xFF. They cover a
        // prefix or sign without digits, trailing letters, a 33-bit value, an empty value and a
        // fraction. A leading blank is refused before 0x here, though accepted before $ above.
        for (const char* t : {"0x", "$", "-", "255a", "$100000000", "2147483648", " 0xff", "", "1.0"})
            row(QStringLiteral("Color2 invalid '%1'").arg(QLatin1String(t)), QByteArray("[Colors]\nColor2=") + t + "\n",
                "Color2", 0xFF);
        // Key names are compared as text, not by the number in them, so the leading zero makes
        // this a key the game does not know.
        row("Color05 is not Color5", "[Colors]\nColor05=0\n", "Color5", 0x00FF00FF);
        row("key case ignored", "[colors]\ncolor5=7\n", "Color5", 7);
        row("quoted value", "[Colors]\nColor5=\"12\"\n", "Color5", 12);
        // A word is no number and leaves the default, whichever it is: on for the pictures here,
        // off for the colors two rows down.
        row("ShowPictures true keeps default", "[Settings]\nShowPictures=true\n", "ShowPictures", 1);
        row("ShowPictures 0", "[Settings]\nShowPictures=0\n", "ShowPictures", 0);
        row("ShowColors yes keeps default", "[Settings]\nShowColors=yes\n", "ShowColors", 0);
        // Any number but zero means on. The low 16 bits of 65536 are all zero, so a reader that
        // cut the number down before testing it would wrongly say off.
        row("ShowColors 65536 is on", "[Settings]\nShowColors=65536\n", "ShowColors", 1);
        row("ShowColors -1 is on", "[Settings]\nShowColors=-1\n", "ShowColors", 1);
        row("MustWin 1", "[Settings]\nMustWin=1\n", "MustWin", 1);
        row("Speak missing speaks", "[Settings]\nMustWin=1\n", "Speak", 1);
        row("Speak 0", "[Settings]\nSpeak=0\n", "Speak", 0);
        row("Speak word keeps default", "[Settings]\nSpeak=no\n", "Speak", 1);
        row("FullScreen missing is a window", "[Settings]\nMustWin=1\n", "FullScreen", 0);
        row("FullScreen 1", "[Settings]\nFullScreen=1\n", "FullScreen", 1);
        row("Sounds missing plays", "[Settings]\nMustWin=1\n", "Sounds", 1);
        row("Sounds 0", "[Settings]\nSounds=0\n", "Sounds", 0);
        // Scores keep their low 16 bits, read as signed: 65545 - 65536 = 9, and 40000 in the next
        // row becomes -25536. The third number does not fit in 32 bits at all, so it is refused
        // and the score stays 0.
        row("Score9 65545", "[Scores]\nScore9=65545\n", "Score9", 9);
        row("Score9 40000 negative", "[Scores]\nScore9=40000\n", "Score9", 40000 - 65536);
        row("Score9 out of range", "[Scores]\nScore9=99999999999\n", "Score9", 0);
        // A style is one byte: 261 - 256 = 5.
        row("Style3 261", "[Styles]\nStyle3=261\n", "Style3", 5);
        row("section missing", "[Other]\nRows=4\n", "Rows", 2);
    }
    void readsAValue()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, field);
        QFETCH(qint64, expected);
        const Loaded l = Parse(text);
        // Maps the field names used in the rows to functions that fetch the value, so that one
        // test body serves all rows. They refer to l and run only when called. A row that names a
        // new field needs an entry here.
        const std::map<QString, std::function<qint64()>> fields = {
            {QStringLiteral("Rows"), [&] { return qint64(l.s.LastRow); }},
            {QStringLiteral("Cols"), [&] { return qint64(l.s.LastCol); }},
            {QStringLiteral("Color0"), [&] { return qint64(l.s.Palette[0]); }},
            {QStringLiteral("Color2"), [&] { return qint64(l.s.Palette[2]); }},
            {QStringLiteral("Color5"), [&] { return qint64(l.s.Palette[5]); }},
            {QStringLiteral("ShowPictures"), [&] { return qint64(l.s.Shown.Has(ItemKind::Pictures)); }},
            {QStringLiteral("ShowColors"), [&] { return qint64(l.s.Shown.Has(ItemKind::Colors)); }},
            {QStringLiteral("MustWin"), [&] { return qint64(l.s.MustWin); }},
            {QStringLiteral("Speak"), [&] { return qint64(l.s.Speak); }},
            {QStringLiteral("FullScreen"), [&] { return qint64(l.s.FullScreen); }},
            {QStringLiteral("Sounds"), [&] { return qint64(l.s.Sounds); }},
            {QStringLiteral("Score9"), [&] { return qint64(l.b[9].Score); }},
            {QStringLiteral("Style3"), [&] { return qint64(l.s.PaletteStyles[3]); }},
        };
        const auto it = fields.find(field);
        // A misspelt field name fails with that name in the message; without this check the next
        // line would use the end iterator.
        QVERIFY2(it != fields.end(), qPrintable(QStringLiteral("no field named %1 in this test").arg(field)));
        QCOMPARE(it->second(), expected);
        QCOMPARE(l.b[25].Score, int16_t(77));
    }

    void readsTheFixtureFile()
    {
        // FIXTURES has to be a string literal set by the build, since it is joined to the file
        // name at compile time.
        QFile f(QStringLiteral(FIXTURES "/full.ini"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const Loaded l = Parse(f.readAll());
        QCOMPARE(l.s.LastRow, int16_t(3));
        QCOMPARE(l.s.LastCol, int16_t(4));
        QCOMPARE(l.s.Shown.Has(ItemKind::Pictures), false);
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

    void readsTheOddFixtureFile()
    {
        QFile f(QStringLiteral(FIXTURES "/odd.ini"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const Loaded l = Parse(f.readAll());
        QCOMPARE(l.s.LastRow, int16_t(4));                  // ROWS = 0x4 in [settings]
        QCOMPARE(l.s.LastCol, int16_t(2));                  // -0 has no board
        QCOMPARE(l.s.Shown.Has(ItemKind::Pictures), true);  // true is not a number
        QCOMPARE(l.s.Shown.Has(ItemKind::Colors), false);   // nor is yes
        QCOMPARE(l.s.MustWin, uint8_t(1));                  // 65536 is not 0
        QCOMPARE(l.s.Palette[5], DefaultPalette[5]);        // Color05 is another key
        QCOMPARE(l.s.Palette[1], DefaultPalette[1]);        // "$ 12"
        QCOMPARE(l.s.Palette[3], DefaultPalette[3]);        // "0x" alone
        QCOMPARE(l.s.Palette[4], DefaultPalette[4]);        // one above the 32-bit maximum
        // The same 16-bit wrap as in the rows above, giving -25536, this time from a file on disk.
        QCOMPARE(l.b[4].Score, int16_t(40000 - 65536));
        QCOMPARE(l.b[6].Score, int16_t(0));
        QCOMPARE(l.b[8].Score, int16_t(-1));
    }

    void longNamesAreCutToTheirFirst255Characters_data()
    {
        // The three units take one, two and four bytes in UTF-8, and the last one also takes two
        // UTF-16 units. Only a cut that counts whole characters gives the same 255 in all three
        // rows; for the last that is 1020 bytes.
        QTest::addColumn<QString>("unit");
        QTest::newRow("ascii") << QStringLiteral("a");
        QTest::newRow("two-byte") << QStringLiteral("é");
        QTest::newRow("four-byte") << QStringLiteral("\U0001F34E");
    }
    void longNamesAreCutToTheirFirst255Characters()
    {
        QFETCH(QString, unit);
        // 300 units are well past the limit of 255, so each row really is cut.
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
        // The NUL byte in Rows spoils that value only: the section and the
        // name after it are read.
        QCOMPARE(l.b[4].Name, std::string("\xC3\xA9\xC3"));
    }

    void aNulByteChangesOnlyTheValueThatHoldsIt()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Plark.Ini"));
        // The size has to be given, as the text would otherwise end at the NUL inside the name.
        // The visible text has 59 bytes, so 60 also takes in the literal's closing NUL, which
        // becomes a last line of its own.
        WriteAll(file, QByteArray("[Scores]\nName9=Al\0ice\nScore16=5\nName16=Sixteen\n[Extra]\nA=1\n", 60));
        Loaded l;
        LoadSettings(file, l.s, l.b);
        // Inside a value the NUL reads as a blank, and the save below writes that blank back.
        QCOMPARE(l.b[9].Name, std::string("Al ice"));
        QCOMPARE(l.b[16].Score, int16_t(5));
        QCOMPARE(l.b[16].Name, std::string("Sixteen"));
        QCOMPARE(SaveSettings(file, l.s, l.b), std::nullopt);
        const QByteArray text = ReadAll(file);
        QVERIFY(text.contains("\nName9=Al ice\n"));
        QVERIFY(text.contains("\nScore16=5\nName16=Sixteen\n"));
        // The line after A=1, a NUL byte alone, is not the game's: it stays.
        QVERIFY(text.contains(QByteArray("[Extra]\nA=1\n\0", 13)));
        // Only the NUL on the last line is left; the one in the name became a blank.
        QCOMPARE(text.count('\0'), 1);
    }

    // A line that opens a section name and never closes it is ignored: the
    // keys below it belong to the section above it, and saving again and
    // again writes the same file.
    void aSectionLineWithoutItsBracketIsIgnored_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("score4");
        // Rows=1 falls under [Scores], where it means nothing, so the row count stays at its
        // default 2 while Score4 is read.
        QTest::newRow("under Scores") << QByteArray("[Scores]\nScore4=3\n[Settings\nRows=1\n") << 2 << 2 << 3;
        // Here Rows=4 still counts, as [Settings] goes on. Score4 is a key of the wrong section
        // and leaves the record at 0.
        QTest::newRow("keys stay in the section above")
            << QByteArray("[Settings]\nCols=3\n[Scores\nRows=4\nScore4=7\n") << 4 << 3 << 0;
        // The line holds an equals sign but begins with a bracket, so it is no key either: Rows
        // stays 2.
        QTest::newRow("a key inside the line") << QByteArray("[Settings]\n[Rows=1\nCols=4\n") << 2 << 4 << 0;
        QTest::newRow("cut off at the end") << QByteArray("[Settings]\nRows=3\n[Sc") << 3 << 2 << 0;
        // No section is open yet when Rows=4 comes, so it is ignored.
        QTest::newRow("first line") << QByteArray("[Sc\nRows=4\n[Settings]\nCols=4\n") << 2 << 4 << 0;
        QTest::newRow("blanks before it, CR LF")
            << QByteArray("[Settings]\r\nRows=3\r\n \t[Scores\r\nCols=4\r\n") << 3 << 4 << 0;
    }
    void aSectionLineWithoutItsBracketIsIgnored()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, rows);
        QFETCH(int, cols);
        QFETCH(int, score4);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Plark.Ini"));
        WriteAll(file, text);
        Loaded l;
        LoadSettings(file, l.s, l.b);
        QCOMPARE(l.s.LastRow, int16_t(rows));
        QCOMPARE(l.s.LastCol, int16_t(cols));
        QCOMPARE(l.b[4].Score, int16_t(score4));
        QByteArrayList saved;
        // The first save may add missing keys, but the four after it must change nothing. A writer
        // that took the broken line for a section would add the game's keys again each time and
        // the file would grow.
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(SaveSettings(file, l.s, l.b), std::nullopt);
            saved << ReadAll(file);
        }
        QCOMPARE(saved[4], saved[0]);
        // Every key line of the file is still there, as it was.
        for (const QByteArray& line : text.split('\n')) {
            // A line such as [Rows=1 has an equals sign without being a key line, so lines that
            // begin with a bracket are passed over. Splitting at the line feed leaves a carriage
            // return on the line, so CR LF endings are checked too.
            if (line.contains('=') && !line.trimmed().startsWith('['))
                QVERIFY2(saved[4].contains("\n" + line + "\n"), line.constData());
        }
        Loaded again;
        LoadSettings(file, again.s, again.b);
        QCOMPARE(again.s, l.s);
        QVERIFY(again.b == l.b);
    }

    void aHugeFileIsReadOnlyAsFarAsItsFirst16MiB()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Plark.Ini"));
        // Rows stands before the 17 MiB of filler and Cols after it, past the limit. Rows is 3 and
        // Cols stays at its default 2: the part within the limit counts, and the file is not
        // dropped as a whole.
        QByteArray text = "[Settings]\nRows=3\n[Junk]\n";
        text += QByteArray(17 * 1024 * 1024, 'x');
        text += "\n[Settings]\nCols=4\n";
        WriteAll(file, text);
        Loaded l;
        LoadSettings(file, l.s, l.b);
        QCOMPARE(l.s.LastRow, int16_t(3));
        QCOMPARE(l.s.LastCol, int16_t(2));
    }

    // What lies past the part that was read would be lost by a rewrite: the
    // save is refused and the file keeps every byte, scores included.
    void aFileTooLargeToReadWholeIsNotRewritten()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Plark.Ini"));
        QByteArray text = "[Junk]\n";
        text += QByteArray(17 * 1024 * 1024, 'x');
        text += "\n[Scores]\nScore4=5\nName4=Champion\n";
        WriteAll(file, text);
        const Loaded written = Unusual(1);
        const Failure error = SaveSettings(file, written.s, written.b);
        QVERIFY(error.has_value());
        QVERIFY2(error->contains(QStringLiteral("16 MB")), qPrintable(*error));
        QVERIFY(ReadAll(file) == text);
    }

    void roundTripsEverySettingAndRecord()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Plark.Ini"));
        const Loaded written = Unusual(1);
        QCOMPARE(SaveSettings(file, written.s, written.b), std::nullopt);
        Loaded read;
        LoadSettings(file, read.s, read.b);
        QCOMPARE(read.s, written.s);
        QVERIFY(read.b == written.b);
        const QByteArray text = ReadAll(file);
        // Comparing the values alone would miss a change of format that reader and writer share.
        // This pins the section that opens a new file, the order of its keys and their spelling;
        // Rows is 1 + 1 and Cols is 4 - 1 for variant 1.
        QVERIFY(text.startsWith("[Settings]\nRows=2\nCols=3\nShowColors=1\nShowNumbers=1\nShowLetters=1\n"
                                "ShowPictures=0\nMustWin=1\nSpeak=0\n"));
        // Entry 3 has all 32 bits set and is written as a signed decimal number, a form the reader
        // turns back into the same bits.
        QVERIFY(text.contains("\nColor3=-1\n"));
        QVERIFY(text.contains("\nStyle0=1\n"));
        QVERIFY(text.contains("\nScore7=-12\n"));
        QVERIFY(text.contains("\nName5=\n"));
    }

    // A file from before the voice: it reads as it did, with the voice on,
    // and a save adds the one key after the others, changing nothing else.
    void aFileWithoutSpeakReadsAndWritesAsBefore_data()
    {
        QTest::addColumn<int>("speak");
        QTest::newRow("kept on") << 1;
        QTest::newRow("turned off") << 0;
    }
    void aFileWithoutSpeakReadsAndWritesAsBefore()
    {
        QFETCH(int, speak);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Plark.Ini"));
        const Loaded before = Unusual(0);
        QVERIFY(!SaveSettings(file, before.s, before.b));
        QByteArray old = ReadAll(file);
        // Makes sure that the key is there, at its usual place after MustWin, before it is taken
        // out. Otherwise the replace below could do nothing and the test would prove nothing.
        QVERIFY(old.contains("MustWin=1\nSpeak=0\nFullScreen=1\nSounds=0\n"));
        old.replace("Speak=0\n", "");
        WriteAll(file, old);
        Loaded read;
        LoadSettings(file, read.s, read.b);
        GameSettings expected = before.s;
        // The saved state had the voice off. With the key gone, the default, on, has to come back
        // while all else stays as saved.
        expected.Speak = 1;
        QCOMPARE(read.s, expected);
        QVERIFY(read.b == before.b);
        read.s.Speak = uint8_t(speak);
        QVERIFY(!SaveSettings(file, read.s, read.b));
        QByteArray withKey = old;
        // The key goes in after Sounds, the last key of the section, and not to the place it has
        // in a new file. The row with 1 shows that it is written even when it equals the default.
        withKey.replace("Sounds=0\n", "Sounds=0\nSpeak=" + QByteArray::number(speak) + "\n");
        QCOMPARE(ReadAll(file), withKey);
    }

    void unknownKeysAndCommentsSurviveAWrite()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Plark.Ini"));
        WriteAll(file, "; kept comment\n\n[Settings]\n; about rows\nRows=4\nTheme=dark\n# hash comment\n"
                       "[Extra]\nA=1\nB = two words\n[Scores]\n; the best\nScore9=3\nCustom=x\n");
        Loaded l;
        LoadSettings(file, l.s, l.b);
        QCOMPARE(l.b[9].Score, int16_t(3));
        // One setting and one record change, so the save has to rewrite a value in each of the two
        // sections, with comments standing right above both.
        l.s.LastRow = 1;
        l.b[9].Score = 2;
        QCOMPARE(SaveSettings(file, l.s, l.b), std::nullopt);
        const QByteArray text = ReadAll(file);
        QVERIFY(text.startsWith("; kept comment\n"));
        QVERIFY(text.contains("; about rows\nRows=1\n"));
        QVERIFY(text.contains("\nTheme=dark\n"));
        QVERIFY(text.contains("# hash comment\n"));
        QVERIFY(text.contains("[Extra]\nA=1\nB = two words\n"));
        QVERIFY(text.contains("; the best\nScore9=2\n"));
        QVERIFY(text.contains("\nCustom=x\n"));
        // Exactly one of each: the value was replaced where it stood, and neither a second key nor
        // a second section was added.
        QCOMPARE(text.count("Rows="), 1);
        QCOMPARE(text.count("[Scores]"), 1);
    }

    // Every line the game does not own stays byte for byte where it was;
    // the game's sections, missing here, come after them.
    void foreignLinesStayWhereTheyWere_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("a comment after the last key") << QByteArray("[Extra]\nA=1\n; note\n");
        // Without a closing line break, the save has to start a new line before its first section
        // and still leave the comment's own bytes alone.
        QTest::newRow("a comment at the very end, no line break") << QByteArray("[Extra]\nA=1\n; note");
        QTest::newRow("a line without an equals sign") << QByteArray("[Extra]\njustaword\nA=1\n");
        QTest::newRow("an empty key") << QByteArray("[Extra]\n=x\n = y\nA=1\n");
        // A writer that kept its keys in a map would fold these three lines into one.
        QTest::newRow("repeated keys") << QByteArray("[Paths]\nPath=a\nPath=b\npath = c\n");
        QTest::newRow("a comment after the bracket") << QByteArray("[Extra] ; the extras\nA=1\n");
        QTest::newRow("keys above the first section") << QByteArray("Top=1\n[Extra]\nA=1\n");
        QTest::newRow("keys under an empty section name") << QByteArray("[Extra]\nA=1\n[]\nB=2\n\n; end\n");
        QTest::newRow("blanks, tabs and CR LF kept") << QByteArray("[Extra]\r\n  A =\t1  \r\n\r\n\tB=2\r\n");
        QTest::newRow("byte-order mark and a lone CR") << QByteArray("\xEF\xBB\xBF; c\r[Extra]\rA=1\r");
    }
    void foreignLinesStayWhereTheyWere()
    {
        QFETCH(QByteArray, text);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Plark.Ini"));
        WriteAll(file, text);
        const Loaded written = Unusual(1);
        QCOMPARE(SaveSettings(file, written.s, written.b), std::nullopt);
        const QByteArray saved = ReadAll(file);
        // The whole old text has to be the beginning of the new file, which checks content, order
        // and line endings in one step.
        QVERIFY2(saved.startsWith(text), saved.left(200).constData());
        Loaded read;
        LoadSettings(file, read.s, read.b);
        QCOMPARE(read.s, written.s);
        QVERIFY(read.b == written.b);
        // A second save changes nothing.
        QCOMPARE(SaveSettings(file, read.s, read.b), std::nullopt);
        // What the first save appended must be recognized by the second as the game's own, or it
        // would be added once more.
        QCOMPARE(ReadAll(file), saved);
    }

    // The game's own keys change their value only, in their place.
    void aSaveChangesOnlyTheValuesOfItsKeys()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Plark.Ini"));
        // The section name is in lower case with a comment behind it, the first key has blanks
        // around it and Rows comes twice. All of this has to be recognized and still be left as it
        // was written.
        const QByteArray text =
            "[settings] ; board\r\n  rows = 3 \r\nRows=4\r\n; x\r\n[Scores]\r\nName4 = \"  Ann \"\r\n";
        WriteAll(file, text);
        Loaded l;
        LoadSettings(file, l.s, l.b);
        // Of repeated keys the first counts; quotes keep the blanks.
        QCOMPARE(l.s.LastRow, int16_t(3));
        QCOMPARE(l.b[4].Name, std::string("  Ann "));
        l.s.LastRow = 1;
        QCOMPARE(SaveSettings(file, l.s, l.b), std::nullopt);
        const QByteArray saved = ReadAll(file);
        // Only the 3 became a 1. The missing Cols comes after the section's last key and before
        // the comment below it, with the CR LF ending of the lines around it.
        QVERIFY2(saved.startsWith("[settings] ; board\r\n  rows = 1 \r\nRows=4\r\nCols=2\r\n"), saved.constData());
        QVERIFY(saved.contains("\r\nRows=4\r\n"));
        QVERIFY(saved.contains("\r\n; x\r\n[Scores]\r\nName4 = \"  Ann \"\r\n"));
        // Counts rows and Rows together: two, as before, so no third key was added for a value
        // that was already there.
        QCOMPARE(saved.count("ows"), 2);
        Loaded again;
        LoadSettings(file, again.s, again.b);
        QCOMPARE(again.s, l.s);
        QVERIFY(again.b == l.b);
    }

    // Root reads any file; the save then runs in a child as another user.
    void anUnreadableFileIsNotReplaced()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Plark.Ini"));
        const QByteArray old = "[Scores]\nScore4=5\nName4=Ben\n; mine\n";
        WriteAll(file, old);
        const bool root = geteuid() == 0;
        const uid_t nobody = 65534;
        if (root) {
            // The file is given to the user that the child becomes, and the folder is opened to
            // everyone. Otherwise the save could fail at the folder, and the test would pass or
            // fail for another reason than the unreadable file.
            QVERIFY(chown(QFile::encodeName(file).constData(), nobody, nobody) == 0);
            QVERIFY(chmod(QFile::encodeName(dir.path()).constData(), 0777) == 0);
        }
        // Write permission only: the owner could overwrite the file but cannot read what would
        // have to be kept.
        QVERIFY(chmod(QFile::encodeName(file).constData(), 0200) == 0);
        const int result = RunInChild([&] {
            // The group goes first, because after setuid the process no longer has the right to
            // change it. The results tell the cases apart: 3 means the user could not be changed,
            // 1 that the save went through, 2 that it failed for another reason.
            if (root && (setgid(nobody) != 0 || setuid(nobody) != 0))
                return 3;
            const Failure failure = SaveSettings(file, Unusual(0).s, Unusual(0).b);
            if (!failure)
                return 1;
            const QString error = *failure;
            if (!error.contains(QStringLiteral("Permission denied")))
                qWarning("%s", qPrintable(error));
            return error.contains(QStringLiteral("Permission denied")) ? 0 : 2;
        });
        QCOMPARE(result, 0);
        QCOMPARE(ReadAll(file), old);
        QFileInfo info(file);
        // Still write-only, so the file was neither replaced nor given other permissions on the
        // way.
        QCOMPARE(int(info.permissions() & (QFile::ReadOwner | QFile::WriteOwner)), int(QFile::WriteOwner));
    }

    // What the reader would not read again is never written.
    void aSaveLargerThanTheReaderReadsIsRefused()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Plark.Ini"));
        QByteArray text;
        // The growing size serves as section name, so no name comes twice. The loop stops at the
        // first size within 600 bytes of the limit: the file itself is small enough to be read
        // whole, and only the keys that a save adds take it past the limit.
        while (text.size() < 16 * 1024 * 1024 - 600)
            text += "[S" + QByteArray::number(text.size()) + "]\nK=1\n";
        WriteAll(file, text);
        Loaded l;
        LoadSettings(file, l.s, l.b);
        const Failure failure = SaveSettings(file, Unusual(1).s, Unusual(1).b);
        QVERIFY(failure);
        QVERIFY2(failure->contains(QStringLiteral("16 MB")), qPrintable(*failure));
        QVERIFY(ReadAll(file) == text);
    }

    // Saves are taken one at a time: while another holds the lock beside the
    // file, a save waits, and writes once the lock is let go.
    void aSaveWaitsForTheLock()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Plark.Ini"));
        WriteAll(file, "[Settings]\nRows=3\n");
        // Held by this process, so the save has to run in another one to meet a lock that is not
        // its own.
        QLockFile held(file + QStringLiteral(".lock"));
        QVERIFY(held.tryLock(0));
        const pid_t child = fork();
        if (child == 0) {
            const Loaded l = Unusual(1);
            // The child must not go on with the rest of the test. _exit also skips the exit
            // handlers and leaves output buffers copied from the parent unwritten.
            _exit(SaveSettings(file, l.s, l.b) ? 1 : 0);
        }
        QVERIFY(child > 0);
        // Long enough for a save that did not wait to be done many times over.
        QTest::qWait(500);
        // Read before the lock is let go but compared only after the child has ended. A check that
        // failed in between would return and leave the child behind.
        const QByteArray whileHeld = ReadAll(file);
        held.unlock();
        int status = -1;
        QCOMPARE(waitpid(child, &status, 0), child);
        QCOMPARE(whileHeld, QByteArray("[Settings]\nRows=3\n"));
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        Loaded read;
        LoadSettings(file, read.s, read.b);
        QCOMPARE(read.s, Unusual(1).s);
    }

    // What killed saves left behind goes; other files stay.
    void leftoversOfKilledSavesAreRemoved()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Plark.Ini"));
        // The pattern to be removed is a dot, the file's name, .saving. and exactly six letters or
        // digits. The names kept below each miss it in one way, with seven characters, a hyphen,
        // another file name or no such middle part.
        const QStringList left = {QStringLiteral(".Plark.Ini.saving.aB3dE9"),
                                  QStringLiteral(".Plark.Ini.saving.ZZZZZZ")};
        // The player's own copies stay, whatever their names.
        const QStringList kept = {QStringLiteral("Plark.Ini.backup"),
                                  QStringLiteral("Plark.Ini.aB3dE9"),
                                  QStringLiteral("Plark.Ini.bak"),
                                  QStringLiteral(".Plark.Ini.saving.aB3dE9x"),
                                  QStringLiteral(".Plark.Ini.saving.a-3dE9"),
                                  QStringLiteral(".Other.Ini.saving.aB3dE9")};
        for (const QString& name : left + kept)
            WriteAll(dir.filePath(name), "[Settings]\nRows=1\n");
        QCOMPARE(SaveSettings(file, Unusual(0).s, Unusual(0).b), std::nullopt);
        QStringList expected = kept;
        expected << QStringLiteral("Plark.Ini");
        expected.sort();
        // Hidden files are listed because the leftovers begin with a dot. The list also shows that
        // the lock file is gone after the save.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
    }

    // Two windows on one file: a save writes what this window changed since
    // it last read or wrote the file, and keeps the rest of the file's.
    void twoWindowsKeepEachOthersChanges_data()
    {
        QTest::addColumn<int>("base");  // score, 0 none
        QTest::addColumn<int>("mine");  // -1: cleared by Reset
        QTest::addColumn<int>("theirs");
        QTest::addColumn<int>("kept");
        QTest::addColumn<QString>("holder");
        QTest::newRow("theirs only") << 0 << 0 << 5 << 5 << "Ben";
        QTest::newRow("mine only") << 0 << 7 << 0 << 7 << "Ann";
        // The lower score is the better one: with 4 against 5 mine is kept, and in the next row
        // their 5 beats my 6. On a tie the one already in the file stays.
        QTest::newRow("both, mine better") << 0 << 4 << 5 << 4 << "Ann";
        QTest::newRow("both, theirs better") << 9 << 6 << 5 << 5 << "Ben";
        QTest::newRow("both the same, theirs stays") << 9 << 5 << 5 << 5 << "Ben";
        QTest::newRow("theirs only, over a record") << 9 << 9 << 8 << 8 << "Ben";
        QTest::newRow("my Reset wins") << 9 << -1 << 5 << 0 << "";
        QTest::newRow("their Reset, my new record") << 9 << 6 << -1 << 6 << "Ann";
        QTest::newRow("their Reset, mine unchanged") << 9 << 9 << -1 << 0 << "";
    }
    void twoWindowsKeepEachOthersChanges()
    {
        QFETCH(int, base);
        QFETCH(int, mine);
        QFETCH(int, theirs);
        QFETCH(int, kept);
        QFETCH(QString, holder);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Plark.Ini"));
        // Both 0 and -1 give the empty record; the -1 in the rows only marks a Reset for the
        // reader. A kept score of 0 therefore also compares with the empty record, whatever the
        // holder says.
        const auto rec = [](int score, const char* name) {
            return score > 0 ? TScoreRec{int16_t(score), name} : TScoreRec{};
        };
        Loaded start;
        start.b[4] = rec(base, "Old");
        // Neither window touches this record, so it has to come through all the saves unchanged.
        start.b[9] = {3, "Nine"};
        QCOMPARE(SaveSettings(file, start.s, start.b), std::nullopt);
        // Both windows read the file at start.
        Loaded ann, ben;
        LoadSettings(file, ann.s, ann.b);
        LoadSettings(file, ben.s, ben.b);
        // What each window last knew to be in the file. A difference between its values and this
        // base is what counts as the window's own change.
        SettingsValues annBase{ann.s, ann.b}, benBase{ben.s, ben.b};
        // An unchanged score leaves the record alone, name included. Writing a new name with the
        // old score would already make it a change.
        if (theirs != base)
            ben.b[4] = rec(theirs, "Ben");
        ben.s.Shown.Set(ItemKind::Letters, 1);
        QCOMPARE(SaveSettings(file, ben.s, ben.b, benBase), std::nullopt);
        if (mine != base)
            ann.b[4] = rec(mine, "Ann");
        ann.s.MustWin = 1;
        // Ann's window loaded the file before Ben saved and still has the letters off. Her base
        // has them off too, so this is no change of hers and Ben's setting stays.
        QCOMPARE(SaveSettings(file, ann.s, ann.b, annBase), std::nullopt);
        Loaded read;
        LoadSettings(file, read.s, read.b);
        QCOMPARE(read.b[4], rec(kept, qPrintable(holder)));
        QCOMPARE(read.b[9], (TScoreRec{3, "Nine"}));
        // Each window's own setting is written, the other's kept.
        QCOMPARE(read.s.Shown.Has(ItemKind::Letters), true);
        QCOMPARE(read.s.MustWin, uint8_t(1));
        // The window that saved last holds the table it wrote.
        QVERIFY(ann.b == read.b);
        // Ben's window sees it when it looks again, and keeps it on saving.
        RefreshScores(file, ben.b, benBase);
        QVERIFY(ben.b == read.b);
        // Ben's own settings still have MustWin off, since only the scores were refreshed. He
        // never changed that setting, so this save must leave Ann's 1 in the file.
        QCOMPARE(SaveSettings(file, ben.s, ben.b, benBase), std::nullopt);
        Loaded last;
        LoadSettings(file, last.s, last.b);
        QVERIFY(last.b == read.b);
        QCOMPARE(last.s.MustWin, uint8_t(1));
    }

    void aLineBreakInANameAddsNoKey()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Plark.Ini"));
        Loaded l;
        l.b[9].Score = 10;
        // Written as it is, this name would open a second [Settings] section with a Rows key of
        // its own.
        l.b[9].Name = "Eve\n[Settings]\r\nRows=4\tx\x7Fy";
        QCOMPARE(SaveSettings(file, l.s, l.b), std::nullopt);
        Loaded read;
        LoadSettings(file, read.s, read.b);
        QCOMPARE(read.s.LastRow, int16_t(2));
        // Only line breaks change; a Tab and a DEL are kept as they are.
        QCOMPARE(read.b[9].Name, std::string("Eve [Settings]  Rows=4\tx\x7Fy"));
        QCOMPARE(ReadAll(file).count("Rows="), 2);  // the real key and the name's text
        // The real section opens the file and has no line break before it, so a match could only
        // come from the name.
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
        const Failure error = SaveSettings(file, GameSettings{}, TBestScores{});
        QVERIFY(error.has_value());
        // The reason has to name the path, so that the player can see what stood in the way.
        QVERIFY(error->contains(QStringLiteral("not-a-dir")));
    }

    void theFirstSaveMakesTheMissingFolders()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("config/pairlark/Plark.Ini"));
        const Loaded written = Unusual(1);
        // Under this umask a folder made with the usual mode would get 0755, so the 0700 expected
        // below has to come from the save itself. The umask belongs to the whole process and is
        // put back before the first check.
        const mode_t umaskBefore = umask(022);
        const bool saved = !SaveSettings(file, written.s, written.b);
        umask(umaskBefore);
        QVERIFY(saved);
        Loaded read;
        LoadSettings(file, read.s, read.b);
        QCOMPARE(read.s, written.s);
        // The folders the game made are the player's alone, whatever the umask.
        for (const char* made : {"config", "config/pairlark"}) {
            struct stat st {};
            QCOMPARE(stat(QFile::encodeName(dir.filePath(QString::fromLatin1(made))).constData(), &st), 0);
            // The mask drops the bits for the file type and keeps the permission bits together
            // with the set-id and sticky bits.
            QCOMPARE(st.st_mode & 07777, mode_t(0700));
        }
    }

    void aReadOnlyDirectoryKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Plark.Ini"));
        const QByteArray old = "[Settings]\nRows=3\n";
        WriteAll(file, old);
        // Permissions do not bind root; the immutable flag does.
        const bool root = geteuid() == 0;
        // For root the folder gets the immutable flag, so no entry in it can be created, renamed
        // or removed; for others it loses its write permission. The result is false when this
        // cannot be done, also when chattr is not installed, and the test is then skipped.
        const auto lock = [&](bool on) {
            if (root)
                return QProcess::execute(QStringLiteral("chattr"), {on ? "+i" : "-i", dir.path()}) == 0;
            return QFile::setPermissions(dir.path(), on ? QFile::ReadOwner | QFile::ExeOwner
                                                        : QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        };
        if (!lock(true))
            QSKIP("this file system cannot make the directory read-only");
        const Failure error = SaveSettings(file, Unusual(0).s, Unusual(0).b);
        // Undone before the checks, since a failed one returns at once and the temporary folder
        // could then not be removed.
        lock(false);
        QVERIFY(error.has_value());
        QVERIFY(!error->isEmpty());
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
        // Enough for the old text of 18 bytes but not for a full set of settings and records. Only
        // the soft limit is lowered, so it can be raised again below. With the signal ignored, a
        // write past the limit fails with EFBIG instead of ending the process.
        tiny.rlim_cur = 200;
        setrlimit(RLIMIT_FSIZE, &tiny);
        const Failure error = SaveSettings(file, Unusual(0).s, Unusual(0).b);
        // The limit holds for every file the process writes, a test log included, so it goes
        // before anything is reported.
        setrlimit(RLIMIT_FSIZE, &saved);
        QVERIFY(error.has_value());
        QVERIFY2(error->contains(qt_error_string(EFBIG)), qPrintable(*error));
        QCOMPARE(ReadAll(file), old);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Plark.Ini")});
    }

    // A read that fails while a save reads the file again is no empty file:
    // nothing is written, and the reason is given. A refresh of the scores
    // then keeps the table this window holds.
    void aFailedReadLeavesTheFileAsItIs()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Plark.Ini"));
        WriteAll(file, kSharedText);
        Loaded l;
        LoadSettings(file, l.s, l.b);
        // Taken before MustWin changes, so that this setting alone is the window's own change.
        SettingsValues base{l.s, l.b};
        l.s.MustWin = 1;
        {
            // Only the save and the refresh in this block meet the failing reads; the hook is gone
            // again at its end, before the file is compared.
            FailingReads failing;
            const Failure failure = SaveSettings(file, l.s, l.b, base);
            QVERIFY(failure);
            QVERIFY2(failure->contains(QStringLiteral("cannot be read")), qPrintable(*failure));
            // Without this, a save that gave up before reading at all would pass the test too.
            QVERIFY(failing.reads > 0);
            RefreshScores(file, l.b, base);
        }
        QCOMPARE(ReadAll(file), kSharedText);
        QCOMPARE(l.b[9].Score, int16_t(12));
        QCOMPARE(l.b[4].Name, std::string("Bob"));
        // Once the file reads again, the save goes through, keeping all.
        QCOMPARE(SaveSettings(file, l.s, l.b, base), std::nullopt);
        const QByteArray now = ReadAll(file);
        QVERIFY(now.startsWith("; kept by hand\n[Settings]\nRows=3\n"));
        QVERIFY(now.contains("\n[Mine]\nKey=1\n"));
        QVERIFY(now.contains("\nMustWin=1\n"));
        QVERIFY(now.contains("\nScore9=12\nName9=Ann\n"));
    }

    // Plark.Ini -> b/link2.ini -> c/real.ini: the save writes the real file
    // and leaves both links as they are.
    void aChainOfLinksIsWrittenThrough()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("b")));
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("c")));
        const QString real = dir.filePath(QStringLiteral("c/real.ini"));
        WriteAll(real, "[Settings]\nRows=3\n");
        // Both targets are relative, and each counts from the folder its own link lies in: ../c
        // from within b. Resolving the second against the folder of the first link, or the working
        // directory, would miss the real file.
        QVERIFY(QFile::link(QStringLiteral("../c/real.ini"), dir.filePath(QStringLiteral("b/link2.ini"))));
        QVERIFY(QFile::link(QStringLiteral("b/link2.ini"), dir.filePath(QStringLiteral("Plark.Ini"))));
        const QString file = dir.filePath(QStringLiteral("Plark.Ini"));
        const Loaded l = Unusual(1);
        QCOMPARE(SaveSettings(file, l.s, l.b), std::nullopt);
        QVERIFY(QFileInfo(file).isSymLink());
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("b/link2.ini"))).isSymLink());
        Loaded read;
        LoadSettings(real, read.s, read.b);
        QCOMPARE(read.s, l.s);
        // The folder in the middle of the chain holds the link and nothing else, so no lock or
        // half-written copy was left there. Hidden entries are listed too, as such a copy begins
        // with a dot.
        QCOMPARE(QDir(dir.filePath(QStringLiteral("b"))).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 QStringList{QStringLiteral("link2.ini")});
    }

    // A file shared in a group keeps its owner and group: root's new copy is
    // given them; a member who may not give a file away writes the old one
    // in place.
    void aSaveKeepsTheOwnerAndGroup()
    {
        if (geteuid() != 0)
            QSKIP("only root can make a file of another owner");
        QTemporaryDir dir;
        // Read, write and enter for everyone, because the child below is another user and needs to
        // create its lock file here.
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777)));
        const QString file = dir.filePath(QStringLiteral("Plark.Ini"));
        const QByteArray path = QFile::encodeName(file);
        WriteAll(file, kSharedText);
        QCOMPARE(chown(path.constData(), 4045, 4046), 0);
        QCOMPARE(chmod(path.constData(), 0660), 0);
        // Puts owner, group and mode into one text, so that a mismatch shows all three at once.
        const auto owner = [&] {
            struct stat st {};
            stat(path.constData(), &st);
            return QString::asprintf("%u:%u %o", st.st_uid, st.st_gid, st.st_mode & 07777);
        };
        QCOMPARE(SaveSettings(file, Unusual(0).s, Unusual(0).b), std::nullopt);
        QCOMPARE(owner(), QStringLiteral("4045:4046 660"));
        // Another member of the group.
        const int saved = RunInChild([&] {
            const gid_t groups[] = {4046};
            // The order matters: each call needs root, and setuid gives that up. The file's group
            // is only an additional group of this user, so a new file of its own would belong to
            // 4044:4044, and it could not be handed over to 4045.
            if (setgroups(1, groups) != 0 || setgid(4044) != 0 || setuid(4044) != 0)
                return 3;
            return SaveSettings(file, Unusual(1).s, Unusual(1).b) ? 1 : 0;
        });
        QCOMPARE(saved, 0);
        QCOMPARE(owner(), QStringLiteral("4045:4046 660"));
        Loaded read;
        LoadSettings(file, read.s, read.b);
        QCOMPARE(read.s, Unusual(1).s);
        QVERIFY(ReadAll(file).startsWith("; kept by hand\n"));
    }

    // A folder where the lock file belongs is never taken over: the save
    // says so at once rather than waiting for it.
    void aFolderAsTheLockFileFailsAtOnce()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Plark.Ini"));
        WriteAll(file, kSharedText);
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Plark.Ini.lock")));
        Loaded l = Unusual(0);
        SettingsValues base{l.s, l.b};
        // Starts as true so that the check below shows that the call itself cleared it. A caller
        // that saw busy would try again later, which is no use against a folder.
        bool busy = true;
        const Failure failure = TrySaveSettings(file, l.s, l.b, base, busy);
        QVERIFY(!busy);
        QVERIFY(failure);
        QVERIFY2(failure->contains(QStringLiteral("folder")), qPrintable(*failure));
        QCOMPARE(ReadAll(file), kSharedText);
        // The blocking save gives the same answer, not another program's lock.
        const Failure blocking = SaveSettings(file, l.s, l.b);
        QVERIFY(blocking);
        // Both ways of saving have to give the same words, so the cause is recognized in each.
        QCOMPARE(*blocking, *failure);
    }

    // A lock that a killed save left empty or unreadable, and that no
    // process holds, is taken by the first try once it is a moment old.
    void aStaleEmptyLockIsTakenAtOnce_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("garbage") << QByteArray("\x01\xff not a lock\n", 13);
        // A lock file of QLockFile begins with the number of its process. This one is far above
        // the highest that Linux gives out, so no running process can have it.
        QTest::newRow("a process that has ended") << QByteArray("999999999\npairlark\n\n");
    }
    void aStaleEmptyLockIsTakenAtOnce()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Plark.Ini"));
        const QString lockName = file + QStringLiteral(".lock");
        WriteAll(lockName, content);
        // A lock file that is still empty could be one that a live process has just created and is
        // about to fill. Two seconds of age rule that out.
        Age(lockName, 2);
        Loaded l = Unusual(0);
        SettingsValues base{l.s, l.b};
        bool busy = true;
        QCOMPARE(TrySaveSettings(file, l.s, l.b, base, busy), std::nullopt);
        QVERIFY(!busy);
        Loaded read;
        LoadSettings(file, read.s, read.b);
        QCOMPARE(read.s, l.s);
        // The lock was taken over and also cleared away after the save.
        QVERIFY(!QFileInfo::exists(lockName));
    }

    // A lock a live save holds is not taken, however old: the saver tries
    // again from the event loop and writes once it is let go.
    void aHeldLockIsWaitedForOnTheEventLoop()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Plark.Ini"));
        WriteAll(file, kSharedText);
        QLockFile held(file + QStringLiteral(".lock"));
        QVERIFY(held.tryLock(0));
        // Sixty seconds is more than the thirty after which QLockFile by default regards a lock as
        // stale. As its holder is alive, age alone must not be enough to take it.
        Age(held.fileName(), 60);
        Loaded l;
        LoadSettings(file, l.s, l.b);
        SettingsValues base{l.s, l.b};
        l.s.MustWin = 1;
        QStringList reported;
        TSettingsSaver saver(file, l.s, l.b, base, [&](const QString& r) { reported << r; });
        saver.Save();
        // Save came back although the lock is held; the work is left to the event loop.
        QVERIFY(saver.Pending());
        // Runs the event loop for three retry intervals, so several attempts are made against the
        // held lock.
        QTest::qWait(3 * TSettingsSaver::kRetryMs);
        QVERIFY(saver.Pending());
        QCOMPARE(ReadAll(file), kSharedText);
        held.unlock();
        QTRY_VERIFY(!saver.Pending());
        // Waiting for a lock is no failure, so nothing may have been reported on the way.
        QCOMPARE(reported, QStringList());
        QVERIFY(ReadAll(file).contains("\nMustWin=1\n"));
    }

    // A lock held past the saver's bound: it gives up with the reason and
    // writes nothing.
    void aLockHeldTooLongIsReported()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Plark.Ini"));
        WriteAll(file, kSharedText);
        QLockFile held(file + QStringLiteral(".lock"));
        QVERIFY(held.tryLock(0));
        Loaded l;
        LoadSettings(file, l.s, l.b);
        SettingsValues base{l.s, l.b};
        l.s.MustWin = 1;
        QStringList reported;
        // The last argument bounds the waiting, here well below the five seconds that QTRY_VERIFY
        // itself allows, so that the saver gives up first.
        TSettingsSaver saver(
            file, l.s, l.b, base, [&](const QString& r) { reported << r; }, 200);
        saver.Save();
        QTRY_VERIFY(!saver.Pending());
        QCOMPARE(reported, QStringList{QStringLiteral("Another program kept it locked.")});
        QCOMPARE(ReadAll(file), kSharedText);
    }

    // On a full disk the save says that the disk is full, and the old file
    // stays. A small file system of the test's own, in a mount namespace of
    // a child's own.
    void aFullDiskIsNamedAsSuch()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("disk"));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("disk")));
        const QString file = folder + QStringLiteral("/Plark.Ini");
        const int result = RunInChild([&] {
            const QByteArray where = QFile::encodeName(folder);
            // The steps depend on each other. The child gets a mount namespace of its own, then
            // all mounts in it are made private, as the new file system could otherwise spread to
            // the rest of the machine. Only then is it mounted. Each step needs rights that may be
            // lacking, which the 77 reports.
            if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
                || mount("tmpfs", where.constData(), "tmpfs", 0, "size=64k") != 0)
                return 77;
            {
                // The block closes the file, so the old text is on the small file system before
                // the filler takes the rest of the space.
                QFile f(file);
                if (!f.open(QIODevice::WriteOnly) || f.write(kSharedText) != kSharedText.size())
                    return 2;
            }
            QFile filler(folder + QStringLiteral("/filler"));
            if (!filler.open(QIODevice::WriteOnly))
                return 2;
            const QByteArray block(4096, 'x');
            // Writes are buffered, so the flush is what makes a full disk show. The loop ends when
            // either of them fails.
            while (filler.write(block) == block.size() && filler.flush()) {
            }
            filler.close();
            const Failure failure = SaveSettings(file, Unusual(0).s, Unusual(0).b);
            if (!failure || !failure->contains(QStringLiteral("The disk is full.")))
                return 1;
            QFile f(file);
            // Results: 0 all as expected, 1 the save went through or gave another reason, 2 the
            // setup failed, 4 the old file did not stay whole.
            return f.open(QIODevice::ReadOnly) && f.readAll() == kSharedText ? 0 : 4;
        });
        if (result == 77)
            QSKIP("no file system of the test's own can be mounted here");
        QCOMPARE(result, 0);
    }

    void aSaveKeepsTheFileMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("0444 read-only") << 0444;
        QTest::newRow("0640") << 0640;
        QTest::newRow("0600") << 0600;
    }
    void aSaveKeepsTheFileMode()
    {
        QFETCH(int, mode);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Plark.Ini"));
        WriteAll(file, "[Settings]\nRows=3\n");
        const QByteArray path = QFile::encodeName(file);
        QCOMPARE(chmod(path.constData(), mode_t(mode)), 0);
        const bool ok = !SaveSettings(file, Unusual(0).s, Unusual(0).b);
        // Only the row without write permission may be skipped, and only for a user other than
        // root; a failed save in the other rows is a failed test.
        if (!ok && geteuid() != 0 && !(mode & 0200))
            QSKIP("only root can replace a read-only file");
        QVERIFY(ok);
        struct stat st {};
        QCOMPARE(stat(path.constData(), &st), 0);
        // All twelve mode bits are compared, so a replaced file may not end up with those of a
        // freshly made one.
        QCOMPARE(int(st.st_mode & 07777), mode);
        // Variant 0 has 1 as its row count, so this shows that the new content arrived and not
        // just that the mode was left alone.
        QVERIFY(ReadAll(file).contains("Rows=1"));
    }

    // A FIFO in the settings file's place is neither waited on nor replaced:
    // it reads as no file, and a save fails with its reason.
    void aFifoIsNotTheSettingsFile()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Plark.Ini"));
        const QByteArray path = QFile::encodeName(file);
        QCOMPARE(mkfifo(path.constData(), 0644), 0);
        // Opening a FIFO to read normally blocks until someone writes to it, so this runs in a
        // child that can be given up on without stopping the whole test run. It starts from
        // unusual values, and only a load that resets them returns 0.
        const int loaded = test::RunInChild([&] {
            Loaded l = Unusual(1);
            LoadSettings(file, l.s, l.b);
            return l.s == GameSettings{} && l.b == TBestScores{} ? 0 : 1;
        });
        QCOMPARE(loaded, 0);  // -1: it hung
        const int saved = test::RunInChild([&] {
            const Failure error = SaveSettings(file, Unusual(0).s, Unusual(0).b);
            return error && !error->isEmpty() ? 0 : 1;
        });
        QCOMPARE(saved, 0);
        struct stat st {};
        QCOMPARE(stat(path.constData(), &st), 0);
        // Still a FIFO: the save did not put a plain file in its place.
        QVERIFY(S_ISFIFO(st.st_mode));
    }

    void anInterruptedSaveLeavesTheOldFileOrTheNew()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Plark.Ini"));
        const Loaded a = Unusual(0), b = Unusual(1);
        // Gives the file a complete state before the first round, so a child killed before it has
        // written anything still leaves something valid to read.
        QCOMPARE(SaveSettings(file, a.s, a.b), std::nullopt);
        for (int round = 0; round < 25; ++round) {
            QProcess child;
            // Starts this same program again; main sees the option and runs RunWriterChild instead
            // of the tests.
            child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--write-forever"), file});
            QVERIFY(child.waitForStarted());
            // Between 5 and 39 milliseconds, so that the kill falls at a different point of a save
            // from round to round.
            QTest::qWait(int(QRandomGenerator::global()->bounded(5, 40)));
            child.kill();
            // The child has to be gone before the file is read, or it could still be writing.
            child.waitForFinished();
            Loaded read;
            LoadSettings(file, read.s, read.b);
            // Settings and records have to come from the same state. The settings of one with the
            // scores of the other would be a torn file and count as neither.
            const bool isA = read.s == a.s && read.b == a.b;
            const bool isB = read.s == b.s && read.b == b.b;
            QVERIFY2(isA || isB, qPrintable(QStringLiteral("round %1 read neither state").arg(round)));
        }
        // The next save takes the lock a killed save held and removes what
        // it left: only the file stays.
        QCOMPARE(SaveSettings(file, a.s, a.b), std::nullopt);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Plark.Ini")});
    }
};

// The child of the interrupted-save test: saves two states in turn until killed.
static int RunWriterChild(const QString& file)
{
    // Never returns: the loop has no end and the parent kills the process. Results of the saves
    // are ignored, so one that fails is simply followed by the next.
    const Loaded a = Unusual(0), b = Unusual(1);
    for (unsigned i = 0;; ++i) {
        // Begins with b, because the parent has just saved a: the first save already changes the
        // file. The counter wraps round to an even number, so the two keep taking turns.
        const Loaded& l = i % 2 ? a : b;
        SaveSettings(file, l.s, l.b);
    }
}

// The option is looked at first, so a writer child neither runs the tests nor has its arguments
// read by Qt Test. The application object is needed for the event loop, which the waits and the
// saver's retries run on, and for the path the writer child is started from.
int main(int argc, char* argv[])
{
    if (argc == 3 && QByteArray(argv[1]) == "--write-forever")
        return RunWriterChild(QString::fromLocal8Bit(argv[2]));
    QCoreApplication app(argc, argv);
    TestSettings t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_settings.moc"
