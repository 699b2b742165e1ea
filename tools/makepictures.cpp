// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the game's picture set: the cover "TOLVA.BMP" and, for each of the
// 25 items, PICTn.BMP and its mask MASKn.BMP, into the directory given.
//
// Pictures are colour emoji rendered at 48 x 48. Each mask is black where the
// picture is opaque and white elsewhere, and each picture is black where its
// mask is white, so AND-ing the mask and OR-ing the picture lays the picture
// cleanly over any background.

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "tools/cover.h"
#include "tools/icons.h"

namespace {

constexpr int kSize = 48;

const char* const kEmoji[25] = {
    "\U0001F34E",  // red apple
    "\U0001F34C",  // banana
    "\U0001F353",  // strawberry
    "\U0001F347",  // grapes
    "\U0001F349",  // watermelon
    "\U0001F436",  // dog
    "\U0001F431",  // cat
    "\U0001F430",  // rabbit
    "\U0001F43B",  // bear
    "\U0001F438",  // frog
    "\U0001F437",  // pig
    "\U0001F424",  // chick
    "\U0001F41F",  // fish
    "\U0001F98B",  // butterfly
    "\U0001F41E",  // ladybird
    "\U0001F697",  // car
    "\U0001F682",  // steam engine
    "\U0001F680",  // rocket
    "\u26F5",      // sailing boat
    "\u2600\uFE0F",  // sun
    "\U0001F33B",  // sunflower
    "\u2B50",      // star
    "\U0001F308",  // rainbow
    "\U0001F388",  // balloon
    "\U0001F366",  // ice cream
};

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

QImage RenderGlyph(const QString& text)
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
    QImage out(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(1, 1, kSize - 2, kSize - 2), big, sq);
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
QImage Cover()
{
    QImage img(64, 64, QImage::Format_RGB32);
    img.fill(QColor(128, 128, 128));
    QPainter p(&img);
    pairlark::PaintCoverTile(p, QRectF(0, 0, 64, 64));
    return img;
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
    if (!Save(Cover(), dir.filePath(QStringLiteral("TOLVA.BMP")))
        || !pairlark::WriteIcons(dir.filePath(QStringLiteral("icons"))))
        return 1;
    for (int n = 0; n < 25; ++n) {
        const QImage art = RenderGlyph(QString::fromUtf8(kEmoji[n]));
        if (art.isNull()) {
            std::fprintf(stderr, "makepictures: the emoji font drew nothing for item %d\n", n);
            return 1;
        }
        QImage picture, mask;
        Split(art, picture, mask);
        if (!Save(picture, dir.filePath(QStringLiteral("PICT%1.BMP").arg(n + 1)))
            || !Save(mask, dir.filePath(QStringLiteral("MASK%1.BMP").arg(n + 1)), true))
            return 1;
    }
    return 0;
}
