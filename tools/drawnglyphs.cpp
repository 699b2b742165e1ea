// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/drawnglyphs.h"

#include <QSaveFile>
#include <cstdio>

#include "drawing/glyphart.h"

namespace pairlark {

bool WriteDrawnGlyphs(const QString& path)
{
    QByteArray src = "// SPDX-License-Identifier: GPL-3.0-or-later\n"
                     "// Made by makepictures from game/glyphart.cpp: do not edit.\n"
                     "#include \"drawing/glyphart.h\"\n\n"
                     "namespace pairlark {\n\nnamespace {\n\n";
    QByteArray cases;
    for (const GlyphArt g : kGlyphArts) {
        QByteArray images;
        for (const int scale : {1, 2}) {
            const int side = ShownSize(g) * scale;
            const QImage img = DrawIconImage(GlyphDrawing(g), kGlyphSize, QSize(side, side));
            const QByteArray name = "k" + QByteArray::number(int(g)) + "x" + QByteArray::number(scale);
            src += "const quint32 " + name + "[] = {";
            for (int y = 0; y < side; ++y) {
                src += "\n   ";
                const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
                for (int x = 0; x < side; ++x)
                    src += " 0x" + QByteArray::number(line[x], 16).rightJustified(8, '0') + "u,";
            }
            src += "\n};\n";
            images += "            Pixels(" + name + ", " + QByteArray::number(side) + "),\n";
        }
        cases += "    case GlyphArt(" + QByteArray::number(int(g)) + "):\n        return {\n" + images + "        };\n";
    }
    src += "// Read in place: the pixels are never written to.\n"
           "QImage Pixels(const quint32* p, int side)\n{\n"
           "    return QImage(reinterpret_cast<const uchar*>(p), side, side, side * 4, "
           "QImage::Format_ARGB32_Premultiplied);\n}\n\n"
           "}  // namespace\n\n"
           "QList<QImage> DrawnAhead(GlyphArt g)\n{\n    switch (g) {\n" + cases
         + "    }\n    return {};\n}\n\n}  // namespace pairlark\n";
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(src) != src.size() || !f.commit()) {
        std::fprintf(stderr, "makepictures: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace pairlark
