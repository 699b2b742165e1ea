// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "app/firstframe.h"

using namespace pairlark;

// Counts its paints.
class Probe : public QWidget {
public:
    using QWidget::QWidget;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

class TestFirstFrame : public QObject {
    Q_OBJECT
private slots:
    void laterWorkRunsOnceAfterTheFirstFrame()
    {
        Probe w;
        w.resize(200, 100);
        int runs = 0, paintsWhenRun = -1;
        AfterFirstFrame(w, [&] {
            ++runs;
            // Read at the moment of the call, so the check below can tell whether a paint came
            // before it.
            paintsWhenRun = w.paints;
        });
        QCOMPARE(runs, 0);
        w.show();
        QTRY_COMPARE(runs, 1);
        QVERIFY(paintsWhenRun > 0);
        // A further paint must not run the work again; the wait leaves time for a second call to
        // arrive.
        w.update();
        QTest::qWait(50);
        QCOMPARE(runs, 1);
    }
};

QTEST_MAIN(TestFirstFrame)
#include "test_firstframe.moc"
