// SPDX-License-Identifier: GPL-3.0-or-later
#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "bmpfiles.h"
#include "drawing/ownpictures.h"
#include "platform/bitmap.h"

using namespace pairlark;

namespace {

QImage Load(const QByteArray& bytes)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    TBitmap bmp;
    if (bmp.LoadFromDevice(buffer))
        return {};
    if (!bmp.Present())
        std::abort();
    return bmp.Image();
}

// The same bytes as a picture of the player's own, in any format.
QImage LoadOwn(const QByteArray& bytes)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImage out;
    bool alpha = false;
    if (ReadOwnImage(buffer, QSize(96, 96), out, alpha)) {
        if (!out.isNull())
            std::abort();
        return {};
    }
    // Always the box, whatever the file's size.
    if (out.size() != QSize(96, 96) || out.format() != QImage::Format_ARGB32)
        std::abort();
    return out;
}

// What QImageReader itself makes of the file.
QImage ReaderImage(const QByteArray& bytes)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setAllocationLimit(int(kMaxImageBytes >> 20));
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

// Leaves freed blocks of many sizes (and of the picture's own) filled with
// the byte, for the next load's allocations to find.
void FillFreedMemory(unsigned char byte, size_t pictureBytes)
{
    std::vector<size_t> sizes;
    for (size_t s = 64; s <= 256 * 1024; s *= 4)
        sizes.insert(sizes.end(), 4, s);
    // The picture as QImageReader makes it: 32, 8 or 1 bits a pixel.
    for (size_t s : {pictureBytes, pictureBytes / 4, pictureBytes / 32})
        if (s)
            sizes.push_back(s);
    std::vector<void*> blocks;
    for (size_t s : sizes)
        if (void* p = std::malloc(s)) {
            std::memset(p, byte, s);
            blocks.push_back(p);
        }
    for (void* p : blocks)
        std::free(p);
}

}  // namespace

// Freed blocks are handed out again at once, so that the next load meets
// the bytes left in them; filling new blocks would hide what Qt leaves.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=0:max_malloc_fill_size=0"; }

// Each input loads to the same result twice, with memory holding different
// bytes each time: what a picture shows never comes from leftover memory.
// A file whose pixels are not run-length codes loads as QImageReader
// reads it. No loaded picture takes more memory than the limit. Read as a
// picture of the player's own, in any format, it fits the box or is refused.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    FillFreedMemory(0x00, 0);
    const QImage first = Load(bytes);
    const auto pictureBytes = size_t(first.isNull() ? 0 : first.sizeInBytes());
    // 32 bits a pixel, or one for a picture of two colours.
    if (!first.isNull() && first.format() != QImage::Format_RGB32 && first.format() != QImage::Format_Mono)
        std::abort();
    // No file, however small, makes the game keep more than the limit.
    if (first.sizeInBytes() > kMaxImageBytes)
        std::abort();
    FillFreedMemory(0xA5, pictureBytes);
    const QImage second = Load(bytes);
    if (first.isNull() != second.isNull() || first != second)
        std::abort();
    if (!first.isNull() && !test::IsRunLength(bytes)
        && first.convertToFormat(QImage::Format_RGB32) != ReaderImage(bytes))
        std::abort();
    // A player's own picture: any format the image plugins read, nothing
    // decoded past the limit, and a BMP the same on every load.
    const QImage own = LoadOwn(bytes);
    if (!first.isNull() && own != LoadOwn(bytes))
        std::abort();
    return 0;
}
