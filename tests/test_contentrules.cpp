// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "model/contentrules.h"

using namespace pairlark;

namespace {

ItemKind Box(char b)
{
    return b == 'C'   ? ItemKind::Colors
           : b == 'N' ? ItemKind::Numbers
           : b == 'L' ? ItemKind::Letters
                      : ItemKind::Pictures;
}

// "CNLP" letters to the kinds: Colors, Numbers, Letters, Pictures.
ItemKinds Kinds(const char* boxes)
{
    ItemKinds k;
    for (const char* b = boxes; *b; ++b)
        k.Set(Box(*b), true);
    return k;
}

}  // namespace

class TestContentRules : public QObject {
    Q_OBJECT
private slots:
    // Every mask with every box clicked: the boxes after the click and its
    // rules, and how often the palette is drawn anew.
    void everyMaskAndBox_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("moves");
        struct Row {
            const char* before;
            char box;
            const char* after;
            int moves;
        };
        static const Row rows[] = {
            // Colours: on joins anything; off with nothing else left turns pictures on.
            {"", 'C', "C", 1},
            {"C", 'C', "P", 1},
            {"N", 'C', "CN", 1},
            {"CN", 'C', "N", 1},
            {"L", 'C', "CL", 1},
            {"CL", 'C', "L", 1},
            {"NL", 'C', "CNL", 1},
            {"CNL", 'C', "NL", 1},
            {"P", 'C', "CP", 1},
            {"CP", 'C', "P", 1},
            {"NP", 'C', "CNP", 1},
            {"CNP", 'C', "NP", 1},
            {"LP", 'C', "CLP", 1},
            {"CLP", 'C', "LP", 1},
            {"NLP", 'C', "CNLP", 1},
            {"CNLP", 'C', "NLP", 1},
            // Pictures: on turns numbers, then letters off; off with neither turns colours on.
            {"", 'P', "P", 1},
            {"C", 'P', "CP", 1},
            {"N", 'P', "P", 1},
            {"CN", 'P', "CP", 1},
            {"L", 'P', "P", 1},
            {"CL", 'P', "CP", 1},
            {"NL", 'P', "P", 2},
            {"CNL", 'P', "CP", 2},
            {"P", 'P', "C", 1},
            {"CP", 'P', "C", 1},
            {"NP", 'P', "N", 1},
            {"CNP", 'P', "CN", 1},
            {"LP", 'P', "L", 1},
            {"CLP", 'P', "CL", 1},
            {"NLP", 'P', "NL", 1},
            {"CNLP", 'P', "CNL", 1},
            // Letters: on turns pictures off; off with neither colours nor numbers turns pictures on.
            {"", 'L', "L", 1},
            {"C", 'L', "CL", 1},
            {"N", 'L', "NL", 1},
            {"CN", 'L', "CNL", 1},
            {"L", 'L', "P", 1},
            {"CL", 'L', "C", 1},
            {"NL", 'L', "N", 1},
            {"CNL", 'L', "CN", 1},
            {"P", 'L', "L", 1},
            {"CP", 'L', "CL", 1},
            {"NP", 'L', "NL", 1},
            {"CNP", 'L', "CNL", 1},
            {"LP", 'L', "P", 1},
            {"CLP", 'L', "CP", 1},
            {"NLP", 'L', "NP", 1},
            {"CNLP", 'L', "CNP", 1},
            // Numbers: as letters.
            {"", 'N', "N", 1},
            {"C", 'N', "CN", 1},
            {"N", 'N', "P", 1},
            {"CN", 'N', "C", 1},
            {"L", 'N', "NL", 1},
            {"CL", 'N', "CNL", 1},
            {"NL", 'N', "L", 1},
            {"CNL", 'N', "CL", 1},
            {"P", 'N', "N", 1},
            {"CP", 'N', "CN", 1},
            {"NP", 'N', "P", 1},
            {"CNP", 'N', "CP", 1},
            {"LP", 'N', "NL", 1},
            {"CLP", 'N', "CNL", 1},
            {"NLP", 'N', "LP", 1},
            {"CNLP", 'N', "CLP", 1},
        };
        for (const Row& r : rows)
            QTest::addRow("%s + %c", *r.before ? r.before : "none", r.box)
                << QString::fromLatin1(r.before) << QString(QLatin1Char(r.box)) << QString::fromLatin1(r.after)
                << r.moves;
    }
    void everyMaskAndBox()
    {
        QFETCH(QString, before);
        QFETCH(QString, clicked);
        QFETCH(QString, after);
        QFETCH(int, moves);
        const ContentClickResult r =
            ClickContentBox(Kinds(before.toLatin1().constData()), Box(clicked.toLatin1().at(0)));
        QCOMPARE(r.kinds, Kinds(after.toLatin1().constData()));
        QCOMPARE(r.kindsMoves, moves);
    }

    // Each change of a box's state is told once, in the order the rules make
    // them; setting a box to the state it has runs nothing.
    void changesAreToldInOrder()
    {
        ContentSwitches s(Kinds("NL"));
        s.CaptureKinds();
        QString told;
        int moves = 0;
        s.OnBoxChanged = [&](ItemKind b, bool on) {
            told += QLatin1Char(b == ItemKind::Colors    ? 'C'
                                : b == ItemKind::Numbers ? 'N'
                                : b == ItemKind::Letters ? 'L'
                                                         : 'P');
            told += QLatin1Char(on ? '+' : '-');
        };
        s.OnKindsMoved = [&] { ++moves; };
        s.Set(ItemKind::Pictures, true);
        QCOMPARE(told, QStringLiteral("P+N-L-"));
        QCOMPARE(moves, 2);
        s.Set(ItemKind::Pictures, true);
        QCOMPARE(told, QStringLiteral("P+N-L-"));
        QCOMPARE(moves, 2);
    }
};

QTEST_MAIN(TestContentRules)
#include "test_contentrules.moc"
