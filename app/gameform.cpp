// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/gameform.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <cmath>

#include "app/gamekeys.h"
#include "app/speech.h"
#include "dialogs/about.h"
#include "dialogs/colorset.h"
#include "dialogs/helpwindow.h"
#include "dialogs/scores.h"
#include "drawing/drawing.h"
#include "drawing/glyphs.h"
#include "model/accessiblenames.h"
#include "model/spokenprompts.h"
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
        l->setFont(MakeFont(QStringLiteral("Arial"), 13, true));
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

}  // namespace

TGameForm::TGameForm(QWidget* parent, const FileLocations& files) : QWidget(parent)
{
    setWindowTitle(kAppTitle);
    setFont(MakeFont(QStringLiteral("Arial"), 13));
    UseGamePalette(this);
    MarkAsFrame(this);
    resize(kClientWidth, kClientHeight);

    GameGrid = new TDrawGrid(this);
    GameGrid->setGeometry(16, 8, 420, 409);
    GameGrid->SetColCount(3);
    GameGrid->SetRowCount(3);
    GameGrid->SetDefaultCellSize(64, 64);
    GameGrid->OnDrawCell = [this](int c, int r, const TRect& rect) { GameGridDrawCell(c, r, rect); };
    GameGrid->OnSelectCell = [this](int c, int r, bool& can) { GameGridSelectCell(c, r, can); };
    GameGrid->OnCellName = [this](int c, int r) { return GameGridCellName(c, r); };
    GameGrid->setAccessibleName(QCoreApplication::translate("pairlark::TGameForm", "Board"));

    GroupBox2 = new QGroupBox(QCoreApplication::translate("pairlark::TGameForm", "Find:"), this);
    GroupBox2->setGeometry(448, 8, 137, 73);
    Target = new TImage(GroupBox2);
    Target->setGeometry(56, 16, 57, 49);
    Bevel1 = new QFrame(GroupBox2);
    Bevel1->setGeometry(56, 16, 57, 49);
    Bevel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Bevel1->setLineWidth(1);
    Bevel1->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The panel's own name says the item to find: the picture and its frame
    // would say it again.
    HideFromScreenReaders(Target);
    HideFromScreenReaders(Bevel1);

    GroupBox1 = new QGroupBox(QCoreApplication::translate("pairlark::TGameForm", "Score"), this);
    GroupBox1->setGeometry(448, 88, 137, 89);
    Label2 = MakeLabel(GroupBox1, QCoreApplication::translate("pairlark::TGameForm", "Found:"), {44, 17, 40, 16},
                       Qt::AlignRight);
    lblFound = MakeLabel(GroupBox1, QStringLiteral("0"), {98, 17, 7, 16}, Qt::AlignLeft, true, kBlue);
    Label3 = MakeLabel(GroupBox1, QCoreApplication::translate("pairlark::TGameForm", "Tries:"), {52, 45, 32, 16},
                       Qt::AlignRight);
    lblTries = MakeLabel(GroupBox1, QStringLiteral("0"), {98, 45, 7, 16}, Qt::AlignLeft, true, kTriesGreen);
    Label1 = MakeLabel(GroupBox1, QCoreApplication::translate("pairlark::TGameForm", "Best score:"), {17, 65, 67, 16},
                       Qt::AlignRight);
    lblBestScore = MakeLabel(GroupBox1, QStringLiteral("0"), {98, 65, 7, 16}, Qt::AlignLeft, true);
    // Each counter is named with its caption (ShowCounter).
    for (QLabel* caption : {Label1, Label2, Label3})
        HideFromScreenReaders(caption);
    ShowCounter(lblFound, Label2, 0);
    ShowCounter(lblTries, Label3, 0);
    ShowCounter(lblBestScore, Label1, 0);

    // Alt and the underlined letter: N, A, S, C, X, each once in the window.
    BitBtn1 = MakeButton(this, QCoreApplication::translate("pairlark::TGameForm", "&New game"), {448, 184, 137, 41},
                         NewGameGlyph());
    btnAbout = MakeButton(this, QCoreApplication::translate("pairlark::TGameForm", "&About..."), {448, 232, 137, 41},
                          AboutGlyph());
    btnColors = MakeButton(this, QCoreApplication::translate("pairlark::TGameForm", "&Setup..."), {448, 279, 137, 41},
                           SetupGlyph());
    btnScores = MakeButton(this, QCoreApplication::translate("pairlark::TGameForm", "S&cores..."), {448, 327, 137, 41},
                           QIcon());
    btnExit =
        MakeButton(this, QCoreApplication::translate("pairlark::TGameForm", "E&xit"), {448, 374, 137, 41}, ExitGlyph());
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(btnAbout, &QPushButton::clicked, this, [this] { btnAboutClick(); });
    connect(btnColors, &QPushButton::clicked, this, [this] { btnColorsClick(); });
    connect(btnScores, &QPushButton::clicked, this, [this] { btnScoresClick(); });
    connect(btnExit, &QPushButton::clicked, this, [this] { btnExitClick(); });
    InstallGameKeys(this, {[this] { BitBtn1Click(); }, [this] { btnExitClick(); }, [this] { OpenHelp(); }});

    // The group boxes hold nothing that takes the focus.
    setTabOrder(GameGrid, BitBtn1);
    setTabOrder(BitBtn1, btnAbout);
    setTabOrder(btnAbout, btnColors);
    setTabOrder(btnColors, btnScores);
    setTabOrder(btnScores, btnExit);
    GameGrid->setFocus();

    auto* speakToggle = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_M), this);
    connect(speakToggle, &QShortcut::activated, this, [this] { SpeakToggle(); });

    Timer = new QTimer(this);
    Timer->setInterval(kTimerInterval);
    connect(Timer, &QTimer::timeout, this, [this] { TimerTimer(); });
    Timer->start();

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
    PictureSetRead read = ReadPictureSet(files.PictureFolder, qApp->devicePixelRatio() > 1, files.PlayerPictureFolder);
    Pictures = std::move(read.Set);
    if (read.Error)
        MessageDlgTitled(kAppTitle, *read.Error, TMsgDlgType::Error, TMsgDlgButtons::Ok);
    ownRng_.Randomize();
    const TBitmap& cover = Pictures.CoverPicture;
    setWindowIcon(AppIcon(cover.Image(), cover.HasDouble() ? cover.ImageFor(2) : QImage()));
}

