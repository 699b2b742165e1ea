// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/contentrules.h"

namespace pairlark {

void ContentSwitches::Set(ItemKind box, bool on)
{
    if (On(box) == on)
        return;
    kinds_.Set(box, on);
    if (OnBoxChanged)
        OnBoxChanged(box, on);
    RunRule(box);
}

void ContentSwitches::RunRule(ItemKind box)
{
    const bool c = On(ItemKind::Colors), p = On(ItemKind::Pictures), l = On(ItemKind::Letters),
               n = On(ItemKind::Numbers);
    switch (box) {
    case ItemKind::Colors:
        if (!c && !l && !n)
            Set(ItemKind::Pictures, true);
        break;
    case ItemKind::Pictures:
        if (p) {
            Set(ItemKind::Numbers, false);
            Set(ItemKind::Letters, false);
        } else if (!l && !n) {
            Set(ItemKind::Colors, true);
        }
        break;
    case ItemKind::Letters:
        if (l)
            Set(ItemKind::Pictures, false);
        else if (!c && !n)
            Set(ItemKind::Pictures, true);
        break;
    case ItemKind::Numbers:
        if (n)
            Set(ItemKind::Pictures, false);
        else if (!c && !l)
            Set(ItemKind::Pictures, true);
        break;
    }
    ContentChanged();
}

void ContentSwitches::ContentChanged()
{
    if (kinds_ == KindsAtOpen)
        return;
    KindsAtOpen = kinds_;
    if (OnKindsMoved)
        OnKindsMoved();
}

ContentClickResult ClickContentBox(ItemKinds kinds, ItemKind box)
{
    ContentSwitches s(kinds);
    s.CaptureKinds();
    ContentClickResult r;
    s.OnKindsMoved = [&r] { ++r.kindsMoves; };
    s.Flip(box);
    r.kinds = s.Kinds();
    return r;
}

}  // namespace pairlark
