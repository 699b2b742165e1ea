// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/gamekeys.h"

#include <QApplication>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace pairlark {

namespace {

void AddKey(QWidget* window, QKeySequence key, const std::function<void()>& action)
{
    // A window's shortcut: heard only while this window is the active one.
    // A modal window above it is active instead; the test is kept as well
    // for a modal box a platform leaves the game's window active under.
    auto* shortcut = new QShortcut(key, window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, window, [action] {
        if (!QApplication::activeModalWidget() && action)
            action();
    });
}

}  // namespace

void InstallGameKeys(QWidget* window, const GameKeyActions& actions)
{
    AddKey(window, QKeySequence(Qt::CTRL | Qt::Key_N), actions.NewGame);
    AddKey(window, QKeySequence(Qt::CTRL | Qt::Key_Q), actions.Exit);
    AddKey(window, QKeySequence(Qt::CTRL | Qt::Key_W), actions.Exit);
    AddKey(window, QKeySequence(Qt::Key_F1), actions.Help);
    AddKey(window, QKeySequence(Qt::Key_F11), actions.FullScreen);
}

}  // namespace pairlark
