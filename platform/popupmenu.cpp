// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/popupmenu.h"

#include <QAction>
#include <QMenu>

namespace pairlark {

namespace {
PopupHook& Hook()
{
    static PopupHook hook;
    return hook;
}
}  // namespace

void SetPopupHook(PopupHook hook)
{
    Hook() = std::move(hook);
}

QAction* PopupMenu(QMenu& menu, QPoint screenPos)
{
    if (!Hook())
        return menu.exec(screenPos);
    QAction* chosen = Hook()(menu, screenPos);
    if (chosen && chosen->isEnabled() && !chosen->isSeparator())
        chosen->trigger();
    return chosen;
}

}  // namespace pairlark
