// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windows.h"

namespace pairlark {

// Builds the main form first, since the dialogs take it as parent, then links the windows through
// plain pointers once both ends exist.
GameWindows CreateGameWindows(const FileLocations& files)
{
    GameWindows w;
    w.GameForm = std::make_unique<TGameForm>(nullptr, files);
    // Stays valid after w is returned: moving a unique_ptr leaves the form itself in place.
    TGameForm* form = w.GameForm.get();
    w.AboutBox = std::make_unique<TAboutBox>(form->SettingsFileName, form);
    w.dlgSetup = std::make_unique<TdlgSetup>(form->Settings, form->Pictures, form);
    w.dlgScores = std::make_unique<TdlgScores>(
        form->BestScores, form->Settings, [form] { form->SaveSettings(); }, form);
    w.dlgAskName = std::make_unique<TdlgAskName>(form);
    w.dlgScores->dlgAskName = w.dlgAskName.get();
    form->AboutBox = w.AboutBox.get();
    form->dlgSetup = w.dlgSetup.get();
    form->dlgScores = w.dlgScores.get();
    return w;
}

}  // namespace pairlark
