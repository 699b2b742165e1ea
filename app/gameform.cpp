// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/gameform.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <cmath>

#include "app/gamekeys.h"
#include "app/speech.h"
#include "dialogs/about.h"
#include "dialogs/helpwindow.h"
#include "dialogs/scores.h"
#include "dialogs/setup.h"
#include "drawing/drawing.h"
#include "drawing/glyphs.h"
#include "model/accessiblenames.h"
#include "model/spokenprompts.h"
#include "platform/groupbox.h"
#include "platform/label.h"
#include "platform/messagebox.h"
#include "platform/palette.h"
#include "platform/windowaccessible.h"
#include "settings/settingsfile.h"

namespace pairlark {

namespace {

constexpr int kWindowWidth = 600;
constexpr int kWindowHeight = 450;
// The client area inside the classic frame of that outer size (4-pixel
// borders, a 19-pixel caption): the controls keep the margins they were laid
// out with, whatever frame the window manager adds.
constexpr int kClientWidth = kWindowWidth - 8;
constexpr int kClientHeight = kWindowHeight - 27;
constexpr int kTimerInterval = 250;
constexpr TColor kBlue = 0x00FF0000;

QLabel* MakeLabel(QWidget* parent, const QString& text, QRect geom, Qt::Alignment align, bool bold = false,
                  TColor color = 0)
{
    auto* l = new TLabel(text, parent);
    l->setGeometry(geom);
    l->setAlignment(align | Qt::AlignTop);
    if (bold)
        l->setFont(MakeFont(kGameFontFamily, 13, true));
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, ToQColor(color));
    l->setPalette(pal);
    return l;
}

QPushButton* MakeButton(QWidget* parent, const QString& text, QRect geom, const QIcon& glyph)
{
    auto* b = new QPushButton(glyph, text, parent);
    b->setGeometry(geom);
    if (!glyph.isNull())
        b->setIconSize(QSize(kGlyphSize, kGlyphSize));
    NameWithoutEllipsis(b);
    return b;
}

// A counter shows its number, as wide as its text (as an auto-sized label,
// so that any number shows whole; it keeps its left edge and height); a
// screen reader hears it with its caption.
void ShowCounter(QLabel* counter, const QLabel* caption, int value)
{
    counter->setText(QString::number(value));
    counter->resize(counter->sizeHint().width(), counter->height());
    // Qt tells every name set, also an unchanged one.
    const QString name =
        QCoreApplication::translate("pairlark::TGameForm", "%1 %2", "a counter's caption and its number")
            .arg(caption->text(), counter->text());
    if (counter->accessibleName() != name)
        counter->setAccessibleName(name);
}

// Qt tells every name and description set, also an unchanged one.
void SetAccessibleName(QWidget* w, const QString& name)
{
    if (w->accessibleName() != name)
        w->setAccessibleName(name);
}

void SetAccessibleDescription(QWidget* w, const QString& description)
{
    if (w->accessibleDescription() != description)
        w->setAccessibleDescription(description);
}

int RoundHalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }

// Calls back on a left click on the widget it watches (the "Find:" panel
// and its picture, which take no focus and have no click of their own).
class TClickWatch : public QObject {
public:
    TClickWatch(QObject* parent, std::function<void()> onClick) : QObject(parent), onClick_(std::move(onClick)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
            onClick_();
        return QObject::eventFilter(watched, e);
    }

private:
    std::function<void()> onClick_;
};

}  // namespace

