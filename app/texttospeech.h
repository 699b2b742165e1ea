// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The voice of the game, on a thread of its own: speech-dispatcher through
// libspeechd (app/speechdispatcher.h), else a Qt TextToSpeech engine;
// making an engine can take seconds (speech-dispatcher is started on first
// use), and none of that may hold up the board.

#include <QObject>
#include <QStringList>
#include <QThread>
#include <functional>

#include "app/speech.h"

namespace pairlark {

class SpeechEngineHost;

class TextToSpeechVoice : public QObject, public Speech {
    Q_OBJECT
public:
    // engines: the engines to try, in order ("speechd": speech-dispatcher;
    // any other: the Qt TextToSpeech engine of that name, where installed);
    // the first that has a voice for `language` speaks.
    explicit TextToSpeechVoice(const QStringList& engines, const QString& language, QObject* parent = nullptr);
    ~TextToSpeechVoice() override;

    // From now on the engine may be made, for the first sentence said
    // (sentences said before wait for it): a voice never asked to speak
    // loads no engine and starts no speech server. Once only.
    void Start();
    void Say(const QString& sentence, SpeechKind kind = SpeechKind::Prompt) override;

    // Ends the engine and its thread, waiting at most waitMs: true once they
    // have ended. An engine stuck in its speech server (a speech-dispatcher
    // that takes the connection and never answers) is left running; a later
    // call waits again. Nothing is said after it.
    bool Stop(int waitMs);

    // The engine reports (on this object's thread). Known states: "Ready",
    // "Speaking", "Paused", "Error".
signals:
    void EngineChosen(const QString& engine, const QString& voice);  // empty: none speaks the language
    void StateChanged(const QString& state);

private:
    QThread* thread_;  // not deleted while it runs: Qt aborts on a running QThread deleted
    SpeechEngineHost* host_;
    bool started_ = false;
};

// The engines the game tries: the desktop's speech-dispatcher first (its
// voices speak many languages), then Flite.
QStringList PreferredSpeechEngines();

}  // namespace pairlark
