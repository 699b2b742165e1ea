// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small hand-made BMP files, sound and damaged, for the picture loader's
// tests and as seeds for its fuzzer.

#include <QByteArray>
#include <QList>
#include <QRgb>
#include <QtEndian>

namespace pairlark::test {

// Builds BMP files in memory, byte by byte, and pairs each with the pixels a reader should get
// from it, or with none where the file is no valid bitmap. A BmpSpec holds header values that are
// written as given and checked against nothing, so it can also describe a file that contradicts
// itself. MakeBmp turns a spec into bytes, and HandMadeBmps gathers the results as BmpCase
// entries. IsRunLength goes the other way and judges a finished file by its header bytes.
struct BmpSpec {
    quint32 infoSize = 40;  // 12, or 40 and more
    qint32 width = 1;
    qint32 height = 1;  // negative: rows run from the top
    quint16 bpp = 24;
    // Like clrUsed, this reaches the file only with a header of 40 bytes or more; the 12-byte one
    // has no field for it.
    quint32 compression = 0;
    QList<QRgb> palette;  // three bytes an entry after a 12-byte header
    quint32 clrUsed = 0;
    QList<quint32> masks;  // after the header, or inside one of 108 bytes or more
    QByteArray pixels;
    qint64 offBits = -1;  // -1: right after the colour table
};

inline void PutLE32(QByteArray& to, quint32 v)
{
    uchar b[4];
    qToLittleEndian<quint32>(v, b);
    to.append(reinterpret_cast<const char*>(b), 4);
}

inline QByteArray MakeBmp(const BmpSpec& s)
{
    // Zero-filled, so header fields not set below read as 0. A size other than 12 must be at least
    // 36, as the writes reach offset 35.
    QByteArray info(int(s.infoSize), '\0');
    auto* d = reinterpret_cast<uchar*>(info.data());
    qToLittleEndian<quint32>(s.infoSize, d);
    if (s.infoSize == 12) {
        qToLittleEndian<quint16>(quint16(s.width), d + 4);
        qToLittleEndian<quint16>(quint16(s.height), d + 6);
        qToLittleEndian<quint16>(1, d + 8);
        qToLittleEndian<quint16>(s.bpp, d + 10);
    } else {
        qToLittleEndian<qint32>(s.width, d + 4);
        qToLittleEndian<qint32>(s.height, d + 8);
        qToLittleEndian<quint16>(1, d + 12);
        qToLittleEndian<quint16>(s.bpp, d + 14);
        qToLittleEndian<quint32>(s.compression, d + 16);
        qToLittleEndian<quint32>(s.clrUsed, d + 32);
        if (s.infoSize >= 108)
            for (int i = 0; i < s.masks.size() && i < 4; ++i)
                qToLittleEndian<quint32>(s.masks[i], d + 40 + 4 * i);
    }
    // What stands between header and pixels: first the masks, unless the header holds them itself,
    // then the colour table.
    QByteArray extra;
    if (s.infoSize < 108)
        for (quint32 m : s.masks)
            PutLE32(extra, m);
    for (QRgb c : s.palette) {
        extra.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c)));
        if (s.infoSize != 12)
            extra.append('\0');
    }
    // Only the number in the header changes with offBits. The pixels still follow the colour table
    // directly, so a spec that wants a gap must put the filler bytes into pixels itself.
    const qint64 off = s.offBits >= 0 ? s.offBits : 14 + info.size() + extra.size();
    QByteArray file("BM");
    PutLE32(file, quint32(14 + info.size() + extra.size() + s.pixels.size()));
    PutLE32(file, 0);
    PutLE32(file, quint32(off));
    return file + info + extra + s.pixels;
}

// Colour n of a palette: never black, and every entry different.
inline QRgb PaletteColour(int n) { return qRgb(0x40 + n % 64 * 3, 0x80 + n / 64 * 30, 0xFF - n % 128); }

inline QList<QRgb> Palette(int n)
{
    QList<QRgb> p;
    for (int i = 0; i < n; ++i)
        p << PaletteColour(i);
    return p;
}

