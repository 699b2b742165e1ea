// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's sound effects: each is started and never waited for.

namespace pairlark {

enum class SoundEffect {
    Uncover,   // a square turned over: soft
    Find,      // the item found: bright
    GameOver,  // the last item found: a short tune
};

class SoundEffects {
public:
    virtual ~SoundEffects() = default;
    // Starts an effect beside whatever plays; without a sound device or the
    // effect's file nothing is heard.
    virtual void Play(SoundEffect effect) = 0;
};

}  // namespace pairlark
