// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game's voice says: whole sentences, one pattern for each event
// and each way an item can look, so that each language words them its own
// way. A picture and a colour alone have whole sentences of their own, so
// that each language can decline the noun and make the colour agree; the
// colour under an item is a phrase of its own ("on red").

#include <QString>

#include "model/gamesettings.h"

namespace pairlark {

enum class SpokenEvent {
    NewItem,      // "Find the banana."
    WrongSquare,  // "That is the dog."
    Found,        // "You found the banana!"
};

// The sentence for an item as the game shows it with these settings; empty
// when nothing of the item shows (a missing picture alone). hasPicture: the
// item's picture is loaded. ownName: the name the family gave their own
// picture in its place ("Find Grandma."); empty: the game's own picture.
QString ItemSentence(SpokenEvent event, int item, const GameSettings& settings, bool hasPicture,
                     const QString& ownName = QString());

// Where item n lies, as the voice and the screen reader say it after the
// item: "on red", "on red with stripes".
QString GroundPhrase(int item, const GameSettings& settings);

// Item n's letter as the voice says it: "B", or a spelling a speech engine
// reads as the letter's name where it would read the letter as a word (the
// English "A", which engines read as the article).
QString SpokenLetter(int item);

// The end of a game without a new best score, as its message shows it.
QString AllDoneText();
// Said as the box for a new best score's name opens: the box's own words
// and what the child should do.
QString NewBestScoreSpoken();
// The stop rule's message, as its box shows it (two lines).
QString GameStoppedText();
// A message as it is spoken: its line breaks as blanks.
QString SpokenText(const QString& message);

QString VoiceOnText();
QString VoiceOffText();

// The language these sentences are in ("en" until a translation says
// otherwise), for choosing a voice that speaks it.
QString SpokenLanguage();

}  // namespace pairlark
