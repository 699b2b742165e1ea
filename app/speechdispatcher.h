// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// speech-dispatcher through its own client library, libspeechd. Qt 6.4's
// speech-dispatcher plugin for Qt TextToSpeech lists every voice of every
// output module while it is made, each as a QVoice with a QLocale (some
// 13,000 with espeak-ng, over a second), and the first "Find ..." of a game
// waited for that; this client asks the server once for the voices of its
// default output module, keeps one of the language and speaks.

#include <QObject>
#include <QString>
#include <QTextToSpeech>

namespace pairlark {

class TSpeechDispatcher : public QObject {
    Q_OBJECT
public:
    // Connects to the desktop's speech server (SPEECHD_ADDRESS, else its
    // usual socket), which libspeechd starts where none runs, and chooses
    // the voice for `language` ("en", "pt_BR"); blocks while it does. A
    // failed connection leaves the state Error; no voice for the language
    // leaves HasVoice() false.
    explicit TSpeechDispatcher(const QString& language, QObject* parent = nullptr);
    ~TSpeechDispatcher() override;

    bool HasVoice() const { return !voiceName_.isEmpty(); }
    QString VoiceName() const { return voiceName_; }
    QString LanguageTag() const { return languageTag_; }  // the voice's, "en-US"
    QString ErrorString() const { return error_; }
    QTextToSpeech::State State() const { return state_; }

    // One sentence at a time: a sentence said while another is spoken is
    // queued behind it by the server.
    void Say(const QString& sentence);
    // Cancels what this connection has queued and is speaking.
    void Stop();

signals:
    void StateChanged(QTextToSpeech::State state);

private:
    friend struct TSpeechdCallbacks;
    void Event(long message, int type);
    void SetState(QTextToSpeech::State s);

    struct Connection;
    Connection* connection_ = nullptr;
    QString voiceName_;
    QString languageTag_;
    QString error_;
    QTextToSpeech::State state_ = QTextToSpeech::Ready;
    long speaking_ = -1;  // the message the server is given, by its id
};

// The voice of `offered` (as speech-dispatcher lists them: a name, a
// language tag, a variant) for `language`: the game's own territory where
// it names one ("pt_BR"), else the desktop's where it speaks the same
// language, else the language's usual one ("en" -> "en-US"), else the
// voice of the bare language ("de"), else the first of the language by its
// tag and name; variants ("English+Max") only where no plain voice speaks
// it. Empty: none speaks it. The same list gives the same voice every time.
struct TOfferedVoice {
    QString name;
    QString language;
    QString variant;
};
int ChooseSpeechdVoice(const QList<TOfferedVoice>& offered, const QString& language, const QLocale& desktop);

}  // namespace pairlark
