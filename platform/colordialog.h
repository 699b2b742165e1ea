// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colour chooser: runs modally from a given colour and gives a new one
// or nothing. Its window is made the first time it is needed, so it costs
// nothing at start-up. Tests answer it through a hook.

#include <QPointer>
#include <cstdint>
#include <functional>
#include <optional>

class QColorDialog;
class QWidget;

namespace pairlark {

class TColorDialog {
public:
    uint32_t Color = 0;  // $00BBGGRR

    // True, with Color the chosen colour, when the chooser ends with OK.
    bool Execute(QWidget* parent);
    // Whether the chooser's window has been made yet.
    bool Created() const { return !dialog_.isNull(); }

private:
    QPointer<QColorDialog> dialog_;  // owned by the parent given first
};

// Replaces the chooser until cleared with an empty function: given the
// starting colour, returns the chosen one or nothing for a cancel.
using ColorDialogHook = std::function<std::optional<uint32_t>(uint32_t initial)>;
void SetColorDialogHook(ColorDialogHook hook);

}  // namespace pairlark
