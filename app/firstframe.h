// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps a window from drawing until its first activation has run, so that
// its first frame on screen is the finished one.

class QWidget;

namespace pairlark {

// Call before the window is shown. Should no activation come within a
// quarter of a second, the window is drawn anyway.
void HoldFirstFrame(QWidget& window);

}  // namespace pairlark
