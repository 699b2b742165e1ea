// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's windows that the first screen may lead to, each created once
// for the whole run before the first frame, in the order the start-up
// sequence sets, and wired to one another. The help window, which nothing
// needs before F1, is made by the main window on first use instead.

#include <memory>

#include "app/gameform.h"
#include "dialogs/about.h"
#include "dialogs/askname.h"
#include "dialogs/scores.h"
#include "dialogs/setup.h"

namespace pairlark {

// Members in creation order; they are destroyed in the reverse order, the
// dialogs before the main window that is their parent.
struct GameWindows {
    std::unique_ptr<TGameForm> GameForm;
    std::unique_ptr<TAboutBox> AboutBox;
    std::unique_ptr<TdlgSetup> dlgSetup;
    std::unique_ptr<TdlgScores> dlgScores;
    std::unique_ptr<TdlgAskName> dlgAskName;
};

// The main window first (which loads the pictures and seeds the
// generator), then the about box, the setup dialog, the best-scores dialog
// and the name prompt, each given what it works on; files: where the
// settings file and the pictures are.
GameWindows CreateGameWindows(const FileLocations& files = {});

}  // namespace pairlark
