// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window says, and when, through a voice that records instead
// of speaking; the Speak setting and its key.
#include <QGroupBox>
#include <QtTest>

#include "formfixture.h"
#include "recordingspeech.h"

using namespace pairlark;
using namespace pairlark::test;

namespace {

// A 3 x 3 board dealt in order (square n holds item n), whose first item to
// find is item 2 (the strawberry, C, 2, red); square 0 holds item 0 (the
// apple, A, 0, white).
void DealItemTwoFirst(FormFixture& f)
{
    for (int i = 0; i < 9; ++i)
        f.rng.Push(0);
    f.rng.Push(2);
}

}  // namespace

class TestSpeech : public QObject {
    Q_OBJECT
private slots:
    void eachKindOfItemIsSpokenAtEachEvent_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("wrong");  // empty: not named
        QTest::addColumn<QString>("found");
        QTest::addColumn<QString>("next");
        const auto row = [](const char* name, const QByteArray& kinds, const char* find, const char* wrong,
                            const char* found, const char* next) {
            QTest::newRow(name) << "[Settings]\n" + kinds << find << wrong << found << next;
        };
        row("pictures", "", "Find the strawberry.", "", "You found the strawberry!", "Find the apple.");
        row("pictures on colours", "ShowColors=1\n", "Find the strawberry on red.", "",
            "You found the strawberry on red!", "Find the apple on white.");
        row("colours", "ShowColors=1\nShowPictures=0\n", "Find the red square.", "", "You found the red square!",
            "Find the white square.");
        row("letters", "ShowLetters=1\nShowPictures=0\n", "Find the letter C.", "That is the letter eigh.",
            "You found the letter C!", "Find the letter eigh.");
        row("numbers", "ShowNumbers=1\nShowPictures=0\n", "Find the number 2.", "That is the number 0.",
            "You found the number 2!", "Find the number 0.");
        row("letters and numbers", "ShowLetters=1\nShowNumbers=1\nShowPictures=0\n",
            "Find the letter C and the number 2.", "That is the letter eigh and the number 0.",
            "You found the letter C and the number 2!", "Find the letter eigh and the number 0.");
        row("letters on colours", "ShowLetters=1\nShowColors=1\nShowPictures=0\n", "Find the letter C on red.",
            "That is the letter eigh on white.", "You found the letter C on red!", "Find the letter eigh on white.");
        row("numbers on colours", "ShowNumbers=1\nShowColors=1\nShowPictures=0\n", "Find the number 2 on red.",
            "That is the number 0 on white.", "You found the number 2 on red!", "Find the number 0 on white.");
        row("letters and numbers on colours", "ShowLetters=1\nShowNumbers=1\nShowColors=1\nShowPictures=0\n",
            "Find the letter C and the number 2 on red.", "That is the letter eigh and the number 0 on white.",
            "You found the letter C and the number 2 on red!", "Find the letter eigh and the number 0 on white.");
    }
    void eachKindOfItemIsSpokenAtEachEvent()
    {
        QFETCH(QByteArray, settings);
        QFETCH(QString, find);
        QFETCH(QString, wrong);
        QFETCH(QString, found);
        QFETCH(QString, next);
        FormFixture f({}, settings);
        RecordingSpeech voice;
        f.SetSpeech(&voice);
        DealItemTwoFirst(f);
        f.Activate();
        QCOMPARE(voice.said, QStringList{find});
        // The wrong square is named at once, where it is named at all; its
        // tick adds nothing.
        const QStringList afterWrong = wrong.isEmpty() ? QStringList{find} : QStringList({find, wrong});
        f.ClickSquare(0);
        QCOMPARE(voice.said, afterWrong);
        f.Tick();
        f.Tick();
        QCOMPARE(voice.said, afterWrong);
        // The right one is told by the tick that finds it, not by the click.
        f.ClickSquare(2);
        QCOMPARE(voice.said, afterWrong);
        f.Tick();
        QCOMPARE(voice.said, afterWrong + QStringList({found, next}));
    }

    // A child who cannot read yet knows a picture or a colour by its look,
    // the family's own pictures too, but not a letter or a number: a wrong
    // square is named only where it shows letters or numbers.
    void aWrongSquareIsNamedWhereItsLookDoesNotTellIt_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<bool>("ownPicture");
        QTest::addColumn<QString>("named");
        QTest::newRow("pictures") << QByteArray() << false << QString();
        QTest::newRow("own pictures") << QByteArray() << true << QString();
        QTest::newRow("pictures on colours") << QByteArray("ShowColors=1\n") << false << QString();
        QTest::newRow("colours") << QByteArray("ShowColors=1\nShowPictures=0\n") << false << QString();
        QTest::newRow("letters") << QByteArray("ShowLetters=1\nShowPictures=0\n") << false
                                 << "That is the letter eigh.";
        QTest::newRow("numbers") << QByteArray("ShowNumbers=1\nShowPictures=0\n") << false << "That is the number 0.";
        QTest::newRow("numbers on colours")
            << QByteArray("ShowNumbers=1\nShowColors=1\nShowPictures=0\n") << false << "That is the number 0 on white.";
    }
    void aWrongSquareIsNamedWhereItsLookDoesNotTellIt()
    {
        QFETCH(QByteArray, settings);
        QFETCH(bool, ownPicture);
        QFETCH(QString, named);
        QTemporaryDir family;
        if (ownPicture) {  // item 0, on square 0
            QImage grandma(30, 30, QImage::Format_RGB32);
            grandma.fill(Qt::red);
            QVERIFY(grandma.save(family.filePath(QStringLiteral("1 Grandma.png"))));
        }
        FormFixture f({}, "[Settings]\n" + settings, ownPicture ? family.path() : QString());
        RecordingSpeech voice;
        f.SetSpeech(&voice);
        DealItemTwoFirst(f);
        f.Activate();
        f.ClickSquare(0);
        if (ownPicture)  // what a screen reader is told still names it
            QVERIFY2(f.SquareName(0, 0).contains(QStringLiteral("Grandma")), qPrintable(f.SquareName(0, 0)));
        f.Tick();
        QCOMPARE(voice.said.mid(1), named.isEmpty() ? QStringList() : QStringList{named});
        QCOMPARE(f.board().TryCount, int16_t(1));
    }

    void theEndOfAGameSaysItsMessage()
    {
        FormFixture f({}, "[Scores]\nScore9=9\n");  // a perfect game ties it: no new best
        RecordingSpeech voice;
        f.SetSpeech(&voice);
        f.Activate();
        // Said before the box is up, as the box shows it.
        f.onMessage = [&](const MessageRequest& r) {
            QCOMPARE(r.text, QStringLiteral("All done! 9 tries."));
            QCOMPARE(voice.said.last(), QStringLiteral("All done!"));
        };
        f.PlayPerfectGame();
        QCOMPARE(f.shown.size(), size_t(1));
        // Found the last item, the message, and the next game's first item.
        QCOMPARE(voice.said.size(), 1 + 2 * 9 - 1 + 1 + 1);
        QVERIFY(voice.said[voice.said.size() - 3].startsWith(QStringLiteral("You found the ")));
        QCOMPARE(voice.said[voice.said.size() - 2], QStringLiteral("All done!"));
        QVERIFY(voice.said.last().startsWith(QStringLiteral("Find the ")));
    }

    void theStopRuleSaysItsMessage()
    {
        // Letters: a wrong square is named.
        FormFixture f({}, "[Settings]\nMustWin=1\nShowLetters=1\nShowPictures=0\n[Scores]\nScore9=9\n");
        RecordingSpeech voice;
        f.SetSpeech(&voice);
        DealItemTwoFirst(f);
        f.Activate();
        QStringList saidWhenShown;
        f.onMessage = [&](const MessageRequest&) { saidWhenShown = voice.said; };
        f.ClickSquare(0);
        f.Tick();
        QCOMPARE(f.shown.size(), size_t(1));
        QCOMPARE(f.shown[0].request.text,
                 QStringLiteral("Game stopped! \r\nSorry, but you cannot beat the best score!"));
        QCOMPARE(saidWhenShown,
                 QStringList({QStringLiteral("Find the letter C."), QStringLiteral("That is the letter eigh."),
                              QStringLiteral("Game stopped! Sorry, but you cannot beat the best score!")}));
        // And the new game's first item after it.
        QCOMPARE(voice.said.size(), 4);
        QVERIFY(voice.said.last().startsWith(QStringLiteral("Find the ")));
    }

    // Each change is written at once: a game that ends before any other save
    // keeps the player's choice for the next start.
    void ctrlMTurnsTheVoiceOffAndOnAndTheFileKeepsIt()
    {
        FormFixture f({}, "[Settings]\nRows=1\nShowLetters=1\nShowPictures=0\n");
        RecordingSpeech voice;
        f.SetSpeech(&voice);
        f.Activate();
        QCOMPARE(f.settings().Speak, uint8_t(1));  // a file without the key speaks
        QCOMPARE(voice.said.size(), 1);
        FormFixture::PressKey(f.form.get(), Qt::Key_M, Qt::ControlModifier);
        QCOMPARE(voice.said.last(), QStringLiteral("Voice off"));
        QCOMPARE(f.settings().Speak, uint8_t(0));
        f.ClickSquare(f.WrongSquare());
        f.Tick();
        QCOMPARE(voice.said.size(), 2);  // silent now
        QVERIFY(f.SettingsText().contains("\nSpeak=0\n"));
        FormFixture::PressKey(f.form.get(), Qt::Key_M, Qt::ControlModifier);
        // And what to find, which the player did not hear while it was off.
        QCOMPARE(voice.said.mid(2), QStringList({QStringLiteral("Voice on"), voice.said.first()}));
        f.ClickSquare(2);  // another wrong one: the draws left at 0 put the item on square 0
        QCOMPARE(voice.said.size(), 5);
        QVERIFY(voice.said.last().startsWith(QStringLiteral("That is the ")));
        QVERIFY(f.SettingsText().contains("\nSpeak=1\n"));
        // The rest of the file as before: the board of 2 rows is still there.
        QVERIFY(f.SettingsText().startsWith("[Settings]\nRows=1\n"));
    }

    // Beside a screen reader the voice keeps quiet (the reader says it all)
    // until Ctrl+M asks for it; then it speaks as ever.
    void theVoiceStepsBackBesideAScreenReader()
    {
        FormFixture f({}, "[Settings]\nShowNumbers=1\nShowPictures=0\n");
        RecordingSpeech voice;
        f.SetSpeech(&voice);
        f.SetScreenReaderActive(true);
        f.Activate();
        const int wrong = f.WrongSquare();
        f.ClickSquare(wrong);
        f.Tick();
        QVERIFY(voice.said.isEmpty());
        FormFixture::PressKey(f.form.get(), Qt::Key_M, Qt::ControlModifier);
        QCOMPARE(voice.said, QStringList{QStringLiteral("Voice on")});
        QCOMPARE(f.settings().Speak, uint8_t(1));
        f.ClickSquare(wrong);  // covered again
        f.ClickSquare(wrong);
        QCOMPARE(voice.said.size(), 2);
        QVERIFY(voice.said.last().startsWith(QStringLiteral("That is the ")));
        FormFixture::PressKey(f.form.get(), Qt::Key_M, Qt::ControlModifier);
        QCOMPARE(voice.said.last(), QStringLiteral("Voice off"));
        QCOMPARE(f.settings().Speak, uint8_t(0));
    }

    // A smaller board moves the keys' square onto it: nothing was uncovered
    // by the player, so nothing is said of it, and no try is counted.
    void aShrinkingBoardSaysNothingOfTheSquareMoved()
    {
        FormFixture f({}, "[Settings]\nRows=4\nCols=4\n");
        RecordingSpeech voice;
        f.SetSpeech(&voice);
        f.Activate();
        FormFixture::PressKey(f.grid(), Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(f.grid()->Col(), 4);
        voice.said.clear();
        f.settings().LastRow = 1;
        f.settings().LastCol = 1;
        f.NewGame();
        QCOMPARE(voice.said.size(), 1);
        QVERIFY(voice.said[0].startsWith(QStringLiteral("Find the ")));
        QCOMPARE(f.board().TryCount, int16_t(0));
    }

    void aFileThatSaysSpeakZeroStartsSilent()
    {
        FormFixture f({}, "[Settings]\nSpeak=0\n");
        RecordingSpeech voice;
        f.SetSpeech(&voice);
        f.Activate();
        f.ClickSquare(f.WrongSquare());
        f.Tick();
        QVERIFY(voice.said.isEmpty());
        FormFixture::PressKey(f.form.get(), Qt::Key_M, Qt::ControlModifier);
        QCOMPARE(voice.said.size(), 2);
        QCOMPARE(voice.said.first(), QStringLiteral("Voice on"));
        QVERIFY(voice.said.last().startsWith(QStringLiteral("Find the ")));
    }

    // Praise and the end of a game wait their turn whole; what to find may
    // be replaced by a newer one; a wrong square's name gives way to both.
    void eachSentenceWaitsByItsKind()
    {
        FormFixture f({}, "[Settings]\nShowLetters=1\nShowPictures=0\n[Scores]\nScore9=9\n");
        RecordingSpeech voice;
        f.SetSpeech(&voice);
        DealItemTwoFirst(f);
        f.Activate();
        f.ClickSquare(0);
        f.Tick();
        f.PlayPerfectGame();
        QCOMPARE(voice.kinds.size(), voice.said.size());
        for (qsizetype i = 0; i < voice.said.size(); ++i) {
            const QString& s = voice.said[i];
            const SpeechKind want = s.startsWith(QStringLiteral("Find "))      ? SpeechKind::Prompt
                                    : s.startsWith(QStringLiteral("That is ")) ? SpeechKind::Remark
                                                                               : SpeechKind::Lasting;
            QVERIFY2(voice.kinds[i] == want, qPrintable(s));
        }
        QVERIFY(voice.said.contains(QStringLiteral("All done!")));
        QVERIFY(voice.said.contains(QStringLiteral("You found the letter C!")));
        QVERIFY(voice.said.contains(QStringLiteral("That is the letter eigh.")));
    }

    // A child sees a square again and knows it; the voice names each wrong
    // square the first time only, in each game.
    void aWrongSquareIsNamedOnceAGame()
    {
        FormFixture f({}, "[Settings]\nShowLetters=1\nShowPictures=0\n");
        RecordingSpeech voice;
        f.SetSpeech(&voice);
        DealItemTwoFirst(f);
        f.Activate();
        for (int i = 0; i < 3; ++i) {
            f.ClickSquare(0);
            f.Tick();
            f.Tick();
            f.ClickSquare(0);  // covered again
        }
        QCOMPARE(voice.said,
                 QStringList({QStringLiteral("Find the letter C."), QStringLiteral("That is the letter eigh.")}));
        f.btnNewGame()->click();
        const qsizetype before = voice.said.size();
        f.ClickSquare(f.WrongSquare());
        QCOMPARE(voice.said.size(), before + 1);
        QVERIFY(voice.said.last().startsWith(QStringLiteral("That is the ")));
    }

    // A child who missed what to find hears it again: a click on the
    // "Find:" panel or on its picture, or Ctrl+R.
    void thePanelAndCtrlRSayWhatToFindAgain()
    {
        FormFixture f;
        RecordingSpeech voice;
        f.SetSpeech(&voice);
        DealItemTwoFirst(f);
        f.Activate();
        const QString find = QStringLiteral("Find the strawberry.");
        QTest::mouseClick(f.findBox(), Qt::LeftButton, {}, QPoint(10, 30));
        QTest::mouseClick(f.target(), Qt::LeftButton);
        FormFixture::PressKey(f.form.get(), Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(voice.said, QStringList({find, find, find, find}));
        QVERIFY(voice.kinds.last() == SpeechKind::Prompt);
        // Not while the voice is off.
        FormFixture::PressKey(f.form.get(), Qt::Key_M, Qt::ControlModifier);
        QTest::mouseClick(f.target(), Qt::LeftButton);
        QCOMPARE(voice.said.size(), 5);
        QCOMPARE(voice.said.last(), QStringLiteral("Voice off"));
    }

    // A new best score ends the game in words too: the name box's news and
    // what to do as it opens, "All done!" as the table comes up.
    void aNewBestScoreIsSpoken()
    {
        FormFixture f;
        RecordingSpeech voice;
        f.SetSpeech(&voice);
        f.Activate();
        QStringList atPrompt, atTable;
        FormFixture::AnswerNextModal([&](QWidget* w) {
            atPrompt = voice.said;
            FormFixture::AnswerNextModal([&](QWidget* w2) {
                atTable = voice.said;
                FormFixture::PressKey(w2, Qt::Key_Return);
            });
            FormFixture::PressKey(w, Qt::Key_Return);
        });
        f.PlayPerfectGame();
        QVERIFY(!atPrompt.isEmpty());
        QCOMPARE(atPrompt.last(), QStringLiteral("New best score! You've made the best score for this size board! Ask "
                                                 "a grown-up to help you type your name."));
        QVERIFY(atPrompt[atPrompt.size() - 2].startsWith(QStringLiteral("You found the ")));
        QCOMPARE(atTable.mid(atPrompt.size()), QStringList{QStringLiteral("All done!")});
        QVERIFY(voice.kinds[atPrompt.size() - 1] == SpeechKind::Lasting);
        QVERIFY(voice.kinds[atPrompt.size()] == SpeechKind::Lasting);
        QVERIFY(voice.said.last().startsWith(QStringLiteral("Find the ")));
    }
};

QTEST_MAIN(TestSpeech)
#include "test_speech.moc"
