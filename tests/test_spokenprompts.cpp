// SPDX-License-Identifier: GPL-3.0-or-later
// What the voice says for an item, where the board cannot easily be made to
// show it: a missing picture, a hatch, a file that turns on every kind.
#include <QtTest>

#include "model/spokenprompts.h"

using namespace pairlark;

// The sentences are built straight from an item number and settings, with no window, board or
// voice involved.
class TestSpokenPrompts : public QObject {
    Q_OBJECT
private slots:
    void itemSentences_data()
    {
        QTest::addColumn<int>("event");
        QTest::addColumn<int>("item");
        QTest::addColumn<QByteArray>("kinds");  // p: pictures, l: letters, n: numbers, c: colours, h: hatched
        QTest::addColumn<bool>("hasPicture");
        QTest::addColumn<QString>("expected");
        // Events travel through the table as int and are cast back to SpokenEvent at the call.
        const int find = int(SpokenEvent::NewItem), wrong = int(SpokenEvent::WrongSquare),
                  found = int(SpokenEvent::Found);
        QTest::newRow("banana") << find << 1 << QByteArray("p") << true << "Find the banana.";
        QTest::newRow("dog") << wrong << 5 << QByteArray("p") << true << "That is the dog.";
        QTest::newRow("banana found") << found << 1 << QByteArray("p") << true << "You found the banana!";
        // With only pictures on and no picture to show, there is nothing to name; the next row
        // adds colours, and the sentence falls back to the red square.
        QTest::newRow("missing picture says nothing") << find << 1 << QByteArray("p") << false << "";
        QTest::newRow("missing picture, its colour")
            << find << 2 << QByteArray("pc") << false << "Find the red square.";
        // Stripes are the thing to find when only the colour shows, but under a letter or a
        // picture they move to the end: "on red with stripes".
        QTest::newRow("hatched") << find << 2 << QByteArray("ch") << true << "Find the stripes on red.";
        QTest::newRow("hatched under a letter")
            << found << 2 << QByteArray("lch") << true << "You found the letter C on red with stripes!";
        // Letter, number and colour are all named, and the picture is left out although it exists.
        QTest::newRow("every kind from a file: letter and number")
            << find << 2 << QByteArray("plnc") << true << "Find the letter C and the number 2 on red.";
        // Item 24 is the highest that gives a sentence: letters count from A at 0, so 24 is Y.
        // Item 25, further down, gives an empty one.
        QTest::newRow("last item") << wrong << 24 << QByteArray("ln") << true
                                   << "That is the letter Y and the number 24.";
        QTest::newRow("a plural") << wrong << 3 << QByteArray("p") << true << "Those are the grapes.";
        QTest::newRow("a picture on a colour")
            << found << 3 << QByteArray("pc") << true << "You found the grapes on blue!";
        QTest::newRow("a picture on stripes")
            << find << 1 << QByteArray("pch") << true << "Find the banana on yellow with stripes.";
        QTest::newRow("a colour found") << found << 6 << QByteArray("c") << true << "You found the aqua square!";
        // A lone "A" could be read as the article, so the expected text spells the letter's name.
        QTest::newRow("the letter A by its name") << find << 0 << QByteArray("l") << true << "Find the letter eigh.";
        QTest::newRow("the letter A on a colour")
            << wrong << 0 << QByteArray("lc") << true << "That is the letter eigh on white.";
        QTest::newRow("no item") << find << 25 << QByteArray("p") << true << "";
        QTest::newRow("nothing shows") << find << 2 << QByteArray("") << true << "";
    }
    void itemSentences()
    {
        QFETCH(int, event);
        QFETCH(int, item);
        QFETCH(QByteArray, kinds);
        QFETCH(bool, hasPicture);
        QFETCH(QString, expected);
        GameSettings s;
        // Each kind is set on or off explicitly, so the defaults of GameSettings cannot add a kind
        // that the row leaves out.
        s.Shown.Set(ItemKind::Pictures, kinds.contains('p'));
        s.Shown.Set(ItemKind::Letters, kinds.contains('l'));
        s.Shown.Set(ItemKind::Numbers, kinds.contains('n'));
        s.Shown.Set(ItemKind::Colors, kinds.contains('c'));
        // The style goes to the whole palette, so the row's item is hatched whichever colour it
        // has.
        if (kinds.contains('h'))
            s.PaletteStyles.fill(5);
        QCOMPARE(ItemSentence(SpokenEvent(event), item, s, hasPicture), expected);
    }

    void messagesAreSpokenOnOneLine()
    {
        // The message box breaks the line between these two sentences; spoken, a single space must
        // remain there.
        QCOMPARE(SpokenText(GameStoppedText()),
                 QStringLiteral("Game stopped! Sorry, but you cannot beat the best score!"));
        QCOMPARE(SpokenText(AllDoneText()), QStringLiteral("All done!"));
        QCOMPARE(SpokenLanguage(), QStringLiteral("en"));
    }
};

QTEST_MAIN(TestSpokenPrompts)
#include "test_spokenprompts.moc"
