// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "app/firstframe.h"

using namespace pairlark;

// Counts its paints and notes what had been drawn, and whether it could be
// drawn, when it was activated.
class Probe : public QWidget {
public:
    using QWidget::QWidget;
    int paints = 0;
    int activations = 0;
    int paintsBeforeActivation = -1;
    bool updatesOnWhenActivated = false;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
    void changeEvent(QEvent* e) override
    {
        if (e->type() == QEvent::ActivationChange && isActiveWindow()) {
            ++activations;
            paintsBeforeActivation = paints;
            updatesOnWhenActivated = updatesEnabled();
        }
        QWidget::changeEvent(e);
    }
};

class TestFirstFrame : public QObject {
    Q_OBJECT
private slots:
    void nothingIsDrawnBeforeTheFirstActivation()
    {
        Probe w;
        w.resize(200, 100);
        HoldFirstFrame(w);
        w.show();
        QVERIFY(!w.updatesEnabled());
        QApplication::setActiveWindow(&w);
        QTRY_VERIFY(w.paints > 0);
        QVERIFY(w.activations > 0);
        QCOMPARE(w.paintsBeforeActivation, 0);
        // The window's own handler already draws into a window that shows it.
        QVERIFY(w.updatesOnWhenActivated);
    }

    void withoutActivationTheWindowIsDrawnAnyway()
    {
        // A tool tip window is never activated.
        Probe w(nullptr, Qt::ToolTip);
        w.resize(200, 100);
        HoldFirstFrame(w);
        w.show();
        QVERIFY(!w.updatesEnabled());
        QTRY_VERIFY(w.updatesEnabled());
        QTRY_VERIFY(w.paints > 0);
        QCOMPARE(w.activations, 0);
    }

    void laterWorkRunsOnceAfterTheFirstFrame()
    {
        Probe w;
        w.resize(200, 100);
        int runs = 0, paintsWhenRun = -1;
        AfterFirstFrame(w, [&] {
            ++runs;
            paintsWhenRun = w.paints;
        });
        HoldFirstFrame(w);
        w.show();
        QApplication::setActiveWindow(&w);
        QTRY_COMPARE(runs, 1);
        QVERIFY(paintsWhenRun > 0);
        w.update();
        QTest::qWait(50);
        QCOMPARE(runs, 1);
    }
};

QTEST_MAIN(TestFirstFrame)
#include "test_firstframe.moc"
