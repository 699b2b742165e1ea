// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/accessiblenames.h"

#include <QStringList>
#include <array>
#include <cmath>
#include <limits>

#include "model/board.h"
#include "model/pictureitems.h"

namespace pairlark {

namespace {

struct NamedColor {
    const char* name;
    int r, g, b;
};

// Words a child knows, spread so that the built-in palette's 25 colours get
// 25 different names.
constexpr std::array<NamedColor, 34> kNamedColors = {{
    {"black", 0, 0, 0},
    {"dark grey", 64, 64, 64},
    {"grey", 128, 128, 128},
    {"light grey", 192, 192, 192},
    {"white", 255, 255, 255},
    {"dark red", 128, 0, 0},
    {"red", 255, 0, 0},
    {"pink", 255, 192, 203},
    {"hot pink", 255, 105, 180},
    {"brown", 150, 75, 0},
    {"orange", 255, 140, 0},
    {"light orange", 255, 190, 125},
    {"olive", 128, 128, 0},
    {"dark yellow", 205, 205, 0},
    {"yellow", 255, 255, 0},
    {"light yellow", 255, 255, 200},
    {"dark green", 0, 80, 0},
    {"green", 0, 128, 0},
    {"bright green", 0, 255, 0},
    {"light green", 144, 238, 144},
    {"mint green", 150, 255, 200},
    {"teal", 0, 128, 128},
    {"light teal", 140, 200, 200},
    {"aqua", 0, 255, 255},
    {"sky blue", 135, 206, 235},
    {"light blue", 173, 216, 230},
    {"navy blue", 0, 0, 128},
    {"dark blue", 0, 64, 128},
    {"ocean blue", 0, 128, 192},
    {"blue", 0, 0, 255},
    {"dusty blue", 128, 128, 192},
    {"lavender", 180, 180, 255},
    {"purple", 128, 0, 128},
    {"magenta", 255, 0, 255},
}};

struct Lab {
    double l, a, b;
};

double Linear(int c)
{
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double LabF(double t)
{
    constexpr double d = 6.0 / 29.0;
    return t > d * d * d ? std::cbrt(t) : t / (3 * d * d) + 4.0 / 29.0;
}

// sRGB to CIELAB under D65.
Lab ToLab(int r, int g, int b)
{
    const double R = Linear(r), G = Linear(g), B = Linear(b);
    const double x = (0.4124 * R + 0.3576 * G + 0.1805 * B) / 0.95047;
    const double y = 0.2126 * R + 0.7152 * G + 0.0722 * B;
    const double z = (0.0193 * R + 0.1192 * G + 0.9505 * B) / 1.08883;
    const double fx = LabF(x), fy = LabF(y), fz = LabF(z);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

}  // namespace

QString PictureName(int item)
{
    return item < 0 || item >= kMaxItems ? QString() : QString::fromLatin1(kPictureItems[size_t(item)].name);
}

QString FillName(int item, const GameSettings& s)
{
    QString fill = ColorName(s.Palette[item]);
    if (s.PaletteStyles[item] != 0)  // 0 is solid; every other style is drawn as lines
        fill += QStringLiteral(", hatched");
    return fill;
}

QString ColorName(TColor color)
{
    const Lab c = ToLab(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
    const char* best = kNamedColors[0].name;
    double bestDistance = std::numeric_limits<double>::max();
    for (const NamedColor& n : kNamedColors) {
        const Lab k = ToLab(n.r, n.g, n.b);
        const double d = (c.l - k.l) * (c.l - k.l) + (c.a - k.a) * (c.a - k.a) + (c.b - k.b) * (c.b - k.b);
        if (d < bestDistance) {
            bestDistance = d;
            best = n.name;
        }
    }
    return QString::fromLatin1(best);
}

QString ItemName(int item, const GameSettings& s, bool hasPicture)
{
    if (item < 0 || item >= kMaxItems)
        return QString();
    QStringList parts;
    if (s.ShowPictures && hasPicture)
        parts << PictureName(item);
    if (s.ShowLetters)
        parts << QStringLiteral("letter %1").arg(QLatin1Char(ItemLetter(item)));
    if (s.ShowNumbers)
        parts << QStringLiteral("number %1").arg(ItemNumber(item));
    if (s.ShowColors)
        parts << (parts.isEmpty() ? FillName(item, s) : QStringLiteral("on ") + FillName(item, s));
    return parts.isEmpty() ? QStringLiteral("blank") : parts.join(QStringLiteral(", "));
}

QString SquareName(uint8_t state, int item, const GameSettings& s, bool hasPicture)
{
    switch (state) {
    case cellHidden: return QStringLiteral("covered");
    case cellShown: return ItemName(item, s, hasPicture);
    default: return QStringLiteral("found");
    }
}

QString FindName(int item, const GameSettings& s, bool hasPicture)
{
    return QStringLiteral("Find: ") + ItemName(item, s, hasPicture);
}

}  // namespace pairlark
