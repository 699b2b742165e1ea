// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "settings/profileint.h"

using namespace pairlark;

// Runs a table of texts through the integer parser, one call of reads() for each row of
// reads_data(). Each text goes to both entry points: ParseProfileInt, which must come back empty
// for invalid text, and ReadProfileInt, which must then give the caller's fallback. The 0 in the
// invalid rows is a filler that no check uses.
class TestProfileInt : public QObject {
    Q_OBJECT
private slots:
    void reads_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<qint64>("value");
        QTest::newRow("decimal") << QByteArray("255") << true << qint64(255);
        QTest::newRow("0x lower") << QByteArray("0xff") << true << qint64(255);
        QTest::newRow("0X upper") << QByteArray("0XFF") << true << qint64(255);
        QTest::newRow("dollar") << QByteArray("$ff") << true << qint64(255);
        QTest::newRow("plus") << QByteArray("+255") << true << qint64(255);
        QTest::newRow("minus dollar") << QByteArray("-$1") << true << qint64(-1);
        // Hex gives the bit pattern of a signed 32-bit number: 4294967295 - 4294967296 = -1.
        // Decimal has no such wrap, so 2147483648 is refused below although $80000000 is read.
        QTest::newRow("eight F") << QByteArray("$FFFFFFFF") << true << qint64(-1);
        QTest::newRow("top bit set") << QByteArray("$80000000") << true << qint64(INT32_MIN);
        // Eleven digits, yet the value fits: the size of the number counts, not its length.
        QTest::newRow("hex leading zeros") << QByteArray("$000000000ff") << true << qint64(255);
        QTest::newRow("decimal leading zeros") << QByteArray("007") << true << qint64(7);
        QTest::newRow("minimum") << QByteArray("-2147483648") << true << qint64(INT32_MIN);
        QTest::newRow("maximum") << QByteArray("2147483647") << true << qint64(INT32_MAX);
        QTest::newRow("blank before dollar") << QByteArray("  $ff") << true << qint64(255);
        QTest::newRow("blank before sign") << QByteArray(" -12") << true << qint64(-12);
        QTest::newRow("0x alone") << QByteArray("0x") << false << qint64(0);
        QTest::newRow("dollar alone") << QByteArray("$") << false << qint64(0);
        QTest::newRow("minus alone") << QByteArray("-") << false << qint64(0);
        QTest::newRow("empty") << QByteArray("") << false << qint64(0);
        QTest::newRow("blanks only") << QByteArray("   ") << false << qint64(0);
        QTest::newRow("digits then letter") << QByteArray("12a") << false << qint64(0);
        QTest::newRow("more than 32 bits") << QByteArray("$100000000") << false << qint64(0);
        QTest::newRow("one above maximum") << QByteArray("2147483648") << false << qint64(0);
        QTest::newRow("one below minimum") << QByteArray("-2147483649") << false << qint64(0);
        // Blanks may stand before a sign, a digit or the dollar, but not before 0x.
        QTest::newRow("blank before 0x") << QByteArray(" 0xff") << false << qint64(0);
        QTest::newRow("second sign") << QByteArray("+-1") << false << qint64(0);
        QTest::newRow("trailing blank") << QByteArray("12 ") << false << qint64(0);
        QTest::newRow("decimal point") << QByteArray("1.5") << false << qint64(0);
        QTest::newRow("tab is no blank") << QByteArray("\t1") << false << qint64(0);
        QTest::newRow("word") << QByteArray("true") << false << qint64(0);
        // Too large for 64 bits as well, so a sum that wrapped round could pass for a valid
        // number.
        QTest::newRow("huge decimal") << QByteArray("99999999999999999999999") << false << qint64(0);
    }
    void reads()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, valid);
        QFETCH(qint64, value);
        const auto r = ParseProfileInt(std::string_view(text.constData(), size_t(text.size())));
        QCOMPARE(r.has_value(), valid);
        // Reading the value of an empty optional is undefined, so it is compared for valid rows
        // only.
        if (valid)
            QCOMPARE(qint64(*r), value);
        // No row has the value 77, so the fallback cannot be mistaken for a parsed number.
        QCOMPARE(ReadProfileInt(std::string_view(text.constData(), size_t(text.size())), 77),
                 valid ? int32_t(value) : 77);
    }
};

QTEST_APPLESS_MAIN(TestProfileInt)
#include "test_profileint.moc"
