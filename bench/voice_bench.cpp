// SPDX-License-Identifier: GPL-3.0-or-later
// How much of a game the voice talks, by what is heard: a simulated child
// plays whole games through the main window on a real engine, while parec
// records the PulseAudio null sink's monitor. Run by bench/voice.sh, which
// gives it a sound server of its own; one line per game. Not a test: its
// figures are read by a person.
//
// The child clicks at a steady pace. It remembers every square it has
// uncovered, and each remembered square slips its mind with the chance
// `forget` at each click; it goes straight to the item to find when it
// remembers where it lies, and otherwise uncovers a square it does not
// remember. forget 0.06 (a fair memory) plays a 5 x 5 board in some 80
// clicks, two minutes at 1.5 s a click; 0 never forgets (some 47 clicks).
#include <QProcess>
#include <QTextToSpeech>
#include <QtTest>
#include <cmath>
#include <random>
#include <set>

#include "app/texttospeech.h"
#include "formfixture.h"
#include "model/random.h"
#include "model/spokenprompts.h"
#include "speechlog.h"

using namespace pairlark;
using namespace pairlark::test;

namespace {

// What the speech category logs: "say ...", "state Speaking", "state Ready".
QStringList speechLog;
QtMessageHandler previousHandler = nullptr;

void KeepSpeechLog(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (context.category && QByteArray(context.category) == "pairlark.speech") {
        speechLog << message;
        return;  // a game's log would drown the figures
    }
    previousHandler(type, context, message);
}

QStringList SpokenWhole() { return pairlark::test::SpokenWhole(speechLog); }

// The deal and the items to find, the same for every run of a row.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(unsigned seed) : gen_(seed) {}
    int Below(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(gen_); }

private:
    std::mt19937 gen_;
};

// The null sink's monitor as parec hands it over: 16 kHz, mono, 16 bits.
// The samples received so far mark where in the recording "now" is.
class Recording {
public:
    static constexpr int kRate = 16000;
    bool Start(const QString& source)
    {
        QObject::connect(&parec_, &QProcess::readyReadStandardOutput, &parec_,
                         [this] { pcm_ += parec_.readAllStandardOutput(); });
        parec_.start(QStringLiteral("parec"), {QStringLiteral("--device=") + source, QStringLiteral("--format=s16le"),
                                               QStringLiteral("--rate=16000"), QStringLiteral("--channels=1"),
                                               QStringLiteral("--latency-msec=20")});
        if (!parec_.waitForStarted(5000))
            return false;
        // The null sink renders silence while nothing plays: samples flow.
        QElapsedTimer waited;
        waited.start();
        while (pcm_.size() < kRate / 5 && waited.elapsed() < 5000)
            QTest::qWait(20);
        return pcm_.size() >= kRate / 5;
    }
    qint64 Now()
    {
        pcm_ += parec_.readAllStandardOutput();
        return pcm_.size() / 2;
    }
    ~Recording() { Stop(); }
    void Stop()
    {
        if (parec_.state() == QProcess::NotRunning)
            return;
        Now();
        parec_.disconnect();
        parec_.kill();
        parec_.waitForFinished(3000);
    }
    QString Error() { return parec_.errorString() + QLatin1Char(' ') + parec_.readAllStandardError(); }
    // Milliseconds heard between two sample marks: 20 ms frames whose
    // loudness is above `threshold` (of 32767), and the pauses of up to
    // `bridgeMs` between such frames, as between the words of a sentence.
    qint64 TalkMs(qint64 from, qint64 to, double threshold, int bridgeMs) const
    {
        constexpr int kFrame = kRate / 50;
        const auto* s = reinterpret_cast<const int16_t*>(pcm_.constData());
        const qint64 frames = pcm_.size() / 2 / kFrame;
        std::vector<bool> talk(size_t(frames), false);
        for (qint64 f = 0; f < frames; ++f) {
            double sum = 0;
            for (int i = 0; i < kFrame; ++i) {
                const double v = s[f * kFrame + i];
                sum += v * v;
            }
            talk[size_t(f)] = std::sqrt(sum / kFrame) > threshold;
        }
        const int bridge = bridgeMs / 20;
        qint64 last = -1;
        for (qint64 f = 0; f < frames; ++f)
            if (talk[size_t(f)]) {
                if (last >= 0 && f - last - 1 <= bridge)
                    for (qint64 g = last + 1; g < f; ++g)
                        talk[size_t(g)] = true;
                last = f;
            }
        qint64 heard = 0;
        for (qint64 f = from / kFrame; f < std::min(frames, to / kFrame); ++f)
            heard += talk[size_t(f)] ? 20 : 0;
        return heard;
    }

private:
    QByteArray pcm_;  // made before parec_, which may still hand some over as it goes
    QProcess parec_;
};

