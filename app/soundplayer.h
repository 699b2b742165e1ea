// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound effects through Qt Multimedia's QSoundEffect, one a sound, each
// loaded once from its WAV file and played beside whatever else plays.

#include <QObject>
#include <QString>
#include <array>

#include "app/soundeffects.h"

class QSoundEffect;

namespace pairlark {

// The effects' files, in the folder of the pictures.
QString SoundFileName(SoundEffect effect);

class TSoundPlayer : public QObject, public SoundEffects {
public:
    // folder: where the WAV files lie (empty: the current directory).
    explicit TSoundPlayer(const QString& folder, QObject* parent = nullptr);
    void Play(SoundEffect effect) override;

private:
    std::array<QSoundEffect*, 3> effects_{};
};

}  // namespace pairlark

// What the game's loader looks up in the module; the caller owns the result.
extern "C" pairlark::SoundEffects* PairlarkMakeSoundPlayer(const QString& folder);
