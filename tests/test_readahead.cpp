// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>
#include <sched.h>

#include "app/readahead.h"

using namespace pairlark;

// Checks that FontConfigReadAhead reads on a helper only if ProcessorsToRunOn() finds more than
// one processor, and that Wait() ends the reading.
class TestReadAhead : public QObject {
    Q_OBJECT
private slots:
    // Pinned to one processor (taskset -c N) the start-up starts no helper.
    void oneProcessorReadsOnNoHelper()
    {
        cpu_set_t all;
        QCOMPARE(sched_getaffinity(0, sizeof all, &all), 0);
        int first = 0;
        // Processor 0 need not be in the mask, so the first one allowed is looked up.
        while (!CPU_ISSET(first, &all))
            ++first;
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(first, &one);
        QCOMPARE(sched_setaffinity(0, sizeof one, &one), 0);
        const int processors = ProcessorsToRunOn();
        bool reading;
        {
            FontConfigReadAhead fonts;
            reading = fonts.Reading();
        }
        // Undone before the results are checked: a failed check returns at once, and a process
        // left pinned would skip the next test.
        QCOMPARE(sched_setaffinity(0, sizeof all, &all), 0);
        QCOMPARE(processors, 1);
        QVERIFY(!reading);
    }

    void moreProcessorsReadOnAHelper()
    {
        if (ProcessorsToRunOn() < 2)
            QSKIP("this machine gives the test one processor");
        FontConfigReadAhead fonts;
        QVERIFY(fonts.Reading());
        fonts.Wait();
        QVERIFY(!fonts.Reading());
    }
};

QTEST_APPLESS_MAIN(TestReadAhead)
#include "test_readahead.moc"
