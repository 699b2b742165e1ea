// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's voice: it hands sentences over and never waits for them.

#include <QString>

namespace pairlark {

// How a sentence waits its turn.
enum class SpeechKind {
    // What to find: a newer prompt replaces one not yet begun.
    Prompt,
    // A wrong square's name: said only where nothing is being said or
    // waits (behind other sentences it would name a square the child has
    // left), and replaced by a newer prompt until it is begun.
    Remark,
    // Praise, the end of a game, the voice's own news: said whole and in
    // order; a prompt (or remark) waiting when it comes is given up.
    Lasting,
};

class Speech {
public:
    virtual ~Speech() = default;
    // Queues a sentence by its kind; one being spoken is finished first.
    // Returns at once, whatever the engine does; without an engine, a voice
    // or an audio device nothing is heard.
    virtual void Say(const QString& sentence, SpeechKind kind = SpeechKind::Prompt) = 0;
};

}  // namespace pairlark
