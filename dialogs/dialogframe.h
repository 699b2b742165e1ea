// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game's dialogs share: a fixed frame, the window font and colours,
// the OK button with its check mark, and a place at the centre of the screen.

#include <QRect>
#include <QSize>
#include <QString>

class QDialog;
class QPushButton;
class QWidget;

namespace pairlark {

void SetUpDialogFrame(QDialog* dialog, const QString& caption, QSize client);
// The default button: Enter presses it and it closes the dialog with OK.
QPushButton* MakeOkButton(QDialog* dialog, const QRect& geometry, const QString& caption = QString());
void CentreOnScreen(QWidget* window);

// Puts window beside other, at its top: to its right, else to its left,
// where the screen has room for it whole; else against the screen's edge on
// the side with more room (the left one when both have about as much), over
// as little of other as it can; else (other fills the screen) centres it.
void PlaceBeside(QWidget* window, const QWidget* other);

}  // namespace pairlark
