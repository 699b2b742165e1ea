// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A main window set up for tests: the generated pictures in the current
// directory, a settings file in a scratch directory, scripted draws, and
// message boxes answered by a script instead of a window unless a test asks
// for the real ones, and modal windows answered from a bounded timer.

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QtTest>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "app/speech.h"
#include "app/windows.h"
#include "dialogs/helpwindow.h"
#include "model/board.h"
#include "platform/drawgrid.h"
#include "platform/messagebox.h"
#include "testsupport.h"

namespace pairlark::test {

struct Shown {
    MessageRequest request;
    bool timerActive;
};

class FormFixture {
public:
    // picturesDir: where the pictures are read from; empty: the generated set
    // (PICTURES, given by the build). playerPictures: the family's own
    // pictures' folder; empty: none.
    explicit FormFixture(const QString& picturesDir = QString(), const QByteArray& settingsText = QByteArray(),
                         const QString& playerPictures = QString())
    {
        oldCwd_ = QDir::currentPath();
        QDir::setCurrent(picturesDir.isEmpty() ? QStringLiteral(PICTURES) : picturesDir);
        SetMessageHook([this](const MessageRequest& r) {
            shown.push_back({r, form ? form->tmrCheck->isActive() : false});
            if (onMessage)
                onMessage(r);
            if (answers.empty())
                return r.buttons == TMsgDlgButtons::YesNo ? TModalResult::No : TModalResult::Ok;
            const TModalResult a = answers.front();
            answers.pop_front();
            return a;
        });
        settingsFile = scratch.filePath(QStringLiteral("Plark.Ini"));
        if (!settingsText.isNull()) {
            QFile f(settingsFile);
            f.open(QIODevice::WriteOnly);
            f.write(settingsText);
        }
        windows = CreateGameWindows(FileLocations{settingsFile, QString(), playerPictures});
        form->SetRandomSource(&rng);
        SetScreenWidth(1024);
    }
    ~FormFixture()
    {
        dlgAskName.reset();
        dlgScores.reset();
        dlgSetup.reset();
        aboutBox.reset();
        form.reset();
        SetMessageHook({});
        QDir::setCurrent(oldCwd_);
    }

    void Activate()
    {
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QVERIFY(form->Activated());
    }

    // The main window as any widget; its controls and state below.
    QWidget* mainWindow() const { return form.get(); }
    Board& board() const { return form->board; }
    GameSettings& settings() const { return form->Settings; }
    TBestScores& bestScores() const { return form->BestScores; }
    const PictureSet& pictures() const { return form->Pictures; }
    QString& settingsFileName() const { return form->SettingsFileName; }
    TDrawGrid* grid() const { return form->grdBoard; }
    QGroupBox* findBox() const { return form->grpFind; }  // "Find:"
    QGroupBox* scoreBox() const { return form->grpScore; }
    TImage* target() const { return form->imgTarget; }
    QLabel* lblFound() const { return form->lblFound; }
    QLabel* lblTries() const { return form->lblTries; }
    QLabel* lblBestScore() const { return form->lblBestScore; }
    QPushButton* btnNewGame() const { return form->btnNewGame; }
    QPushButton* btnAbout() const { return form->btnAbout; }
    QPushButton* btnSetup() const { return form->btnSetup; }
    QPushButton* btnScores() const { return form->btnScores; }
    QPushButton* btnExit() const { return form->btnExit; }
    // Whether the window takes a screen reader to be listening.
    void SetScreenReaderActive(bool on)
    {
        form->ScreenReaderActive = [on] { return on; };
    }
    QTimer* timer() const { return form->tmrCheck; }
    int boardAreaWidth() const { return form->BoardAreaWidth(); }
    int boardAreaHeight() const { return form->BoardAreaHeight(); }
    // The dialogs the main window opens.
    TAboutBox* formsAboutBox() const { return form->AboutBox; }
    TdlgSetup* formsDlgSetup() const { return form->dlgSetup; }
    TdlgScores* formsDlgScores() const { return form->dlgScores; }

    // The main window's own steps, run at once: its first activation, a new
    // game, one tick of its timer.
    void FormActivate() { form->FormActivate(); }
    void NewGame() { form->NewGame(); }
    // As the event loop goes on after a tick: what the tick left to the main
    // window (the end of a game) runs next, after whatever was queued for the
    // window before.
    void Tick()
    {
        form->tmrCheckTimer();
        QCoreApplication::sendPostedEvents(form.get(), QEvent::MetaCall);
    }
    // Queues a call as an event the window has not yet handled, such as a
    // click the player made a moment before.
    void Queue(std::function<void()> call) const
    {
        QMetaObject::invokeMethod(form.get(), std::move(call), Qt::QueuedConnection);
    }
    // Deals from this generator instead of the script.
    void SetRandomSource(RandomSource* r) { form->SetRandomSource(r); }
    void SetScreenWidth(int width)
    {
        form->ScreenWidth = [width] { return width; };
    }

    // Presses the left button on the square with this index.
    void ClickSquare(int cell)
    {
        const int rows = form->board.LastRow + 1;
        const QPoint at = form->grdBoard->CellRect(cell / rows, cell % rows).ToQRect().center() + QPoint(1, 1);
        QTest::mouseClick(form->grdBoard, Qt::LeftButton, {}, at);
    }

    // Some square that is neither found nor the one to find.
    int WrongSquare() const
    {
        for (int i = 0; i <= form->board.LastCell; ++i)
            if (i != form->board.TargetCell && form->board.CellState[i] != cellFound)
                return i;
        return -1;
    }

    // Finds every square with one click each.
    void PlayPerfectGame()
    {
        const int squares = form->board.Squares();
        for (int n = 0; n < squares; ++n) {
            ClickSquare(form->board.TargetCell);
            Tick();
        }
    }

