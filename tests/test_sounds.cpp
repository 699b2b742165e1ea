// SPDX-License-Identifier: GPL-3.0-or-later
// A find played on the game's real sound effects, into whatever sound server
// the environment names: run by sounds.sh, which records what reaches its
// silent sink. PAIRLARK_TEST_SETTINGS is the settings file's text.
#include <QtTest>

#include "app/gamesounds.h"
#include "formfixture.h"

using namespace pairlark;
using namespace pairlark::test;

class TestSounds : public QObject {
    Q_OBJECT
private slots:
    void aFindPlaysItsEffect()
    {
        FormFixture f({}, qgetenv("PAIRLARK_TEST_SETTINGS"));
        TGameSounds sounds(QStringLiteral(PICTURES), QStringLiteral(PICTURES));
        f.SetSounds(&sounds);
        sounds.Start();
        QVERIFY(sounds.Started());
        // Item 2 is dealt first and found with the first click.
        for (int i = 0; i < 9; ++i)
            f.rng.Push(0);
        f.rng.Push(2);
        f.Activate();
        // The effects load on Qt Multimedia's thread; the recording around
        // this run hears whatever is played, however late.
        QTest::qWait(500);
        f.ClickSquare(2);
        f.Tick();
        QCOMPARE(f.board().FoundCount, int16_t(1));
        QTest::qWait(1500);
        f.SetSounds(nullptr);
    }
};

QTEST_MAIN(TestSounds)
#include "test_sounds.moc"