TGameForm::TGameForm(QWidget* parent, const FileLocations& files) : QWidget(parent)
{
    setWindowTitle(kAppTitle);
    setFont(MakeFont(kGameFontFamily, 13));
    UseGamePalette(this);
    MarkAsFrame(this);
    resize(kClientWidth, kClientHeight);

    grdBoard = new TDrawGrid(this);
    grdBoard->setGeometry(16, 8, 420, 409);
    grdBoard->SetColCount(3);
    grdBoard->SetRowCount(3);
    grdBoard->SetDefaultCellSize(64, 64);
    grdBoard->OnDrawCell = [this](int c, int r, const TRect& rect) { grdBoardDrawCell(c, r, rect); };
    grdBoard->OnSelectCell = [this](int c, int r, bool& can) { grdBoardSelectCell(c, r, can); };
    grdBoard->OnCellName = [this](int c, int r) { return grdBoardCellName(c, r); };
    grdBoard->setAccessibleName(QCoreApplication::translate("pairlark::TGameForm", "Board"));

    grpFind = new QGroupBox(QCoreApplication::translate("pairlark::TGameForm", "Find:"), this);
    grpFind->setGeometry(448, 8, 137, 73);
    imgTarget = new TImage(grpFind);
    imgTarget->setGeometry(56, 16, 57, 49);
    bvlTarget = new QFrame(grpFind);
    bvlTarget->setGeometry(56, 16, 57, 49);
    bvlTarget->setFrameStyle(QFrame::Panel | QFrame::Raised);
    bvlTarget->setLineWidth(1);
    bvlTarget->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The panel's own name says the item to find: the picture and its frame
    // would say it again.
    HideFromScreenReaders(imgTarget);
    HideFromScreenReaders(bvlTarget);

    grpScore = new TGroupBox(QCoreApplication::translate("pairlark::TGameForm", "Score"), this);
    grpScore->setGeometry(448, 88, 137, 89);
    // The counters on request, wherever the focus is (Orca+KP_Enter twice).
    MarkAsStatusBar(grpScore);
    grpScore->setAccessibleName(grpScore->title());
    lblFoundCaption = MakeLabel(grpScore, QCoreApplication::translate("pairlark::TGameForm", "Found:"), {4, 17, 80, 16},
                                Qt::AlignRight);
    lblFound = MakeLabel(grpScore, QStringLiteral("0"), {98, 17, 7, 16}, Qt::AlignLeft, true, kBlue);
    lblTriesCaption = MakeLabel(grpScore, QCoreApplication::translate("pairlark::TGameForm", "Tries:"), {4, 45, 80, 16},
                                Qt::AlignRight);
    lblTries = MakeLabel(grpScore, QStringLiteral("0"), {98, 45, 7, 16}, Qt::AlignLeft, true, kTriesGreen);
    lblBestScoreCaption = MakeLabel(grpScore, QCoreApplication::translate("pairlark::TGameForm", "Best score:"),
                                    {4, 65, 80, 16}, Qt::AlignRight);
    lblBestScore = MakeLabel(grpScore, QStringLiteral("0"), {98, 65, 7, 16}, Qt::AlignLeft, true);
    // Each counter is named with its caption (ShowCounter).
    for (QLabel* caption : {lblBestScoreCaption, lblFoundCaption, lblTriesCaption})
        HideFromScreenReaders(caption);
    ShowCounter(lblFound, lblFoundCaption, 0);
    ShowCounter(lblTries, lblTriesCaption, 0);
    ShowCounter(lblBestScore, lblBestScoreCaption, 0);

    // Alt and the underlined letter: N, A, S, C, X, each once in the window.
    btnNewGame = MakeButton(this, QCoreApplication::translate("pairlark::TGameForm", "&New game"), {448, 184, 137, 41},
                            NewGameGlyph());
    btnAbout = MakeButton(this, QCoreApplication::translate("pairlark::TGameForm", "&About..."), {448, 232, 137, 41},
                          AboutGlyph());
    btnSetup = MakeButton(this, QCoreApplication::translate("pairlark::TGameForm", "&Setup..."), {448, 279, 137, 41},
                          SetupGlyph());
    btnScores = MakeButton(this, QCoreApplication::translate("pairlark::TGameForm", "S&cores..."), {448, 327, 137, 41},
                           QIcon());
    btnExit =
        MakeButton(this, QCoreApplication::translate("pairlark::TGameForm", "E&xit"), {448, 374, 137, 41}, ExitGlyph());
    connect(btnNewGame, &QPushButton::clicked, this, [this] { btnNewGameClick(); });
    connect(btnAbout, &QPushButton::clicked, this, [this] { btnAboutClick(); });
    connect(btnSetup, &QPushButton::clicked, this, [this] { btnSetupClick(); });
    connect(btnScores, &QPushButton::clicked, this, [this] { btnScoresClick(); });
    connect(btnExit, &QPushButton::clicked, this, [this] { btnExitClick(); });
    InstallGameKeys(this, {[this] { btnNewGameClick(); }, [this] { btnExitClick(); }, [this] { OpenHelp(); },
                           [this] { ToggleFullScreen(); }});

    // The group boxes hold nothing that takes the focus.
    setTabOrder(grdBoard, btnNewGame);
    setTabOrder(btnNewGame, btnAbout);
    setTabOrder(btnAbout, btnSetup);
    setTabOrder(btnSetup, btnScores);
    setTabOrder(btnScores, btnExit);
    grdBoard->setFocus();

    auto* speakToggle = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_M), this);
    connect(speakToggle, &QShortcut::activated, this, [this] { SpeakToggle(); });
    InstallSayAgain();

    tmrCheck = new QTimer(this);
    tmrCheck->setInterval(kTimerInterval);
    connect(tmrCheck, &QTimer::timeout, this, [this] { tmrCheckTimer(); });
    tmrCheck->start();

    ScreenReaderActive = [] { return QAccessible::isActive(); };
    ScreenWidth = [this] {
        const QScreen* s = screen();
        return s ? s->geometry().width() : 1024;
    };
    SettingsFileName =
        files.SettingsFile.isEmpty() ? SettingsFilePath(QCoreApplication::applicationFilePath()) : files.SettingsFile;

    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect g = s->availableGeometry();
        move(g.x() + (g.width() - kWindowWidth) / 2, g.y() + (g.height() - kWindowHeight) / 2);
    }

    // FormCreate: the pictures first, then the one seeding of the run.
    // Dense screens draw the pictures' doubles where they are supplied.
    files_ = files;
    doublesRead_ = qApp->devicePixelRatio() > 1;
    PictureSetRead read = ReadPictureSet(files.PictureFolder, doublesRead_, files.PlayerPictureFolder);
    Pictures = std::move(read.Set);
    if (read.Error)
        MessageDlgTitled(kAppTitle, *read.Error, TMsgDlgType::Error, TMsgDlgButtons::Ok);
    ownRng_.Randomize();
    const TBitmap& cover = Pictures.CoverPicture;
    setWindowIcon(AppIcon(cover.Image(), cover.HasDouble() ? cover.ImageFor(2) : QImage()));
    // Every control as it was laid out: the zoom starts from these.
    zoom_.Capture(this, QSize(kClientWidth, kClientHeight));
}

