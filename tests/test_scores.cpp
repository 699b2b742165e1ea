// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QPushButton>
#include <QtTest>
#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "formfixture.h"
#include "platform/spinedit.h"
#include "platform/stringgrid.h"
#include "settings/settingsfile.h"

using namespace pairlark;
using pairlark::test::FormFixture;

namespace {

// Row of the best-scores grid for a board of cols x rows squares.
int GridRow(const TdlgScores& d, int squares, const QString& board)
{
    for (int r = 1; r < 11; ++r)
        if (d.grdScores->Cell(1, r) == QString::number(squares) && d.grdScores->Cell(0, r) == board)
            return r;
    return -1;
}

}  // namespace

class TestScores : public QObject {
    Q_OBJECT

    // Plays a perfect game; the prompt gets `name` typed and is closed by
    // `close`, then the best-scores dialog is inspected and closed with the
    // Return key. Each dialog is answered once it is up and active.
    struct NewBestRun {
        // Differs from an empty text, so a prompt that never came up is not taken for one that
        // opened empty.
        QString promptTextAtStart = QStringLiteral("unset");
        bool promptFocused = false;
        QString rowScore, rowName;
        bool scoresShown = false;
    };
    static NewBestRun PlayToNewBest(FormFixture& f, const QString& name, std::function<void(TdlgAskName*)> close)
    {
        NewBestRun run;
        FormFixture::AnswerNextModal([&](QWidget* w) {
            QVERIFY(w == f.dlgAskName.get());
            TdlgAskName* prompt = f.dlgAskName.get();
            run.promptTextAtStart = prompt->edName->text();
            run.promptFocused = prompt->focusWidget() == prompt->edName;
            FormFixture::TypeText(prompt, name);
            FormFixture::AnswerNextModal([&](QWidget* w2) {
                QVERIFY(w2 == f.dlgScores.get());
                run.scoresShown = true;
                const auto& s = f.settings();
                const int rows = s.LastRow + 1, cols = s.LastCol + 1;
                const int row = GridRow(*f.dlgScores, rows * cols,
                                        QStringLiteral("%1 x %2").arg(std::min(rows, cols)).arg(std::max(rows, cols)));
                QVERIFY(row > 0);
                run.rowScore = f.dlgScores->grdScores->Cell(2, row);
                run.rowName = f.dlgScores->grdScores->Cell(3, row);
                FormFixture::PressKey(w2, Qt::Key_Return);
            });
            close(prompt);
        });
        f.PlayPerfectGame();
        return run;
    }

private slots:
    void layoutOfTheDialogs()
    {
        FormFixture f;
        TdlgAskName& a = *f.dlgAskName;
        QCOMPARE(a.windowTitle(), QStringLiteral("New best score!"));
        QCOMPARE(a.size(), QSize(313, 139));
        QCOMPARE(a.lblNewBest->text(), QStringLiteral("You've made the best score for this size board!"));
        QCOMPARE(a.lblEnterName->text(), QStringLiteral("Enter your name:"));
        QCOMPARE(a.edName->geometry(), QRect(153, 48, 121, 24));
        QCOMPARE(a.edName->maxLength(), 30);
        QCOMPARE(a.btnOK->geometry(), QRect(116, 96, 81, 33));
        QVERIFY(a.btnOK->isDefault());
        TdlgScores& d = *f.dlgScores;
        QCOMPARE(d.windowTitle(), QStringLiteral("Best scores"));
        QCOMPARE(d.size(), QSize(353, 345));
        QCOMPARE(d.grdScores->geometry(), QRect(32, 16, 289, 281));
        QVERIFY(!d.grdScores->isEnabled());
        QCOMPARE(d.grdScores->RowHeight(), 24);
        QCOMPARE(d.btnOK->geometry(), QRect(220, 304, 81, 33));
        QCOMPARE(d.btnClearScores->geometry(), QRect(52, 304, 81, 33));
        QCOMPARE(d.btnClearScores->text(), QStringLiteral("Reset"));
        QVERIFY(d.btnOK->isDefault());
    }

