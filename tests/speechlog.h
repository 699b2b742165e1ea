// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the voice's log ("say ...", "state Speaking", "state Ready", as
// QT_LOGGING_RULES="pairlark.speech.debug=true" shows it), for the tests and
// the voice's bench on a real engine.

#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTextToSpeech>

namespace pairlark::test {

// The sentences the log shows begun and ended whole ("say", "Speaking",
// then "Ready"), in order.
inline QStringList SpokenWhole(const QStringList& log)
{
    QStringList whole;
    QString saying;
    bool begun = false;
    for (const QString& m : log) {
        if (m.startsWith(QStringLiteral("say "))) {
            saying = m.mid(4);
            begun = false;
        } else if (m.startsWith(QStringLiteral("state Speaking"))) {
            begun = !saying.isEmpty();
        } else if (m.startsWith(QStringLiteral("state Ready")) && begun) {
            whole << saying;
            saying.clear();
            begun = false;
        } else if (m.startsWith(QStringLiteral("state Error")) || m.startsWith(QStringLiteral("given up"))) {
            saying.clear();
            begun = false;
        }
    }
    return whole;
}

// The game speaks to speech-dispatcher through libspeechd, not Qt's plugin.
inline bool HasSpeechd() { return !QStandardPaths::findExecutable(QStringLiteral("speech-dispatcher")).isEmpty(); }

// An engine the voice takes by this name ("speechd", "flite") is installed.
inline bool HasEngine(const QString& engine)
{
    return engine == QLatin1String("speechd") ? HasSpeechd() : QTextToSpeech::availableEngines().contains(engine);
}

}  // namespace pairlark::test
