// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A main window set up for tests: the generated pictures in the current
// directory, a settings file in a scratch directory, scripted draws, and
// message boxes answered by a script instead of a window.

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <deque>
#include <functional>
#include <memory>

#include "game/windows.h"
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
    // picturesDir: where the pictures are read from; empty: the generated set.
    explicit FormFixture(const QString& picturesDir = QString(), const QByteArray& settingsText = QByteArray())
    {
        oldCwd_ = QDir::currentPath();
        QDir::setCurrent(picturesDir.isEmpty() ? qEnvironmentVariable("PAIRLARK_PICTURES") : picturesDir);
        SetMessageHook([this](const MessageRequest& r) {
            shown.push_back({r, form ? form->Timer->isActive() : false});
            if (onMessage)
                onMessage(r);
            if (answers.empty())
                return r.buttons == TMsgDlgButtons::YesNo ? mrNo : mrOk;
            const int a = answers.front();
            answers.pop_front();
            return a;
        });
        settingsFile = scratch.filePath(QStringLiteral("Plark.Ini"));
        if (!settingsText.isNull()) {
            QFile f(settingsFile);
            f.open(QIODevice::WriteOnly);
            f.write(settingsText);
        }
        windows = CreateGameWindows(settingsFile);
        form->SetRandomSource(&rng);
        form->ScreenWidth = [] { return 1024; };
    }
    ~FormFixture()
    {
        dlgAskName.reset();
        dlgScores.reset();
        dlgColors.reset();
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

    // Presses the left button on the square with this index.
    void ClickSquare(int cell)
    {
        const int rows = form->board.LastRow + 1;
        const QPoint at = form->GameGrid->CellRect(cell / rows, cell % rows).ToQRect().center() + QPoint(1, 1);
        QTest::mouseClick(form->GameGrid, Qt::LeftButton, {}, at);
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
            form->TimerTimer();
        }
    }

    // Runs `answer` on the next modal dialog to come up.
    static void AnswerNextModal(std::function<void(QWidget*)> answer)
    {
        auto* t = new QTimer;
        t->setInterval(5);
        QObject::connect(t, &QTimer::timeout, t, [t, answer] {
            if (QWidget* w = QApplication::activeModalWidget(); w && w->isVisible()) {
                t->stop();
                t->deleteLater();
                answer(w);
            }
        });
        t->start();
    }

    QByteArray SettingsText() const
    {
        QFile f(settingsFile);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QString StyleColorOfTries() const { return form->lblTries->palette().color(QPalette::WindowText).name(); }

    QTemporaryDir scratch;
    QString settingsFile;
    ScriptedRandom rng;
    std::vector<Shown> shown;
    std::deque<int> answers;
    std::function<void(const MessageRequest&)> onMessage;
    GameWindows windows;
    std::unique_ptr<TGameForm>& form = windows.GameForm;
    std::unique_ptr<TAboutBox>& aboutBox = windows.AboutBox;
    std::unique_ptr<TdlgColors>& dlgColors = windows.dlgColors;
    std::unique_ptr<TdlgScores>& dlgScores = windows.dlgScores;
    std::unique_ptr<TdlgAskName>& dlgAskName = windows.dlgAskName;

private:
    QString oldCwd_;
};

}  // namespace pairlark::test
