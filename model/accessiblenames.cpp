// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/accessiblenames.h"

#include <QCoreApplication>
#include <array>
#include <cmath>
#include <limits>

#include "model/board.h"
#include "model/pictureitems.h"
#include "model/spokenprompts.h"

namespace pairlark {

namespace {

// Puts into words what a square shows: its state, picture, letter, number and colour. SquareName
// answers by itself for covered and found squares and passes a shown one to ItemName, whose text
// FindName wraps too. ItemName joins the picture's name to what Marks builds from the settings.
// Colours get their words from kNamedColors, where ColorName takes the entry nearest in CIELAB.
// The index into that table is what NearestColorIndex returns and what NamedColor and
// ColorSourceName take, so a change in its order changes the meaning of each index.
struct NamedRgb {
    const char* name;
    int r, g, b;
};

// Words a child knows, spread so that the built-in palette's 25 colours get
// 25 different names.
constexpr std::array<NamedRgb, kColorNameCount> kNamedColors = {{
    {QT_TRANSLATE_NOOP("pairlark::Colors", "black"), 0, 0, 0},
    {QT_TRANSLATE_NOOP("pairlark::Colors", "dark grey"), 64, 64, 64},
    {QT_TRANSLATE_NOOP("pairlark::Colors", "grey"), 128, 128, 128},
    {QT_TRANSLATE_NOOP("pairlark::Colors", "light grey"), 192, 192, 192},
    {QT_TRANSLATE_NOOP("pairlark::Colors", "white"), 255, 255, 255},
    {QT_TRANSLATE_NOOP("pairlark::Colors", "dark red"), 128, 0, 0},
    {QT_TRANSLATE_NOOP("pairlark::Colors", "red"), 255, 0, 0},
    {QT_TRANSLATE_NOOP("pairlark::Colors", "pink"), 255, 192, 203},
    {QT_TRANSLATE_NOOP("pairlark::Colors", "hot pink"), 255, 105, 180},
    {QT_TRANSLATE_NOOP("pairlark::Colors", "brown"), 150, 75, 0},
    {QT_TRANSLATE_NOOP("pairlark::Colors", "orange"), 255, 140, 0},
    {QT_TRANSLATE_NOOP("pairlark::Colors", "light orange"), 255, 190, 125},
    {QT_TRANSLATE_NOOP("pairlark::Colors", "olive"), 128, 128, 0},
    {QT_TRANSLATE_NOOP("pairlark::Colors", "dark yellow"), 205, 205, 0},
    {QT_TRANSLATE_NOOP("pairlark::Colors", "yellow"), 255, 255, 0},
    {QT_TRANSLATE_NOOP("pairlark::Colors", "light yellow"), 255, 255, 200},
    {QT_TRANSLATE_NOOP("pairlark::Colors", "dark green"), 0, 80, 0},
    {QT_TRANSLATE_NOOP("pairlark::Colors", "green"), 0, 128, 0},
    {QT_TRANSLATE_NOOP("pairlark::Colors", "bright green"), 0, 255, 0},
    {QT_TRANSLATE_NOOP("pairlark::Colors", "light green"), 144, 238, 144},
    {QT_TRANSLATE_NOOP("pairlark::Colors", "mint green"), 150, 255, 200},
    {QT_TRANSLATE_NOOP("pairlark::Colors", "teal"), 0, 128, 128},
    {QT_TRANSLATE_NOOP("pairlark::Colors", "light teal"), 140, 200, 200},
    {QT_TRANSLATE_NOOP("pairlark::Colors", "aqua"), 0, 255, 255},
    {QT_TRANSLATE_NOOP("pairlark::Colors", "sky blue"), 135, 206, 235},
    {QT_TRANSLATE_NOOP("pairlark::Colors", "light blue"), 173, 216, 230},
    {QT_TRANSLATE_NOOP("pairlark::Colors", "navy blue"), 0, 0, 128},
    {QT_TRANSLATE_NOOP("pairlark::Colors", "dark blue"), 0, 64, 128},
    {QT_TRANSLATE_NOOP("pairlark::Colors", "ocean blue"), 0, 128, 192},
    {QT_TRANSLATE_NOOP("pairlark::Colors", "blue"), 0, 0, 255},
    {QT_TRANSLATE_NOOP("pairlark::Colors", "dusty blue"), 128, 128, 192},
    {QT_TRANSLATE_NOOP("pairlark::Colors", "lavender"), 180, 180, 255},
    {QT_TRANSLATE_NOOP("pairlark::Colors", "purple"), 128, 0, 128},
    {QT_TRANSLATE_NOOP("pairlark::Colors", "magenta"), 255, 0, 255},
}};

// A colour in CIELAB, where the distance between two points follows roughly how different they
// look, which plain RGB distance does less well.
struct Lab {
    double l, a, b;
};

double Linear(int c)
{
    // Undoes the sRGB curve for a channel of 0 to 255, giving 0 to 1. Very dark values use the
    // straight part: 10 gives about 0.003 by division, while 128 goes through the power and gives
    // about 0.216, not a half.
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double LabF(double t)
{
    // The straight line replaces the cube root near zero and meets it at t = d * d * d, where both
    // give 6/29. For t = 0 it gives 4/29, which makes the lightness of black 116 * 4/29 - 16 = 0.
    constexpr double d = 6.0 / 29.0;
    return t > d * d * d ? std::cbrt(t) : t / (3 * d * d) + 4.0 / 29.0;
}

// sRGB to CIELAB under D65.
Lab ToLab(int r, int g, int b)
{
    const double R = Linear(r), G = Linear(g), B = Linear(b);
    // Dividing by the white point brings x, y and z of white to about 1, so white gets lightness
    // 100 and greys get a and b near 0. The y of white is 1 already and needs no division.
    const double x = (0.4124 * R + 0.3576 * G + 0.1805 * B) / 0.95047;
    const double y = 0.2126 * R + 0.7152 * G + 0.0722 * B;
    const double z = (0.0193 * R + 0.1192 * G + 0.9505 * B) / 1.08883;
    const double fx = LabF(x), fy = LabF(y), fz = LabF(z);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

}  // namespace

QString PictureName(int item)
{
    // The range is tested before the table is indexed, so an item outside it gives an empty name.
    return item < 0 || item >= kMaxItems
               ? QString()
               : QCoreApplication::translate("pairlark::Items", kPictureItems[size_t(item)].name);
}

QString FillName(int item, const GameSettings& s)
{
    // The item is not checked here and must be in range; ItemName has checked it before Marks
    // calls this.
    const QString colour = ColorName(s.Palette[item]);
    // 0 is solid; every other style is drawn as lines.
    if (s.PaletteStyles[item] == 0)
        return colour;
    return QCoreApplication::translate("pairlark::AccessibleNames", "%1, hatched").arg(colour);
}

int NearestColorIndex(TColor color)
{
    // Red is in the lowest byte, then green, then blue, so 0x0000FF is red and 0xFF0000 is blue.
    // Higher bits are ignored.
    const Lab c = ToLab(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
    int best = 0;
    double bestDistance = std::numeric_limits<double>::max();
    for (int i = 0; i < kColorNameCount; ++i) {
        const NamedRgb& n = kNamedColors[size_t(i)];
        const Lab k = ToLab(n.r, n.g, n.b);
        // The square root is left out, since only the order of the distances counts.
        const double d = (c.l - k.l) * (c.l - k.l) + (c.a - k.a) * (c.a - k.a) + (c.b - k.b) * (c.b - k.b);
        // On a tie the earlier entry stays. A colour that is in the table has distance 0 to
        // itself: 0x0000FF gives index 6, "red".
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

TColor NamedColor(int index)
{
    const NamedRgb& n = kNamedColors[size_t(index)];
    // Packs the bytes in the order NearestColorIndex unpacks them: index 10, orange (255, 140, 0),
    // becomes 0x008CFF. The index is not checked.
    return TColor(n.r) | TColor(n.g) << 8 | TColor(n.b) << 16;
}

// Gives the English source word, where ColorName gives the translated one.
const char* ColorSourceName(int index) { return kNamedColors[size_t(index)].name; }

QString ColorName(TColor color)
{
    return QCoreApplication::translate("pairlark::Colors", kNamedColors[size_t(NearestColorIndex(color))].name);
}

namespace {

// The letter, the number and the fill of a square, in the one pattern for
// what of them shows; empty when none does. Under a letter or a number the
// colour is named as the voice says it ("on red"), so that the screen reader
// and the voice agree and each language words it in its own case.
QString Marks(int item, const GameSettings& s)
{
    const QString letter = QString(QLatin1Char(ItemLetter(item)));
    const QString number = QString::number(ItemNumber(item));
    // Left empty when colours are not shown; only the patterns that test for colours use it.
    const QString ground = s.Shown.Has(ItemKind::Colors) ? GroundPhrase(item, s) : QString();
    // The tests run from the fullest mix to the barest, and each relies on the ones before having
    // returned. With letters and colours only, this one and the next fail, and the third gives the
    // letter and its ground.
    if (s.Shown.Has(ItemKind::Letters) && s.Shown.Has(ItemKind::Numbers) && s.Shown.Has(ItemKind::Colors))
        return QCoreApplication::translate("pairlark::AccessibleNames", "letter %1, number %2, %3",
                                           "%3 is where they lie, as 'on red' (SpokenColors)")
            .arg(letter, number, ground);
    if (s.Shown.Has(ItemKind::Letters) && s.Shown.Has(ItemKind::Numbers))
        return QCoreApplication::translate("pairlark::AccessibleNames", "letter %1, number %2").arg(letter, number);
    if (s.Shown.Has(ItemKind::Letters) && s.Shown.Has(ItemKind::Colors))
        return QCoreApplication::translate("pairlark::AccessibleNames", "letter %1, %2",
                                           "%2 is where it lies, as 'on red' (SpokenColors)")
            .arg(letter, ground);
    if (s.Shown.Has(ItemKind::Numbers) && s.Shown.Has(ItemKind::Colors))
        return QCoreApplication::translate("pairlark::AccessibleNames", "number %1, %2",
                                           "%2 is where it lies, as 'on red' (SpokenColors)")
            .arg(number, ground);
    if (s.Shown.Has(ItemKind::Letters))
        return QCoreApplication::translate("pairlark::AccessibleNames", "letter %1").arg(letter);
    if (s.Shown.Has(ItemKind::Numbers))
        return QCoreApplication::translate("pairlark::AccessibleNames", "number %1").arg(number);
    // A colour alone is named by FillName, as "red" or "red, hatched", because nothing lies on it.
    return s.Shown.Has(ItemKind::Colors) ? FillName(item, s) : QString();
}

}  // namespace

QString ItemName(int item, const GameSettings& s, bool hasPicture, const QString& ownName)
{
    if (item < 0 || item >= kMaxItems)
        return QString();
    // Whole patterns, one for each mix of what a square shows, so that each
    // language orders the parts its own way.
    const QString marks = Marks(item, s);
    // The picture counts only when the settings show pictures and this item has one. With no marks
    // either, the square is still called "blank", not left without a name.
    if (!(s.Shown.Has(ItemKind::Pictures) && hasPicture))
        return marks.isEmpty() ? QCoreApplication::translate("pairlark::AccessibleNames", "blank") : marks;
    const QString name = ownName.isEmpty() ? PictureName(item) : ownName;
    if (marks.isEmpty())
        return name;
    // Marks are not empty here, so without letters and numbers they are the colour alone.
    // GroundPhrase replaces them, since the colour now lies under a picture: "Grandma, on red",
    // not "Grandma, red".
    if (!s.Shown.Has(ItemKind::Letters) && !s.Shown.Has(ItemKind::Numbers))
        return QCoreApplication::translate("pairlark::AccessibleNames", "%1, %2",
                                           "a picture, then where it lies, as 'on red' (SpokenColors)")
            .arg(name, GroundPhrase(item, s));
    // The marks already hold the ground when colours are shown, so it is not added again.
    return QCoreApplication::translate("pairlark::AccessibleNames", "%1, %2", "a picture, then its letter or number")
        .arg(name, marks);
}

QString SquareName(uint8_t state, int item, const GameSettings& s, bool hasPicture, const QString& ownName)
{
    switch (state) {
    // Nothing of the item is told, so a covered square does not give its picture away.
    case cellHidden: return QCoreApplication::translate("pairlark::AccessibleNames", "covered");
    case cellShown: return ItemName(item, s, hasPicture, ownName);
    // Every state other than hidden and shown lands here, so a new state needs a case of its own
    // or it is read out as found.
    default: return QCoreApplication::translate("pairlark::AccessibleNames", "found");
    }
}

QString FindName(int item, const GameSettings& s, bool hasPicture, const QString& ownName)
{
    // Built on ItemName, not SquareName, so the item is named whatever the state of its squares.
    return QCoreApplication::translate("pairlark::AccessibleNames", "Find: %1")
        .arg(ItemName(item, s, hasPicture, ownName));
}

}  // namespace pairlark
