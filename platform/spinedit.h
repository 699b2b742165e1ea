// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A spin box whose editor can be closed to typing while its arrows and the
// Up and Down keys still step the value; Page Up and Page Down step it by
// one as well.

#include <QSpinBox>

namespace pairlark {

class TSpinEdit : public QSpinBox {
public:
    explicit TSpinEdit(QWidget* parent = nullptr);
    void SetEditorEnabled(bool on);
    bool EditorEnabled() const;

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

}  // namespace pairlark
