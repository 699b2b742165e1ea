// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the squares show: a set of the four kinds of item. The settings hold
// one, the setup dialog's switches edit one, the drawing, the screen reader's
// names and the voice read it. The values are the bits the setup dialog's
// rules have always used.

#include <array>
#include <cstdint>
#include <initializer_list>

namespace pairlark {

enum class ItemKind : uint8_t {
    Colors = 1,
    Numbers = 2,
    Letters = 4,
    Pictures = 8,
};

class ItemKinds {
public:
    static constexpr std::array<ItemKind, 4> All = {ItemKind::Colors, ItemKind::Numbers, ItemKind::Letters,
                                                    ItemKind::Pictures};

    constexpr ItemKinds() = default;
    constexpr ItemKinds(std::initializer_list<ItemKind> kinds)
    {
        for (ItemKind k : kinds)
            Set(k, true);
    }
    // Bits beyond the four kinds are dropped.
    static constexpr ItemKinds FromBits(unsigned bits)
    {
        ItemKinds k;
        k.bits_ = uint8_t(bits & 0x0F);
        return k;
    }

    constexpr uint8_t Bits() const { return bits_; }
    constexpr bool Has(ItemKind k) const { return bits_ & uint8_t(k); }
    constexpr void Set(ItemKind k, bool on) { bits_ = on ? uint8_t(bits_ | uint8_t(k)) : uint8_t(bits_ & ~uint8_t(k)); }

    constexpr bool operator==(const ItemKinds&) const = default;

private:
    uint8_t bits_ = 0;
};

}  // namespace pairlark
