// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's sound effects, made after the first frame: Qt Multimedia and
// the sound server's client library come with a module of the game's own,
// loaded then, so that the first screen does not wait for them.

#include <QLibrary>
#include <QString>
#include <memory>

#include "app/soundeffects.h"

namespace pairlark {

class TGameSounds : public SoundEffects {
public:
    // folder: where the sounds lie (the pictures' folder); moduleFolder:
    // where the module is looked for first (empty: beside the program).
    explicit TGameSounds(QString folder, QString moduleFolder = QString())
        : folder_(std::move(folder))
        , moduleFolder_(std::move(moduleFolder))
    {
    }
    ~TGameSounds() override;
    // Loads the module and the sounds; once only. Without the module the
    // game plays silently.
    void Start();
    bool Started() const { return player_ != nullptr; }
    // Effects asked for before Start() are not heard.
    void Play(SoundEffect effect) override;

private:
    QString folder_;
    QString moduleFolder_;
    QLibrary module_;
    std::unique_ptr<SoundEffects> player_;
    bool tried_ = false;
};

}  // namespace pairlark
