// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the hand-made BMP files into the directory given, and a PNG with an
// alpha channel and a JPEG, as seeds for the picture loaders' fuzzer.
#include <QDir>
#include <QFile>
#include <QImage>
#include <cstdio>

#include "bmpfiles.h"

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: bmp_seeds DIRECTORY\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    int n = 0;
    for (const pairlark::test::BmpCase& c : pairlark::test::HandMadeBmps()) {
        QFile f(dir.filePath(QStringLiteral("case%1.bmp").arg(++n)));
        if (!f.open(QIODevice::WriteOnly) || f.write(c.file) != c.file.size()) {
            std::fprintf(stderr, "bmp_seeds: cannot write %s\n", qPrintable(f.fileName()));
            return 1;
        }
    }
    // The formats a player's own pictures come in.
    QImage art(24, 12, QImage::Format_ARGB32);
    art.fill(Qt::transparent);
    for (int x = 0; x < 12; ++x)
        for (int y = 0; y < 12; ++y)
            art.setPixel(x, y, qRgba(255, 16 * x, 16 * y, 40 + 16 * x));
    if (!art.save(dir.filePath(QStringLiteral("own.png")), "PNG")
        || !art.convertToFormat(QImage::Format_RGB32).save(dir.filePath(QStringLiteral("own.jpg")), "JPEG")) {
        std::fprintf(stderr, "bmp_seeds: cannot write the PNG and JPEG seeds\n");
        return 1;
    }
    return 0;
}
