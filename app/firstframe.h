// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps a window from drawing until its first activation has run, so that
// its first frame on screen is the finished one.

#include <functional>

class QWidget;

namespace pairlark {

// Call before the window is shown. Should no activation come within a
// quarter of a second, the window is drawn anyway.
void HoldFirstFrame(QWidget& window);

// Runs `then` once, from the event loop, after the window has drawn its first
// frame (or, should it draw none, after a second): for work that may wait
// until the player sees the game.
void AfterFirstFrame(QWidget& window, std::function<void()> then);

}  // namespace pairlark
