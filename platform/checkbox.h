// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A check box that a click anywhere on it turns, not only one on its box or
// its caption.

#include <QCheckBox>

namespace pairlark {

class TCheckBox : public QCheckBox {
public:
    explicit TCheckBox(const QString& caption, QWidget* parent = nullptr);

protected:
    bool hitButton(const QPoint& pos) const override;
};

}  // namespace pairlark
