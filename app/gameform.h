// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: the board, the item to find, the counters and the buttons,
// and the flow of play around the board's rules.

#include <QWidget>
#include <functional>
#include <memory>

#include "drawing/pictureset.h"
#include "model/board.h"
#include "model/gamesettings.h"
#include "model/random.h"
#include "platform/drawgrid.h"
#include "platform/image.h"
#include "settings/filelocations.h"
#include "settings/settingssaver.h"
#include "settings/settingstext.h"

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;

namespace pairlark::test {
class FormFixture;
}

namespace pairlark::bench {
struct FormProbe;
}

namespace pairlark {

struct GameWindows;
class Speech;
class TAboutBox;
class TdlgColors;
class TdlgScores;
class THelpWindow;

inline const QString kAppTitle = QStringLiteral("Pairlark");

class TGameForm : public QWidget {
public:
    // Reads the picture set from files.PictureFolder and seeds the
    // generator. Without a settings file given it lies beside the executable.
    explicit TGameForm(QWidget* parent = nullptr, const FileLocations& files = {});
    ~TGameForm() override;

    // The voice that speaks the prompts; none: silent. Not owned.
    void SetSpeech(Speech* speech) { speech_ = speech; }

protected:
    void changeEvent(QEvent* e) override;

private:
    // The windows' wiring hands the dialogs what they work on. Tests reach the
    // controls and the state through their fixture alone, the repaint
    // benchmark through its probe.
    friend GameWindows CreateGameWindows(const FileLocations& files);
    friend class test::FormFixture;
    friend struct bench::FormProbe;

    GameSettings Settings;
    TBestScores BestScores;
    Board board;
    PictureSet Pictures;
    QString SettingsFileName;  // full path of "Plark.Ini"

    TDrawGrid* GameGrid;
    QGroupBox* GroupBox2;
    TImage* Target;
    QFrame* Bevel1;
    QGroupBox* GroupBox1;
    QLabel* Label2;
    QLabel* lblFound;
    QLabel* Label3;
    QLabel* lblTries;
    QLabel* Label1;
    QLabel* lblBestScore;
    QPushButton* BitBtn1;
    QPushButton* btnAbout;
    QPushButton* btnColors;
    QPushButton* btnScores;
    QPushButton* btnExit;
    QTimer* Timer;

    TAboutBox* AboutBox = nullptr;
    TdlgColors* dlgColors = nullptr;
    TdlgScores* dlgScores = nullptr;

    // Seams for tests: the generator and the screen width.
    void SetRandomSource(RandomSource* rng) { rng_ = rng ? rng : &ownRng_; }
    std::function<int()> ScreenWidth;

    Speech* GetSpeech() const { return speech_; }
    // Ctrl+M: the voice off or on, saying so once.
    void SpeakToggle();

    int BoardAreaWidth() const { return boardAreaWidth_; }
    int BoardAreaHeight() const { return boardAreaHeight_; }
    bool Activated() const { return activated_; }

    void FormActivate();
    void NewGame();
    void ChooseTarget();
    void PaintTarget(int item);
    void GameGridDrawCell(int col, int row, const TRect& rect);
    void GameGridSelectCell(int col, int row, bool& canSelect);
    // What a screen reader says for a square: "covered", its item, "found".
    QString GameGridCellName(int col, int row) const;
    void TimerTimer();
    // Writes the settings file; a failure is told once per run.
    void SaveSettings();
    void BitBtn1Click();
    void btnAboutClick();
    void btnColorsClick();
    void btnScoresClick();
    void btnExitClick();
    // F1: the help window, made the first time it is asked for (nothing in
    // the game needs it before) and kept for the run.
    void OpenHelp();

    void EndOfGame();
    void RepaintSquare(int16_t cell);
    // What a screen reader calls the item of a square.
    QString CellItemName(int16_t cell) const;
    void SetTriesColor(TColor c);
    // Hands a sentence to the voice while the player has it on.
    void Say(const QString& sentence);
    bool HasPicture(int item) const;

    TimeSeededRandom ownRng_;
    RandomSource* rng_ = &ownRng_;
    Speech* speech_ = nullptr;
    THelpWindow* HelpWindow = nullptr;  // a child of this window
    int16_t boardAreaWidth_ = 0;
    int16_t boardAreaHeight_ = 0;
    bool activated_ = false;
    bool saveFailureShown_ = false;
    // The settings and scores as this window last read or wrote them.
    SettingsValues settingsBase_;
    std::unique_ptr<TSettingsSaver> saver_;
};

}  // namespace pairlark