TGameForm::~TGameForm() { FreePictureSet(Pictures); }

void TGameForm::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
    // F11 or the window manager: either way the next start opens the same.
    if (e->type() == QEvent::WindowStateChange && activated_ && bool(Settings.FullScreen) != isFullScreen()) {
        Settings.FullScreen = isFullScreen() ? 1 : 0;
        SaveSettings();
    }
}

void TGameForm::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    ApplyZoom();
}

void TGameForm::ApplyZoom()
{
    const qreal before = zoom_.Factor();
    if (!zoom_.Captured() || !zoom_.Apply())
        return;
    // Each counter is as wide as its number at its font size.
    for (QLabel* counter : {lblFound, lblTries, lblBestScore})
        counter->resize(counter->sizeHint().width(), counter->height());
    if (zoom_.Factor() == before)
        return;
    if (zoom_.Factor() >= 1.5 && !doublesRead_) {
        doublesRead_ = true;
        LoadDoublesOf(Pictures, files_.PictureFolder, files_.PlayerPictureFolder);
    }
    // The item to find is drawn afresh at the new size; the board draws
    // itself whole at its next paint.
    if (activated_ && board.TargetCell >= 0)
        PaintTarget(board.CellItem[board.TargetCell]);
}

void TGameForm::ToggleFullScreen() { setWindowState(windowState() ^ Qt::WindowFullScreen); }

void TGameForm::FormActivate()
{
    if (activated_)
        return;
    activated_ = true;
    if (ScreenWidth() <= 640)
        setWindowState(windowState() | Qt::WindowMaximized);
    LoadSettings(SettingsFileName, Settings, BestScores);
    settingsBase_ = {Settings, BestScores};
    if (Settings.FullScreen)
        setWindowState(windowState() | Qt::WindowFullScreen);
    // The board's room as laid out, whatever the window's zoom.
    const QRect area = zoom_.DesignGeometry(grdBoard);
    boardAreaWidth_ = static_cast<int16_t>(area.width());
    boardAreaHeight_ = static_cast<int16_t>(area.height());
    grdBoard->Canvas.Font.Name = kGameFontFamily;
    grdBoard->Canvas.Font.Size = kBoardFontSize;
    NewGame();
}