double EnvDouble(const char* name, double fallback)
{
    bool ok = false;
    const double v = qEnvironmentVariable(name).toDouble(&ok);
    return ok ? v : fallback;
}

}  // namespace

class VoiceBench : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("pairlark.speech.debug=true"));
        previousHandler = qInstallMessageHandler(KeepSpeechLog);
    }

    void game_data()
    {
        QTest::addColumn<QByteArray>("items");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("clickMs");
        QTest::addColumn<double>("forget");
        const auto row = [](const char* items, int size, int clickMs, double forget) {
            const QByteArray tag = QByteArray(items) + ' ' + QByteArray::number(size) + 'x' + QByteArray::number(size)
                                   + ' ' + QByteArray::number(clickMs) + "ms " + (forget > 0 ? "fair" : "perfect");
            QTest::newRow(tag.constData()) << QByteArray(items) << size << clickMs << forget;
        };
        for (const char* items : {"pictures", "letters"}) {
            for (int size : {3, 5})
                for (int clickMs : {600, 1500})
                    row(items, size, clickMs, 0.06);
        }
        row("pictures", 5, 600, 0);
        row("pictures", 5, 1500, 0);
    }

    void game()
    {
        QFETCH(QByteArray, items);
        QFETCH(int, size);
        QFETCH(int, clickMs);
        QFETCH(double, forget);
        const QString engine = qEnvironmentVariable("ENGINE", QStringLiteral("speechd"));
        if (!HasEngine(engine))
            QSKIP("this speech engine is not installed");
        const QByteArray kinds = items == "letters" ? "ShowLetters=1\nShowPictures=0\n" : "";
        const QByteArray dims =
            "Rows=" + QByteArray::number(size - 1) + "\nCols=" + QByteArray::number(size - 1) + "\n";
        // Best scores no game beats: no name box holds the end up.
        FormFixture f({}, "[Settings]\n" + kinds + dims + "[Scores]\nScore9=1\nScore25=1\n");
        const unsigned seed = unsigned(EnvDouble("SEED", 7));
        SeededRandom deal(seed);
        f.SetRandomSource(&deal);
        TextToSpeechVoice voice({engine}, QStringLiteral("en"));
        f.SetSpeech(&voice);
        Recording rec;
        QVERIFY2(rec.Start(qEnvironmentVariable("MONITOR", QStringLiteral("silent.monitor"))), qPrintable(rec.Error()));
        speechLog.clear();
        f.Activate();
        voice.Start();
        // The first "Find ..." spoken (or failed) before the first click.
        QTRY_VERIFY_WITH_TIMEOUT(speechLog.filter(QStringLiteral("state Ready")).size() >= 1, 30000);
        QTest::qWait(1000);
        speechLog.clear();

        std::mt19937 child(seed);
        std::uniform_real_distribution<double> chance(0.0, 1.0);
        std::set<int> remembered;
        QStringList praise;
        int clicks = 0, finds = 0, wrongFirstSeen = 0;
        std::set<int> everSeen;
        const int squares = f.board().Squares();
        qint64 first = 0, last = 0;
        QElapsedTimer clock;
        while (finds < squares && clicks < 1000) {
            const int target = f.board().TargetCell;
            int pick = target;
            if (!remembered.count(target)) {
                std::vector<int> open;
                for (int i = 0; i <= f.board().LastCell; ++i)
                    if (f.board().CellState[size_t(i)] != cellFound && !remembered.count(i))
                        open.push_back(i);
                if (!open.empty())
                    pick = open[size_t(std::uniform_int_distribution<int>(0, int(open.size()) - 1)(child))];
            }
            for (auto it = remembered.begin(); it != remembered.end();)
                it = chance(child) < forget ? remembered.erase(it) : std::next(it);
            if (pick == target) {
                const int item = f.board().CellItem[size_t(target)];
                praise << ItemSentence(SpokenEvent::Found, item, f.settings(), true);
                ++finds;
                remembered.erase(pick);
            } else {
                remembered.insert(pick);
                wrongFirstSeen += everSeen.count(pick) ? 0 : 1;
            }
            everSeen.insert(pick);
            if (clicks == 0) {
                first = rec.Now();
                clock.start();
            }
            last = rec.Now();
            f.ClickSquare(pick);
            ++clicks;
            QTest::qWait(clickMs);
        }
        const qint64 played = clock.elapsed() - clickMs;  // first click to the last
        // The last praise and the end of the game, heard out.
        QTRY_VERIFY_WITH_TIMEOUT(SpokenWhole().contains(QStringLiteral("All done!")), 60000);
        QTest::qWait(1000);
        rec.Stop();
        const qint64 talk = rec.TalkMs(first, last, EnvDouble("THRESHOLD", 100), int(EnvDouble("BRIDGE_MS", 200)));
        const qint64 heardMs = (last - first) * 1000 / Recording::kRate;
        const QStringList whole = SpokenWhole();
        int praiseHeard = 0;
        for (const QString& p : praise)
            praiseHeard += whole.contains(p) ? 1 : 0;
        // The sentences the engine began up to the end of the game ("All
        // done!"), not the next game's first prompt; a sentence said once
        // more after the engine failed it counts once.
        int said = 0, retried = 0, named = 0;
        QString lastSaid;
        bool failed = false;
        for (const QString& m : speechLog) {
            if (m.startsWith(QStringLiteral("state Error"))) {
                failed = true;
            } else if (m.startsWith(QStringLiteral("say "))) {
                const QString sentence = m.mid(4);
                if (failed && sentence == lastSaid) {
                    ++retried;
                } else {
                    ++said;
                    named += sentence.startsWith(QStringLiteral("That is ")) ? 1 : 0;
                }
                failed = false;
                lastSaid = sentence;
                if (sentence == QStringLiteral("All done!"))
                    break;
            }
        }
        std::printf("%-8s %-8s %dx%d %4d ms %-7s clicks %3d  game %5.1f s  talk %5.1f s  share %3.0f %%  "
                    "praise heard %2d/%2d  said %3d (named %2d of %2d new wrong squares; %2d again)  whole %3d\n",
                    qPrintable(engine), items.constData(), size, size, clickMs, forget > 0 ? "fair" : "perfect", clicks,
                    double(played) / 1000.0, double(talk) / 1000.0,
                    heardMs > 0 ? 100.0 * double(talk) / double(heardMs) : 0.0, praiseHeard, finds, said, named,
                    wrongFirstSeen, retried, int(whole.size()));
        if (qEnvironmentVariableIsSet("VOICE_LOG"))
            for (const QString& m : speechLog)
                std::printf("    %s\n", qPrintable(m));
        std::fflush(stdout);
        QCOMPARE(finds, squares);
    }
};

QTEST_MAIN(VoiceBench)
#include "voice_bench.moc"
