// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language the game speaks: its own texts, built into the program as
// Qt Linguist .qm files, and Qt's own (the buttons of message boxes, the
// colour chooser) from Qt's translations folder.

#include <QLocale>
#include <QString>
#include <QStringList>
#include <memory>

class QTranslator;

namespace pairlark {

// Installs, for as long as it lives, the game's translation for the language
// ChooseGameLanguage takes from locale's (QLocale::uiLanguages), and Qt's own
// for that same language. With none (English, or a language the game does
// not have yet), nothing is installed and the game speaks English.
class GameTranslations {
public:
    explicit GameTranslations(const QLocale& locale = QLocale::system());
    // A .qm file by its path instead (the tests' pseudo-translation).
    explicit GameTranslations(const QString& qmFile);
    ~GameTranslations();
    GameTranslations(const GameTranslations&) = delete;
    GameTranslations& operator=(const GameTranslations&) = delete;

    // The language installed, as the .qm file names it ("de", "pt_BR"), or
    // empty for English.
    QString Language() const;

private:
    std::unique_ptr<QTranslator> game_;
    std::unique_ptr<QTranslator> qt_;
};

// The game's translation for locale's languages, loaded but not installed;
// nullptr for English. QTranslator needs no application
// object: this is also what translates what is said before one exists.
std::unique_ptr<QTranslator> LoadGameTranslator(const QLocale& locale = QLocale::system());

// The languages the program has, as their .qm files name them, sorted.
QStringList GameLanguages();

// Which of the available languages ("de", "pt_BR") speaks to a desktop that
// asks for these, in its order ("en-GB", "de", "pt-PT"): the first that is
// English (empty: the game's own texts), or that the game has, or whose
// language the game has in another region. Empty when none is.
QString ChooseGameLanguage(const QStringList& wanted, const QStringList& available);

}  // namespace pairlark
