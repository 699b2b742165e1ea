// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/texttospeech.h"

#include <QDeadlineTimer>
#include <QLocale>
#include <QLoggingCategory>
#include <QMetaEnum>
#include <QTextToSpeech>
#include <QTimer>
#include <optional>
#include <utility>

namespace pairlark {

// QT_LOGGING_RULES="pairlark.speech.debug=true" shows what is said, and by
// which engine and voice.
Q_LOGGING_CATEGORY(lcSpeech, "pairlark.speech", QtInfoMsg)

namespace {

constexpr int kLongestStartMs = 5000;
// How long the end of a voice may wait for its engine to go.
constexpr int kLongestEndMs = 1000;

QString StateName(QTextToSpeech::State s)
{
    return QString::fromLatin1(QMetaEnum::fromType<QTextToSpeech::State>().valueToKey(s));
}

// A locale of the engine's that speaks the language; the desktop's own
// country first ("en_GB" before "en_US" for a British desktop).
std::optional<QLocale> VoiceLocale(const QList<QLocale>& offered, const QString& language)
{
    const QLocale::Language want = QLocale(language).language();
    const QLocale::Territory desktop = QLocale::system().territory();
    std::optional<QLocale> any;
    for (const QLocale& l : offered) {
        if (l.language() != want)
            continue;
        if (l.territory() == desktop)
            return l;
        if (!any)
            any = l;
    }
    return any;
}

}  // namespace

// Lives on the voice's thread, with the engine it makes.
class SpeechEngineHost : public QObject {
    Q_OBJECT
public:
    SpeechEngineHost(const QStringList& engines, const QString& language) : engines_(engines), language_(language) {}

    void Make()
    {
        const QStringList installed = QTextToSpeech::availableEngines();
        for (const QString& name : engines_) {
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
            engine_ = e;
            qCDebug(lcSpeech).noquote() << "engine" << name << "voice" << e->voice().name() << "locale"
                                        << e->locale().name();
            emit EngineChosen(name, e->voice().name());
            connect(e, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State s) {
                qCDebug(lcSpeech).noquote()
                    << "state" << StateName(s) << (s == QTextToSpeech::Error ? engine_->errorString() : QString());
                emit StateChanged(StateName(s));
                if (s == QTextToSpeech::Speaking) {
                    startWatch_.stop();
                    return;
                }
                busy_ = false;
                SpeakPending();
            });
            // An engine that never starts a sentence it was given must not
            // keep the ones after it waiting for ever.
            startWatch_.setSingleShot(true);
            startWatch_.setInterval(kLongestStartMs);
            connect(&startWatch_, &QTimer::timeout, this, [this] {
                busy_ = false;
                SpeakPending();
            });
            SpeakPending();
            return;
        }
        qCDebug(lcSpeech) << "no engine speaks" << language_ << "of" << installed << "- silent";
        emit EngineChosen(QString(), QString());
    }

    void Offer(const QString& sentence)
    {
        pending_ = sentence;
        SpeakPending();
    }

signals:
    void EngineChosen(const QString& engine, const QString& voice);
    void StateChanged(const QString& state);

private:
    // The engine's own say() would cut off a sentence being spoken, also
    // one it has been given but not yet reported as begun.
    void SpeakPending()
    {
        if (!engine_ || pending_.isEmpty() || busy_ || engine_->state() == QTextToSpeech::Speaking)
            return;
        const QString sentence = std::exchange(pending_, QString());
        qCDebug(lcSpeech).noquote() << "say" << sentence;
        busy_ = true;
        startWatch_.start();
        engine_->say(sentence);
    }

    QStringList engines_;
    QString language_;
    QTextToSpeech* engine_ = nullptr;
    QString pending_;
    bool busy_ = false;  // given a sentence that has not ended
    QTimer startWatch_{this};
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
    QMetaObject::invokeMethod(host_, [h = host_] { h->Make(); });
}

void TextToSpeechVoice::Say(const QString& sentence)
{
    if (sentence.isEmpty() || !host_)
        return;
    // Before Start the call waits in the thread's queue, behind nothing:
    // Make runs after it and speaks whatever came last.
    QMetaObject::invokeMethod(host_, [h = host_, sentence] { h->Offer(sentence); });
}

QStringList PreferredSpeechEngines() { return {QStringLiteral("speechd"), QStringLiteral("flite")}; }

}  // namespace pairlark

#include "texttospeech.moc"