// Whether the file's pixels are run-length codes, which may leave pixels
// unwritten: QImageReader's own result then holds leftover memory.
inline bool IsRunLength(const QByteArray& file)
{
    // The compression field ends at byte 34 (14 + 16 + 4), so a shorter file cannot be asked; a
    // 12-byte header has other data there.
    if (file.size() < 34 || qFromLittleEndian<quint32>(file.constData() + 14) == 12)
        return false;
    const auto compression = qFromLittleEndian<quint32>(file.constData() + 30);
    return compression == 1 || compression == 2;
}

struct BmpCase {
    const char* name;
    QByteArray file;
    QList<QRgb> pixels;  // row by row from the top; empty: not a valid bitmap
};

inline QList<BmpCase> HandMadeBmps()
{
    const QRgb k = qRgb(0, 0, 0);
    const auto p = [](int n) { return PaletteColour(n); };
    const auto bytes = [](std::initializer_list<int> v) {
        QByteArray b;
        for (int c : v)
            b.append(char(c));
        return b;
    };
    QList<BmpCase> cases;
    // The expected pixels start with the top row, while the bytes of a bitmap with positive height
    // start with the bottom one, so the two lists run in opposite row order.
    const auto add = [&](const char* name, const BmpSpec& s, QList<QRgb> pixels) {
        cases.append({name, MakeBmp(s), pixels});
    };

    const auto spec = [](qint32 w, qint32 h, quint16 bpp, quint32 comp, QList<QRgb> palette, QByteArray pixels) {
        BmpSpec s;
        s.width = w;
        s.height = h;
        s.bpp = bpp;
        s.compression = comp;
        s.palette = palette;
        s.pixels = pixels;
        return s;
    };
    const QList<QRgb> two = {qRgb(200, 0, 0), qRgb(0, 0, 200)};
    // 0xA0 is 101 in its top three bits, the bottom row; 0x60 is 011, the top row. Each row is
    // padded to four bytes.
    add("1 bit", spec(3, 2, 1, 0, two, bytes({0xA0, 0, 0, 0, 0x60, 0, 0, 0})),
        {two[0], two[1], two[1], two[1], two[0], two[1]});
    add("4 bit", spec(3, 2, 4, 0, Palette(16), bytes({0x12, 0x30, 0, 0, 0x45, 0x60, 0, 0})),
        {p(4), p(5), p(6), p(1), p(2), p(3)});
    BmpSpec core = spec(2, 2, 8, 0, Palette(256), bytes({1, 2, 0, 0, 3, 4, 0, 0}));
    core.infoSize = 12;
    add("8 bit, 12-byte header", core, {p(3), p(4), p(1), p(2)});
    // QImageReader widens 5 and 6 bits by shifting them up.
    add("16 bit", spec(2, 1, 16, 0, {}, bytes({0x00, 0x7C, 0x1F, 0x00})), {qRgb(248, 0, 0), qRgb(0, 0, 248)});
    // The words are little-endian: 0x07E0 is full green, 63 shifted up by 2 = 252, and 0xF800 full
    // red, 31 shifted up by 3 = 248.
    BmpSpec fields = spec(2, 1, 16, 3, {}, bytes({0xE0, 0x07, 0x00, 0xF8}));
    fields.masks = {0xF800, 0x07E0, 0x001F};
    add("16 bit, bit fields 5-6-5", fields, {qRgb(0, 252, 0), qRgb(248, 0, 0)});
    add("24 bit, rows from the top",
        spec(2, -2, 24, 0, {}, bytes({0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 255, 255, 255, 0, 0})),
        {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 255)});
    add("24 bit, rows from the bottom, padded",
        spec(3, 2, 24, 0, {}, bytes({12, 11, 10, 15, 14, 13, 18, 17, 16, 0, 0, 0, 3, 2, 1, 6, 5, 4, 9, 8, 7, 0, 0, 0})),
        {qRgb(1, 2, 3), qRgb(4, 5, 6), qRgb(7, 8, 9), qRgb(10, 11, 12), qRgb(13, 14, 15), qRgb(16, 17, 18)});
    // The offset of 58 skips the four 0x7F bytes after the headers; a reader that ignored it would
    // show 0x7F grey.
    BmpSpec gap = spec(1, 1, 24, 0, {}, bytes({0x7F, 0x7F, 0x7F, 0x7F, 3, 2, 1, 0}));
    gap.offBits = 14 + 40 + 4;
    add("24 bit, pixels after a gap", gap, {qRgb(1, 2, 3)});
    add("32 bit", spec(1, 2, 32, 0, {}, bytes({0x33, 0x22, 0x11, 0, 0x66, 0x55, 0x44, 0})),
        {qRgb(0x44, 0x55, 0x66), qRgb(0x11, 0x22, 0x33)});
    BmpSpec alpha = spec(1, 1, 32, 3, {}, bytes({0x33, 0x22, 0x11, 0x80}));
    alpha.infoSize = 108;
    alpha.masks = {0xFF0000, 0xFF00, 0xFF, 0xFF000000};
    add("32 bit, bit fields with alpha", alpha, {qRgb(0x11, 0x22, 0x33)});

    // Run-length files: what the codes do not write is black.
    add("RLE8 that ends at once", spec(64, 64, 8, 1, Palette(256), bytes({0, 1})), QList<QRgb>(64 * 64, k));
    // Two pixels of colour 5, then a skip of one right and one up from column 2, which puts the
    // single 7 in column 3 of the top row.
    add("RLE8 runs and a skip", spec(4, 2, 8, 1, Palette(256), bytes({2, 5, 0, 2, 1, 1, 1, 7, 0, 1})),
        {k, k, k, p(7), p(5), p(5), k, k});
    // The 0 after 1, 2, 3 pads the literal run to an even length; 0, 0 then ends the row.
    add("RLE8 literal run, end of line, no end code",
        spec(4, 2, 8, 1, Palette(256), bytes({0, 3, 1, 2, 3, 0, 0, 0, 1, 9})), {p(9), k, k, k, p(1), p(2), p(3), k});
    add("RLE4 runs that end early", spec(4, 2, 4, 2, Palette(16), bytes({3, 0x12, 0, 1})),
        {k, k, k, k, p(1), p(2), p(1), k});
    // The literal run's three pixels fill two bytes, already even, so no padding follows. The skip
    // moves one right and no row up.
    add("RLE4 literal run and a skip",
        spec(4, 2, 4, 2, Palette(16), bytes({0, 3, 0x45, 0x60, 0, 0, 0, 2, 1, 0, 2, 0x78, 0, 1})),
        {k, p(7), p(8), k, p(4), p(5), p(6), k});

    // Damaged beyond reading.
    add("RLE8 cut inside a run", spec(4, 2, 8, 1, Palette(256), bytes({2, 5, 3})), {});
    // Five 4-bit pixels need three bytes; two are there.
    add("RLE4 cut inside a literal run", spec(8, 1, 4, 2, Palette(16), bytes({0, 5, 0x12, 0x34})), {});
    add("RLE8 without codes", spec(4, 2, 8, 1, Palette(256), {}), {});
    BmpSpec past = spec(2, 2, 24, 0, {}, QByteArray(16, '\x7F'));
    past.offBits = 400;
    add("offset past the end", past, {});
    // Four rows of 12 bytes need 48; the file has 40.
    add("rows cut short", spec(4, 4, 24, 0, {}, QByteArray(40, '\x7F')), {});
    add("huge", spec(30000, 30000, 24, 0, {}, QByteArray(64, '\x7F')), {});
    // 40000 fits the header's 16-bit height only as an unsigned number. The pixels make up a
    // single row of 9 bytes padded to 12.
    BmpSpec tall = spec(3, 40000, 24, 0, {}, QByteArray(12, '\x7F'));
    tall.infoSize = 12;
    add("12-byte header, 40000 rows", tall, {});
    {
        // The 12-byte form in a 56-byte header: read so, it holds 48 x 48
        // pixels, of which the file has one row.
        BmpSpec s = spec(48, 48, 24, 0, {}, QByteArray(144, '\x7F'));
        s.infoSize = 12;
        QByteArray f = MakeBmp(s);
        // The 12-byte header ends at 14 + 12 = 26. The zeros stretch it to 56 bytes, so its size
        // and the pixel offset are rewritten to match.
        f.insert(26, QByteArray(44, '\0'));
        qToLittleEndian<quint32>(56, f.data() + 14);
        qToLittleEndian<quint32>(14 + 56, f.data() + 10);
        cases.append({"56-byte header", f, {}});
    }
    return cases;
}

}  // namespace pairlark::test
