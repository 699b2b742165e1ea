// SPDX-License-Identifier: GPL-3.0-or-later
// Prints how fast the game starts and repaints, beside a bare Qt Widgets
// window of similar make (the floor Qt itself sets):
//   - time from process start to the first painted board, and to the first
//     painted floor window; their ratio (median of several runs each)
//   - peak resident memory of both at that moment
//   - the time of a full repaint of a 5 x 5 board
//   - over one 5 x 5 game, the time from a new item on the panel to the
//     speech engine speaking (the installed engine, on whatever audio
//     server XDG_RUNTIME_DIR leads to; bench/run.sh starts a silent one)
// Run from the directory that holds the pictures (bench/run.sh does).

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLoggingCategory>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

#include "app/app.h"
#include "app/gameform.h"
#include "app/speech.h"
#include "model/board.h"

namespace pairlark::bench {

// What the measurements reach inside the main window.
struct FormProbe {
    static TDrawGrid* Grid(TGameForm& form) { return form.grdBoard; }
    static Board& BoardOf(TGameForm& form) { return form.board; }
    static GameSettings& SettingsOf(TGameForm& form) { return form.Settings; }
    static Speech* SpeechOf(TGameForm& form) { return form.GetSpeech(); }
    static void FormActivate(TGameForm& form) { form.FormActivate(); }
    static void NewGame(TGameForm& form) { form.NewGame(); }
    static void SelectCell(TGameForm& form, int col, int row)
    {
        bool can = true;
        form.grdBoardSelectCell(col, row, can);
    }
    // The first game on a 5 x 5 board with a mix of looks: covered,
    // uncovered with a picture, found.
    static void MixedBoard(TGameForm& form)
    {
        form.FormActivate();
        form.Settings.LastRow = 4;
        form.Settings.LastCol = 4;
        form.NewGame();
        for (int i = 0; i < 25; i += 3)
            form.board.CellState[i] = cellFound;
        form.board.CellState[1] = cellShown;
    }
};

}  // namespace pairlark::bench

namespace {

using pairlark::bench::FormProbe;

long PeakRssKb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// Reports once the watched widget has painted for the first time.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, [] {
                std::printf("painted %ld\n", PeakRssKb());
                std::fflush(stdout);
                _exit(0);
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};

int RunFloor(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("windows"));
    QWidget w;
    w.resize(592, 423);
    auto* board = new QWidget(&w);
    board->setGeometry(16, 8, 420, 409);
    board->setAutoFillBackground(true);
    auto* g1 = new QGroupBox(QStringLiteral("Find:"), &w);
    g1->setGeometry(448, 8, 137, 73);
    auto* g2 = new QGroupBox(QStringLiteral("Score"), &w);
    g2->setGeometry(448, 88, 137, 89);
    for (int i = 0; i < 6; ++i)
        (new QLabel(QStringLiteral("Label"), g2))->setGeometry(10 + (i % 2) * 60, 17 + (i / 2) * 22, 50, 16);
    for (int i = 0; i < 5; ++i)
        (new QPushButton(QStringLiteral("Button"), &w))->setGeometry(448, 184 + i * 48, 137, 41);
    FirstPaint watch;
    board->installEventFilter(&watch);
    w.show();
    w.activateWindow();
    return app.exec();
}

int RunGameChild(int argc, char* argv[])
{
    FirstPaint watch;
    return pairlark::RunGame(
        argc, argv, [&watch](pairlark::TGameForm& form) { FormProbe::Grid(form)->installEventFilter(&watch); });
}

int RunRepaint(int argc, char* argv[])
{
    return pairlark::RunGame(argc, argv, [](pairlark::TGameForm& form) {
        QTimer::singleShot(0, &form, [&form] {
            FormProbe::MixedBoard(form);
            pairlark::TDrawGrid* grid = FormProbe::Grid(form);
            constexpr int kRounds = 2000;
            QElapsedTimer t;
            t.start();
            for (int i = 0; i < kRounds; ++i)
                grid->Repaint();
            std::printf("repaint %.1f\n", double(t.nsecsElapsed()) / kRounds / 1000.0);
            std::fflush(stdout);
            _exit(0);
        });
    });
}

