// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/bitmap.h"

#include <QFile>
#include <QImageReader>
#include <QtEndian>
#include <cstdlib>

namespace pairlark {

namespace {

// The image reader accepts an uncompressed BMP whose pixel rows are cut short
// and fills the gap with garbage; such a file is refused here instead.
bool PixelDataComplete(const QByteArray& head, qint64 fileSize)
{
    if (head.size() < 26 || head[0] != 'B' || head[1] != 'M')
        return true;  // not ours to judge; the reader decides
    const auto* d = reinterpret_cast<const uchar*>(head.constData());
    const quint32 offBits = qFromLittleEndian<quint32>(d + 10);
    const quint32 infoSize = qFromLittleEndian<quint32>(d + 14);
    qint64 width, height;
    quint32 bpp, compression = 0;
    if (infoSize == 12) {
        width = qFromLittleEndian<quint16>(d + 18);
        height = qFromLittleEndian<quint16>(d + 20);
        bpp = qFromLittleEndian<quint16>(d + 24);
    } else {
        if (head.size() < 34)
            return false;
        width = qFromLittleEndian<qint32>(d + 18);
        height = std::llabs(qFromLittleEndian<qint32>(d + 22));
        bpp = qFromLittleEndian<quint16>(d + 28);
        compression = qFromLittleEndian<quint32>(d + 30);
    }
    constexpr quint32 kRgb = 0, kBitfields = 3, kAlphaBitfields = 6;
    if (compression != kRgb && compression != kBitfields && compression != kAlphaBitfields)
        return true;
    if (width <= 0 || height <= 0 || width > (1 << 20) || height > (1 << 20))
        return true;  // the reader refuses these itself
    const qint64 stride = ((width * bpp + 31) / 32) * 4;
    return fileSize >= qint64(offBits) + stride * height;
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

TBitmap::LoadResult TBitmap::LoadFromFile(const QString& fileName)
{
    image_ = QImage();
    dense_ = QImage();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return LoadResult::CannotOpen;
    if (!PixelDataComplete(file.peek(64), file.size()))
        return LoadResult::NotValid;
    QImageReader reader(&file, "bmp");
    // Far above any picture the game draws, and low enough that a whole set
    // of absurd files cannot exhaust memory.
    reader.setAllocationLimit(kMaxImageMegabytes);
    QImage img = reader.read();
    if (img.isNull())
        return LoadResult::NotValid;
    image_ = img.convertToFormat(QImage::Format_RGB32);
    return LoadResult::Ok;
}

}  // namespace pairlark
