// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The best-scores dialog: the ten board sizes with their best scores and
// names, and Reset. Every closing writes the settings file.

#include <QDialog>
#include <cstdint>
#include <functional>

#include "model/board.h"
#include "model/gamesettings.h"

class QPushButton;

namespace pairlark {

class TdlgAskName;
class TStringGrid;

class TdlgScores : public QDialog {
public:
    // Works on the best-score table; the settings give the board just
    // played, and save writes the settings file.
    TdlgScores(TBestScores& scores, const GameSettings& settings, std::function<void()> save,
               QWidget* parent = nullptr);

    QPushButton* btnOK;
    TStringGrid* grdScores;
    QPushButton* btnClearScores;

    TdlgAskName* dlgAskName = nullptr;

    // Stores a new best score for the finished game's board and takes the
    // player's name; false when its tries beat nothing.
    bool RecordBestScore(const GameResult& result);
    void FillScores();
    void FormActivate();
    void btnClearScoresClick();
    void FormClose();

    void done(int result) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    TBestScores& scores_;
    const GameSettings& settings_;
    std::function<void()> save_;
};

}  // namespace pairlark
