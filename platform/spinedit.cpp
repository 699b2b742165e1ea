// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/spinedit.h"

#include <QLineEdit>

namespace pairlark {

TSpinEdit::TSpinEdit(QWidget* parent)
    : QSpinBox(parent)
{
}

void TSpinEdit::SetEditorEnabled(bool on)
{
    // Read-only on the spin box itself would stop the arrows too.
    lineEdit()->setReadOnly(!on);
}

bool TSpinEdit::EditorEnabled() const
{
    return !lineEdit()->isReadOnly();
}

}  // namespace pairlark
