// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/spinedit.h"

#include <QAccessible>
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
        // QAbstractSpinBox tells screen readers of the new value from its
        // own key handler, not from stepBy: told here as it does for Up.
        if (value() != before) {
            QAccessibleValueChangeEvent changed(this, value());
            TellScreenReaders(&changed);
        }
        return;
    }
    QSpinBox::keyPressEvent(e);
}

}  // namespace pairlark
