// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's voice: it hands sentences over and never waits for them.

#include <QString>

namespace pairlark {

class Speech {
public:
    virtual ~Speech() = default;
    // Queues a sentence. One not yet begun is replaced by a newer one; one
    // being spoken is finished first. Returns at once, whatever the engine
    // does; without an engine, a voice or an audio device nothing is heard.
    virtual void Say(const QString& sentence) = 0;
};

}  // namespace pairlark
