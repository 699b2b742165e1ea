// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/texttospeech.h"

#include "app/speechdispatcher.h"

#include <QDeadlineTimer>
#include <QLocale>
#include <QLoggingCategory>
#include <QMetaEnum>
#include <QTextToSpeech>
#include <QTimer>
#include <QVoice>
#include <algorithm>
#include <deque>
#include <optional>
#include <utility>

namespace pairlark {

// QT_LOGGING_RULES="pairlark.speech.debug=true" shows what is said, and by
// which engine and voice.
Q_LOGGING_CATEGORY(lcSpeech, "pairlark.speech", QtInfoMsg)

namespace {

constexpr unsigned long kFliteSinkSettleMs = 100;

constexpr int kLongestStartMs = 5000;
// A sentence may take this long and as many again for each of its
// characters (slow voices read some ten a second) before it counts as lost:
// a speech server killed mid-sentence never reports its end.
constexpr int kLongestSpeakingMs = 4000;
constexpr int kLongestSpeakingPerCharMs = 150;
// After an error Qt 6.4's Flite plugin takes down its audio output on its
// own thread; a sentence given meanwhile may crash it.
constexpr int kAfterErrorMs = 300;
// How long the end of a voice may wait for its engine to go.
constexpr int kLongestEndMs = 1000;

QString StateName(QTextToSpeech::State s)
{
    return QString::fromLatin1(QMetaEnum::fromType<QTextToSpeech::State>().valueToKey(s));
}

// A locale of the engine's that speaks the language: the game's own region
// where it names one ("pt_BR"), else the desktop's where it speaks the same
// language ("en_GB" for a British desktop), else the language's usual one
// ("en_US"), else the first in a fixed order, so that every start speaks
// with one voice.
std::optional<QLocale> VoiceLocale(QList<QLocale> offered, const QString& language)
{
    const QLocale game(language);
    const QLocale::Language want = game.language();
    const QLocale system = QLocale::system();
    QList<QLocale::Territory> territories;
    if (language.contains(QLatin1Char('_')) || language.contains(QLatin1Char('-')))
        territories << game.territory();
    if (system.language() == want)
        territories << system.territory();
    territories << game.territory();
    std::sort(offered.begin(), offered.end(), [](const QLocale& a, const QLocale& b) { return a.name() < b.name(); });
    for (const QLocale::Territory t : territories)
        for (const QLocale& l : offered)
            if (l.language() == want && l.territory() == t)
                return l;
    for (const QLocale& l : offered)
        if (l.language() == want)
            return l;
    return std::nullopt;
}

// A sentence Flite failed, to say again. Qt 6.4.2's Flite plugin hands its
// QAudioSink each piece of sound Flite makes and gives the sentence up
// ("Audio streaming error") when a write takes nothing: also when the piece
// is empty, as the last one is for every sentence whose sound is a whole
// number of Flite's 320-sample pieces (with the awb voice "Find the
// banana.", "You found the cat!": about one in four, on any audio output).
// Said a little faster, 0.6 % a try, the sound is a few samples shorter and
// ends otherwise: all such sentences of the game's are heard at the first
// retry. Pauses at both ends help where the audio output was only late.
QString RetriedText(const QString& sentence) { return QStringLiteral(", %1 ,").arg(sentence); }
constexpr double kRetriedRateStep = 0.01;  // Qt's rate: Flite's stretch 1 - 0.0057
constexpr int kFliteTries = 3;
constexpr int kServerTries = 2;

// The first voice by name of those for the locale itself: engines list them
// in an order of their own, which may change from start to start.
std::optional<QVoice> FixedVoice(QList<QVoice> voices, const QLocale& locale)
{
    std::sort(voices.begin(), voices.end(), [](const QVoice& a, const QVoice& b) { return a.name() < b.name(); });
    for (const QVoice& v : voices)
        if (v.locale() == locale)
            return v;
    if (voices.isEmpty())
        return std::nullopt;
    return voices.first();
}

}  // namespace

// Lives on the voice's thread, with the engine it makes. Sentences wait in
// two places: the lasting ones in order, and one prompt (or remark) that a
// newer one replaces until it is begun.
class SpeechEngineHost : public QObject {
    Q_OBJECT
public:
    SpeechEngineHost(const QStringList& engines, const QString& language) : engines_(engines), language_(language)
    {
        startWatch_.setSingleShot(true);
        startWatch_.setInterval(kLongestStartMs);
        // An engine that never starts a sentence it was given must not keep
        // the ones after it waiting for ever.
        connect(&startWatch_, &QTimer::timeout, this, [this] { GiveUp("did not begin"); });
        speakWatch_.setSingleShot(true);
        connect(&speakWatch_, &QTimer::timeout, this, [this] { GiveUp("took too long"); });
    }