void TGameForm::NewGame()
{
    ClampBoardSize(Settings);
    board.SetSize(Settings);
    const int rows = Settings.LastRow + 1, cols = Settings.LastCol + 1;
    const int g = grdBoard->GridLineWidth();
    // May move the current square onto a smaller board: a selection the
    // player did not make, which neither counts nor speaks.
    dealing_ = true;
    grdBoard->SetColCount(cols);
    grdBoard->SetRowCount(rows);
    dealing_ = false;
    const int h = RoundHalfEven(double(boardAreaHeight_ - (rows + 1) * g) / rows) - 1;
    const int w = RoundHalfEven(double(boardAreaWidth_ - (cols + 1) * g) / cols) - 1;
    zoom_.SetDesignGeometry(grdBoard, QRect(zoom_.DesignGeometry(grdBoard).topLeft(),
                                            QSize((cols + 1) * g + cols * w + 2, (rows + 1) * g + rows * h + 2)));
    board.CoverAll();
    for (int c = 0; c < cols; ++c) {
        for (int r = 0; r < rows; ++r)
            grdBoard->SetRowHeight(r, h);
        grdBoard->SetColWidth(c, w);
    }
    grdBoard->Repaint();
    board.ResetCounters(BestScores);
    ShowCounter(lblBestScore, lblBestScoreCaption, board.BestScore);
    ShowCounter(lblTries, lblTriesCaption, board.TryCount);
    SetTriesColor(kTriesGreen);
    ShowCounter(lblFound, lblFoundCaption, board.FoundCount);
    board.DealItems(*rng_);
    namedSquares_.fill(false);
    ChooseTarget();
    // Told wherever the focus was: the board takes it, and a screen reader
    // says its square with the item to find; where it had it already, that
    // square is told anew.
    if (grdBoard->hasFocus())
        grdBoard->Announce(grpFind->accessibleName());
    else
        grdBoard->setFocus();
}

void TGameForm::ChooseTarget()
{
    const int item = board.ChooseTargetCell(*rng_);
    PaintTarget(item);
    Say(ItemSentence(SpokenEvent::NewItem, item, Settings, HasPicture(item), OwnName(item)));
}

void TGameForm::InstallSayAgain()
{
    auto* watch = new TClickWatch(this, [this] { SayAgain(); });
    grpFind->installEventFilter(watch);
    imgTarget->installEventFilter(watch);
    auto* key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), this);
    connect(key, &QShortcut::activated, this, [this] { SayAgain(); });
}

void TGameForm::SayAgain()
{
    if (board.TargetCell < 0 || pendingEnd_)
        return;
    const int item = board.CellItem[size_t(board.TargetCell)];
    Say(ItemSentence(SpokenEvent::NewItem, item, Settings, HasPicture(item), OwnName(item)));
}

void TGameForm::SayWrongSquare(int16_t cell)
{
    // Named once a game, and only where a child who cannot read yet would
    // not know it by its look: a letter or a number. A picture or a colour
    // tells itself, and a voice naming every wrong try talks over most of
    // the game.
    if (!Settings.Shown.Has(ItemKind::Letters) && !Settings.Shown.Has(ItemKind::Numbers))
        return;
    if (!Settings.Speak || VoiceSteppedBack() || cell < 0 || cell >= kMaxItems || namedSquares_[size_t(cell)])
        return;
    namedSquares_[size_t(cell)] = true;
    const int item = board.CellItem[size_t(cell)];
    Say(ItemSentence(SpokenEvent::WrongSquare, item, Settings, HasPicture(item), OwnName(item)), SpeechKind::Remark);
}

bool TGameForm::HasPicture(int item) const
{
    return item >= 0 && item < kMaxItems && Pictures.Pictures[item].Present();
}

QString TGameForm::OwnName(int item) const
{
    return item >= 0 && item < kMaxItems ? Pictures.OwnNames[size_t(item)] : QString();
}

bool TGameForm::VoiceSteppedBack() const { return !voiceBesideReader_ && ScreenReaderActive(); }

void TGameForm::Say(const QString& sentence, SpeechKind kind)
{
    if (speech_ && Settings.Speak && !VoiceSteppedBack())
        speech_->Say(sentence, kind);
}

void TGameForm::PlaySound(SoundEffect effect)
{
    if (sounds_ && Settings.Speak && Settings.Sounds)
        sounds_->Play(effect);
}

void TGameForm::SpeakToggle()
{
    // A screen reader says all the voice would: the voice stands back until
    // the player asks for it beside the reader, for this run.
    if (Settings.Speak && VoiceSteppedBack()) {
        voiceBesideReader_ = true;
        Say(VoiceOnText(), SpeechKind::Lasting);
        return;
    }
    // Said while the voice is on, so that both are heard.
    if (Settings.Speak) {
        Say(VoiceOffText(), SpeechKind::Lasting);
        Settings.Speak = 0;
        voiceBesideReader_ = false;
    } else {
        Settings.Speak = 1;
        voiceBesideReader_ = ScreenReaderActive();
        Say(VoiceOnText(), SpeechKind::Lasting);
        SayAgain();
    }
    // Kept at once: nothing else may be saved before the game ends.
    SaveSettings();
}

