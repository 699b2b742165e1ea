// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: the board, the item to find, the counters and the buttons,
// and the flow of play around the board's rules.

#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "app/soundeffects.h"
#include "app/speech.h"
#include "drawing/pictureset.h"
#include "model/board.h"
#include "model/gamesettings.h"
#include "model/random.h"
#include "platform/drawgrid.h"
#include "platform/image.h"
#include "platform/zoomlayout.h"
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
class TAboutBox;
class TdlgSetup;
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
    // The sound effects; none: silent. Not owned.
    void SetSounds(SoundEffects* sounds) { sounds_ = sounds; }

protected:
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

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

    TDrawGrid* grdBoard;
    QGroupBox* grpFind;
    TImage* imgTarget;
    QFrame* bvlTarget;
    QGroupBox* grpScore;
    QLabel* lblFoundCaption;
    QLabel* lblFound;
    QLabel* lblTriesCaption;
    QLabel* lblTries;
    QLabel* lblBestScoreCaption;
    QLabel* lblBestScore;
    QPushButton* btnNewGame;
    QPushButton* btnAbout;
    QPushButton* btnSetup;
    QPushButton* btnScores;
    QPushButton* btnExit;
    QTimer* tmrCheck;

    TAboutBox* AboutBox = nullptr;
    TdlgSetup* dlgSetup = nullptr;
    TdlgScores* dlgScores = nullptr;

    // Seams for tests: the generator and the screen width.
    void SetRandomSource(RandomSource* rng) { rng_ = rng ? rng : &ownRng_; }
    std::function<int()> ScreenWidth;
    // Whether a screen reader listens: Qt's accessibility bridge is on (Orca
    // turns the desktop's accessibility on as it starts).
    std::function<bool()> ScreenReaderActive;
    // The voice is on but keeps quiet beside a screen reader.
    bool VoiceSteppedBack() const;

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
    void grdBoardDrawCell(int col, int row, const TRect& rect);
    void grdBoardSelectCell(int col, int row, bool& canSelect);
    // What a screen reader says for a square: "covered", its item, "found".
    QString grdBoardCellName(int col, int row) const;
    void tmrCheckTimer();
    // Writes the settings file; a failure is told once per run.
    void SaveSettings();
    void btnNewGameClick();
    void btnAboutClick();
    void btnSetupClick();
    void btnScoresClick();
    void btnExitClick();
    // F11: full screen or back, kept for the next start.
    void ToggleFullScreen();
    // The controls at the window's size, the pictures' doubles read the
    // first time they are drawn larger than half again their size.
    void ApplyZoom();
    // F1: the help window, made the first time it is asked for (nothing in
    // the game needs it before) and kept for the run.
    void OpenHelp();

    // The end of a finished game: its record judged and the boxes shown, then
    // a new game. Runs after the tick that found the last square has
    // returned, so the labels show the final counts first; what the player
    // does meanwhile cannot change the result it judges.
    void EndOfGame(const GameResult& result);
    // Runs the end of a game still waiting for the event loop, first of
    // whatever a button or key asks (a click queued at the last find): the
    // player sees the end, then what they asked for.
    void FinishGame();
    void RepaintSquare(int16_t cell);
    // What a screen reader calls the item of a square.
    QString CellItemName(int16_t cell) const;
    void SetTriesColor(TColor c);
    // Hands a sentence to the voice while the player has it on.
    void Say(const QString& sentence, SpeechKind kind = SpeechKind::Prompt);
    // A click on the "Find:" panel or Ctrl+R: the item to find said again.
    void InstallSayAgain();
    void SayAgain();
    // A wrong square's name, the first time it is uncovered in a game.
    void SayWrongSquare(int16_t cell);
    // The new best score's news, as its name box opens.
    void SayNewBestScore(const GameResult& result);
    bool HasPicture(int item) const;
    // The name the family gave their own picture of the item; empty: none.
    QString OwnName(int item) const;
    // Plays an effect while the player has the voice and the sounds on.
    void PlaySound(SoundEffect effect);

    TimeSeededRandom ownRng_;
    RandomSource* rng_ = &ownRng_;
    Speech* speech_ = nullptr;
    SoundEffects* sounds_ = nullptr;
    TZoomLayout zoom_;
    FileLocations files_;
    bool doublesRead_ = false;
    THelpWindow* HelpWindow = nullptr;  // a child of this window
    int16_t boardAreaWidth_ = 0;
    int16_t boardAreaHeight_ = 0;
    bool activated_ = false;
    std::optional<GameResult> pendingEnd_;  // found the last square, not yet ended
    bool saveFailureShown_ = false;
    bool dealing_ = false;                        // a new game resizes the board
    bool voiceBesideReader_ = false;              // Ctrl+M asked for the voice beside a screen reader
    std::array<bool, kMaxItems> namedSquares_{};  // wrong squares named this game
    // The settings and scores as this window last read or wrote them.
    SettingsValues settingsBase_;
    std::unique_ptr<TSettingsSaver> saver_;
};

}  // namespace pairlark
