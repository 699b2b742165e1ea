// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/contentrules.h"

namespace pairlark {

// The early return also ends the recursion between Set and RunRule. The mask changes before the
// callback and the rule, so both see the new state.
void ContentSwitches::Set(ContentBox box, bool on)
{
    if (On(box) == on)
        return;
    mask_ = on ? uint8_t(mask_ | box) : uint8_t(mask_ & ~box);
    if (OnBoxChanged)
        OnBoxChanged(box, on);
    RunRule(box);
}

void ContentSwitches::RunRule(ContentBox box)
{
    // Taken once on entry; nested calls to Set do not update these four.
    const bool c = On(cbxColors), p = On(cbxPictures), l = On(cbxLetters), n = On(cbxNumbers);
    switch (box) {
    case cbxColors:
        if (!c && !l && !n)
            Set(cbxPictures, true);
        break;
    case cbxPictures:
        if (p) {
            // Pictures are already on in the mask, so when the rule for numbers or letters asks
            // for them again, nothing happens.
            Set(cbxNumbers, false);
            Set(cbxLetters, false);
        } else if (!l && !n) {
            Set(cbxColors, true);
        }
        break;
    case cbxLetters:
        if (l)
            Set(cbxPictures, false);
        else if (!c && !n)
            Set(cbxPictures, true);
        break;
    case cbxNumbers:
        if (n)
            Set(cbxPictures, false);
        else if (!c && !l)
            Set(cbxPictures, true);
        break;
    }
    ContentChanged();
}

void ContentSwitches::ContentChanged()
{
    if (mask_ == MaskAtOpen)
        return;
    // Updated before the callback, so an outer rule that ends with the same mask reports no second
    // move. Switching pictures off from mask 8 turns colours on and counts one move, from 8 to 1.
    MaskAtOpen = mask_;
    if (OnMaskMoved)
        OnMaskMoved();
}

ContentClickResult ClickContentBox(uint8_t mask, ContentBox box)
{
    ContentSwitches s(mask);
    s.CaptureMask();
    ContentClickResult r;
    s.OnMaskMoved = [&r] { ++r.maskMoves; };
    s.Flip(box);
    r.mask = s.Mask();
    return r;
}

}  // namespace pairlark
