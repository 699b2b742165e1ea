// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four content switches of the setup dialog and the rules that keep at
// least one kind of item on and never pictures together with letters or
// numbers. No widgets: the dialog's check boxes only show what this decides.

#include <cstdint>
#include <functional>

namespace pairlark {

// Bits of the content mask, one per check box.
enum ContentBox : uint8_t {
    cbxColors = 1,
    cbxNumbers = 2,
    cbxLetters = 4,
    cbxPictures = 8,
};

class ContentSwitches {
public:
    explicit ContentSwitches(uint8_t mask = cbxColors) : mask_(mask & 0x0F) {}

    uint8_t Mask() const { return mask_; }
    bool On(ContentBox box) const { return mask_ & box; }

    // A box takes a state. When that changes it, the box's rule runs as a
    // click would have it, setting other boxes in turn (nested), and ends
    // with ContentChanged. The same state again runs nothing.
    void Set(ContentBox box, bool on);
    void Flip(ContentBox box) { Set(box, !On(box)); }

    // The mask last seen by ContentChanged (or captured at activation).
    uint8_t MaskAtOpen = 0;
    void CaptureMask() { MaskAtOpen = mask_; }

    // A box has taken a new state.
    std::function<void(ContentBox box, bool on)> OnBoxChanged;
    // The mask has moved since MaskAtOpen: the palette is to be drawn anew.
    std::function<void()> OnMaskMoved;

private:
    void RunRule(ContentBox box);
    void ContentChanged();

    uint8_t mask_;
};

struct ContentClickResult {
    uint8_t mask = 0;
    int maskMoves = 0;  // times ContentChanged found the mask moved
};

// A click on one box, starting from mask with MaskAtOpen equal to it.
ContentClickResult ClickContentBox(uint8_t mask, ContentBox box);

}  // namespace pairlark
