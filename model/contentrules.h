// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four content switches of the setup dialog and the rules that keep at
// least one kind of item on and never pictures together with letters or
// numbers. No widgets: the dialog's check boxes only show what this decides.

#include <cstdint>
#include <functional>

#include "model/itemkinds.h"

namespace pairlark {

class ContentSwitches {
public:
    explicit ContentSwitches(ItemKinds kinds = {ItemKind::Colors}) : kinds_(kinds) {}

    ItemKinds Kinds() const { return kinds_; }
    bool On(ItemKind box) const { return kinds_.Has(box); }

    // A box takes a state. When that changes it, the box's rule runs as a
    // click would have it, setting other boxes in turn (nested), and ends
    // with ContentChanged. The same state again runs nothing.
    void Set(ItemKind box, bool on);
    void Flip(ItemKind box) { Set(box, !On(box)); }

    // The kinds last seen by ContentChanged (or captured at activation).
    ItemKinds KindsAtOpen;
    void CaptureKinds() { KindsAtOpen = kinds_; }

    // A box has taken a new state.
    std::function<void(ItemKind box, bool on)> OnBoxChanged;
    // The kinds have moved since KindsAtOpen: the palette is to be drawn anew.
    std::function<void()> OnKindsMoved;

private:
    void RunRule(ItemKind box);
    void ContentChanged();

    ItemKinds kinds_;
};

struct ContentClickResult {
    ItemKinds kinds;
    int kindsMoves = 0;  // times ContentChanged found the kinds moved
};

// A click on one box, starting from kinds with KindsAtOpen equal to them.
ContentClickResult ClickContentBox(ItemKinds kinds, ItemKind box);

}  // namespace pairlark