void TGameForm::PaintTarget(int item)
{
    PaintTargetItem(imgTarget->Canvas(), item, Settings, Pictures);
    const bool picture = Pictures.Pictures[item].Present();
    SetAccessibleName(imgTarget, ItemName(item, Settings, picture, OwnName(item)));
    SetAccessibleName(grpFind, FindName(item, Settings, picture, OwnName(item)));
    // Heard also from the board and from each square, where the player is.
    SetAccessibleDescription(grdBoard, grpFind->accessibleName());
    grdBoard->CellDescription = grpFind->accessibleName();
}

QString TGameForm::CellItemName(int16_t cell) const
{
    const int item = board.CellItem[size_t(cell)];
    return ItemName(item, Settings, Pictures.Pictures[item].Present(), OwnName(item));
}

QString TGameForm::grdBoardCellName(int col, int row) const
{
    const int i = CellIndex(col, row, board.LastRow);
    if (i < 0 || i >= kMaxItems)
        return QString();
    const int item = board.CellItem[i];
    return SquareName(board.CellState[i], item, Settings, Pictures.Pictures[item].Present(), OwnName(item));
}

void TGameForm::grdBoardDrawCell(int col, int row, const TRect& rect)
{
    const int i = CellIndex(col, row, board.LastRow);
    if (i < 0 || i >= kMaxItems)
        return;
    DrawBoardCell(grdBoard->Canvas, rect, board.CellState[i], board.CellItem[i], Settings, Pictures);
}

void TGameForm::RepaintSquare(int16_t cell)
{
    if (cell < 0)
        return;
    const int rows = board.LastRow + 1;
    grdBoard->RepaintCell(cell / rows, cell % rows);
}

void TGameForm::grdBoardSelectCell(int col, int row, bool&)
{
    if (dealing_)
        return;
    const ClickResult r = board.Click(CellIndex(col, row, board.LastRow));
    if (r.tryCounted)
        ShowCounter(lblTries, lblTriesCaption, board.TryCount);
    RepaintSquare(r.covered);
    RepaintSquare(r.shown);
    if (r.shown >= 0)
        PlaySound(SoundEffect::Uncover);
    // A wrong square still teaches a name; the right one is told by the tick.
    if (r.shown >= 0 && r.shown != board.TargetCell)
        SayWrongSquare(r.shown);
}

void TGameForm::SetTriesColor(TColor c)
{
    QPalette pal = lblTries->palette();
    if (pal.color(QPalette::WindowText) == ToQColor(c))
        return;  // the wrong square is checked at every tick
    pal.setColor(QPalette::WindowText, ToQColor(c));
    lblTries->setPalette(pal);
    // What the red says to those who see it.
    SetAccessibleDescription(lblTries, c == kTriesRed ? QCoreApplication::translate(
                                           "pairlark::TGameForm", "the best score can no longer be beaten")
                                                      : QString());
    if (c == kTriesRed)
        grdBoard->Announce(
            QCoreApplication::translate("pairlark::TGameForm", "Tries: %1. The best score can no longer be beaten.")
                .arg(board.TryCount));
}