    ~SpeechEngineHost() override
    {
        // A speech server of its own would otherwise read on to the end
        // of its sentence after the game has gone.
        if (HasEngine() && EngineNow() == QTextToSpeech::Speaking)
            EngineStop();
        // Qt 6.4's Flite plugin hands each audio sink it is done with (at a
        // sentence's end, or stopped) to a thread of its own to delete; the
        // engine deleted at once ends that thread under it, and the sink's
        // deletion crashes. A moment lets the plugin's thread finish first.
        if (engine_ && chosen_ == QLatin1String("flite"))
            QThread::msleep(kFliteSinkSettleMs);
    }

    // Sentences may be spoken from now on; the engine is made for the first.
    void Begin()
    {
        begun_ = true;
        SpeakPending();
    }

    void Offer(const QString& sentence, SpeechKind kind)
    {
        switch (kind) {
        case SpeechKind::Lasting:
            lasting_.push_back({sentence, 0});
            // Praise, an end, the voice's news: the game has moved on, and a
            // prompt not yet begun would ask for what is found already (at
            // the last find nothing newer replaces it). One asked for after
            // this takes its place.
            prompt_.clear();
            break;
        case SpeechKind::Prompt:
            prompt_ = sentence;
            promptKind_ = kind;
            break;
        case SpeechKind::Remark:
            // At once or not at all: behind another sentence it would name a
            // square the child has left, covered again by the time it came.
            if (busy_ || !lasting_.empty() || !prompt_.isEmpty()) {
                qCDebug(lcSpeech).noquote() << "not said, the voice is busy:" << sentence;
                return;
            }
            prompt_ = sentence;
            promptKind_ = kind;
            break;
        }
        SpeakPending();
    }

signals:
    void EngineChosen(const QString& engine, const QString& voice);
    void StateChanged(const QString& state);

private:
    struct Sentence {
        QString text;
        int tries;  // made before this one
    };

    // The first of the engines that speaks the language, or none (silent);
    // later, the one chosen again: its server may have gone and come back.
    bool Make()
    {
        const QStringList installed = QTextToSpeech::availableEngines();
        const QStringList candidates = chosen_.isEmpty() ? engines_ : QStringList{chosen_};
        for (const QString& name : candidates) {
            if (name == QLatin1String("speechd")) {
                if (MakeSpeechd())
                    return true;
                continue;
            }
            if (!installed.contains(name))
                continue;
            auto* e = new QTextToSpeech(name, this);
            if (e->state() == QTextToSpeech::Error) {
                qCDebug(lcSpeech) << "engine" << name << "cannot start:" << e->errorString();
                delete e;
                continue;
            }
            const std::optional<QLocale> locale = VoiceLocale(e->availableLocales(), language_);
            if (!locale) {
                qCDebug(lcSpeech) << "engine" << name << "has no voice for" << language_;
                delete e;
                continue;
            }
            e->setLocale(*locale);
            if (const std::optional<QVoice> voice = FixedVoice(e->availableVoices(), *locale))
                e->setVoice(*voice);
            engine_ = e;
            qCDebug(lcSpeech).noquote() << "engine" << name << "voice" << e->voice().name() << "locale"
                                        << e->locale().name();
            connect(e, &QTextToSpeech::stateChanged, this, [this, e](QTextToSpeech::State s) {
                if (e == engine_)
                    EngineState(s);
            });
            Chosen(name, e->voice().name());
            return true;
        }
        if (chosen_.isEmpty()) {
            qCDebug(lcSpeech) << "no engine speaks" << language_ << "of" << installed << "- silent";
            silent_ = true;
            emit EngineChosen(QString(), QString());
        }
        return false;
    }

