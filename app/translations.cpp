// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace pairlark {

namespace {
// Where qt_add_translations puts the program's .qm files among its resources.
const QString kFolder = QStringLiteral(":/i18n");
const QString kPrefix = QStringLiteral("pairlark_");
}  // namespace

QString ChooseGameLanguage(const QStringList& wanted, const QStringList& available)
{
    for (const QString& tag : wanted) {
        // "pt-PT", "sr-Latn-RS": the language first, then script or region.
        QString name = tag;
        name.replace(QLatin1Char('-'), QLatin1Char('_'));
        const QString language = name.section(QLatin1Char('_'), 0, 0).toLower();
        // The sources are English: a desktop that puts English first gets it,
        // though no file holds it.
        if (language == QLatin1String("en"))
            return QString();
        if (available.contains(name))
            return name;
        if (available.contains(language))
            return language;
        // A region the game has no file for takes another region's of the
        // same language (pt_PT the pt_BR one) before the next language.
        for (const QString& a : available)
            if (a.startsWith(language + QLatin1Char('_')))
                return a;
    }
    return QString();
}

std::unique_ptr<QTranslator> LoadGameTranslator(const QLocale& locale)
{
    const QString language = ChooseGameLanguage(locale.uiLanguages(), GameLanguages());
    if (language.isEmpty())
        return nullptr;
    auto game = std::make_unique<QTranslator>();
    if (!game->load(kPrefix + language, kFolder))
        return nullptr;
    return game;
}

GameTranslations::GameTranslations(const QLocale& locale)
{
    auto game = LoadGameTranslator(locale);
    if (!game)
        return;
    QCoreApplication::installTranslator(game.get());
    game_ = std::move(game);
    // Qt's buttons in the same language as the game's texts, never in one
    // the game does not speak.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + game_->language(), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        qt_ = std::move(qt);
    }
}

GameTranslations::GameTranslations(const QString& qmFile)
{
    auto game = std::make_unique<QTranslator>();
    if (!game->load(qmFile))
        return;
    QCoreApplication::installTranslator(game.get());
    game_ = std::move(game);
}

GameTranslations::~GameTranslations()
{
    if (qt_)
        QCoreApplication::removeTranslator(qt_.get());
    if (game_)
        QCoreApplication::removeTranslator(game_.get());
}

QString GameTranslations::Language() const { return game_ ? game_->language() : QString(); }

QStringList GameLanguages()
{
    QStringList languages;
    const QStringList files = QDir(kFolder).entryList({kPrefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString& f : files)
        languages << f.mid(kPrefix.size(), f.size() - kPrefix.size() - 3);
    return languages;
}

}  // namespace pairlark
