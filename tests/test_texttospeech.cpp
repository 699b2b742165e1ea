// SPDX-License-Identifier: GPL-3.0-or-later
// The game's voice on a real engine (speech-dispatcher, Flite): run by
// speech_engine.sh, which gives it a PulseAudio server with a null sink, or
// none at all.
#include <QLocalServer>
#include <QProcess>
#include <QTextToSpeech>
#include <QtTest>
#include <signal.h>

#include "app/texttospeech.h"
#include "formfixture.h"
#include "model/spokenprompts.h"
#include "speechlog.h"

using namespace pairlark;
using namespace pairlark::test;

namespace {

// What the speech category logs, as the player's report would show it, and
// when (on `testClock`).
QStringList speechLog;
QList<qint64> speechTimes;
QElapsedTimer testClock;
QtMessageHandler previousHandler = nullptr;

void KeepSpeechLog(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (context.category && QByteArray(context.category) == "pairlark.speech") {
        speechLog << message;
        speechTimes << testClock.elapsed();
    }
    previousHandler(type, context, message);
}

void ClearSpeechLog()
{
    speechLog.clear();
    speechTimes.clear();
}

// What reaches the null sink, recorded from its monitor by parec: when (on
// `testClock`) each 10 ms of sound arrived, and whether it was heard (above 1 %
// of full scale; the null sink's silence is zeros).
class SinkMonitor {
public:
    SinkMonitor()
    {
        QObject::connect(&parec_, &QProcess::readyReadStandardOutput, [this] { Read(); });
        parec_.start(QStringLiteral("parec"), {QStringLiteral("--device=silent.monitor"), QStringLiteral("--raw"),
                                               QStringLiteral("--format=s16le"), QStringLiteral("--rate=16000"),
                                               QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=10")});
    }
    ~SinkMonitor()
    {
        parec_.kill();
        parec_.waitForFinished(5000);
    }
    bool Started() { return parec_.waitForStarted(5000); }
    // Sound heard between from and to (a chunk arrives up to some 30 ms
    // after it was played).
    bool HeardBetween(qint64 from, qint64 to) const
    {
        return std::any_of(heard_.begin(), heard_.end(), [&](qint64 t) { return t > from && t <= to + 30; });
    }

private:
    void Read()
    {
        pending_ += parec_.readAllStandardOutput();
        constexpr qsizetype kChunk = 320;  // bytes: 10 ms
        while (pending_.size() >= kChunk) {
            const auto* samples = reinterpret_cast<const qint16*>(pending_.constData());
            if (std::any_of(samples, samples + kChunk / 2, [](qint16 v) { return std::abs(int(v)) > 328; }))
                heard_ << testClock.elapsed();
            pending_.remove(0, kChunk);
        }
    }
    QProcess parec_;
    QByteArray pending_;
    QList<qint64> heard_;
};

// When each sentence spoken whole was spoken: from the engine's "Speaking"
// to its "Ready".
QList<std::pair<qint64, qint64>> SpokenSpans(const QString& sentence)
{
    QList<std::pair<qint64, qint64>> spans;
    for (qsizetype i = 0; i < speechLog.size(); ++i) {
        if (speechLog[i] != QStringLiteral("say ") + sentence)
            continue;
        qint64 begun = -1;
        for (qsizetype j = i + 1; j < speechLog.size() && !speechLog[j].startsWith(QStringLiteral("say ")); ++j) {
            if (speechLog[j].startsWith(QStringLiteral("state Speaking")))
                begun = speechTimes[j];
            else if (speechLog[j].startsWith(QStringLiteral("state Ready")) && begun >= 0)
                spans << std::pair{begun, speechTimes[j]};
        }
    }
    return spans;
}

// Under a sanitizer an engine and its server take longer to start.
constexpr int kEngineMs = 60000;

QStringList SpokenWhole() { return pairlark::test::SpokenWhole(speechLog); }

// The speech-dispatcher the engine started in this runtime folder, by the
// pid it wrote there; 0: none runs.
qint64 SpeechServerPid()
{
    QFile f(qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/speech-dispatcher/pid/speech-dispatcher.pid"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const qint64 pid = f.readAll().trimmed().toLongLong();
    return pid > 0 && ::kill(pid_t(pid), 0) == 0 ? pid : 0;
}

}  // namespace

class TestTextToSpeech : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("pairlark.speech.debug=true"));
        testClock.start();
        previousHandler = qInstallMessageHandler(KeepSpeechLog);
    }
    void init() { ClearSpeechLog(); }