    // speech-dispatcher through libspeechd rather than Qt's plugin: see
    // app/speechdispatcher.h.
    bool MakeSpeechd()
    {
        auto* e = new TSpeechDispatcher(language_, this);
        if (e->State() == QTextToSpeech::Error) {
            qCDebug(lcSpeech) << "engine speechd cannot start:" << e->ErrorString();
            delete e;
            return false;
        }
        if (!e->HasVoice()) {
            qCDebug(lcSpeech) << "engine speechd has no voice for" << language_;
            delete e;
            return false;
        }
        speechd_ = e;
        qCDebug(lcSpeech).noquote() << "engine speechd voice" << e->VoiceName() << "locale" << e->LanguageTag();
        connect(e, &TSpeechDispatcher::StateChanged, this, [this, e](QTextToSpeech::State s) {
            if (e == speechd_)
                EngineState(s);
        });
        Chosen(QStringLiteral("speechd"), e->VoiceName());
        return true;
    }

    void Chosen(const QString& name, const QString& voice)
    {
        if (chosen_.isEmpty()) {
            chosen_ = name;
            emit EngineChosen(name, voice);
        }
    }

    bool HasEngine() const { return engine_ || speechd_; }
    QTextToSpeech::State EngineNow() const { return engine_ ? engine_->state() : speechd_->State(); }
    QString EngineError() const { return engine_ ? engine_->errorString() : speechd_->ErrorString(); }
    void EngineStop()
    {
        if (engine_)
            engine_->stop();
        else if (speechd_)
            speechd_->Stop();
    }

    void EngineState(QTextToSpeech::State s)
    {
        qCDebug(lcSpeech).noquote() << "state" << StateName(s)
                                    << (s == QTextToSpeech::Error ? EngineError() : QString());
        emit StateChanged(StateName(s));
        if (s == QTextToSpeech::Speaking) {
            speaking_ = busy_;
            startWatch_.stop();
            speakWatch_.start(kLongestSpeakingMs + kLongestSpeakingPerCharMs * int(current_.text.size()));
            return;
        }
        if (s == QTextToSpeech::Error) {
            // Said again: Flite's twice more, each a step faster (see
            // RetriedText); speech-dispatcher's once, on a connection made
            // anew, as its server may have gone and a new one taken its place.
            if (busy_ && current_.tries + 1 < (speechd_ ? kServerTries : kFliteTries))
                lasting_.push_front({current_.text, current_.tries + 1});
            ResetEngine();
            EndSentence(kAfterErrorMs);
            return;
        } else if (busy_ && !speaking_) {
            // Flite reports Ready after an error, also after the next
            // sentence was given: that one has not begun, and goes on.
            return;
        }
        EndSentence();
    }

    void GiveUp(const char* why)
    {
        qCDebug(lcSpeech).noquote() << "given up:" << why << current_.text;
        ResetEngine();
        EndSentence();
    }

    void EndSentence(int pauseMs = 0)
    {
        startWatch_.stop();
        speakWatch_.stop();
        busy_ = speaking_ = false;
        current_ = {};
        // Once the engine has told all it has to about this sentence.
        QTimer::singleShot(pauseMs, this, [this] { SpeakPending(); });
    }

    // An engine that talks to a speech server is made anew, so that it
    // connects again. Flite's errors are its audio output's, its engine
    // stays sound, and a second one beside the first is not safe (Qt 6.4's
    // plugin shares one synthesiser): it is only stopped.
    void ResetEngine()
    {
        if (speechd_) {
            speechd_->disconnect(this);
            speechd_->deleteLater();
            speechd_ = nullptr;
        } else if (engine_ && engine_->state() == QTextToSpeech::Speaking) {
            engine_->stop();
        }
    }