    // Runs `answer` on the next modal window to come up, once it is shown and
    // active, as a player meets it. Bounded, so that no test can hang on a
    // box: a window that does not come up, or does not take the activation,
    // or is still up well after its answer, fails the test and is closed.
    // A watch left over from an earlier test stops without a word.
    static void AnswerNextModal(std::function<void(QWidget*)> answer, int boundMs = 10000)
    {
        struct Watch {
            QByteArray test = CurrentTest();
            QElapsedTimer clock;
            QPointer<QWidget> answered;
            bool done = false;
        };
        auto watch = std::make_shared<Watch>();
        watch->clock.start();
        auto* t = new QTimer(QCoreApplication::instance());  // gone with the application at the latest
        t->setInterval(5);
        QObject::connect(t, &QTimer::timeout, t, [t, watch, answer, boundMs] {
            const auto stop = [t] {
                t->stop();
                t->deleteLater();
            };
            if (CurrentTest() != watch->test)
                return stop();
            const bool late = watch->clock.elapsed() > boundMs;
            if (watch->done) {
                if (!watch->answered || !watch->answered->isVisible())
                    return stop();
                if (late) {
                    stop();
                    watch->answered->close();
                    QTest::qFail("the modal window stayed up after its answer", __FILE__, __LINE__);
                }
                return;
            }
            QWidget* w = QApplication::activeModalWidget();
            const bool shown = w && w->isVisible();
            if (shown && QApplication::activeWindow() == w) {
                watch->done = true;
                watch->answered = w;
                watch->clock.restart();
                answer(w);
            } else if (late) {
                stop();
                if (shown)
                    w->close();
                QTest::qFail(shown ? "the modal window did not become active" : "no modal window came up", __FILE__,
                             __LINE__);
            }
        });
        t->start();
    }

    // A key pressed on the keyboard: it goes to whatever has the focus in the
    // window, as Qt's platform plugin delivers it.
    static void PressKey(QWidget* w, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(w->window()->windowHandle(), key, modifiers);
    }

    // Text typed on the keyboard, one key at a time.
    static void TypeText(QWidget* w, const QString& text)
    {
        for (const QChar c : text)
            QTest::keyClick(w->window()->windowHandle(), c.toLatin1());
    }

    // Lets every message box come up for real instead of the script.
    void UseRealBoxes() { SetMessageHook({}); }

    QPushButton* scoresButton() { return form->btnScores; }

    QByteArray SettingsText() const
    {
        QFile f(settingsFile);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The board's cells as the screen shows them, with `hidden` (in the
    // cells' coordinates) blacked out.
    QImage BoardOnScreen(const QRect& hidden = QRect()) const
    {
        const QPoint at = form->grdBoard->mapTo(form.get(), QPoint(1, 1));
        const QSize size = form->grdBoard->Surface().deviceIndependentSize().toSize();
        QImage shot = form->screen()
                          ->grabWindow(form->winId(), at.x(), at.y(), size.width(), size.height())
                          .toImage()
                          .convertToFormat(QImage::Format_RGB32);
        if (!hidden.isEmpty())
            QPainter(&shot).fillRect(hidden, Qt::black);
        return shot;
    }

    // The five buttons in their order on the window.
    QList<QPushButton*> buttons() const
    {
        return {form->btnNewGame, form->btnAbout, form->btnSetup, form->btnScores, form->btnExit};
    }

    void SaveSettings() { form->SaveSettings(); }
    void SetSpeech(Speech* speech) { form->SetSpeech(speech); }
    void SetSounds(SoundEffects* sounds) { form->SetSounds(sounds); }
    // The window's zoom, as the last resize laid it out.
    qreal Zoom() const { return form->zoom_.Factor(); }
    // A control's rectangle as it was laid out, before any zoom.
    QRect DesignGeometry(const QWidget* w) const { return form->zoom_.DesignGeometry(w); }
    // Presses the left button on the centre of the square as it is shown.
    void ClickSquareCentre(int cell)
    {
        const int rows = form->board.LastRow + 1;
        const QPoint at = form->grdBoard->AccessibleCellRect(cell / rows, cell % rows).center();
        QTest::mouseClick(form->grdBoard, Qt::LeftButton, {}, at);
    }
    QString SquareName(int col, int row) const { return form->grdBoardCellName(col, row); }
    // The help window once F1 has made it; none before.
    THelpWindow* HelpWindow() const { return form->HelpWindow; }
    // What F1 does: the help window, made if need be, shown.
    THelpWindow* OpenHelp()
    {
        form->OpenHelp();
        return form->HelpWindow;
    }

    QString StyleColorOfTries() const { return form->lblTries->palette().color(QPalette::WindowText).name(); }

    QTemporaryDir scratch;
    QString settingsFile;
    ScriptedRandom rng;
    std::vector<Shown> shown;
    std::deque<TModalResult> answers;
    std::function<void(const MessageRequest&)> onMessage;
    GameWindows windows;
    std::unique_ptr<TGameForm>& form = windows.GameForm;
    std::unique_ptr<TAboutBox>& aboutBox = windows.AboutBox;
    std::unique_ptr<TdlgSetup>& dlgSetup = windows.dlgSetup;
    std::unique_ptr<TdlgScores>& dlgScores = windows.dlgScores;
    std::unique_ptr<TdlgAskName>& dlgAskName = windows.dlgAskName;

private:
    static QByteArray CurrentTest()
    {
        return QByteArray(QTest::currentTestFunction()) + '/' + QByteArray(QTest::currentDataTag());
    }

    QString oldCwd_;
};

}  // namespace pairlark::test
