// SPDX-License-Identifier: GPL-3.0-or-later
// Prints how fast the game starts and repaints, beside a bare Qt Widgets
// window of similar make (the floor Qt itself sets):
//   - time from process start to the first painted board, and to the first
//     painted floor window; their ratio (median of several runs each)
//   - peak resident memory of both at that moment
//   - the time of a full repaint of a 5 x 5 board
// Run from the directory that holds the pictures (bench/run.sh does).

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

#include "app/app.h"
#include "model/board.h"
#include "app/gameform.h"

namespace pairlark::bench {

// What the measurements reach inside the main window.
struct FormProbe {
    static TDrawGrid* Grid(TGameForm& form) { return form.GameGrid; }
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
    return pairlark::RunGame(argc, argv, [&watch](pairlark::TGameForm& form) {
        FormProbe::Grid(form)->installEventFilter(&watch);
    });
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

    const double gm = Median(game), fm = Median(floor);
    std::printf("start-up to first painted board: %.1f ms (median of %d)\n", gm, kRuns);
    std::printf("start-up of the bare Qt floor:   %.1f ms\n", fm);
    std::printf("start-up ratio game/floor:       %.2f\n", gm / fm);
    std::printf("peak RSS game:  %ld KiB\n", gameRss);
    std::printf("peak RSS floor: %ld KiB\n", floorRss);
    std::printf("peak RSS ratio: %.2f\n", double(gameRss) / double(floorRss));
    std::printf("full 5 x 5 repaint: %s us\n", repaint.startsWith("repaint ") ? repaint.mid(8).constData() : "?");
    return 0;
}
