// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/spokenprompts.h"

#include <QCoreApplication>
#include <QStringList>
#include <array>

#include "model/accessiblenames.h"

namespace pairlark {

namespace {

constexpr const char* kContext = "SpokenPrompts";

// How an item looks: which of its parts show. Pictures go with colours only
// in the setup dialog; a file that turns on pictures with letters or numbers
// is spoken by its letter and number.
enum Shape {
    kPicture,
    kPictureOnFill,
    kFill,
    kLetter,
    kNumber,
    kLetterNumber,
    kLetterOnFill,
    kNumberOnFill,
    kLetterNumberOnFill,
    kShapes
};

// One row per event, one pattern per shape. The placeholders stand, in
// order, for the picture's name or the letter, the number, and the fill.
constexpr std::array<std::array<const char*, kShapes>, 3> kPatterns = {{
    {
        QT_TRANSLATE_NOOP("SpokenPrompts", "Find the %1."),
        QT_TRANSLATE_NOOP("SpokenPrompts", "Find the %1 on %2."),
        QT_TRANSLATE_NOOP("SpokenPrompts", "Find %1."),
        QT_TRANSLATE_NOOP("SpokenPrompts", "Find the letter %1."),
        QT_TRANSLATE_NOOP("SpokenPrompts", "Find the number %1."),
        QT_TRANSLATE_NOOP("SpokenPrompts", "Find the letter %1 and the number %2."),
        QT_TRANSLATE_NOOP("SpokenPrompts", "Find the letter %1 on %2."),
        QT_TRANSLATE_NOOP("SpokenPrompts", "Find the number %1 on %2."),
        QT_TRANSLATE_NOOP("SpokenPrompts", "Find the letter %1 and the number %2 on %3."),
    },
    {
        QT_TRANSLATE_NOOP("SpokenPrompts", "That is the %1."),
        QT_TRANSLATE_NOOP("SpokenPrompts", "That is the %1 on %2."),
        QT_TRANSLATE_NOOP("SpokenPrompts", "That is %1."),
        QT_TRANSLATE_NOOP("SpokenPrompts", "That is the letter %1."),
        QT_TRANSLATE_NOOP("SpokenPrompts", "That is the number %1."),
        QT_TRANSLATE_NOOP("SpokenPrompts", "That is the letter %1 and the number %2."),
        QT_TRANSLATE_NOOP("SpokenPrompts", "That is the letter %1 on %2."),
        QT_TRANSLATE_NOOP("SpokenPrompts", "That is the number %1 on %2."),
        QT_TRANSLATE_NOOP("SpokenPrompts", "That is the letter %1 and the number %2 on %3."),
    },
    {
        QT_TRANSLATE_NOOP("SpokenPrompts", "You found the %1!"),
        QT_TRANSLATE_NOOP("SpokenPrompts", "You found the %1 on %2!"),
        QT_TRANSLATE_NOOP("SpokenPrompts", "You found %1!"),
        QT_TRANSLATE_NOOP("SpokenPrompts", "You found the letter %1!"),
        QT_TRANSLATE_NOOP("SpokenPrompts", "You found the number %1!"),
        QT_TRANSLATE_NOOP("SpokenPrompts", "You found the letter %1 and the number %2!"),
        QT_TRANSLATE_NOOP("SpokenPrompts", "You found the letter %1 on %2!"),
        QT_TRANSLATE_NOOP("SpokenPrompts", "You found the number %1 on %2!"),
        QT_TRANSLATE_NOOP("SpokenPrompts", "You found the letter %1 and the number %2 on %3!"),
    },
}};

// lupdate reads only a literal context, so the calls below name it in full.
QString Tr(const char* text) { return QCoreApplication::translate(kContext, text); }

}  // namespace

QString ItemSentence(SpokenEvent event, int item, const GameSettings& s, bool hasPicture)
{
    if (item < 0 || item >= kMaxItems)
        return QString();
    const bool letter = s.ShowLetters, number = s.ShowNumbers, fill = s.ShowColors;
    const bool picture = s.ShowPictures && hasPicture && !letter && !number;
    QStringList args;
    if (picture)
        args << PictureName(item);
    if (letter)
        args << QString(QLatin1Char(ItemLetter(item)));
    if (number)
        args << QString::number(ItemNumber(item));
    if (fill)
        args << FillName(item, s);
    Shape shape;
    if (picture)
        shape = fill ? kPictureOnFill : kPicture;
    else if (letter && number)
        shape = fill ? kLetterNumberOnFill : kLetterNumber;
    else if (letter)
        shape = fill ? kLetterOnFill : kLetter;
    else if (number)
        shape = fill ? kNumberOnFill : kNumber;
    else if (fill)
        shape = kFill;
    else
        return QString();
    // All at once, so that a name can never be taken for a placeholder.
    const QString pattern = Tr(kPatterns[size_t(event)][shape]);
    switch (args.size()) {
    case 1: return pattern.arg(args[0]);
    case 2: return pattern.arg(args[0], args[1]);
    default: return pattern.arg(args[0], args[1], args[2]);
    }
}

QString AllDoneText() { return QCoreApplication::translate("SpokenPrompts", "All done!"); }

QString GameStoppedText()
{
    return QCoreApplication::translate("SpokenPrompts", "Game stopped! \r\nSorry, but you cannot beat the best score!");
}

QString SpokenText(const QString& message) { return message.simplified(); }

QString VoiceOnText() { return QCoreApplication::translate("SpokenPrompts", "Voice on"); }

QString VoiceOffText() { return QCoreApplication::translate("SpokenPrompts", "Voice off"); }

QString SpokenLanguage()
{
    return QCoreApplication::translate("SpokenPrompts", "en",
                                       "The language of these translations, as a code (de, fr, pt_BR): the voice "
                                       "that speaks them is chosen by it");
}

}  // namespace pairlark
