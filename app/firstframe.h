// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Work that may wait until the player sees the game: run after the main
// window's first frame.

#include <functional>

class QWidget;

namespace pairlark {

// Runs `then` once, from the event loop, after the window has drawn its first
// frame (or, should it draw none, after a second).
void AfterFirstFrame(QWidget& window, std::function<void()> then);

}  // namespace pairlark
