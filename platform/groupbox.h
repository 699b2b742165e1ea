// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A group box of the program's own class, for the same reason as TLabel
// (label.h): Qt answers for QGroupBox itself, so only a class of our own
// lets windowaccessible.h set what screen readers are told of it.

#include <QGroupBox>

namespace pairlark {

class TGroupBox : public QGroupBox {
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;
};

}  // namespace pairlark