void TGameForm::tmrCheckTimer()
{
    // The square the tick judges, before a hit moves the item to find on.
    const int target = board.TargetCell >= 0 ? board.CellItem[board.TargetCell] : -1;
    switch (board.Tick()) {
    case TickResult::Nothing: return;
    case TickResult::Hit: {
        const QString found = CellItemName(board.TargetCell);
        ShowCounter(lblFound, lblFoundCaption, board.FoundCount);
        PlaySound(SoundEffect::Find);
        Say(ItemSentence(SpokenEvent::Found, target, Settings, HasPicture(target), OwnName(target)),
            SpeechKind::Lasting);
        ChooseTarget();
        grdBoard->Repaint();
        grdBoard->Announce(QCoreApplication::translate("pairlark::TGameForm", "%1 found. Find: %2")
                               .arg(found, imgTarget->accessibleName()));
        return;
    }
    case TickResult::LastFound:
        ShowCounter(lblFound, lblFoundCaption, board.FoundCount);
        PlaySound(SoundEffect::GameOver);
        Say(ItemSentence(SpokenEvent::Found, target, Settings, HasPicture(target), OwnName(target)),
            SpeechKind::Lasting);
        grdBoard->Announce(
            QCoreApplication::translate("pairlark::TGameForm", "%1 found.").arg(CellItemName(board.TargetCell)));
        pendingEnd_ = board.Result();
        // After the find's news is heard: the box would cut it off.
        grdBoard->AfterNews(this, [this] { FinishGame(); });
        return;
    case TickResult::CanBeat: SetTriesColor(kTriesGreen); return;
    case TickResult::CannotBeat:
        SetTriesColor(kTriesRed);
        if (Settings.MustWin) {
            tmrCheck->stop();
            Say(SpokenText(GameStoppedText()), SpeechKind::Lasting);
            MessageDlg(GameStoppedText(), TMsgDlgType::Error, TMsgDlgButtons::Ok);
            NewGame();
            tmrCheck->start();
        }
        return;
    }
}

void TGameForm::EndOfGame(const GameResult& result)
{
    // Another window on the same file may have saved a better score.
    RefreshScores(SettingsFileName, BestScores, settingsBase_);
    SayNewBestScore(result);
    if (dlgScores && dlgScores->RecordBestScore(result)) {
        RefreshScores(SettingsFileName, BestScores, settingsBase_);
        Say(SpokenText(AllDoneText()), SpeechKind::Lasting);
        dlgScores->exec();
    } else {
        Say(SpokenText(AllDoneText()), SpeechKind::Lasting);
        MessageDlg(QCoreApplication::translate("pairlark::TGameForm", "All done! %n tries.", nullptr, result.Tries),
                   TMsgDlgType::Information, TMsgDlgButtons::Ok);
    }
    NewGame();
}

void TGameForm::SayNewBestScore(const GameResult& result)
{
    // Before the name box opens: it holds up the game until it is answered.
    if (dlgScores && IsNewBest(BestScores[result.Squares].Score, result.Tries))
        Say(NewBestScoreSpoken(), SpeechKind::Lasting);
}

void TGameForm::FinishGame()
{
    if (!pendingEnd_)
        return;
    const GameResult result = *pendingEnd_;
    pendingEnd_.reset();
    EndOfGame(result);
}

void TGameForm::SaveSettings()
{
    // A save another window's holds up goes on from the event loop.
    if (!saver_)
        saver_ = std::make_unique<TSettingsSaver>(SettingsFileName, Settings, BestScores, settingsBase_,
                                                  [this](const QString& reason) {
            if (saveFailureShown_)
                return;
            // Once per run: the game goes on with what it holds.
            saveFailureShown_ = true;
            MessageDlg(QCoreApplication::translate("pairlark::TGameForm",
                                                   "Settings and scores could not be saved to %1:\r\n%2")
                           .arg(QDir::toNativeSeparators(SettingsFileName), reason),
                       TMsgDlgType::Error, TMsgDlgButtons::Ok);
        });
    saver_->Save();
}

void TGameForm::btnNewGameClick()
{
    FinishGame();
    NewGame();
}

void TGameForm::btnAboutClick()
{
    FinishGame();
    if (AboutBox)
        AboutBox->exec();
}

void TGameForm::btnSetupClick()
{
    FinishGame();
    // Only OK has copied anything into the settings.
    if (!dlgSetup || dlgSetup->exec() != QDialog::Accepted)
        return;
    SaveSettings();
    NewGame();
}

void TGameForm::btnScoresClick()
{
    FinishGame();
    // The table shown is the one the file and this window hold together.
    RefreshScores(SettingsFileName, BestScores, settingsBase_);
    if (dlgScores)
        dlgScores->exec();
    board.TakeBestScore(BestScores);
    ShowCounter(lblBestScore, lblBestScoreCaption, board.BestScore);
}

void TGameForm::btnExitClick()
{
    FinishGame();
    if (MessageDlg(QCoreApplication::translate("pairlark::TGameForm", "Exit Pairlark?"), TMsgDlgType::Confirmation,
                   TMsgDlgButtons::YesNo)
        == TModalResult::Yes)
        close();
}

void TGameForm::OpenHelp()
{
    if (!HelpWindow)
        HelpWindow = new THelpWindow(SettingsFileName, this, Pictures.PlayerFolder);
    HelpWindow->Open();
}

}  // namespace pairlark
