// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the game's picture set: the cover "TOLVA.BMP" and, for each of the
// 25 items, PICTn.BMP and its mask MASKn.BMP, into the directory given; the
// same 51 files drawn at twice the resolution into its folder "2x", which the
// game uses on dense screens; the about box's picture; and the program's
// icons, into its folder "icons".
//
// Pictures are colour emoji rendered at 48 x 48 (96 x 96 in "2x"). Each mask
// is black where the picture is opaque and white elsewhere, and each picture
// is black where its mask is white, so AND-ing the mask and OR-ing the
// picture lays the picture cleanly over any background.

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "model/pictureitems.h"
#include "tools/aboutpicture.h"
#include "tools/cover.h"
#include "tools/icons.h"

namespace {

constexpr int kSize = 48;
constexpr int kCoverSize = 64;

// Masks are pure black and white and are written one bit a pixel.
bool Save(const QImage& img, const QString& path, bool mask = false)
{
    const QImage out = mask ? img.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither)
                            : img.convertToFormat(QImage::Format_RGB888);
    if (!out.save(path, "BMP")) {
        std::fprintf(stderr, "makepictures: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// The picture at scale times its normal size.
QImage RenderGlyph(const QString& text, int scale)
{
    // Colour emoji come as fixed-size bitmaps; draw large and scale down
    // smoothly for clean edges.
    constexpr int kBig = 136;
    QImage big(kBig, kBig, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    {
        QPainter p(&big);
        QFont f(QStringLiteral("Noto Color Emoji"));
        f.setPixelSize(109);
        p.setFont(f);
        p.drawText(big.rect(), Qt::AlignCenter, text);
    }
    // Trim to the drawn pixels, keep it square, then scale to the final size.
    QRect box;
    for (int y = 0; y < kBig; ++y)
        for (int x = 0; x < kBig; ++x)
            if (qAlpha(big.pixel(x, y)) > 0)
                box |= QRect(x, y, 1, 1);
    if (box.isEmpty())
        return {};
    const int side = std::max(box.width(), box.height());
    const QRect sq(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    const int size = kSize * scale;
    QImage out(size, size, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(scale, scale, size - 2 * scale, size - 2 * scale), big, sq);
    return out;
}

void Split(const QImage& art, QImage& picture, QImage& mask)
{
    picture = QImage(art.size(), QImage::Format_RGB32);
    mask = QImage(art.size(), QImage::Format_RGB32);
    for (int y = 0; y < art.height(); ++y)
        for (int x = 0; x < art.width(); ++x) {
            const QRgb px = art.pixel(x, y);
            const int a = qAlpha(px);
            if (a >= 128) {
                // Un-premultiply and lay over white so soft edges stay light.
                const auto blend = [a](int c) { return std::min(255, c + (255 - a)); };
                picture.setPixel(x, y, qRgb(blend(qRed(px)), blend(qGreen(px)), blend(qBlue(px))));
                mask.setPixel(x, y, qRgb(0, 0, 0));
            } else {
                picture.setPixel(x, y, qRgb(0, 0, 0));
                mask.setPixel(x, y, qRgb(255, 255, 255));
            }
        }
}

// The cover, on the grey of a covered square.
QImage Cover(int scale)
{
    const int size = kCoverSize * scale;
    QImage img(size, size, QImage::Format_RGB32);
    img.fill(QColor(128, 128, 128));
    QPainter p(&img);
    pairlark::PaintCoverTile(p, QRectF(0, 0, size, size));
    return img;
}

// The cover and the 25 pictures with their masks, at scale times their size.
bool WriteSet(const QDir& dir, int scale)
{
    if (!QDir().mkpath(dir.path()) || !Save(Cover(scale), dir.filePath(QStringLiteral("TOLVA.BMP"))))
        return false;
    for (int n = 0; n < 25; ++n) {
        const QImage art = RenderGlyph(QString::fromUtf8(pairlark::kPictureItems[n].emoji), scale);
        if (art.isNull()) {
            std::fprintf(stderr, "makepictures: the emoji font drew nothing for item %d\n", n);
            return false;
        }
        QImage picture, mask;
        Split(art, picture, mask);
        if (!Save(picture, dir.filePath(QStringLiteral("PICT%1.BMP").arg(n + 1)))
            || !Save(mask, dir.filePath(QStringLiteral("MASK%1.BMP").arg(n + 1)), true))
            return false;
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: makepictures OUTPUT_DIR\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(dir.path()))
        return 1;
    if (!pairlark::WriteIcons(dir.filePath(QStringLiteral("icons"))))
        return 1;
    if (!WriteSet(dir, 1) || !WriteSet(QDir(dir.filePath(QStringLiteral("2x"))), 2))
        return 1;
    // The about box's picture, for single and double density screens.
    if (!pairlark::AboutPicture(1).save(dir.filePath(QStringLiteral("about.png")), "PNG")
        || !pairlark::AboutPicture(2).save(dir.filePath(QStringLiteral("about@2x.png")), "PNG"))
        return 1;
    return 0;
}
