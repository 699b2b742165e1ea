// SPDX-License-Identifier: GPL-3.0-or-later
// The voice files of translations/voice/: each is what its language's
// translation says now, and none of its sentences is empty or still holds a
// placeholder.
#include <QFile>
#include <QRegularExpression>
#include <QTranslator>
#include <QtTest>

#include "model/voicelines.h"

using namespace pairlark;

class TestVoiceLines : public QObject {
    Q_OBJECT
private slots:
    void eachLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << QString();
        for (const QString& lang : QStringLiteral(LANGUAGES).split(QLatin1Char(',')))
            QTest::newRow(qPrintable(lang)) << lang;
    }

    void eachLanguage()
    {
        QFETCH(QString, language);
        QTranslator translator;
        if (!language.isEmpty()) {
            QVERIFY(translator.load(QStringLiteral(QM_DIR "/pairlark_%1.qm").arg(language)));
            QVERIFY(QCoreApplication::installTranslator(&translator));
        }
        const QString listing = VoiceListing();
        QCoreApplication::removeTranslator(&translator);

        const QString name = language.isEmpty() ? QStringLiteral("en") : language;
        QFile file(QStringLiteral(VOICE_DIR "/%1.txt").arg(name));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName() + QStringLiteral(" is missing")));
        QVERIFY2(QString::fromUtf8(file.readAll()) == listing,
                 qPrintable(file.fileName()
                            + QStringLiteral(" is out of date: cmake --build <build> --target voice_lines")));

        const QRegularExpression placeholder(QStringLiteral("%L?\\d"));
        int sentences = 0;
        for (const QString& line : listing.split(QLatin1Char('\n'))) {
            if (line.isEmpty() || line.startsWith(QLatin1Char('[')) || line.startsWith(QLatin1String("# The"))
                || line.startsWith(QLatin1String("# Each")))
                continue;
            const QStringList parts = line.split(QLatin1String(kVoiceSeparator));
            QVERIFY2(parts.size() == 2 || parts.size() == 4, qPrintable(line));
            for (qsizetype i = 1; i < parts.size(); ++i) {
                QVERIFY2(!parts[i].trimmed().isEmpty(), qPrintable(QStringLiteral("empty: ") + line));
                QVERIFY2(!parts[i].contains(placeholder), qPrintable(QStringLiteral("a placeholder: ") + line));
                ++sentences;
            }
        }
        // 9 kinds of 25 items and 4 of the 34 colour names, 3 events each, the
        // language and 5 messages (a new best score's news among them).
        QCOMPARE(sentences, (9 * 25 + 4 * 34) * 3 + 6);
    }
};

QTEST_GUILESS_MAIN(TestVoiceLines)
#include "test_voicelines.moc"
