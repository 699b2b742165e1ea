// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A label of the program's own class. Qt asks its accessible-interface
// factories by class name, most derived first, and answers for QLabel
// itself: only a class of our own lets windowaccessible.h set what screen
// readers are told of a label.

#include <QLabel>

namespace pairlark {

class TLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
};

}  // namespace pairlark