    void theGridListsTheTenBoards()
    {
        FormFixture f({}, "[Scores]\nScore4=0\nName4=Ghost\nScore12=-4\nName12=Neg\nScore25=30\nName25=Max\n");
        f.Activate();
        f.dlgScores->FormActivate();
        const TStringGrid& g = *f.dlgScores->grdScores;
        QCOMPARE(g.Cell(0, 0), QStringLiteral("Board"));
        QCOMPARE(g.Cell(3, 0), QStringLiteral("Name"));
        QCOMPARE(g.ColWidth(0), 50);
        QCOMPARE(g.ColWidth(1), 54);
        QCOMPARE(g.ColWidth(2), 75);
        QCOMPARE(g.ColWidth(3), 100);
        const QStringList boards{"2 x 2", "2 x 3", "2 x 4", "2 x 5", "3 x 3",
                                 "3 x 4", "3 x 5", "4 x 4", "4 x 5", "5 x 5"};
        const QStringList squares{"4", "6", "8", "10", "9", "12", "15", "16", "20", "25"};
        for (int r = 1; r <= 10; ++r) {
            QCOMPARE(g.Cell(0, r), boards[r - 1]);
            QCOMPARE(g.Cell(1, r), squares[r - 1]);
        }
        QCOMPARE(g.Cell(2, 1), QString());  // a name beside no score is not shown
        QCOMPARE(g.Cell(3, 1), QString());
        QCOMPARE(g.Cell(2, 6), QString());  // a score below 1 is none
        QCOMPARE(g.Cell(3, 6), QString());
        QCOMPARE(g.Cell(2, 10), QStringLiteral("30"));
        QCOMPARE(g.Cell(3, 10), QStringLiteral("Max"));
    }

    void aFirstFinishedGameIsANewBest()
    {
        FormFixture f;
        f.Activate();
        // A perfect game takes as many tries as the board has squares, so the default 3 x 3 board
        // gives 9.
        const NewBestRun run =
            PlayToNewBest(f, QStringLiteral("Ann"), [](TdlgAskName* p) { FormFixture::PressKey(p, Qt::Key_Return); });
        QCOMPARE(run.promptTextAtStart, QString());
        QVERIFY(run.promptFocused);
        QVERIFY(run.scoresShown);
        QCOMPARE(run.rowScore, QStringLiteral("9"));
        QCOMPARE(run.rowName, QStringLiteral("Ann"));
        QVERIFY(f.shown.empty());  // no "All done!"
        QCOMPARE(f.bestScores()[9].Score, int16_t(9));
        QCOMPARE(f.bestScores()[9].Name, std::string("Ann"));
        // The next game has started with the new best score, and it is saved.
        QCOMPARE(f.board().TryCount, int16_t(0));
        QCOMPARE(f.lblBestScore()->text(), QStringLiteral("9"));
        QVERIFY(f.SettingsText().contains("\nScore9=9\nName9=Ann\n"));
    }

    void fewerTriesReplaceTheRecord()
    {
        FormFixture f({}, "[Scores]\nScore9=12\nName9=Old\n");
        f.Activate();
        const NewBestRun run = PlayToNewBest(f, QStringLiteral("New"), [](TdlgAskName* p) { p->btnOK->click(); });
        QCOMPARE(run.rowScore, QStringLiteral("9"));
        QCOMPARE(f.bestScores()[9].Name, std::string("New"));
    }

