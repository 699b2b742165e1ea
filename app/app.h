// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's main sequence, shared by the program and its benchmark.

#include <functional>

namespace pairlark {

class TGameForm;

// Creates the windows, runs the message loop until the main window closes.
// started, when given, runs once the windows exist, before the loop.
int RunGame(int argc, char* argv[], const std::function<void(TGameForm&)>& started = {});

}  // namespace pairlark
