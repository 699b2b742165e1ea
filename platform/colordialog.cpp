// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/colordialog.h"

#include <QColorDialog>

#include "platform/canvas.h"
#include "platform/palette.h"

namespace pairlark {

namespace {
ColorDialogHook& Hook()
{
    static ColorDialogHook hook;
    return hook;
}
}  // namespace

void SetColorDialogHook(ColorDialogHook hook) { Hook() = std::move(hook); }

bool TColorDialog::Execute(QWidget* parent)
{
    if (Hook()) {
        const std::optional<uint32_t> chosen = Hook()(Color);
        if (chosen)
            Color = *chosen;
        return chosen.has_value();
    }
    if (!dialog_) {
        dialog_ = new QColorDialog(parent);
        // Qt's own chooser in the game's colours: the desktop's chooser would
        // come in the desktop theme's.
        dialog_->setOption(QColorDialog::DontUseNativeDialog);
        UseGamePalette(dialog_);
    }
    dialog_->setCurrentColor(ToQColor(Color));
    if (dialog_->exec() != QDialog::Accepted)
        return false;
    const QColor c = dialog_->selectedColor();
    Color = uint32_t(c.red()) | uint32_t(c.green()) << 8 | uint32_t(c.blue()) << 16;
    return true;
}

}  // namespace pairlark
