// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

// Runs one empty slot under Qt Test, which checks nothing.
class TestColorSet : public QObject {
    Q_OBJECT
private slots:
    void placeholder() {}
};

QTEST_MAIN(TestColorSet)
#include "test_colorset.moc"