    // A click the player made as the last square was found (already queued
    // when the game ends) starts its new game, but the finished game's record
    // is judged on that game's tries and board: New game deals again, Setup
    // changes the board's size meanwhile.
    void aClickQueuedAtTheLastFindKeepsTheRecord_data()
    {
        QTest::addColumn<bool>("setup");
        QTest::newRow("New game") << false;
        QTest::newRow("Setup, to 5 x 5") << true;
    }
    void aClickQueuedAtTheLastFindKeepsTheRecord()
    {
        QFETCH(bool, setup);
        FormFixture f({}, "[Scores]\nScore9=12\nName9=Bob\n");
        f.Activate();
        // Each box as it comes: the end of the game may come up over the
        // setup dialog, which its nested event loop lets it.
        QString prompted;
        std::function<void(QWidget*)> answer = [&](QWidget* w) {
            if (w == f.dlgSetup.get()) {  // a larger board, OK
                f.dlgSetup->seColumns->setValue(5);
                f.dlgSetup->seRows->setValue(5);
                f.dlgSetup->btnOK->click();
                return;
            }
            if (w == f.dlgAskName.get()) {
                prompted = QStringLiteral("asked");
                FormFixture::TypeText(w, QStringLiteral("Ann"));
                FormFixture::AnswerNextModal(answer);
            }
            if (w == f.dlgScores.get() && setup)
                FormFixture::AnswerNextModal(answer);
            FormFixture::PressKey(w, Qt::Key_Return);
        };
        FormFixture::AnswerNextModal(answer);
        const int squares = f.board().Squares();
        for (int n = 0; n < squares; ++n) {
            f.ClickSquare(f.board().TargetCell);
            if (n == squares - 1)
                f.Queue([b = setup ? f.btnSetup() : f.btnNewGame()] { b->click(); });
            f.Tick();
        }
        QCOMPARE(prompted, QStringLiteral("asked"));
        QCOMPARE(f.bestScores()[9].Score, int16_t(9));
        QCOMPARE(f.bestScores()[9].Name, std::string("Ann"));
        QVERIFY(f.SettingsText().contains("\nScore9=9\nName9=Ann\n"));
        QCOMPARE(f.bestScores()[25].Score, int16_t(0));
    }

