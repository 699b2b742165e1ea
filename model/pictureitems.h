// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 25 pictures of the game's own set: the emoji the picture tool draws for
// each item, and the name a screen reader says for it. One list for both, so
// that a picture and its spoken name cannot drift apart.

#include <array>

namespace pairlark {

struct PictureItem {
    const char* emoji;  // UTF-8
    const char* name;
};

inline constexpr std::array<PictureItem, 25> kPictureItems = {{
    {"\U0001F34E", "apple"},
    {"\U0001F34C", "banana"},
    {"\U0001F353", "strawberry"},
    {"\U0001F347", "grapes"},
    {"\U0001F349", "watermelon"},
    {"\U0001F436", "dog"},
    {"\U0001F431", "cat"},
    {"\U0001F430", "rabbit"},
    {"\U0001F43B", "bear"},
    {"\U0001F438", "frog"},
    {"\U0001F437", "pig"},
    {"\U0001F424", "chick"},
    {"\U0001F41F", "fish"},
    {"\U0001F98B", "butterfly"},
    {"\U0001F41E", "ladybird"},
    {"\U0001F697", "car"},
    {"\U0001F682", "steam engine"},
    {"\U0001F680", "rocket"},
    {"\u26F5", "sailing boat"},
    {"\u2600\uFE0F", "sun"},
    {"\U0001F33B", "sunflower"},
    {"\u2B50", "star"},
    {"\U0001F308", "rainbow"},
    {"\U0001F388", "balloon"},
    {"\U0001F366", "ice cream"},
}};

}  // namespace pairlark
