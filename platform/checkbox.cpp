// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/checkbox.h"

namespace pairlark {

// Widens QCheckBox's click target by overriding its hit test.
TCheckBox::TCheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent) {}

// pos and rect() share widget coordinates.
bool TCheckBox::hitButton(const QPoint& pos) const { return rect().contains(pos); }

}  // namespace pairlark
