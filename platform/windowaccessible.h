// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A plain widget that is a program's main window is a frame to screen
// readers (Qt gives a bare QWidget the role of a filler).

class QWidget;

namespace pairlark {

void MarkAsFrame(QWidget* window);

}  // namespace pairlark
