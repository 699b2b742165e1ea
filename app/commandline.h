// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's command line, read before any display is opened: --help and
// --version are answered at once, an option the program does not know (nor
// Qt's own, such as -platform or -style) is refused in one line.

#include <optional>

namespace pairlark {

// The exit code when the command line has been answered (0), or refused
// (2); nothing when the game is to start.
std::optional<int> AnswerCommandLine(int argc, char* argv[]);

}  // namespace pairlark
