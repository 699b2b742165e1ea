// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/spinedit.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "platform/windowaccessible.h"

namespace pairlark {

TSpinEdit::TSpinEdit(QWidget* parent) : QSpinBox(parent) {}

void TSpinEdit::SetEditorEnabled(bool on)
{
    // Read-only on the spin box itself would stop the arrows too.
    lineEdit()->setReadOnly(!on);
}

bool TSpinEdit::EditorEnabled() const { return !lineEdit()->isReadOnly(); }

void TSpinEdit::keyPressEvent(QKeyEvent* e)
{
    // Qt's spin box pages ten steps, which crosses the whole of a short range.
    if (e->key() == Qt::Key_PageUp || e->key() == Qt::Key_PageDown) {
        const int before = value();
        stepBy(e->key() == Qt::Key_PageUp ? 1 : -1);
        e->accept();
        // Orca takes Page Up and Page Down in a text for moves of its caret
        // and says nothing of the new value: told on the spin box.
        if (value() != before)
            AnnounceOnWidget(this, text());
        return;
    }
    QSpinBox::keyPressEvent(e);
}

}  // namespace pairlark
