// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/gamesounds.h"

#include <QCoreApplication>
#include <QDir>
#include <QLoggingCategory>

namespace pairlark {

namespace {

Q_LOGGING_CATEGORY(lcSounds, "pairlark.sounds", QtWarningMsg)

using MakePlayer = SoundEffects* (*)(const QString&);

}  // namespace

TGameSounds::~TGameSounds()
{
    // The player's code lives in the module, which stays loaded until exit.
    player_.reset();
}

void TGameSounds::Start()
{
    if (tried_)
        return;
    tried_ = true;
    // Beside the program in a build, in the library folder once installed.
    const QDir exe(QCoreApplication::applicationDirPath());
    const QDir first(moduleFolder_.isEmpty() ? exe : QDir(moduleFolder_));
    for (const QString& path :
         {first.filePath(QStringLiteral("pairlark_sounds.so")), exe.filePath(QStringLiteral(PAIRLARK_SOUND_MODULE))}) {
        module_.setFileName(path);
        if (module_.load())
            break;
    }
    if (!module_.isLoaded()) {
        qCDebug(lcSounds) << "no sound module:" << module_.errorString();
        return;
    }
    auto make = reinterpret_cast<MakePlayer>(module_.resolve("PairlarkMakeSoundPlayer"));
    if (make)
        player_.reset(make(folder_));
}

void TGameSounds::Play(SoundEffect effect)
{
    if (player_)
        player_->Play(effect);
}

}  // namespace pairlark
