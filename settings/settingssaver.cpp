// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settingssaver.h"

#include <QCoreApplication>
#include <QThread>

#include "settings/settingsfile.h"

namespace pairlark {

namespace {

// How long the end of the program waits for a lock another save holds.
constexpr int kLastTryMs = 400;

}  // namespace

TSettingsSaver::TSettingsSaver(QString fileName, const GameSettings& settings, TBestScores& scores,
                               SettingsValues& base, Report failed, int giveUpMs)
    : fileName_(std::move(fileName))
    , settings_(settings)
    , scores_(scores)
    , base_(base)
    , failed_(std::move(failed))
    , giveUpMs_(giveUpMs)
{
    retry_.setInterval(kRetryMs);
    QObject::connect(&retry_, &QTimer::timeout, [this] {
        if (Try())
            retry_.stop();
    });
}

TSettingsSaver::~TSettingsSaver()
{
    if (!Pending())
        return;
    retry_.stop();
    QElapsedTimer waited;
    waited.start();
    bool busy = true;
    while (busy && waited.elapsed() < kLastTryMs) {
        TrySaveSettings(fileName_, settings_, scores_, base_, busy);
        if (busy)
            QThread::msleep(20);
    }
}

void TSettingsSaver::Save()
{
    // A save already waiting writes what the window holds when it gets the
    // lock, this change too.
    if (Pending())
        return;
    waiting_.start();
    if (!Try())
        retry_.start();
}

bool TSettingsSaver::Try()
{
    bool busy = false;
    const Failure failure = TrySaveSettings(fileName_, settings_, scores_, base_, busy);
    if (busy && waiting_.elapsed() < giveUpMs_)
        return false;
    // Done: no further try while the reason is being told (a message box
    // runs the event loop).
    retry_.stop();
    if (busy)
        failed_(QCoreApplication::translate("pairlark::SaveSettings", "Another program kept it locked."));
    else if (failure)
        failed_(*failure);
    return true;
}

}  // namespace pairlark
