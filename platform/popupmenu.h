// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A popup menu opened by the program at a point of the screen. A popup is
// no modal widget a test could find, so tests answer it through a hook.

#include <QPoint>
#include <functional>

class QAction;
class QMenu;

namespace pairlark {

// Opens the menu at a screen point until an item is chosen or it is
// dismissed; the chosen item has been triggered. Returns it, or nullptr.
QAction* PopupMenu(QMenu& menu, QPoint screenPos);

// Replaces every popup until cleared with an empty function: returns the
// item to choose (which is then triggered), or nullptr to dismiss.
using PopupHook = std::function<QAction*(QMenu& menu, QPoint screenPos)>;
void SetPopupHook(PopupHook hook);

}  // namespace pairlark
