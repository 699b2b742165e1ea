// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The name prompt shown after a new best score. It cannot be cancelled:
// however it is closed, what was typed becomes the name.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QFrame;

namespace pairlark {

class TdlgAskName : public QDialog {
public:
    explicit TdlgAskName(QWidget* parent = nullptr);

    QFrame* bvlFrame;
    QLabel* lblNewBest;
    QLabel* lblEnterName;
    QLineEdit* edName;
    QPushButton* btnOK;

    // Shows the prompt modally and returns what was typed (0 to 30 characters).
    QString AskPlayerName();
    void FormActivate();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

}  // namespace pairlark
