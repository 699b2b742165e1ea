// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/bitmap.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QtEndian>
#include <climits>
#include <cstring>
#include <optional>

#include "platform/regularfile.h"

namespace pairlark {

namespace {

constexpr quint32 kRgb = 0, kRle8 = 1, kRle4 = 2, kBitfields = 3;
constexpr qint64 kFileHeaderBytes = 14;
constexpr qint64 kLargestInfoHeader = 124;
// The headers, the bit-field masks and a colour table of 256 entries, with
// room to spare.
constexpr qint64 kMaxHeaderBytes = 64 * 1024;

Failure NotValid() { return QCoreApplication::translate("pairlark::PictureSet", "Bitmap image is not valid."); }

// What QImageReader makes of a file, worked out from its headers the way
// Qt's BMP reader reads them.
struct Layout {
    int width = 0;
    int height = 0;  // rows, whichever way they run
    bool topDown = false;
    int bitsPerPixel = 0;
    quint32 compression = kRgb;
    QImage::Format format = QImage::Format_Invalid;
    quint32 infoSize = 0;
    int colours = 0;       // entries of the colour table
    qint64 dataStart = 0;  // where QImageReader looks for the pixels
    qint64 rowBytes = 0;   // one row in the file, uncompressed
};

// Nothing when the headers are not a bitmap, or are one QImageReader would
// read differently from what they mean.
std::optional<Layout> ReadLayout(const QByteArray& head)
{
    const auto* d = reinterpret_cast<const uchar*>(head.constData());
    if (head.size() < 18 || d[0] != 'B' || d[1] != 'M')
        return std::nullopt;
    const auto offBits = qFromLittleEndian<qint32>(d + 10);
    const auto infoSize = qFromLittleEndian<quint32>(d + 14);
    // QImageReader takes every header size but these as the 12-byte form,
    // which a header of another size is not.
    if (infoSize != 12 && infoSize != 40 && infoSize != 64 && infoSize != 108 && infoSize != 124)
        return std::nullopt;
    const qint64 needed = kFileHeaderBytes + (infoSize >= 108 ? 56 : infoSize == 12 ? 12 : 40);
    if (head.size() < needed)
        return std::nullopt;
    Layout l;
    qint64 width, height;
    quint32 planes, clrUsed = 0, alphaMask = 0;
    if (infoSize == 12) {
        // Sizes are 16 bits here; QImageReader takes them as signed, so a size
        // from 32768 on would mean something else to it.
        width = qFromLittleEndian<quint16>(d + 18);
        height = qFromLittleEndian<quint16>(d + 20);
        if (width >= 0x8000 || height >= 0x8000)
            return std::nullopt;
        planes = qFromLittleEndian<quint16>(d + 22);
        l.bitsPerPixel = qFromLittleEndian<quint16>(d + 24);
    } else {
        width = qFromLittleEndian<qint32>(d + 18);
        height = qFromLittleEndian<qint32>(d + 22);
        planes = qFromLittleEndian<quint16>(d + 26);
        l.bitsPerPixel = qFromLittleEndian<quint16>(d + 28);
        l.compression = qFromLittleEndian<quint32>(d + 30);
        clrUsed = qFromLittleEndian<quint32>(d + 46);
        if (infoSize >= 108)
            alphaMask = qFromLittleEndian<quint32>(d + 66);
    }
    const int bpp = l.bitsPerPixel;
    const quint32 comp = l.compression;
    if ((bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) || planes != 1)
        return std::nullopt;
    if (!(comp == kRgb || (bpp == 4 && comp == kRle4) || (bpp == 8 && comp == kRle8)
          || ((bpp == 16 || bpp == 32) && comp == kBitfields)))
        return std::nullopt;
    if (width <= 0 || height == 0 || height == INT_MIN || width * (height < 0 ? -height : height) > 16384 * 16384)
        return std::nullopt;
    l.width = int(width);
    l.topDown = height < 0;
    l.height = int(height < 0 ? -height : height);

    int colours = 0;
    if (bpp >= 16) {
        const bool alpha = alphaMask != 0 && (comp == kBitfields || (bpp == 32 && alphaMask == 0xFF000000));
        l.format = alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    } else {
        l.format = bpp == 1 ? QImage::Format_Mono : QImage::Format_Indexed8;
        colours = clrUsed ? int(qMin<quint32>(clrUsed, 257)) : 1 << bpp;
        if (colours > 256)
            return std::nullopt;
    }
    // The pixels start at the file's offset unless that lies inside the
    // headers, masks or colour table, which QImageReader reads first.
    const qint64 masks = comp == kBitfields && infoSize < 108 ? 12 : 0;
    const qint64 tableEnd = kFileHeaderBytes + infoSize + masks + qint64(colours) * (infoSize == 12 ? 3 : 4);
    l.infoSize = infoSize;
    l.colours = colours;
    l.dataStart = offBits > tableEnd ? offBits : tableEnd;
    l.rowBytes = (qint64(l.width) * bpp + 31) / 32 * 4;
    return l;
}

// Whether the run-length codes from the pixel offset on end inside a code:
// QImageReader would then take a missing byte from whatever lies in memory.
// Walks the codes the way QImageReader does, to where it stops.
bool RunLengthCodesCutShort(QIODevice& dev, const Layout& l)
{
    if (!dev.seek(l.dataStart))
        return true;
    const QByteArray codes = dev.readAll();
    if (codes.isEmpty())
        return true;
    const bool four = l.compression == kRle4;
    const qint64 w = l.width, h = l.height, bpl = (w + 3) / 4 * 4;
    const qint64 rowEnd = (h - 1) * bpl + w;  // QImageReader's bound on a run
    qint64 pos = 0, x = 0, y = 0;
    const auto next = [&](uint& b) {
        if (pos >= codes.size())
            return false;
        b = uchar(codes[pos++]);
        return true;
    };
    const auto runLength = [&](uint b) {
        const qint64 at = (h - y - 1) * bpl + x;
        return at + b > rowEnd ? uint(quint8(rowEnd - at)) : b;
    };
    while (y < h) {
        uint b = 0;
        if (!next(b))
            return false;
        if (b != 0) {
            b = runLength(b);
            uint value = 0;
            if (!next(value))
                return true;
            x += b;
            continue;
        }
        if (!next(b) || b == 1)
            return false;
        if (b == 0) {
            x = 0;
            ++y;
        } else if (b == 2) {
            uint dx = 0, dy = 0;
            if (!next(dx) || !next(dy))
                return true;
            x += dx;
            y += dy;
            if (x >= w)
                x = w - 1;
            if (y >= h)
                y = h - 1;
        } else {
            b = runLength(b);
            const qint64 bytes = four ? (b + 1) / 2 : b;
            if (pos + bytes > codes.size())
                return true;
            pos += bytes;
            pos += four ? ((((b & 3) + 1) & 2) == 2) : (b & 1);
            x += b;
        }
    }
    return false;
}

// Reads the file into an image of the layout's size and format whose bytes
// are all `fill` beforehand, so that what the file does not write is known.
QImage ReadInto(QIODevice& dev, const Layout& l, uchar fill)
{
    if (!dev.seek(0))
        return {};
    QImageReader reader(&dev, "bmp");
    // The built-in BMP reader only: asking every image plugin first would
    // load them all, and their libraries, for nothing.
    reader.setAutoDetectImageFormat(false);
    reader.setAllocationLimit(int(kMaxImageBytes >> 20));
    // QImageReader's own reading of the size must agree with ours.
    if (reader.size() != QSize(l.width, l.topDown ? -l.height : l.height))
        return {};
    QImage img(l.width, l.height, l.format);
    if (img.isNull())
        return {};
    std::memset(img.bits(), fill, size_t(img.sizeInBytes()));
    const uchar* bits = img.constBits();
    // An image of another size or format would be made anew, unfilled.
    if (!reader.read(&img) || img.constBits() != bits || img.format() != l.format
        || img.size() != QSize(l.width, l.height))
        return {};
    return img;
}

// Two-colour pictures are kept at one bit a pixel (rows padded to 32 bits),
// every other picture at 32 bits.
qint64 KeptBytes(const Layout& l)
{
    const bool oneBit = l.format == QImage::Format_Mono && l.colours == 2;
    const qint64 rowBytes = oneBit ? (qint64(l.width) + 31) / 32 * 4 : qint64(l.width) * 4;
    return rowBytes * l.height;
}

}  // namespace

bool TBitmap::AssignDouble(QImage image)
{
    if (image_.isNull() || image.size() != image_.size() * 2)
        return false;
    image.setDevicePixelRatio(2);
    dense_ = std::move(image);
    return true;
}

Failure TBitmap::LoadFromFile(const QString& fileName)
{
    image_ = QImage();
    dense_ = QImage();
    QFile file(fileName);
    if (!OpenRegularFile(file))
        return QCoreApplication::translate("pairlark::PictureSet", "Cannot open file %1.").arg(fileName);
    return LoadFromDevice(file);
}

Failure TBitmap::LoadFromDevice(QIODevice& device)
{
    image_ = QImage();
    const std::optional<Layout> l = ReadLayout(device.peek(kFileHeaderBytes + kLargestInfoHeader));
    if (!l)
        return NotValid();
    // Far above any picture the game draws, and low enough that a whole set
    // of absurd files cannot exhaust memory. What counts is the memory the
    // picture takes as it is kept, whatever the file's own bits a pixel.
    if (KeptBytes(*l) > kMaxImageBytes)
        return NotValid();
    // No picture within that limit needs a larger file: its pixels take at
    // most kMaxImageBytes in any form the file may hold them in (two bytes a
    // pixel and two a row run-length coded, a 32-bit pixel uncompressed),
    // beside headers and a colour table of a few kilobytes. A larger one,
    // read whole for its run-length codes, could take any memory.
    if (device.size() > kMaxImageBytes + kMaxHeaderBytes)
        return NotValid();
    const bool runLength = l->compression == kRle8 || l->compression == kRle4;
    // QImageReader fills the rows it cannot read with nothing: a file whose
    // pixel rows are cut short, or whose codes end inside a code, is refused.
    if (runLength ? RunLengthCodesCutShort(device, *l) : device.size() < l->dataStart + l->rowBytes * l->height)
        return NotValid();
    QImage img = ReadInto(device, *l, 0x00);
    if (img.isNull())
        return NotValid();
    if (!runLength) {
        // Two colours stay at one bit a pixel: drawn, such a picture gives
        // the pixels of its colours, in a thirty-second of the memory.
        const bool twoColours = l->format == QImage::Format_Mono && l->colours == 2;
        image_ = twoColours ? std::move(img) : img.convertToFormat(QImage::Format_RGB32);
        return std::nullopt;
    }
    // Run-length codes may skip pixels or end early. A second read into an
    // image filled otherwise finds the pixels the file left alone: black.
    const QImage other = ReadInto(device, *l, 0xFF);
    if (other.isNull())
        return NotValid();
    QImage out = img.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < l->height; ++y) {
        const uchar* a = img.constScanLine(y);
        const uchar* b = other.constScanLine(y);
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < l->width; ++x)
            if (a[x] != b[x])
                row[x] = qRgb(0, 0, 0);
    }
    image_ = out;
    return std::nullopt;
}

}  // namespace pairlark