    // The last item found before its "Find ..." was begun: the prompt is
    // not said after the praise and the end, when nothing is left to find
    // (the name box of a new best score stays up meanwhile).
    void aPromptOvertakenByItsFindIsNotSaid()
    {
        TextToSpeechVoice voice({QStringLiteral("flite")}, QStringLiteral("en"));
        voice.Start();
        voice.Say(QStringLiteral("You found the dog!"), SpeechKind::Lasting);
        voice.Say(QStringLiteral("Find the bear."));
        voice.Say(QStringLiteral("You found the bear!"), SpeechKind::Lasting);
        voice.Say(QStringLiteral("All done!"), SpeechKind::Lasting);
        QTRY_VERIFY_WITH_TIMEOUT(SpokenWhole().contains(QStringLiteral("All done!")), kEngineMs);
        QTest::qWait(1000);
        const QStringList said = speechLog.filter(QRegularExpression(QStringLiteral("^say ")));
        QVERIFY2(!said.contains(QStringLiteral("say Find the bear.")), qPrintable(said.join(QLatin1Char('|'))));
        QCOMPARE(SpokenWhole(), QStringList({QStringLiteral("You found the dog!"),
                                             QStringLiteral("You found the bear!"), QStringLiteral("All done!")}));
    }

    void aSentenceIsSpokenWhileTheGamePlaysOn()
    {
        // Letters: Qt 6.4's Flite plugin breaks some sentences off with
        // "Audio streaming error" at their start (which voice, which words:
        // "Find the apple." in its default voice); these it speaks whole.
        FormFixture f({}, "[Settings]\nShowLetters=1\nShowPictures=0\n");
        for (int i = 0; i < 9; ++i)  // dealt in order; item 2 (C) to find first
            f.rng.Push(0);
        f.rng.Push(2);
        TextToSpeechVoice voice({QStringLiteral("flite")}, QStringLiteral("en"));
        QStringList events;
        QString engine;
        connect(&voice, &TextToSpeechVoice::EngineChosen, this, [&](const QString& e) { engine = e; });
        connect(&voice, &TextToSpeechVoice::StateChanged, this, [&](const QString& s) { events << s; });
        connect(f.timer(), &QTimer::timeout, this, [&] { events << QStringLiteral("tick"); });
        f.SetSpeech(&voice);
        // The first game's prompt is asked for before there is an engine.
        f.Activate();
        voice.Start();
        QTRY_VERIFY_WITH_TIMEOUT(events.contains(QStringLiteral("Speaking")), 20000);
        QCOMPARE(engine, QStringLiteral("flite"));
        // While the voice speaks, a click counts and uncovers at once, and
        // the ticks go on judging it.
        f.ClickSquare(0);
        events << QStringLiteral("click");
        QCOMPARE(f.board().TryCount, int16_t(1));
        QTRY_VERIFY_WITH_TIMEOUT(events.contains(QStringLiteral("Ready")), 20000);
        const qsizetype speaking = events.indexOf(QStringLiteral("Speaking"));
        const qsizetype click = events.indexOf(QStringLiteral("click"));
        const qsizetype tick = events.indexOf(QStringLiteral("tick"), click);
        const qsizetype ready = events.indexOf(QStringLiteral("Ready"));
        QVERIFY2(speaking < click && click < tick && tick < ready, qPrintable(events.join(QLatin1Char(' '))));
        // The wrong square's name came while "Find ..." was being said: it
        // is not said after it, when the square is covered again. One
        // uncovered while the voice is quiet is named at once.
        QTest::qWait(300);
        f.ClickSquare(4);  // E: a sentence Flite speaks whole at the first try
        QTRY_VERIFY_WITH_TIMEOUT(events.count(QStringLiteral("Ready")) == 2, 20000);
        QCOMPARE(events.count(QStringLiteral("Speaking")), 2);
        QVERIFY(f.shown.empty());
        const QStringList said = speechLog.filter(QRegularExpression(QStringLiteral("^say ")));
        QCOMPARE(said,
                 QStringList({QStringLiteral("say Find the letter C."), QStringLiteral("say That is the letter E.")}));
        QVERIFY2(!speechLog.filter(QRegularExpression(QStringLiteral("^engine flite voice \\S+ locale en_"))).isEmpty(),
                 qPrintable(speechLog.join(QLatin1Char('\n'))));
    }

