// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's saves, made without holding up its game.

#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <functional>

#include "model/gamesettings.h"
#include "settings/settingstext.h"

namespace pairlark {

// A save that finds the lock beside the file held by another save does not
// wait for it: it tries again every kRetryMs from the event loop, the game
// playing on, each time with what the window holds then, and gives up, with
// the reason, once giveUpMs have passed. The settings, the scores and the
// base are the window's, and outlive the saver.
class TSettingsSaver {
public:
    static constexpr int kRetryMs = 50;
    static constexpr int kGiveUpMs = 10000;

    using Report = std::function<void(const QString& reason)>;
    TSettingsSaver(QString fileName, const GameSettings& settings, TBestScores& scores, SettingsValues& base,
                   Report failed, int giveUpMs = kGiveUpMs);
    // A save still waiting for the lock tries once more, for a moment, so
    // that the end of the program does not lose it.
    ~TSettingsSaver();
    TSettingsSaver(const TSettingsSaver&) = delete;
    TSettingsSaver& operator=(const TSettingsSaver&) = delete;

    // Saves now if the lock is free, else later (Pending).
    void Save();
    bool Pending() const { return retry_.isActive(); }

private:
    // One try; true when it is done, written or failed.
    bool Try();

    QString fileName_;
    const GameSettings& settings_;
    TBestScores& scores_;
    SettingsValues& base_;
    Report failed_;
    int giveUpMs_;
    QTimer retry_;
    QElapsedTimer waiting_;
};

}  // namespace pairlark
