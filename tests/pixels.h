// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pixel helpers for drawing tests.

#include <QImage>

namespace pairlark::test {

// A solid image of the given colour ($00BBGGRR).
inline QImage SolidImage(int w, int h, unsigned bgr)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF));
    return img;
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