    // A brisk child, a click every 0.6 s: a wrong square, then the right
    // one. Every find's praise is heard whole, in order, and the end of
    // the game after them; prompts overtaken by a newer one may go.
    void aBriskGameHearsEveryPraise_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::newRow("flite") << QStringLiteral("flite");
        QTest::newRow("speech-dispatcher") << QStringLiteral("speechd");
    }
    void aBriskGameHearsEveryPraise()
    {
        QFETCH(QString, engine);
        if (!HasEngine(engine))
            QSKIP("this speech engine is not installed");
        SinkMonitor sink;
        QVERIFY(sink.Started());
        FormFixture f({}, "[Settings]\nShowLetters=1\nShowPictures=0\n[Scores]\nScore9=9\n");
        TextToSpeechVoice voice({engine}, QStringLiteral("en"));
        f.SetSpeech(&voice);
        f.Activate();
        voice.Start();
        QTRY_VERIFY_WITH_TIMEOUT(speechLog.filter(QStringLiteral("state Speaking")).size() > 0, kEngineMs);
        QStringList praise;
        for (int n = 0; n < 9; ++n) {
            if (const int wrong = f.WrongSquare(); wrong >= 0) {
                f.ClickSquare(wrong);
                QTest::qWait(600);
            }
            const int item = f.board().CellItem[size_t(f.board().TargetCell)];
            praise << ItemSentence(SpokenEvent::Found, item, f.settings(), false);
            f.ClickSquare(f.board().TargetCell);
            QTest::qWait(600);
            // Under a sanitizer on a busy machine the tick may come late:
            // the next click waits for this find to be judged (the last
            // one ends the game, and the next begins at nought).
            QTRY_VERIFY_WITH_TIMEOUT(f.board().FoundCount == n + 1 || !f.shown.empty(), kEngineMs);
        }
        // The end is left to the event loop after the last find's tick.
        QTRY_COMPARE_WITH_TIMEOUT(f.shown.size(), size_t(1), kEngineMs);
        QTRY_VERIFY_WITH_TIMEOUT(SpokenWhole().contains(QStringLiteral("All done!")), kEngineMs);
        const QStringList whole = SpokenWhole();
        QStringList heardPraise = whole.filter(QRegularExpression(QStringLiteral("^You found ")));
        QCOMPARE(heardPraise, praise);
        QVERIFY2(whole.indexOf(QStringLiteral("All done!")) > whole.indexOf(praise.last()),
                 qPrintable(whole.join(QLatin1Char('|'))));
        // And each praise reached the sink as sound while it was spoken.
        for (const QString& p : praise) {
            const auto spans = SpokenSpans(p);
            QVERIFY2(
                std::any_of(spans.begin(), spans.end(),
                            [&](const std::pair<qint64, qint64>& s) { return sink.HeardBetween(s.first, s.second); }),
                qPrintable(p));
        }
        // One voice every time: espeak-ng's American English for "en".
        if (engine == QLatin1String("speechd"))
            QVERIFY2(speechLog.contains(QStringLiteral("engine speechd voice English (America) locale en-US")),
                     qPrintable(speechLog.filter(QStringLiteral("engine")).join(QLatin1Char('|'))));
        qInfo().noquote() << engine << "heard whole:" << whole.size() << "of"
                          << speechLog.filter(QRegularExpression(QStringLiteral("^say "))).size() << "begun";
    }

    // speech-dispatcher killed in the middle of a sentence, and again while
    // the voice is idle: the voice speaks again, through a new server.
    void aSpeechServerKilledMidGameSpeaksAgain()
    {
        if (!HasSpeechd())
            QSKIP("speech-dispatcher is not installed");
        FormFixture f({}, "[Settings]\nShowLetters=1\nShowPictures=0\n");
        TextToSpeechVoice voice({QStringLiteral("speechd")}, QStringLiteral("en"));
        f.SetSpeech(&voice);
        f.Activate();
        voice.Start();
        QTRY_VERIFY_WITH_TIMEOUT(speechLog.filter(QStringLiteral("state Speaking")).size() > 0, kEngineMs);
        qint64 pid = SpeechServerPid();
        QVERIFY(pid > 0);
        ::kill(pid_t(pid), SIGKILL);
        QTRY_VERIFY_WITH_TIMEOUT(SpeechServerPid() != pid, 5000);
        // A child says it again: heard within the time a sentence is given.
        ClearSpeechLog();
        QTest::mouseClick(f.target(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(SpokenWhole().size() == 1, kEngineMs);
        QVERIFY(SpeechServerPid() > 0);
        // Killed while idle: the next sentence fails once and is said again.
        pid = SpeechServerPid();
        ::kill(pid_t(pid), SIGKILL);
        QTRY_VERIFY_WITH_TIMEOUT(SpeechServerPid() != pid, 5000);
        ClearSpeechLog();
        QElapsedTimer heard;
        heard.start();
        FormFixture::PressKey(f.form.get(), Qt::Key_R, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(speechLog.filter(QStringLiteral("state Speaking")).size() > 0, kEngineMs);
        // How soon is for bench figures, not for a test.
        qInfo() << "speaking again" << heard.elapsed() << "ms after the server was killed while idle";
        QTRY_VERIFY_WITH_TIMEOUT(SpokenWhole().size() == 1, kEngineMs);
    }

    // With the voice off, nothing is made and no server started; Ctrl+M
    // turns it on, and then it speaks, what to find too.
    void speakZeroStartsNoServer()
    {
        if (!HasSpeechd())
            QSKIP("speech-dispatcher is not installed");
        QVERIFY2(SpeechServerPid() == 0, "a speech-dispatcher runs already");
        FormFixture f({}, "[Settings]\nSpeak=0\nShowLetters=1\nShowPictures=0\n");
        TextToSpeechVoice voice({QStringLiteral("speechd")}, QStringLiteral("en"));
        bool chosen = false;
        connect(&voice, &TextToSpeechVoice::EngineChosen, this, [&] { chosen = true; });
        f.SetSpeech(&voice);
        f.Activate();
        voice.Start();
        f.ClickSquare(f.WrongSquare());
        QTest::qWait(1500);
        QVERIFY(!chosen);
        QVERIFY(speechLog.isEmpty());
        QCOMPARE(SpeechServerPid(), 0);
        FormFixture::PressKey(f.form.get(), Qt::Key_M, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(SpokenWhole().size() == 2, kEngineMs);
        QVERIFY(chosen);
        QVERIFY(SpeechServerPid() > 0);
        QCOMPARE(SpokenWhole().first(), QStringLiteral("Voice on"));
    }

    // Without an audio server the engine reports an error: the game plays
    // on, silent, and tells the player nothing.
    void withoutAudioTheGameIsSilent()
    {
        FormFixture f;
        TextToSpeechVoice voice({QStringLiteral("flite")}, QStringLiteral("en"));
        QStringList events;
        connect(&voice, &TextToSpeechVoice::StateChanged, this, [&](const QString& s) { events << s; });
        f.SetSpeech(&voice);
        f.Activate();
        voice.Start();
        QTRY_VERIFY_WITH_TIMEOUT(events.contains(QStringLiteral("Error")), 20000);
        f.ClickSquare(f.WrongSquare());
        f.Tick();
        QCOMPARE(f.board().TryCount, int16_t(1));
        QVERIFY(!events.contains(QStringLiteral("Speaking")));
        QVERIFY(f.shown.empty());
    }

    // A speech-dispatcher that takes the connection and never answers holds
    // the engine's making for ever: the end of the voice waits for it only
    // as long as it was told, and the engine ends once the server goes.
    void aSpeechServerThatNeverAnswersDoesNotHoldTheEnd()
    {
        if (!HasSpeechd())
            QSKIP("speech-dispatcher is not installed");
        QTemporaryDir dir;
        auto* deaf = new QLocalServer;
        QVERIFY(deaf->listen(dir.filePath(QStringLiteral("speechd.sock"))));
        const QByteArray before = qgetenv("SPEECHD_ADDRESS");
        qputenv("SPEECHD_ADDRESS", "unix_socket:" + QFile::encodeName(deaf->fullServerName()));
        TextToSpeechVoice voice({QStringLiteral("speechd")}, QStringLiteral("en"));
        voice.Start();
        voice.Say(QStringLiteral("Find the banana."));
        QTRY_VERIFY_WITH_TIMEOUT(deaf->hasPendingConnections(), 10000);
        QElapsedTimer waited;
        waited.start();
        QVERIFY(!voice.Stop(300));
        QVERIFY2(waited.elapsed() < 3000, qPrintable(QString::number(waited.elapsed())));
        qputenv("SPEECHD_ADDRESS", before);
        delete deaf;  // the engine's reading fails, and its thread ends
        QVERIFY(voice.Stop(20000));
    }

    // No engine has a voice for the language: nothing is made, nothing said.
    void aLanguageNoEngineSpeaksIsSilent()
    {
        FormFixture f;
        TextToSpeechVoice voice({QStringLiteral("flite")}, QStringLiteral("fi"));
        bool chosen = false;
        QString engine = QStringLiteral("?");
        connect(&voice, &TextToSpeechVoice::EngineChosen, this, [&](const QString& e) {
            chosen = true;
            engine = e;
        });
        f.SetSpeech(&voice);
        f.Activate();
        voice.Start();
        QTRY_VERIFY_WITH_TIMEOUT(chosen, 20000);
        QCOMPARE(engine, QString());
        QVERIFY(speechLog.filter(QRegularExpression(QStringLiteral("^say "))).isEmpty());
        QVERIFY(f.shown.empty());
    }
};

QTEST_MAIN(TestTextToSpeech)
#include "test_texttospeech.moc"
