// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The best-scores dialog: the ten board sizes with their best scores and
// names, and Reset. Every closing writes the settings file.

#include <QDialog>
#include <cstdint>

class QPushButton;

namespace pairlark {

class TGameForm;
class TdlgAskName;
class TStringGrid;

class TdlgScores : public QDialog {
public:
    TdlgScores(TGameForm* gameForm, QWidget* parent = nullptr);

    QPushButton* BitBtn1;
    TStringGrid* ScoreGrid;
    QPushButton* btnClearScores;

    TdlgAskName* dlgAskName = nullptr;

    // Stores a new best score for the board just played and takes the
    // player's name; false when the tries beat nothing.
    bool RecordBestScore(int16_t tries);
    void FillScoreGrid();
    void FormActivate();
    void btnClearScoresClick();
    void FormClose();

    void done(int result) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    TGameForm* gameForm_;
};

}  // namespace pairlark