    // A score the file's 16 bits turn negative (99999 reads as -31073) is no
    // score: the first finished game records over it.
    void aBestScoreBelowOneIsBeaten_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("out of range") << QByteArray("99999");
        QTest::newRow("negative") << QByteArray("-1");
    }
    void aBestScoreBelowOneIsBeaten()
    {
        QFETCH(QByteArray, stored);
        FormFixture f({}, "[Scores]\nScore9=" + stored + "\nName9=Big\n");
        f.Activate();
        QCOMPARE(f.lblBestScore()->text(), QStringLiteral("0"));
        const NewBestRun run = PlayToNewBest(f, QStringLiteral("New"), [](TdlgAskName* p) { p->btnOK->click(); });
        QVERIFY(run.scoresShown);
        QCOMPARE(run.rowScore, QStringLiteral("9"));
        QVERIFY(f.shown.empty());  // no "All done!"
        QCOMPARE(f.bestScores()[9].Score, int16_t(9));
        QVERIFY(f.SettingsText().contains("\nScore9=9\nName9=New\n"));
    }

    // A read of the file that fails while a save reads it again: the file is
    // left as it is, and the player is told once, however many saves follow.
    void aFailedReadIsToldOnceAndWritesNothing()
    {
        const QByteArray text = "; mine\n[Settings]\nRows=2\n[Other]\nKey=1\n[Scores]\nScore9=12\nName9=Ann\n";
        FormFixture f({}, text);
        f.Activate();
        f.settings().MustWin = 1;
        SetSettingsFileRead([](QFile&, char*, qint64) -> qint64 {
            errno = EIO;
            return -1;
        });
        f.SaveSettings();
        f.SaveSettings();
        SetSettingsFileRead({});
        QCOMPARE(f.SettingsText(), text);
        QCOMPARE(f.shown.size(), size_t(1));
        QVERIFY2(f.shown[0].request.text.contains(QStringLiteral("cannot be read")),
                 qPrintable(f.shown[0].request.text));
        QCOMPARE(f.shown[0].request.type, TMsgDlgType::Error);
    }

    // While another window's save holds the lock, a save does not wait for
    // it: the game goes on, and the save is made once the lock is let go.
    void aHeldLockDoesNotHoldUpTheGame()
    {
        const QByteArray text = "[Settings]\nRows=2\n";
        FormFixture f({}, text);
        f.Activate();
        QLockFile held(f.settingsFile + QStringLiteral(".lock"));
        QVERIFY(held.tryLock(0));
        f.settings().MustWin = 1;
        f.SaveSettings();
        QCOMPARE(f.SettingsText(), text);
        // The game plays on meanwhile: a click counts a try.
        const int16_t tries = f.board().TryCount;
        f.ClickSquare(0);
        QCOMPARE(f.board().TryCount, int16_t(tries + 1));
        held.unlock();
        QTRY_VERIFY(f.SettingsText().contains("\nMustWin=1\n"));
        QVERIFY(f.shown.empty());
    }

    void thePromptStartsEmptyEveryTime()
    {
        FormFixture f;
        f.Activate();
        PlayToNewBest(f, QStringLiteral("First"), [](TdlgAskName* p) {
            p->btnOK->setFocus();  // left elsewhere: the next showing must take it back
            p->btnOK->click();
        });
        // Make the record beatable again for a second new best.
        f.bestScores()[9].Score = 20;
        f.NewGame();
        const NewBestRun run = PlayToNewBest(f, QStringLiteral("Second"), [](TdlgAskName* p) { p->btnOK->click(); });
        QCOMPARE(run.promptTextAtStart, QString());
        QVERIFY(run.promptFocused);
        QCOMPARE(f.bestScores()[9].Name, std::string("Second"));
    }

    void closingThePromptKeepsWhatWasTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("a name") << QStringLiteral("Zed");
        QTest::newRow("nothing") << QString();
    }
    void closingThePromptKeepsWhatWasTyped()
    {
        QFETCH(QString, typed);
        FormFixture f;
        f.Activate();
        PlayToNewBest(f, typed, [](TdlgAskName* p) {
            QTest::keyClick(p->edName, Qt::Key_Escape);  // nothing to cancel
            QVERIFY(p->isVisible());
            // Leaves the prompt without its button. The record must be entered all the same, with
            // an empty name if nothing was typed.
            QVERIFY(p->close());
        });
        QCOMPARE(QString::fromStdString(f.bestScores()[9].Name), typed);
        QCOMPARE(f.bestScores()[9].Score, int16_t(9));
    }

    void boardsOfTheSameSquaresShareARecord_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::newRow("2 rows, 3 columns") << QByteArray("[Settings]\nRows=1\nCols=2\n");
        QTest::newRow("3 rows, 2 columns") << QByteArray("[Settings]\nRows=2\nCols=1\n");
    }
    void boardsOfTheSameSquaresShareARecord()
    {
        QFETCH(QByteArray, settings);
        FormFixture f({}, settings);
        f.Activate();
        const NewBestRun run = PlayToNewBest(f, QStringLiteral("Six"), [](TdlgAskName* p) { p->btnOK->click(); });
        QCOMPARE(run.rowScore, QStringLiteral("6"));
        QCOMPARE(f.dlgScores->grdScores->Cell(0, 2), QStringLiteral("2 x 3"));
        QCOMPARE(f.dlgScores->grdScores->Cell(2, 2), QStringLiteral("6"));
        QCOMPARE(f.bestScores()[6].Name, std::string("Six"));
    }

    void equalTriesAreNoNewBest()
    {
        FormFixture f({}, "[Scores]\nScore9=9\nName9=Keeper\n");
        f.Activate();
        f.PlayPerfectGame();
        QCOMPARE(f.shown.size(), size_t(1));
        QCOMPARE(f.shown[0].request.text, QStringLiteral("All done! 9 tries."));
        QCOMPARE(f.bestScores()[9].Name, std::string("Keeper"));
        QVERIFY(!f.dlgScores->isVisible());
    }

    void resetAnsweredNoChangesNothing()
    {
        FormFixture f({}, "[Scores]\nScore9=12\nName9=Anna\n");
        f.Activate();
        f.answers.push_back(TModalResult::No);
        bool stillOpen = false;
        FormFixture::AnswerNextModal([&](QWidget*) {
            f.dlgScores->btnClearScores->click();
            stillOpen = f.dlgScores->isVisible();
            f.dlgScores->btnOK->click();
        });
        f.btnScores()->click();
        QVERIFY(stillOpen);
        QCOMPARE(f.shown.size(), size_t(1));
        QCOMPARE(f.shown[0].request.text, QStringLiteral("Are you sure you want to clear all the scores?"));
        QCOMPARE(f.shown[0].request.title, QStringLiteral("Confirm"));
        // Two Enters never clear the records.
        QCOMPARE(f.shown[0].request.defaultButton, TModalResult::No);
        QCOMPARE(f.bestScores()[9].Score, int16_t(12));
        QCOMPARE(f.lblBestScore()->text(), QStringLiteral("12"));
    }

    void theDialogOpensOnOkEveryTime()
    {
        FormFixture f({}, "[Scores]\nScore9=12\nName9=Anna\n");
        f.Activate();
        QList<bool> okFocused;
        for (int round = 0; round < 2; ++round) {
            FormFixture::AnswerNextModal([&](QWidget*) {
                okFocused << (f.dlgScores->focusWidget() == f.dlgScores->btnOK);
                // Left on Reset: the next opening must not start there.
                f.dlgScores->btnClearScores->setFocus();
                f.dlgScores->btnOK->click();
            });
            f.btnScores()->click();
        }
        QCOMPARE(okFocused, QList<bool>({true, true}));
    }

    void resetAnsweredYesClearsEverythingAndSaves()
    {
        FormFixture f({}, "[Scores]\nScore9=12\nName9=Anna\nScore5=3\nName5=Odd\nScore4=-2\n");
        f.Activate();
        QCOMPARE(f.lblBestScore()->text(), QStringLiteral("12"));
        f.answers.push_back(TModalResult::Yes);
        FormFixture::AnswerNextModal([&](QWidget*) { f.dlgScores->btnClearScores->click(); });
        f.btnScores()->click();
        QVERIFY(!f.dlgScores->isVisible());
        QCOMPARE(f.lblBestScore()->text(), QStringLiteral("0"));
        QVERIFY(f.bestScores() == TBestScores{});
        const QByteArray text = f.SettingsText();
        for (int n = 4; n <= 25; ++n)
            QVERIFY(text.contains(QStringLiteral("\nScore%1=0\nName%1=\n").arg(n).toLatin1()));
    }

    // Another window on the same file saved a record since this one read it:
    // the dialog shows both windows' records, and its closing keeps them.
    void theDialogShowsWhatAnotherWindowSaved()
    {
        FormFixture f({}, "[Scores]\nScore9=12\nName9=Anna\n");
        f.Activate();
        GameSettings s;
        TBestScores b;
        LoadSettings(f.settingsFile, s, b);
        b[4] = {5, "Ben"};
        QCOMPARE(SaveSettings(f.settingsFile, s, b), std::nullopt);
        QString ben, anna;
        FormFixture::AnswerNextModal([&](QWidget* w) {
            ben = f.dlgScores->grdScores->Cell(2, 1) + " " + f.dlgScores->grdScores->Cell(3, 1);
            anna = f.dlgScores->grdScores->Cell(2, 5) + " " + f.dlgScores->grdScores->Cell(3, 5);
            QTest::keyClick(w, Qt::Key_Return);
        });
        f.scoresButton()->click();
        QCOMPARE(ben, QStringLiteral("5 Ben"));
        QCOMPARE(anna, QStringLiteral("12 Anna"));
        const QByteArray text = f.SettingsText();
        QVERIFY(text.contains("\nScore4=5\nName4=Ben\n"));
        QVERIFY(text.contains("\nScore9=12\nName9=Anna\n"));
    }

    void everyClosingWritesTheSettingsFile_data()
    {
        QTest::addColumn<bool>("byOk");
        QTest::newRow("OK") << true;
        QTest::newRow("close command") << false;
    }
    void everyClosingWritesTheSettingsFile()
    {
        QFETCH(bool, byOk);
        FormFixture f;
        f.Activate();
        QVERIFY(!QFile::exists(f.settingsFile));
        f.settings().Shown.Set(ItemKind::Letters, 1);  // what the file gets is what the game holds
        FormFixture::AnswerNextModal([&](QWidget* w) {
            if (byOk)
                QTest::keyClick(w, Qt::Key_Return);
            else
                w->close();
        });
        f.btnScores()->click();
        QVERIFY(f.SettingsText().contains("\nShowLetters=1\n"));
        QVERIFY(f.shown.empty());
    }

    // One box for the first save that fails, naming the file and the cause;
    // the game goes on and later failures say nothing.
    void aSaveThatFailsIsToldOnce_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("cause");
        QTest::newRow("a file in the folder's place")
            << "a file in the folder's place" << QStringLiteral("cannot be made");
        QTest::newRow("a FIFO in its place") << "fifo" << QStringLiteral("It is not a regular file.");
        // EFBIG is the error a write gets when it passes the file size limit set below.
        QTest::newRow("full disk") << "full disk" << qt_error_string(EFBIG);
    }
    void aSaveThatFailsIsToldOnce()
    {
        QFETCH(QString, how);
        QFETCH(QString, cause);
        FormFixture f;
        if (how == QLatin1String("fifo"))
            QCOMPARE(mkfifo(QFile::encodeName(f.settingsFile).constData(), 0644), 0);
        // Reading a FIFO would wait for ever; the alarm ends the test instead.
        const struct Alarm {
            // SIGALRM ends the process by default. The destructor calls the alarm off however the
            // test is left, including by a failed check.
            Alarm() { alarm(20); }
            ~Alarm() { alarm(0); }
        } bound;
        f.Activate();
        // The FIFO reads as no file, so the game starts with the defaults in that row too.
        QCOMPARE(f.settings(), GameSettings{});
        if (how == QLatin1String("a file in the folder's place")) {
            QFile plain(f.scratch.filePath(QStringLiteral("not-a-dir")));
            QVERIFY(plain.open(QIODevice::WriteOnly));
            plain.close();
            // Changed after the form has loaded its settings, so just the later saves meet the
            // plain file where a folder should be.
            f.settingsFileName() = f.scratch.filePath(QStringLiteral("not-a-dir/Plark.Ini"));
        }
        // A file size limit makes writes fail as a full disk would, for root too.
        std::signal(SIGXFSZ, SIG_IGN);
        // With SIGXFSZ ignored, a write past the limit returns an error; by default the signal
        // would end the process.
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        // Only the soft limit is lowered. The hard limit stays, so the old value can be set again
        // without special rights.
        rlimit tiny = saved;
        if (how == QLatin1String("full disk"))
            tiny.rlim_cur = 200;
        setrlimit(RLIMIT_FSIZE, &tiny);
        // Each closing saves and fails. The second one must add nothing to f.shown.
        for (int i = 0; i < 2; ++i) {
            FormFixture::AnswerNextModal([](QWidget* w) { w->close(); });
            f.btnScores()->click();
        }
        // Put back before the checks, since a failed one returns and would leave the limit in
        // force for later tests.
        setrlimit(RLIMIT_FSIZE, &saved);
        QCOMPARE(f.shown.size(), size_t(1));
        QCOMPARE(f.shown[0].request.type, TMsgDlgType::Error);
        QVERIFY(f.shown[0].request.text.contains(QDir::toNativeSeparators(f.settingsFileName())));
        QVERIFY2(f.shown[0].request.text.contains(cause), qPrintable(f.shown[0].request.text));
        QCOMPARE(f.lblBestScore()->text(), QStringLiteral("0"));
    }
};

// The tests show widgets, so they need the application object that QTEST_MAIN creates.
QTEST_MAIN(TestScores)
#include "test_scores.moc"
