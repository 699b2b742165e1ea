// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keys the desktop's games share: Ctrl+N a new game, Ctrl+Q and Ctrl+W
// leave (the same as the Exit button, question and all), F1 the help, F11
// full screen. They
// act whichever control of the window has the focus, and never while a
// modal window is up.

#include <functional>

class QWidget;

namespace pairlark {

struct GameKeyActions {
    std::function<void()> NewGame;
    std::function<void()> Exit;
    std::function<void()> Help;
    std::function<void()> FullScreen;  // F11
};

void InstallGameKeys(QWidget* window, const GameKeyActions& actions);

}  // namespace pairlark
