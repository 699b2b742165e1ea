// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the hand-made BMP files into the directory given, as seeds for the
// picture loader's fuzzer.
#include <QDir>
#include <QFile>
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
    return 0;
}
