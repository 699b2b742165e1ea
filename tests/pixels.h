// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pixel helpers for drawing tests.

#include <QImage>

#include "platform/bitmap.h"
#include "platform/canvas.h"

namespace pairlark::test {

constexpr TColor kRed = 0x000000FF;
constexpr TColor kGreen = 0x0000FF00;
constexpr TColor kBlue = 0x00FF0000;
constexpr TColor kWhite = 0x00FFFFFF;
constexpr TColor kBlack = 0x00000000;

// A solid image of the given colour ($00BBGGRR).
inline QImage SolidImage(int w, int h, unsigned bgr)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF));
    return img;
}

// A bitmap holding a solid image.
inline TBitmap Solid(int w, int h, TColor c)
{
    TBitmap b;
    b.Assign(SolidImage(w, h, c));
    return b;
}

// $00BBGGRR of a pixel.
inline unsigned PixelBgr(const QImage& img, int x, int y)
{
    const QRgb p = img.pixel(x, y);
    return unsigned(qRed(p)) | unsigned(qGreen(p)) << 8 | unsigned(qBlue(p)) << 16;
}

// How many pixels of the area have the colour ($00BBGGRR).
inline int CountColour(const QImage& img, QRect area, unsigned bgr)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += PixelBgr(img, x, y) == bgr;
    return n;
}

}  // namespace pairlark::test