TGameForm::~TGameForm() { FreePictureSet(Pictures); }

void TGameForm::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TGameForm::FormActivate()
{
    if (activated_)
        return;
    activated_ = true;
    if (ScreenWidth() <= 640)
        setWindowState(windowState() | Qt::WindowMaximized);
    LoadSettings(SettingsFileName, Settings, BestScores);
    settingsBase_ = {Settings, BestScores};
    boardAreaWidth_ = static_cast<int16_t>(GameGrid->width());
    boardAreaHeight_ = static_cast<int16_t>(GameGrid->height());
    GameGrid->Canvas.Font.Name = QStringLiteral("Arial");
    GameGrid->Canvas.Font.Size = kBoardFontSize;
    NewGame();
}

void TGameForm::NewGame()
{
    ClampBoardSize(Settings);
    board.SetSize(Settings);
    const int rows = Settings.LastRow + 1, cols = Settings.LastCol + 1;
    const int g = GameGrid->GridLineWidth();
    // May move the current square onto a smaller board, which runs the click
    // rule; the steps below undo whatever it did.
    GameGrid->SetColCount(cols);
    GameGrid->SetRowCount(rows);
    const int h = RoundHalfEven(double(boardAreaHeight_ - (rows + 1) * g) / rows) - 1;
    const int w = RoundHalfEven(double(boardAreaWidth_ - (cols + 1) * g) / cols) - 1;
    GameGrid->resize((cols + 1) * g + cols * w + 2, (rows + 1) * g + rows * h + 2);
    board.CoverAll();
    for (int c = 0; c < cols; ++c) {
        for (int r = 0; r < rows; ++r)
            GameGrid->SetRowHeight(r, h);
        GameGrid->SetColWidth(c, w);
    }
    GameGrid->Repaint();
    board.ResetCounters(BestScores);
    ShowCounter(lblBestScore, Label1, board.BestScore);
    ShowCounter(lblTries, Label3, board.TryCount);
    SetTriesColor(kTriesGreen);
    ShowCounter(lblFound, Label2, board.FoundCount);
    board.DealItems(*rng_);
    ChooseTarget();
    GameGrid->Announce(GroupBox2->accessibleName());
}

void TGameForm::ChooseTarget()
{
    const int item = board.ChooseTargetCell(*rng_);
    PaintTarget(item);
    Say(ItemSentence(SpokenEvent::NewItem, item, Settings, HasPicture(item)));
}

bool TGameForm::HasPicture(int item) const
{
    return item >= 0 && item < kMaxItems && Pictures.Pictures[item].Present();
}

void TGameForm::Say(const QString& sentence)
{
    if (speech_ && Settings.Speak)
        speech_->Say(sentence);
}

void TGameForm::SpeakToggle()
{
    // Said while the voice is on, so that both are heard.
    if (Settings.Speak) {
        Say(VoiceOffText());
        Settings.Speak = 0;
    } else {
        Settings.Speak = 1;
        Say(VoiceOnText());
    }
}

void TGameForm::PaintTarget(int item)
{
    PaintTargetItem(Target->Canvas(), item, Settings, Pictures);
    const bool picture = Pictures.Pictures[item].Present();
    SetAccessibleName(Target, ItemName(item, Settings, picture));
    SetAccessibleName(GroupBox2, FindName(item, Settings, picture));
    // Heard also from the board and from each square, where the player is.
    SetAccessibleDescription(GameGrid, GroupBox2->accessibleName());
    GameGrid->CellDescription = GroupBox2->accessibleName();
}

QString TGameForm::CellItemName(int16_t cell) const
{
    const int item = board.CellItem[size_t(cell)];
    return ItemName(item, Settings, Pictures.Pictures[item].Present());
}

