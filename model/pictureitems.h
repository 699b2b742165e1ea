// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 25 pictures of the game's own set: the emoji the picture tool draws for
// each item, and the name a screen reader says for it (in English; it is
// translated in the context "pairlark::Items"). One list for both, so
// that a picture and its spoken name cannot drift apart.

#include <QtGlobal>
#include <array>

namespace pairlark {

struct PictureItem {
    const char* emoji;  // UTF-8
    const char* name;
};

inline constexpr std::array<PictureItem, 25> kPictureItems = {{
    {"\U0001F34E", QT_TRANSLATE_NOOP("pairlark::Items", "apple")},
    {"\U0001F34C", QT_TRANSLATE_NOOP("pairlark::Items", "banana")},
    {"\U0001F353", QT_TRANSLATE_NOOP("pairlark::Items", "strawberry")},
    {"\U0001F347", QT_TRANSLATE_NOOP("pairlark::Items", "grapes")},
    {"\U0001F349", QT_TRANSLATE_NOOP("pairlark::Items", "watermelon")},
    {"\U0001F436", QT_TRANSLATE_NOOP("pairlark::Items", "dog")},
    {"\U0001F431", QT_TRANSLATE_NOOP("pairlark::Items", "cat")},
    {"\U0001F430", QT_TRANSLATE_NOOP("pairlark::Items", "rabbit")},
    {"\U0001F43B", QT_TRANSLATE_NOOP("pairlark::Items", "bear")},
    {"\U0001F438", QT_TRANSLATE_NOOP("pairlark::Items", "frog")},
    {"\U0001F437", QT_TRANSLATE_NOOP("pairlark::Items", "pig")},
    {"\U0001F424", QT_TRANSLATE_NOOP("pairlark::Items", "chick")},
    {"\U0001F41F", QT_TRANSLATE_NOOP("pairlark::Items", "fish")},
    {"\U0001F98B", QT_TRANSLATE_NOOP("pairlark::Items", "butterfly")},
    {"\U0001F41E", QT_TRANSLATE_NOOP("pairlark::Items", "ladybird")},
    {"\U0001F697", QT_TRANSLATE_NOOP("pairlark::Items", "car")},
    {"\U0001F682", QT_TRANSLATE_NOOP("pairlark::Items", "steam engine")},
    {"\U0001F680", QT_TRANSLATE_NOOP("pairlark::Items", "rocket")},
    {"\u26F5", QT_TRANSLATE_NOOP("pairlark::Items", "sailing boat")},
    {"\u2600\uFE0F", QT_TRANSLATE_NOOP("pairlark::Items", "sun")},
    {"\U0001F33B", QT_TRANSLATE_NOOP("pairlark::Items", "sunflower")},
    {"\u2B50", QT_TRANSLATE_NOOP("pairlark::Items", "star")},
    {"\U0001F308", QT_TRANSLATE_NOOP("pairlark::Items", "rainbow")},
    {"\U0001F388", QT_TRANSLATE_NOOP("pairlark::Items", "balloon")},
    {"\U0001F366", QT_TRANSLATE_NOOP("pairlark::Items", "ice cream")},
}};

}  // namespace pairlark