    // The engine's own say() would cut off a sentence being spoken, also
    // one it has been given but not yet reported as begun.
    void SpeakPending()
    {
        if (!begun_ || silent_ || busy_ || (lasting_.empty() && prompt_.isEmpty()))
            return;
        if (!HasEngine() && !Make()) {
            // Its server is gone for now: the sentence is given up, and the
            // next one tries again.
            if (!lasting_.empty())
                lasting_.pop_front();
            else
                prompt_.clear();
            return;
        }
        if (EngineNow() == QTextToSpeech::Speaking)
            return;
        if (!lasting_.empty()) {
            current_ = lasting_.front();
            lasting_.pop_front();
        } else {
            current_ = {std::exchange(prompt_, QString()), 0};
        }
        qCDebug(lcSpeech).noquote() << "say" << current_.text;
        busy_ = true;
        startWatch_.start();
        if (speechd_)
            speechd_->Say(current_.text);
        else {
            engine_->setRate(kRetriedRateStep * current_.tries);
            engine_->say(current_.tries > 0 ? RetriedText(current_.text) : current_.text);
        }
    }

    QStringList engines_;
    QString language_;
    QString chosen_;                   // the engine that speaks, once found
    QTextToSpeech* engine_ = nullptr;  // Flite, or any other of Qt TextToSpeech's
    TSpeechDispatcher* speechd_ = nullptr;
    std::deque<Sentence> lasting_;
    QString prompt_;
    SpeechKind promptKind_ = SpeechKind::Prompt;
    Sentence current_;
    bool begun_ = false;
    bool silent_ = false;    // no engine speaks the language
    bool busy_ = false;      // given a sentence that has not ended
    bool speaking_ = false;  // and the engine has said it is speaking it
    QTimer startWatch_{this};
    QTimer speakWatch_{this};
};

TextToSpeechVoice::TextToSpeechVoice(const QStringList& engines, const QString& language, QObject* parent)
    : QObject(parent)
    , thread_(new QThread)
    , host_(new SpeechEngineHost(engines, language))
{
    thread_->setObjectName(QStringLiteral("speech"));
    host_->moveToThread(thread_);
    connect(host_, &SpeechEngineHost::EngineChosen, this, &TextToSpeechVoice::EngineChosen);
    connect(host_, &SpeechEngineHost::StateChanged, this, &TextToSpeechVoice::StateChanged);
}

TextToSpeechVoice::~TextToSpeechVoice()
{
    if (!Stop(kLongestEndMs))
        qCWarning(lcSpeech) << "the speech engine did not end; it is left to the end of the program";
}

bool TextToSpeechVoice::Stop(int waitMs)
{
    if (!thread_)
        return true;
    if (!started_) {
        delete host_;
    } else if (host_) {
        // The engine goes with its host, which goes when the thread ends:
        // an object deleted later in a thread whose loop has ended is
        // deleted as the thread finishes.
        host_->deleteLater();
        thread_->quit();
    }
    host_ = nullptr;
    if (started_ && !thread_->wait(QDeadlineTimer(waitMs)))
        return false;
    delete thread_;
    thread_ = nullptr;
    return true;
}

void TextToSpeechVoice::Start()
{
    if (started_ || !host_)  // once, and never after Stop
        return;
    started_ = true;
    thread_->start();
    QMetaObject::invokeMethod(host_, [h = host_] { h->Begin(); });
}

void TextToSpeechVoice::Say(const QString& sentence, SpeechKind kind)
{
    if (sentence.isEmpty() || !host_)
        return;
    // Before Start the call waits in the thread's queue, behind nothing:
    // Begin runs after it, makes the engine and speaks what waits.
    QMetaObject::invokeMethod(host_, [h = host_, sentence, kind] { h->Offer(sentence, kind); });
}

QStringList PreferredSpeechEngines() { return {QStringLiteral("speechd"), QStringLiteral("flite")}; }

}  // namespace pairlark

#include "texttospeech.moc"