// A 5 x 5 board grown from the window's own size to the whole screen and
// painted there: the layout at the new factor and every pixel of the
// window, each time from the window's own size.
int RunZoom(int argc, char* argv[])
{
    return pairlark::RunGame(argc, argv, [](pairlark::TGameForm& form) {
        QTimer::singleShot(0, &form, [&form] {
            FormProbe::MixedBoard(form);
            const QSize own = form.size();
            const QSize full = form.screen() ? form.screen()->geometry().size() : QSize(1920, 1080);
            constexpr int kRounds = 41;
            std::vector<double> grow;
            for (int i = 0; i < kRounds; ++i) {
                form.resize(own);
                form.repaint();
                QCoreApplication::processEvents();
                QElapsedTimer t;
                t.start();
                form.resize(full);
                form.repaint();
                grow.push_back(double(t.nsecsElapsed()) / 1e6);
            }
            std::sort(grow.begin(), grow.end());
            std::printf("zoom %dx%d %.2f %.2f\n", form.width(), form.height(), grow[grow.size() / 2], grow.back());
            std::fflush(stdout);
            _exit(0);
        });
    });
}

// Notes when each new item's prompt is handed over, and, from the speech
// log, when the engine starts to speak after it.
class SpeechTiming : public pairlark::Speech {
public:
    void Say(const QString& sentence, pairlark::SpeechKind kind) override
    {
        if (sentence.startsWith(QStringLiteral("Find "))) {
            itemAt = clock.nsecsElapsed();
            prompt = sentence;
            awaitingSound = awaitingPrompt = true;
        }
        inner->Say(sentence, kind);
    }

    void Log(const QString& message)
    {
        const qint64 now = clock.nsecsElapsed();
        if (message.startsWith(QStringLiteral("engine ")))
            engine = message;
        else if (message.startsWith(QStringLiteral("say ")))
            lastSaid = message.mid(4);
        else if (message.startsWith(QStringLiteral("state "))) {
            speaking = message.startsWith(QStringLiteral("state Speaking"));
            if (!speaking)
                return;
            if (awaitingSound)
                toSound.push_back(double(now - itemAt) / 1e6);
            if (awaitingPrompt && lastSaid == prompt)
                toPrompt.push_back(double(now - itemAt) / 1e6);
            awaitingPrompt = awaitingPrompt && lastSaid != prompt;
            awaitingSound = false;
        }
    }

    pairlark::Speech* inner = nullptr;
    QElapsedTimer clock;
    qint64 itemAt = 0;
    QString prompt, lastSaid, engine;
    bool awaitingSound = false, awaitingPrompt = false, speaking = false;
    std::vector<double> toSound, toPrompt;
};

SpeechTiming* speechTiming = nullptr;
QtMessageHandler previousHandler = nullptr;

void SpeechLog(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (speechTiming && context.category && QByteArray(context.category) == "pairlark.speech")
        speechTiming->Log(message);
    else
        previousHandler(type, context, message);
}

