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

std::unique_ptr<QTranslator> LoadGameTranslator(const QLocale& locale)
{
    auto game = std::make_unique<QTranslator>();
    // Tries each of the desktop's languages in order ("de-AT", "de", ...).
    if (!game->load(locale, QStringLiteral("pairlark"), QStringLiteral("_"), kFolder))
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
