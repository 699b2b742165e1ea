// SPDX-License-Identifier: GPL-3.0-or-later
// The voice speech-dispatcher speaks with, of those its output module lists.
#include <QtTest>
#include <algorithm>
#include <random>

#include "app/speechdispatcher.h"

using namespace pairlark;

namespace {

// As espeak-ng's module lists them (in its own order), variants among them.
QList<TOfferedVoice> EspeakVoices()
{
    // The test reads this order once as it stands, then shuffles it. German and American English
    // each come plain and as a variant, told apart by the third field, which is "none" for a plain
    // voice. Ukrainian has a variant only, and French has no voice of France, so the rows below
    // can reach both fallbacks.
    return {
        {QStringLiteral("German"), QStringLiteral("de"), QStringLiteral("none")},
        {QStringLiteral("German+Max"), QStringLiteral("de"), QStringLiteral("Max")},
        {QStringLiteral("English (Caribbean)"), QStringLiteral("en-029"), QStringLiteral("none")},
        {QStringLiteral("English (Great Britain)"), QStringLiteral("en-GB"), QStringLiteral("none")},
        {QStringLiteral("English (Scotland)"), QStringLiteral("en-GB-SCOTLAND"), QStringLiteral("none")},
        {QStringLiteral("English (America)+Annie"), QStringLiteral("en-US"), QStringLiteral("Annie")},
        {QStringLiteral("English (America)"), QStringLiteral("en-US"), QStringLiteral("none")},
        {QStringLiteral("English (America, New York City)"), QStringLiteral("en-US-NYC"), QStringLiteral("none")},
        {QStringLiteral("Portuguese (Portugal)"), QStringLiteral("pt"), QStringLiteral("none")},
        {QStringLiteral("Portuguese (Brazil)"), QStringLiteral("pt-BR"), QStringLiteral("none")},
        {QStringLiteral("French (Belgium)"), QStringLiteral("fr-BE"), QStringLiteral("none")},
        {QStringLiteral("French (Switzerland)"), QStringLiteral("fr-CH"), QStringLiteral("none")},
        {QStringLiteral("Ukrainian+Alex"), QStringLiteral("uk"), QStringLiteral("Alex")},
    };
}

}  // namespace

// The offered voices are passed in as a list, so nothing here has to ask a speech server for them.
class TestSpeechDispatcher : public QObject {
    Q_OBJECT
private slots:
    void oneVoiceForTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<QString>("voice");
        // The C locale names no country, and en-US is still expected. Neither the variant Annie,
        // listed ahead of the plain voice, nor the longer tag en-US-NYC may win.
        QTest::newRow("English: American") << "en"
                                           << "C"
                                           << "English (America)";
        QTest::newRow("English on a British desktop") << "en"
                                                      << "en_GB"
                                                      << "English (Great Britain)";
        // The desktop's country counts only where its language is the one asked for: en_GB above
        // turns "en" into British English, while de_DE leaves it American.
        QTest::newRow("English on a German desktop") << "en"
                                                     << "de_DE"
                                                     << "English (America)";
        // A country in the language asked for outranks the desktop's, so en_US does not pull this
        // back to the American voice.
        QTest::newRow("British English asked for") << "en_GB"
                                                   << "en_US"
                                                   << "English (Great Britain)";
        QTest::newRow("Brazilian Portuguese") << "pt_BR"
                                              << "C"
                                              << "Portuguese (Brazil)";
        QTest::newRow("Brazilian on a Portuguese desktop") << "pt_BR"
                                                           << "pt_PT"
                                                           << "Portuguese (Brazil)";
        QTest::newRow("German: the bare language") << "de"
                                                   << "de_AT"
                                                   << "German";
        // With neither a plain "fr" nor a desktop country to go by, the tags decide: fr-BE sorts
        // before fr-CH, wherever the two stand in the list.
        QTest::newRow("French: none of France, the first by tag") << "fr"
                                                                  << "C"
                                                                  << "French (Belgium)";
        QTest::newRow("a variant where no plain voice speaks") << "uk"
                                                               << "C"
                                                               << "Ukrainian+Alex";
        // An empty name here stands for a negative index from the chooser.
        QTest::newRow("no voice at all") << "fi"
                                         << "fi_FI"
                                         << "";
    }
    void oneVoiceForTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, desktop);
        QFETCH(QString, voice);
        QList<TOfferedVoice> offered = EspeakVoices();
        // The same voice in whatever order the server lists them.
        std::mt19937 shuffle(7);
        // The first pass takes the list as written and the next three take shuffled ones; the
        // fixed seed makes a failing order come back on a rerun of the same build.
        for (int pass = 0; pass < 4; ++pass) {
            const int chosen = ChooseSpeechdVoice(offered, language, QLocale(desktop));
            // The index belongs to the order just searched, so the name must be read before the
            // shuffle below moves the voices.
            QCOMPARE(chosen < 0 ? QString() : offered[chosen].name, voice);
            std::shuffle(offered.begin(), offered.end(), shuffle);
        }
    }
};

QTEST_GUILESS_MAIN(TestSpeechDispatcher)
#include "test_speechdispatcher.moc"