double MedianOf(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Plays one 5 x 5 game, each square found at the first try once the voice
// has fallen silent, and prints the medians; the last square is left, so
// that no end-of-game box comes up.
int RunSpeech(int argc, char* argv[])
{
    static SpeechTiming timing;
    speechTiming = &timing;
    QLoggingCategory::setFilterRules(QStringLiteral("pairlark.speech.debug=true"));
    previousHandler = qInstallMessageHandler(SpeechLog);
    return pairlark::RunGame(argc, argv, [](pairlark::TGameForm& form) {
        timing.inner = FormProbe::SpeechOf(form);
        form.SetSpeech(&timing);
        timing.clock.start();
        QTimer::singleShot(0, &form, [&form] {
            FormProbe::FormActivate(form);
            FormProbe::SettingsOf(form).LastRow = 4;
            FormProbe::SettingsOf(form).LastCol = 4;
            FormProbe::SettingsOf(form).Speak = 1;
            FormProbe::NewGame(form);
            timing.toSound.clear();  // the first game's prompt waited for the engine
            timing.toPrompt.clear();
            auto* driver = new QTimer(&form);
            driver->setInterval(50);
            QObject::connect(driver, &QTimer::timeout, &form, [&form] {
                const auto report = [] {
                    std::printf("speech %zu %.0f %.0f %s\n", timing.toPrompt.size(), MedianOf(timing.toSound),
                                MedianOf(timing.toPrompt), qPrintable(timing.engine));
                    std::fflush(stdout);
                    _exit(0);
                };
                if (timing.clock.elapsed() > 120000 || FormProbe::BoardOf(form).FoundCount >= 24)
                    report();
                // The previous prompt has been spoken, and the tick has judged the last click.
                if (timing.speaking || timing.awaitingPrompt
                    || FormProbe::BoardOf(form).CellState[FormProbe::BoardOf(form).TargetCell] != pairlark::cellHidden)
                    return;
                const int rows = FormProbe::BoardOf(form).LastRow + 1;
                FormProbe::SelectCell(form, FormProbe::BoardOf(form).TargetCell / rows,
                                      FormProbe::BoardOf(form).TargetCell % rows);
            });
            driver->start();
        });
    });
}

struct Run {
    double ms;
    long rssKb;
};

Run Spawn(const QString& mode)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer t;
    t.start();
    p.start(QCoreApplication::applicationFilePath(), {mode});
    p.waitForReadyRead(30000);
    const double ms = double(t.nsecsElapsed()) / 1e6;
    const QByteArray line = p.readLine().trimmed();
    p.waitForFinished(10000);
    const QList<QByteArray> parts = line.split(' ');
    return {ms, parts.size() == 2 ? parts[1].toLong() : -1};
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc >= 2 && QByteArray(argv[1]) == "--floor")
        return RunFloor(argc, argv);
    if (argc >= 2 && QByteArray(argv[1]) == "--game")
        return RunGameChild(argc, argv);
    if (argc >= 2 && QByteArray(argv[1]) == "--repaint")
        return RunRepaint(argc, argv);
    if (argc >= 2 && QByteArray(argv[1]) == "--speech")
        return RunSpeech(argc, argv);
    if (argc >= 2 && QByteArray(argv[1]) == "--zoom")
        return RunZoom(argc, argv);

    QCoreApplication app(argc, argv);
    constexpr int kRuns = 11;
    std::vector<double> game, floor;
    long gameRss = 0, floorRss = 0;
    Spawn(QStringLiteral("--floor"));  // warm the caches for both
    Spawn(QStringLiteral("--game"));
    for (int i = 0; i < kRuns; ++i) {
        const Run f = Spawn(QStringLiteral("--floor"));
        const Run g = Spawn(QStringLiteral("--game"));
        floor.push_back(f.ms);
        game.push_back(g.ms);
        floorRss = std::max(floorRss, f.rssKb);
        gameRss = std::max(gameRss, g.rssKb);
    }
    QProcess r;
    r.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--repaint")});
    r.waitForFinished(60000);
    const QByteArray repaint = r.readAllStandardOutput().trimmed();

    QProcess z;
    z.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--zoom")});
    z.waitForFinished(60000);
    const QList<QByteArray> zoom = z.readAllStandardOutput().trimmed().split(' ');

    QProcess sp;
    sp.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    sp.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--speech")});
    sp.waitForFinished(180000);
    const QList<QByteArray> speech = sp.readAllStandardOutput().trimmed().split(' ');

    const double gm = Median(game), fm = Median(floor);
    std::printf("start-up to first painted board: %.1f ms (median of %d)\n", gm, kRuns);
    std::printf("start-up of the bare Qt floor:   %.1f ms\n", fm);
    std::printf("start-up ratio game/floor:       %.2f\n", gm / fm);
    std::printf("peak RSS game:  %ld KiB\n", gameRss);
    std::printf("peak RSS floor: %ld KiB\n", floorRss);
    std::printf("peak RSS ratio: %.2f\n", double(gameRss) / double(floorRss));
    std::printf("full 5 x 5 repaint: %s us\n", repaint.startsWith("repaint ") ? repaint.mid(8).constData() : "?");
    if (zoom.size() == 4 && zoom[0] == "zoom")
        std::printf("5 x 5 board grown from its own size to %s and painted: %s ms (median), %s ms (slowest)\n",
                    zoom[1].constData(), zoom[2].constData(), zoom[3].constData());
    else
        std::printf("5 x 5 board grown to the screen: no figures\n");
    if (speech.size() >= 4 && speech[0] == "speech")
        std::printf("voice, %s new items (%s): new item to the engine speaking %s ms, to its prompt %s ms "
                    "(medians)\n",
                    speech[1].constData(), speech.mid(4).join(' ').constData(), speech[2].constData(),
                    speech[3].constData());
    else
        std::printf("voice: no figures (no engine or no audio device)\n");
    return 0;
}
