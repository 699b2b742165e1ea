// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/scores.h"

#include <QCoreApplication>
#include <QPushButton>

#include "dialogs/askname.h"
#include "dialogs/dialogframe.h"
#include "model/board.h"
#include "platform/messagebox.h"
#include "platform/stringgrid.h"

namespace pairlark {

// Shows the best-score table in a grid, clears it on request and records new bests in it. The
// table belongs to the caller and is used by reference, so it must outlive the dialog.
// RecordBestScore changes the table only; the save callback runs when the dialog closes, through
// done. The grid is filled again from the table at each showing, so changes made while it was
// hidden appear then.
TdlgScores::TdlgScores(TBestScores& scores, const GameSettings& settings, std::function<void()> save, QWidget* parent)
    : QDialog(parent)
    , scores_(scores)
    , settings_(settings)
    , save_(std::move(save))
{
    SetUpDialogFrame(this, QCoreApplication::translate("pairlark::TdlgScores", "Best scores"), QSize(353, 345));
    btnOK = MakeOkButton(this, QRect(220, 304, 81, 33));
    grdScores = new TStringGrid(this);
    grdScores->setGeometry(32, 16, 289, 281);
    grdScores->SetColCount(4);
    // One heading row and ten board sizes: 4 + 3 + 2 + 1 pairs of sides from 2 to 5.
    grdScores->SetRowCount(11);
    grdScores->SetFixedRows(1);
    grdScores->SetDefaultRowHeight(24);
    grdScores->setAccessibleName(QCoreApplication::translate("pairlark::TdlgScores", "Best scores"));
    // Shown only: no selection, scrolling or focus.
    grdScores->setEnabled(false);
    btnClearScores = new QPushButton(QCoreApplication::translate("pairlark::TdlgScores", "Reset"), this);
    btnClearScores->setGeometry(52, 304, 81, 33);
    // A dialog's buttons would otherwise take Enter when focused; this way Enter goes to OK even
    // from Reset.
    btnClearScores->setAutoDefault(false);
    connect(btnClearScores, &QPushButton::clicked, this, [this] { btnClearScoresClick(); });
    setTabOrder(btnOK, btnClearScores);
}

bool TdlgScores::RecordBestScore(const GameResult& result)
{
    // Records go by the number of squares, so 2 x 3 and 3 x 2 share record 6.
    TScoreRec& rec = scores_[result.Squares];
    if (!IsNewBest(rec.Score, result.Tries))
        return false;
    rec.Score = result.Tries;
    // Without a prompt set, the score is still kept, with an empty name.
    const QString name = dlgAskName ? dlgAskName->AskPlayerName() : QString();
    rec.Name = name.toStdString();
    return true;
}

void TdlgScores::FormActivate()
{
    const char* headings[] = {
        QT_TRANSLATE_NOOP("pairlark::TdlgScores", "Board"), QT_TRANSLATE_NOOP("pairlark::TdlgScores", "Squares"),
        QT_TRANSLATE_NOOP("pairlark::TdlgScores", "Best score"), QT_TRANSLATE_NOOP("pairlark::TdlgScores", "Name")};
    const int widths[] = {50, 54, 75, 100};
    for (int c = 0; c < 4; ++c) {
        grdScores->SetCell(c, 0, QCoreApplication::translate("pairlark::TdlgScores", headings[c]));
        grdScores->SetColWidth(c, widths[c]);
    }
    FillScores();
}

void TdlgScores::FillScores()
{
    int row = 1;
    // Starting j at i lists each pair once. The ten products all differ, so no two rows show the
    // same record.
    for (int i = 2; i <= 5; ++i)
        for (int j = i; j <= 5; ++j) {
            const TScoreRec& rec = scores_[i * j];
            grdScores->SetCell(
                0, row, QCoreApplication::translate("pairlark::TdlgScores", "%1 x %2", "a board size").arg(i).arg(j));
            grdScores->SetCell(1, row, QString::number(i * j));
            // A score of 0 means none yet; blanks are written then, to wipe what an earlier
            // filling left.
            const bool has = rec.Score > 0;
            grdScores->SetCell(2, row, has ? QString::number(rec.Score) : QString());
            grdScores->SetCell(3, row, has ? QString::fromStdString(rec.Name) : QString());
            ++row;
        }
}

void TdlgScores::btnClearScoresClick()
{
    if (MessageDlg(
            QCoreApplication::translate("pairlark::TdlgScores", "Are you sure you want to clear all the scores?"),
            TMsgDlgType::Confirmation, TMsgDlgButtons::YesNo, TModalResult::No)
        != TModalResult::Yes)
        return;
    for (int n = kFirstScoreRecord; n <= kLastScoreRecord; ++n)
        scores_[n] = TScoreRec{};
    // Closing ends in done, which saves the emptied table; the grid is filled afresh at the next
    // showing.
    close();
}

void TdlgScores::FormClose()
{
    // Calling an empty std::function would throw.
    if (save_)
        save_();
}

void TdlgScores::done(int result)
{
    // OK, Reset and the close command all end here.
    QDialog::done(result);
    FormClose();
}

void TdlgScores::showEvent(QShowEvent* e)
{
    CentreOnScreen(this);
    QDialog::showEvent(e);
    FormActivate();
    // Every time, as the first: Reset is never where Enter lands.
    btnOK->setFocus();
}

}  // namespace pairlark