QString TGameForm::GameGridCellName(int col, int row) const
{
    const int i = CellIndex(col, row, board.LastRow);
    if (i < 0 || i >= kMaxItems)
        return QString();
    const int item = board.CellItem[i];
    return SquareName(board.CellState[i], item, Settings, Pictures.Pictures[item].Present());
}

void TGameForm::GameGridDrawCell(int col, int row, const TRect& rect)
{
    const int i = CellIndex(col, row, board.LastRow);
    if (i < 0 || i >= kMaxItems)
        return;
    DrawBoardCell(GameGrid->Canvas, rect, board.CellState[i], board.CellItem[i], Settings, Pictures);
}

void TGameForm::RepaintSquare(int16_t cell)
{
    if (cell < 0)
        return;
    const int rows = board.LastRow + 1;
    GameGrid->RepaintCell(cell / rows, cell % rows);
}

void TGameForm::GameGridSelectCell(int col, int row, bool&)
{
    const ClickResult r = board.Click(CellIndex(col, row, board.LastRow));
    if (r.tryCounted)
        ShowCounter(lblTries, Label3, board.TryCount);
    RepaintSquare(r.covered);
    RepaintSquare(r.shown);
    // A wrong square still teaches a name; the right one is told by the tick.
    if (r.shown >= 0 && r.shown != board.TargetCell) {
        const int item = board.CellItem[r.shown];
        Say(ItemSentence(SpokenEvent::WrongSquare, item, Settings, HasPicture(item)));
    }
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
        GameGrid->Announce(
            QCoreApplication::translate("pairlark::TGameForm", "Tries: %1. The best score can no longer be beaten.")
                .arg(board.TryCount));
}

void TGameForm::TimerTimer()
{
    // The square the tick judges, before a hit moves the item to find on.
    const int target = board.TargetCell >= 0 ? board.CellItem[board.TargetCell] : -1;
    switch (board.Tick()) {
    case TickResult::Nothing: return;
    case TickResult::Hit: {
        const QString found = CellItemName(board.TargetCell);
        ShowCounter(lblFound, Label2, board.FoundCount);
        Say(ItemSentence(SpokenEvent::Found, target, Settings, HasPicture(target)));
        ChooseTarget();
        GameGrid->Repaint();
        GameGrid->Announce(QCoreApplication::translate("pairlark::TGameForm", "%1 found. Find: %2")
                               .arg(found, Target->accessibleName()));
        return;
    }
    case TickResult::LastFound:
        ShowCounter(lblFound, Label2, board.FoundCount);
        Say(ItemSentence(SpokenEvent::Found, target, Settings, HasPicture(target)));
        GameGrid->Announce(
            QCoreApplication::translate("pairlark::TGameForm", "%1 found.").arg(CellItemName(board.TargetCell)));
        EndOfGame();
        return;
    case TickResult::CanBeat: SetTriesColor(kTriesGreen); return;
    case TickResult::CannotBeat:
        SetTriesColor(kTriesRed);
        if (Settings.MustWin) {
            Timer->stop();
            Say(SpokenText(GameStoppedText()));
            MessageDlg(GameStoppedText(), TMsgDlgType::Error, TMsgDlgButtons::Ok);
            NewGame();
            Timer->start();
        }
        return;
    }
}

void TGameForm::EndOfGame()
{
    // Let the labels show the final counts; the board keeps the last square's
    // uncovered look until the next game repaints it.
    QCoreApplication::processEvents();
    // Another window on the same file may have saved a better score.
    RefreshScores(SettingsFileName, BestScores, settingsBase_);
    if (dlgScores && dlgScores->RecordBestScore(board.TryCount)) {
        RefreshScores(SettingsFileName, BestScores, settingsBase_);
        dlgScores->exec();
    } else {
        Say(SpokenText(AllDoneText()));
        MessageDlg(AllDoneText(), TMsgDlgType::Information, TMsgDlgButtons::Ok);
    }
    NewGame();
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

void TGameForm::BitBtn1Click() { NewGame(); }

void TGameForm::btnAboutClick()
{
    if (AboutBox)
        AboutBox->exec();
}

void TGameForm::btnColorsClick()
{
    // Only OK has copied anything into the settings.
    if (!dlgColors || dlgColors->exec() != QDialog::Accepted)
        return;
    SaveSettings();
    NewGame();
}

void TGameForm::btnScoresClick()
{
    // The table shown is the one the file and this window hold together.
    RefreshScores(SettingsFileName, BestScores, settingsBase_);
    if (dlgScores)
        dlgScores->exec();
    board.TakeBestScore(BestScores);
    ShowCounter(lblBestScore, Label1, board.BestScore);
}

void TGameForm::btnExitClick()
{
    if (MessageDlg(QCoreApplication::translate("pairlark::TGameForm", "Exit Pairlark?"), TMsgDlgType::Confirmation,
                   TMsgDlgButtons::YesNo)
        == mrYes)
        close();
}

void TGameForm::OpenHelp()
{
    if (!HelpWindow)
        HelpWindow = new THelpWindow(SettingsFileName, this);
    HelpWindow->Open();
}

}  // namespace pairlark
