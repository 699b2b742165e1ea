// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A voice that writes down what it is given instead of speaking it.

#include <QList>
#include <QStringList>

#include "app/speech.h"

namespace pairlark::test {

class RecordingSpeech final : public Speech {
public:
    void Say(const QString& sentence, SpeechKind kind = SpeechKind::Prompt) override
    {
        said << sentence;
        kinds << kind;
    }
    QStringList said;
    QList<SpeechKind> kinds;  // one for each sentence said
};

}  // namespace pairlark::test
