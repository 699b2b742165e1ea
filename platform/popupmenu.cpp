// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/popupmenu.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QTimer>

namespace pairlark {

namespace {
PopupHook& Hook()
{
    static PopupHook hook;
    return hook;
}
}  // namespace

void SetPopupHook(PopupHook hook) { Hook() = std::move(hook); }

QAction* PopupMenu(QMenu& menu, QPoint screenPos)
{
    if (!Hook()) {
        // A screen reader hears a menu from its current item, and a menu
        // opened at a point has none: while one listens, the first item is
        // made current once the menu is up, as when opened from the keyboard.
        if (QAccessible::isActive())
            QTimer::singleShot(0, &menu, [&menu] {
                if (menu.activeAction())
                    return;
                for (QAction* a : menu.actions())
                    if (a->isEnabled() && !a->isSeparator() && a->isVisible()) {
                        menu.setActiveAction(a);
                        return;
                    }
            });
        return menu.exec(screenPos);
    }
    QAction* chosen = Hook()(menu, screenPos);
    if (chosen && chosen->isEnabled() && !chosen->isSeparator())
        chosen->trigger();
    return chosen;
}

}  // namespace pairlark
