// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/spokenprompts.h"

#include <QCoreApplication>
#include <array>

#include "model/accessiblenames.h"
#include "model/pictureitems.h"

namespace pairlark {

namespace {

// A text to translate and the note that tells its translator when it is
// said; the note is part of its key (QT_TRANSLATE_NOOP3).
struct Message {
    const char* source;
    const char* comment;
};

// One sentence for each SpokenEvent.
struct EventSentences {
    Message find, wrong, found;
    const Message& operator[](SpokenEvent e) const
    {
        return e == SpokenEvent::NewItem ? find : e == SpokenEvent::WrongSquare ? wrong : found;
    }
};

// Every picture has whole sentences of its own, so that each language can
// give the noun its article, gender, case and number ("Find the grapes.",
// "Those are the grapes."): a bare name in a pattern cannot be declined.
struct PictureSentences {
    EventSentences plain;
    EventSentences onColor;  // %1: the colour, as kColorSentences' ground
};

// A colour is said two ways: where an item lies ("on red", which a
// language words as its own phrase, "auf Rot", "na czerwonym tle"), and
// alone, as whole sentences, so that the colour agrees with its noun.
struct ColorSentences {
    Message ground;
    EventSentences alone;
};

constexpr int kPictureCount = int(kPictureItems.size());

constexpr std::array<PictureSentences, kPictureCount> kPictureSentences = {{
    {{
         QT_TRANSLATE_NOOP3("SpokenPictures", "Find the apple.", "new item to find: this picture"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "That is the apple.",
                            "the child uncovered this picture, not the one to find"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "You found the apple!",
                            "the child uncovered this picture, the one to find"),
     },
     {
         QT_TRANSLATE_NOOP3("SpokenPictures", "Find the apple %1.",
                            "new item to find: this picture on a colour; %1 is the colour, as 'on red' (SpokenColors)"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "That is the apple %1.",
                            "uncovered, not the one to find: this picture on a colour; %1 as 'on red' (SpokenColors)"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "You found the apple %1!",
                            "uncovered, the one to find: this picture on a colour; %1 as 'on red' (SpokenColors)"),
     }},
    {{
         QT_TRANSLATE_NOOP3("SpokenPictures", "Find the banana.", "new item to find: this picture"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "That is the banana.",
                            "the child uncovered this picture, not the one to find"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "You found the banana!",
                            "the child uncovered this picture, the one to find"),
     },
     {
         QT_TRANSLATE_NOOP3("SpokenPictures", "Find the banana %1.",
                            "new item to find: this picture on a colour; %1 is the colour, as 'on red' (SpokenColors)"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "That is the banana %1.",
                            "uncovered, not the one to find: this picture on a colour; %1 as 'on red' (SpokenColors)"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "You found the banana %1!",
                            "uncovered, the one to find: this picture on a colour; %1 as 'on red' (SpokenColors)"),
     }},
    {{
         QT_TRANSLATE_NOOP3("SpokenPictures", "Find the strawberry.", "new item to find: this picture"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "That is the strawberry.",
                            "the child uncovered this picture, not the one to find"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "You found the strawberry!",
                            "the child uncovered this picture, the one to find"),
     },
     {
         QT_TRANSLATE_NOOP3("SpokenPictures", "Find the strawberry %1.",
                            "new item to find: this picture on a colour; %1 is the colour, as 'on red' (SpokenColors)"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "That is the strawberry %1.",
                            "uncovered, not the one to find: this picture on a colour; %1 as 'on red' (SpokenColors)"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "You found the strawberry %1!",
                            "uncovered, the one to find: this picture on a colour; %1 as 'on red' (SpokenColors)"),
     }},
    {{
         QT_TRANSLATE_NOOP3("SpokenPictures", "Find the grapes.", "new item to find: this picture"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "Those are the grapes.",
                            "the child uncovered this picture, not the one to find"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "You found the grapes!",
                            "the child uncovered this picture, the one to find"),
     },
     {
         QT_TRANSLATE_NOOP3("SpokenPictures", "Find the grapes %1.",
                            "new item to find: this picture on a colour; %1 is the colour, as 'on red' (SpokenColors)"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "Those are the grapes %1.",
                            "uncovered, not the one to find: this picture on a colour; %1 as 'on red' (SpokenColors)"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "You found the grapes %1!",
                            "uncovered, the one to find: this picture on a colour; %1 as 'on red' (SpokenColors)"),
     }},
    {{
         QT_TRANSLATE_NOOP3("SpokenPictures", "Find the watermelon.", "new item to find: this picture"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "That is the watermelon.",
                            "the child uncovered this picture, not the one to find"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "You found the watermelon!",
                            "the child uncovered this picture, the one to find"),
     },
     {
         QT_TRANSLATE_NOOP3("SpokenPictures", "Find the watermelon %1.",
                            "new item to find: this picture on a colour; %1 is the colour, as 'on red' (SpokenColors)"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "That is the watermelon %1.",
                            "uncovered, not the one to find: this picture on a colour; %1 as 'on red' (SpokenColors)"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "You found the watermelon %1!",
                            "uncovered, the one to find: this picture on a colour; %1 as 'on red' (SpokenColors)"),
     }},
    {{
         QT_TRANSLATE_NOOP3("SpokenPictures", "Find the dog.", "new item to find: this picture"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "That is the dog.",
                            "the child uncovered this picture, not the one to find"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "You found the dog!",
                            "the child uncovered this picture, the one to find"),
     },
     {
         QT_TRANSLATE_NOOP3("SpokenPictures", "Find the dog %1.",
                            "new item to find: this picture on a colour; %1 is the colour, as 'on red' (SpokenColors)"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "That is the dog %1.",
                            "uncovered, not the one to find: this picture on a colour; %1 as 'on red' (SpokenColors)"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "You found the dog %1!",
                            "uncovered, the one to find: this picture on a colour; %1 as 'on red' (SpokenColors)"),
     }},
    {{
         QT_TRANSLATE_NOOP3("SpokenPictures", "Find the cat.", "new item to find: this picture"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "That is the cat.",
                            "the child uncovered this picture, not the one to find"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "You found the cat!",
                            "the child uncovered this picture, the one to find"),
     },
     {
         QT_TRANSLATE_NOOP3("SpokenPictures", "Find the cat %1.",
                            "new item to find: this picture on a colour; %1 is the colour, as 'on red' (SpokenColors)"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "That is the cat %1.",
                            "uncovered, not the one to find: this picture on a colour; %1 as 'on red' (SpokenColors)"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "You found the cat %1!",
                            "uncovered, the one to find: this picture on a colour; %1 as 'on red' (SpokenColors)"),
     }},
    {{
         QT_TRANSLATE_NOOP3("SpokenPictures", "Find the rabbit.", "new item to find: this picture"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "That is the rabbit.",
                            "the child uncovered this picture, not the one to find"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "You found the rabbit!",
                            "the child uncovered this picture, the one to find"),
     },
     {
         QT_TRANSLATE_NOOP3("SpokenPictures", "Find the rabbit %1.",
                            "new item to find: this picture on a colour; %1 is the colour, as 'on red' (SpokenColors)"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "That is the rabbit %1.",
                            "uncovered, not the one to find: this picture on a colour; %1 as 'on red' (SpokenColors)"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "You found the rabbit %1!",
                            "uncovered, the one to find: this picture on a colour; %1 as 'on red' (SpokenColors)"),
     }},
    {{
         QT_TRANSLATE_NOOP3("SpokenPictures", "Find the bear.", "new item to find: this picture"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "That is the bear.",
                            "the child uncovered this picture, not the one to find"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "You found the bear!",
                            "the child uncovered this picture, the one to find"),
     },
     {
         QT_TRANSLATE_NOOP3("SpokenPictures", "Find the bear %1.",
                            "new item to find: this picture on a colour; %1 is the colour, as 'on red' (SpokenColors)"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "That is the bear %1.",
                            "uncovered, not the one to find: this picture on a colour; %1 as 'on red' (SpokenColors)"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "You found the bear %1!",
                            "uncovered, the one to find: this picture on a colour; %1 as 'on red' (SpokenColors)"),
     }},
    {{
         QT_TRANSLATE_NOOP3("SpokenPictures", "Find the frog.", "new item to find: this picture"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "That is the frog.",
                            "the child uncovered this picture, not the one to find"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "You found the frog!",
                            "the child uncovered this picture, the one to find"),
     },
     {
         QT_TRANSLATE_NOOP3("SpokenPictures", "Find the frog %1.",
                            "new item to find: this picture on a colour; %1 is the colour, as 'on red' (SpokenColors)"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "That is the frog %1.",
                            "uncovered, not the one to find: this picture on a colour; %1 as 'on red' (SpokenColors)"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "You found the frog %1!",
                            "uncovered, the one to find: this picture on a colour; %1 as 'on red' (SpokenColors)"),
     }},
    {{
         QT_TRANSLATE_NOOP3("SpokenPictures", "Find the pig.", "new item to find: this picture"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "That is the pig.",
                            "the child uncovered this picture, not the one to find"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "You found the pig!",
                            "the child uncovered this picture, the one to find"),
     },
     {
         QT_TRANSLATE_NOOP3("SpokenPictures", "Find the pig %1.",
                            "new item to find: this picture on a colour; %1 is the colour, as 'on red' (SpokenColors)"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "That is the pig %1.",
                            "uncovered, not the one to find: this picture on a colour; %1 as 'on red' (SpokenColors)"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "You found the pig %1!",
                            "uncovered, the one to find: this picture on a colour; %1 as 'on red' (SpokenColors)"),
     }},
    {{
         QT_TRANSLATE_NOOP3("SpokenPictures", "Find the chick.", "new item to find: this picture"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "That is the chick.",
                            "the child uncovered this picture, not the one to find"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "You found the chick!",
                            "the child uncovered this picture, the one to find"),
     },
     {
         QT_TRANSLATE_NOOP3("SpokenPictures", "Find the chick %1.",
                            "new item to find: this picture on a colour; %1 is the colour, as 'on red' (SpokenColors)"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "That is the chick %1.",
                            "uncovered, not the one to find: this picture on a colour; %1 as 'on red' (SpokenColors)"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "You found the chick %1!",
                            "uncovered, the one to find: this picture on a colour; %1 as 'on red' (SpokenColors)"),
     }},
    {{
         QT_TRANSLATE_NOOP3("SpokenPictures", "Find the fish.", "new item to find: this picture"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "That is the fish.",
                            "the child uncovered this picture, not the one to find"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "You found the fish!",
                            "the child uncovered this picture, the one to find"),
     },
     {
         QT_TRANSLATE_NOOP3("SpokenPictures", "Find the fish %1.",
                            "new item to find: this picture on a colour; %1 is the colour, as 'on red' (SpokenColors)"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "That is the fish %1.",
                            "uncovered, not the one to find: this picture on a colour; %1 as 'on red' (SpokenColors)"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "You found the fish %1!",
                            "uncovered, the one to find: this picture on a colour; %1 as 'on red' (SpokenColors)"),
     }},
    {{
         QT_TRANSLATE_NOOP3("SpokenPictures", "Find the butterfly.", "new item to find: this picture"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "That is the butterfly.",
                            "the child uncovered this picture, not the one to find"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "You found the butterfly!",
                            "the child uncovered this picture, the one to find"),
     },
     {
         QT_TRANSLATE_NOOP3("SpokenPictures", "Find the butterfly %1.",
                            "new item to find: this picture on a colour; %1 is the colour, as 'on red' (SpokenColors)"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "That is the butterfly %1.",
                            "uncovered, not the one to find: this picture on a colour; %1 as 'on red' (SpokenColors)"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "You found the butterfly %1!",
                            "uncovered, the one to find: this picture on a colour; %1 as 'on red' (SpokenColors)"),
     }},
    {{
         QT_TRANSLATE_NOOP3("SpokenPictures", "Find the ladybird.", "new item to find: this picture"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "That is the ladybird.",
                            "the child uncovered this picture, not the one to find"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "You found the ladybird!",
                            "the child uncovered this picture, the one to find"),
     },
     {
         QT_TRANSLATE_NOOP3("SpokenPictures", "Find the ladybird %1.",
                            "new item to find: this picture on a colour; %1 is the colour, as 'on red' (SpokenColors)"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "That is the ladybird %1.",
                            "uncovered, not the one to find: this picture on a colour; %1 as 'on red' (SpokenColors)"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "You found the ladybird %1!",
                            "uncovered, the one to find: this picture on a colour; %1 as 'on red' (SpokenColors)"),
     }},
    {{
         QT_TRANSLATE_NOOP3("SpokenPictures", "Find the car.", "new item to find: this picture"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "That is the car.",
                            "the child uncovered this picture, not the one to find"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "You found the car!",
                            "the child uncovered this picture, the one to find"),
     },
     {
         QT_TRANSLATE_NOOP3("SpokenPictures", "Find the car %1.",
                            "new item to find: this picture on a colour; %1 is the colour, as 'on red' (SpokenColors)"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "That is the car %1.",
                            "uncovered, not the one to find: this picture on a colour; %1 as 'on red' (SpokenColors)"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "You found the car %1!",
                            "uncovered, the one to find: this picture on a colour; %1 as 'on red' (SpokenColors)"),
     }},
    {{
         QT_TRANSLATE_NOOP3("SpokenPictures", "Find the steam engine.", "new item to find: this picture"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "That is the steam engine.",
                            "the child uncovered this picture, not the one to find"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "You found the steam engine!",
                            "the child uncovered this picture, the one to find"),
     },
     {
         QT_TRANSLATE_NOOP3("SpokenPictures", "Find the steam engine %1.",
                            "new item to find: this picture on a colour; %1 is the colour, as 'on red' (SpokenColors)"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "That is the steam engine %1.",
                            "uncovered, not the one to find: this picture on a colour; %1 as 'on red' (SpokenColors)"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "You found the steam engine %1!",
                            "uncovered, the one to find: this picture on a colour; %1 as 'on red' (SpokenColors)"),
     }},
    {{
         QT_TRANSLATE_NOOP3("SpokenPictures", "Find the rocket.", "new item to find: this picture"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "That is the rocket.",
                            "the child uncovered this picture, not the one to find"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "You found the rocket!",
                            "the child uncovered this picture, the one to find"),
     },
     {
         QT_TRANSLATE_NOOP3("SpokenPictures", "Find the rocket %1.",
                            "new item to find: this picture on a colour; %1 is the colour, as 'on red' (SpokenColors)"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "That is the rocket %1.",
                            "uncovered, not the one to find: this picture on a colour; %1 as 'on red' (SpokenColors)"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "You found the rocket %1!",
                            "uncovered, the one to find: this picture on a colour; %1 as 'on red' (SpokenColors)"),
     }},
    {{
         QT_TRANSLATE_NOOP3("SpokenPictures", "Find the sailing boat.", "new item to find: this picture"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "That is the sailing boat.",
                            "the child uncovered this picture, not the one to find"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "You found the sailing boat!",
                            "the child uncovered this picture, the one to find"),
     },
     {
         QT_TRANSLATE_NOOP3("SpokenPictures", "Find the sailing boat %1.",
                            "new item to find: this picture on a colour; %1 is the colour, as 'on red' (SpokenColors)"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "That is the sailing boat %1.",
                            "uncovered, not the one to find: this picture on a colour; %1 as 'on red' (SpokenColors)"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "You found the sailing boat %1!",
                            "uncovered, the one to find: this picture on a colour; %1 as 'on red' (SpokenColors)"),
     }},
    {{
         QT_TRANSLATE_NOOP3("SpokenPictures", "Find the sun.", "new item to find: this picture"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "That is the sun.",
                            "the child uncovered this picture, not the one to find"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "You found the sun!",
                            "the child uncovered this picture, the one to find"),
     },
     {
         QT_TRANSLATE_NOOP3("SpokenPictures", "Find the sun %1.",
                            "new item to find: this picture on a colour; %1 is the colour, as 'on red' (SpokenColors)"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "That is the sun %1.",
                            "uncovered, not the one to find: this picture on a colour; %1 as 'on red' (SpokenColors)"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "You found the sun %1!",
                            "uncovered, the one to find: this picture on a colour; %1 as 'on red' (SpokenColors)"),
     }},
    {{
         QT_TRANSLATE_NOOP3("SpokenPictures", "Find the sunflower.", "new item to find: this picture"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "That is the sunflower.",
                            "the child uncovered this picture, not the one to find"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "You found the sunflower!",
                            "the child uncovered this picture, the one to find"),
     },
     {
         QT_TRANSLATE_NOOP3("SpokenPictures", "Find the sunflower %1.",
                            "new item to find: this picture on a colour; %1 is the colour, as 'on red' (SpokenColors)"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "That is the sunflower %1.",
                            "uncovered, not the one to find: this picture on a colour; %1 as 'on red' (SpokenColors)"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "You found the sunflower %1!",
                            "uncovered, the one to find: this picture on a colour; %1 as 'on red' (SpokenColors)"),
     }},
    {{
         QT_TRANSLATE_NOOP3("SpokenPictures", "Find the star.", "new item to find: this picture"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "That is the star.",
                            "the child uncovered this picture, not the one to find"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "You found the star!",
                            "the child uncovered this picture, the one to find"),
     },
     {
         QT_TRANSLATE_NOOP3("SpokenPictures", "Find the star %1.",
                            "new item to find: this picture on a colour; %1 is the colour, as 'on red' (SpokenColors)"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "That is the star %1.",
                            "uncovered, not the one to find: this picture on a colour; %1 as 'on red' (SpokenColors)"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "You found the star %1!",
                            "uncovered, the one to find: this picture on a colour; %1 as 'on red' (SpokenColors)"),
     }},
    {{
         QT_TRANSLATE_NOOP3("SpokenPictures", "Find the rainbow.", "new item to find: this picture"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "That is the rainbow.",
                            "the child uncovered this picture, not the one to find"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "You found the rainbow!",
                            "the child uncovered this picture, the one to find"),
     },
     {
         QT_TRANSLATE_NOOP3("SpokenPictures", "Find the rainbow %1.",
                            "new item to find: this picture on a colour; %1 is the colour, as 'on red' (SpokenColors)"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "That is the rainbow %1.",
                            "uncovered, not the one to find: this picture on a colour; %1 as 'on red' (SpokenColors)"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "You found the rainbow %1!",
                            "uncovered, the one to find: this picture on a colour; %1 as 'on red' (SpokenColors)"),
     }},
    {{
         QT_TRANSLATE_NOOP3("SpokenPictures", "Find the balloon.", "new item to find: this picture"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "That is the balloon.",
                            "the child uncovered this picture, not the one to find"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "You found the balloon!",
                            "the child uncovered this picture, the one to find"),
     },
     {
         QT_TRANSLATE_NOOP3("SpokenPictures", "Find the balloon %1.",
                            "new item to find: this picture on a colour; %1 is the colour, as 'on red' (SpokenColors)"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "That is the balloon %1.",
                            "uncovered, not the one to find: this picture on a colour; %1 as 'on red' (SpokenColors)"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "You found the balloon %1!",
                            "uncovered, the one to find: this picture on a colour; %1 as 'on red' (SpokenColors)"),
     }},
    {{
         QT_TRANSLATE_NOOP3("SpokenPictures", "Find the ice cream.", "new item to find: this picture"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "That is the ice cream.",
                            "the child uncovered this picture, not the one to find"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "You found the ice cream!",
                            "the child uncovered this picture, the one to find"),
     },
     {
         QT_TRANSLATE_NOOP3("SpokenPictures", "Find the ice cream %1.",
                            "new item to find: this picture on a colour; %1 is the colour, as 'on red' (SpokenColors)"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "That is the ice cream %1.",
                            "uncovered, not the one to find: this picture on a colour; %1 as 'on red' (SpokenColors)"),
         QT_TRANSLATE_NOOP3("SpokenPictures", "You found the ice cream %1!",
                            "uncovered, the one to find: this picture on a colour; %1 as 'on red' (SpokenColors)"),
     }},
}};

// A picture of the family's own, by the name they gave it: a name
// ("Grandma") or words ("our car") that a pattern cannot decline, so each
// language words these so that the name stands as it is written.
constexpr PictureSentences kOwnPictureSentences = {
    {
        QT_TRANSLATE_NOOP3("SpokenPictures", "Find %1.",
                           "new item to find: the family's own picture; %1 is the name they gave it, as written "
                           "('Grandma', 'our car'): word it so that the name needs no article or case"),
        QT_TRANSLATE_NOOP3("SpokenPictures", "That is %1.",
                           "the child uncovered the family's own picture, not the one to find; %1 is its name, as "
                           "written: word it so that the name needs no article or case"),
        QT_TRANSLATE_NOOP3("SpokenPictures", "You found %1!",
                           "the child uncovered the family's own picture, the one to find; %1 is its name, as "
                           "written: word it so that the name needs no article or case"),
    },
    {
        QT_TRANSLATE_NOOP3("SpokenPictures", "Find %1 %2.",
                           "new item to find: the family's own picture on a colour; %1 is its name, as written, %2 "
                           "the colour, as 'on red' (SpokenColors)"),
        QT_TRANSLATE_NOOP3("SpokenPictures", "That is %1 %2.",
                           "uncovered, not the one to find: the family's own picture on a colour; %1 is its name, "
                           "as written, %2 the colour, as 'on red' (SpokenColors)"),
        QT_TRANSLATE_NOOP3("SpokenPictures", "You found %1 %2!",
                           "uncovered, the one to find: the family's own picture on a colour; %1 is its name, as "
                           "written, %2 the colour, as 'on red' (SpokenColors)"),
    },
};

constexpr std::array<ColorSentences, kColorNameCount> kColorSentences = {{
    {
        QT_TRANSLATE_NOOP3("SpokenColors", "on black",
                           "a square's colour under a picture, letter or number: it fills %1 in 'Find the apple %1.'"),
        {
            QT_TRANSLATE_NOOP3("SpokenColors", "Find the black square.",
                               "new item to find, colours alone: a square of this colour"),
            QT_TRANSLATE_NOOP3("SpokenColors", "That is the black square.",
                               "the child uncovered a square of this colour, not the one to find"),
            QT_TRANSLATE_NOOP3("SpokenColors", "You found the black square!",
                               "the child uncovered the square of this colour, the one to find"),
        },
    },
    {
        QT_TRANSLATE_NOOP3("SpokenColors", "on dark grey",
                           "a square's colour under a picture, letter or number: it fills %1 in 'Find the apple %1.'"),
        {
            QT_TRANSLATE_NOOP3("SpokenColors", "Find the dark grey square.",
                               "new item to find, colours alone: a square of this colour"),
            QT_TRANSLATE_NOOP3("SpokenColors", "That is the dark grey square.",
                               "the child uncovered a square of this colour, not the one to find"),
            QT_TRANSLATE_NOOP3("SpokenColors", "You found the dark grey square!",
                               "the child uncovered the square of this colour, the one to find"),
        },
    },
    {
        QT_TRANSLATE_NOOP3("SpokenColors", "on grey",
                           "a square's colour under a picture, letter or number: it fills %1 in 'Find the apple %1.'"),
        {
            QT_TRANSLATE_NOOP3("SpokenColors", "Find the grey square.",
                               "new item to find, colours alone: a square of this colour"),
            QT_TRANSLATE_NOOP3("SpokenColors", "That is the grey square.",
                               "the child uncovered a square of this colour, not the one to find"),
            QT_TRANSLATE_NOOP3("SpokenColors", "You found the grey square!",
                               "the child uncovered the square of this colour, the one to find"),
        },
    },
    {
        QT_TRANSLATE_NOOP3("SpokenColors", "on light grey",
                           "a square's colour under a picture, letter or number: it fills %1 in 'Find the apple %1.'"),
        {
            QT_TRANSLATE_NOOP3("SpokenColors", "Find the light grey square.",
                               "new item to find, colours alone: a square of this colour"),
            QT_TRANSLATE_NOOP3("SpokenColors", "That is the light grey square.",
                               "the child uncovered a square of this colour, not the one to find"),
            QT_TRANSLATE_NOOP3("SpokenColors", "You found the light grey square!",
                               "the child uncovered the square of this colour, the one to find"),
        },
    },
    {
        QT_TRANSLATE_NOOP3("SpokenColors", "on white",
                           "a square's colour under a picture, letter or number: it fills %1 in 'Find the apple %1.'"),
        {
            QT_TRANSLATE_NOOP3("SpokenColors", "Find the white square.",
                               "new item to find, colours alone: a square of this colour"),
            QT_TRANSLATE_NOOP3("SpokenColors", "That is the white square.",
                               "the child uncovered a square of this colour, not the one to find"),
            QT_TRANSLATE_NOOP3("SpokenColors", "You found the white square!",
                               "the child uncovered the square of this colour, the one to find"),
        },
    },
    {
        QT_TRANSLATE_NOOP3("SpokenColors", "on dark red",
                           "a square's colour under a picture, letter or number: it fills %1 in 'Find the apple %1.'"),
        {
            QT_TRANSLATE_NOOP3("SpokenColors", "Find the dark red square.",
                               "new item to find, colours alone: a square of this colour"),
            QT_TRANSLATE_NOOP3("SpokenColors", "That is the dark red square.",
                               "the child uncovered a square of this colour, not the one to find"),
            QT_TRANSLATE_NOOP3("SpokenColors", "You found the dark red square!",
                               "the child uncovered the square of this colour, the one to find"),
        },
    },
    {
        QT_TRANSLATE_NOOP3("SpokenColors", "on red",
                           "a square's colour under a picture, letter or number: it fills %1 in 'Find the apple %1.'"),
        {
            QT_TRANSLATE_NOOP3("SpokenColors", "Find the red square.",
                               "new item to find, colours alone: a square of this colour"),
            QT_TRANSLATE_NOOP3("SpokenColors", "That is the red square.",
                               "the child uncovered a square of this colour, not the one to find"),
            QT_TRANSLATE_NOOP3("SpokenColors", "You found the red square!",
                               "the child uncovered the square of this colour, the one to find"),
        },
    },
    {
        QT_TRANSLATE_NOOP3("SpokenColors", "on pink",
                           "a square's colour under a picture, letter or number: it fills %1 in 'Find the apple %1.'"),
        {
            QT_TRANSLATE_NOOP3("SpokenColors", "Find the pink square.",
                               "new item to find, colours alone: a square of this colour"),
            QT_TRANSLATE_NOOP3("SpokenColors", "That is the pink square.",
                               "the child uncovered a square of this colour, not the one to find"),
            QT_TRANSLATE_NOOP3("SpokenColors", "You found the pink square!",
                               "the child uncovered the square of this colour, the one to find"),
        },
    },
    {
        QT_TRANSLATE_NOOP3("SpokenColors", "on hot pink",
                           "a square's colour under a picture, letter or number: it fills %1 in 'Find the apple %1.'"),
        {
            QT_TRANSLATE_NOOP3("SpokenColors", "Find the hot pink square.",
                               "new item to find, colours alone: a square of this colour"),
            QT_TRANSLATE_NOOP3("SpokenColors", "That is the hot pink square.",
                               "the child uncovered a square of this colour, not the one to find"),
            QT_TRANSLATE_NOOP3("SpokenColors", "You found the hot pink square!",
                               "the child uncovered the square of this colour, the one to find"),
        },
    },
    {
        QT_TRANSLATE_NOOP3("SpokenColors", "on brown",
                           "a square's colour under a picture, letter or number: it fills %1 in 'Find the apple %1.'"),
        {
            QT_TRANSLATE_NOOP3("SpokenColors", "Find the brown square.",
                               "new item to find, colours alone: a square of this colour"),
            QT_TRANSLATE_NOOP3("SpokenColors", "That is the brown square.",
                               "the child uncovered a square of this colour, not the one to find"),
            QT_TRANSLATE_NOOP3("SpokenColors", "You found the brown square!",
                               "the child uncovered the square of this colour, the one to find"),
        },
    },
    {
        QT_TRANSLATE_NOOP3("SpokenColors", "on orange",
                           "a square's colour under a picture, letter or number: it fills %1 in 'Find the apple %1.'"),
        {
            QT_TRANSLATE_NOOP3("SpokenColors", "Find the orange square.",
                               "new item to find, colours alone: a square of this colour"),
            QT_TRANSLATE_NOOP3("SpokenColors", "That is the orange square.",
                               "the child uncovered a square of this colour, not the one to find"),
            QT_TRANSLATE_NOOP3("SpokenColors", "You found the orange square!",
                               "the child uncovered the square of this colour, the one to find"),
        },
    },
    {
        QT_TRANSLATE_NOOP3("SpokenColors", "on light orange",
                           "a square's colour under a picture, letter or number: it fills %1 in 'Find the apple %1.'"),
        {
            QT_TRANSLATE_NOOP3("SpokenColors", "Find the light orange square.",
                               "new item to find, colours alone: a square of this colour"),
            QT_TRANSLATE_NOOP3("SpokenColors", "That is the light orange square.",
                               "the child uncovered a square of this colour, not the one to find"),
            QT_TRANSLATE_NOOP3("SpokenColors", "You found the light orange square!",
                               "the child uncovered the square of this colour, the one to find"),
        },
    },
    {
        QT_TRANSLATE_NOOP3("SpokenColors", "on olive",
                           "a square's colour under a picture, letter or number: it fills %1 in 'Find the apple %1.'"),
        {
            QT_TRANSLATE_NOOP3("SpokenColors", "Find the olive square.",
                               "new item to find, colours alone: a square of this colour"),
            QT_TRANSLATE_NOOP3("SpokenColors", "That is the olive square.",
                               "the child uncovered a square of this colour, not the one to find"),
            QT_TRANSLATE_NOOP3("SpokenColors", "You found the olive square!",
                               "the child uncovered the square of this colour, the one to find"),
        },
    },
    {
        QT_TRANSLATE_NOOP3("SpokenColors", "on dark yellow",
                           "a square's colour under a picture, letter or number: it fills %1 in 'Find the apple %1.'"),
        {
            QT_TRANSLATE_NOOP3("SpokenColors", "Find the dark yellow square.",
                               "new item to find, colours alone: a square of this colour"),
            QT_TRANSLATE_NOOP3("SpokenColors", "That is the dark yellow square.",
                               "the child uncovered a square of this colour, not the one to find"),
            QT_TRANSLATE_NOOP3("SpokenColors", "You found the dark yellow square!",
                               "the child uncovered the square of this colour, the one to find"),
        },
    },
    {
        QT_TRANSLATE_NOOP3("SpokenColors", "on yellow",
                           "a square's colour under a picture, letter or number: it fills %1 in 'Find the apple %1.'"),
        {
            QT_TRANSLATE_NOOP3("SpokenColors", "Find the yellow square.",
                               "new item to find, colours alone: a square of this colour"),
            QT_TRANSLATE_NOOP3("SpokenColors", "That is the yellow square.",
                               "the child uncovered a square of this colour, not the one to find"),
            QT_TRANSLATE_NOOP3("SpokenColors", "You found the yellow square!",
                               "the child uncovered the square of this colour, the one to find"),
        },
    },
    {
        QT_TRANSLATE_NOOP3("SpokenColors", "on light yellow",
                           "a square's colour under a picture, letter or number: it fills %1 in 'Find the apple %1.'"),
        {
            QT_TRANSLATE_NOOP3("SpokenColors", "Find the light yellow square.",
                               "new item to find, colours alone: a square of this colour"),
            QT_TRANSLATE_NOOP3("SpokenColors", "That is the light yellow square.",
                               "the child uncovered a square of this colour, not the one to find"),
            QT_TRANSLATE_NOOP3("SpokenColors", "You found the light yellow square!",
                               "the child uncovered the square of this colour, the one to find"),
        },
    },
    {
        QT_TRANSLATE_NOOP3("SpokenColors", "on dark green",
                           "a square's colour under a picture, letter or number: it fills %1 in 'Find the apple %1.'"),
        {
            QT_TRANSLATE_NOOP3("SpokenColors", "Find the dark green square.",
                               "new item to find, colours alone: a square of this colour"),
            QT_TRANSLATE_NOOP3("SpokenColors", "That is the dark green square.",
                               "the child uncovered a square of this colour, not the one to find"),
            QT_TRANSLATE_NOOP3("SpokenColors", "You found the dark green square!",
                               "the child uncovered the square of this colour, the one to find"),
        },
    },
    {
        QT_TRANSLATE_NOOP3("SpokenColors", "on green",
                           "a square's colour under a picture, letter or number: it fills %1 in 'Find the apple %1.'"),
        {
            QT_TRANSLATE_NOOP3("SpokenColors", "Find the green square.",
                               "new item to find, colours alone: a square of this colour"),
            QT_TRANSLATE_NOOP3("SpokenColors", "That is the green square.",
                               "the child uncovered a square of this colour, not the one to find"),
            QT_TRANSLATE_NOOP3("SpokenColors", "You found the green square!",
                               "the child uncovered the square of this colour, the one to find"),
        },
    },
    {
        QT_TRANSLATE_NOOP3("SpokenColors", "on bright green",
                           "a square's colour under a picture, letter or number: it fills %1 in 'Find the apple %1.'"),
        {
            QT_TRANSLATE_NOOP3("SpokenColors", "Find the bright green square.",
                               "new item to find, colours alone: a square of this colour"),
            QT_TRANSLATE_NOOP3("SpokenColors", "That is the bright green square.",
                               "the child uncovered a square of this colour, not the one to find"),
            QT_TRANSLATE_NOOP3("SpokenColors", "You found the bright green square!",
                               "the child uncovered the square of this colour, the one to find"),
        },
    },
    {
        QT_TRANSLATE_NOOP3("SpokenColors", "on light green",
                           "a square's colour under a picture, letter or number: it fills %1 in 'Find the apple %1.'"),
        {
            QT_TRANSLATE_NOOP3("SpokenColors", "Find the light green square.",
                               "new item to find, colours alone: a square of this colour"),
            QT_TRANSLATE_NOOP3("SpokenColors", "That is the light green square.",
                               "the child uncovered a square of this colour, not the one to find"),
            QT_TRANSLATE_NOOP3("SpokenColors", "You found the light green square!",
                               "the child uncovered the square of this colour, the one to find"),
        },
    },
    {
        QT_TRANSLATE_NOOP3("SpokenColors", "on mint green",
                           "a square's colour under a picture, letter or number: it fills %1 in 'Find the apple %1.'"),
        {
            QT_TRANSLATE_NOOP3("SpokenColors", "Find the mint green square.",
                               "new item to find, colours alone: a square of this colour"),
            QT_TRANSLATE_NOOP3("SpokenColors", "That is the mint green square.",
                               "the child uncovered a square of this colour, not the one to find"),
            QT_TRANSLATE_NOOP3("SpokenColors", "You found the mint green square!",
                               "the child uncovered the square of this colour, the one to find"),
        },
    },
    {
        QT_TRANSLATE_NOOP3("SpokenColors", "on teal",
                           "a square's colour under a picture, letter or number: it fills %1 in 'Find the apple %1.'"),
        {
            QT_TRANSLATE_NOOP3("SpokenColors", "Find the teal square.",
                               "new item to find, colours alone: a square of this colour"),
            QT_TRANSLATE_NOOP3("SpokenColors", "That is the teal square.",
                               "the child uncovered a square of this colour, not the one to find"),
            QT_TRANSLATE_NOOP3("SpokenColors", "You found the teal square!",
                               "the child uncovered the square of this colour, the one to find"),
        },
    },
    {
        QT_TRANSLATE_NOOP3("SpokenColors", "on light teal",
                           "a square's colour under a picture, letter or number: it fills %1 in 'Find the apple %1.'"),
        {
            QT_TRANSLATE_NOOP3("SpokenColors", "Find the light teal square.",
                               "new item to find, colours alone: a square of this colour"),
            QT_TRANSLATE_NOOP3("SpokenColors", "That is the light teal square.",
                               "the child uncovered a square of this colour, not the one to find"),
            QT_TRANSLATE_NOOP3("SpokenColors", "You found the light teal square!",
                               "the child uncovered the square of this colour, the one to find"),
        },
    },
    {
        QT_TRANSLATE_NOOP3("SpokenColors", "on aqua",
                           "a square's colour under a picture, letter or number: it fills %1 in 'Find the apple %1.'"),
        {
            QT_TRANSLATE_NOOP3("SpokenColors", "Find the aqua square.",
                               "new item to find, colours alone: a square of this colour"),
            QT_TRANSLATE_NOOP3("SpokenColors", "That is the aqua square.",
                               "the child uncovered a square of this colour, not the one to find"),
            QT_TRANSLATE_NOOP3("SpokenColors", "You found the aqua square!",
                               "the child uncovered the square of this colour, the one to find"),
        },
    },
    {
        QT_TRANSLATE_NOOP3("SpokenColors", "on sky blue",
                           "a square's colour under a picture, letter or number: it fills %1 in 'Find the apple %1.'"),
        {
            QT_TRANSLATE_NOOP3("SpokenColors", "Find the sky blue square.",
                               "new item to find, colours alone: a square of this colour"),
            QT_TRANSLATE_NOOP3("SpokenColors", "That is the sky blue square.",
                               "the child uncovered a square of this colour, not the one to find"),
            QT_TRANSLATE_NOOP3("SpokenColors", "You found the sky blue square!",
                               "the child uncovered the square of this colour, the one to find"),
        },
    },
    {
        QT_TRANSLATE_NOOP3("SpokenColors", "on light blue",
                           "a square's colour under a picture, letter or number: it fills %1 in 'Find the apple %1.'"),
        {
            QT_TRANSLATE_NOOP3("SpokenColors", "Find the light blue square.",
                               "new item to find, colours alone: a square of this colour"),
            QT_TRANSLATE_NOOP3("SpokenColors", "That is the light blue square.",
                               "the child uncovered a square of this colour, not the one to find"),
            QT_TRANSLATE_NOOP3("SpokenColors", "You found the light blue square!",
                               "the child uncovered the square of this colour, the one to find"),
        },
    },
    {
        QT_TRANSLATE_NOOP3("SpokenColors", "on navy blue",
                           "a square's colour under a picture, letter or number: it fills %1 in 'Find the apple %1.'"),
        {
            QT_TRANSLATE_NOOP3("SpokenColors", "Find the navy blue square.",
                               "new item to find, colours alone: a square of this colour"),
            QT_TRANSLATE_NOOP3("SpokenColors", "That is the navy blue square.",
                               "the child uncovered a square of this colour, not the one to find"),
            QT_TRANSLATE_NOOP3("SpokenColors", "You found the navy blue square!",
                               "the child uncovered the square of this colour, the one to find"),
        },
    },
    {
        QT_TRANSLATE_NOOP3("SpokenColors", "on dark blue",
                           "a square's colour under a picture, letter or number: it fills %1 in 'Find the apple %1.'"),
        {
            QT_TRANSLATE_NOOP3("SpokenColors", "Find the dark blue square.",
                               "new item to find, colours alone: a square of this colour"),
            QT_TRANSLATE_NOOP3("SpokenColors", "That is the dark blue square.",
                               "the child uncovered a square of this colour, not the one to find"),
            QT_TRANSLATE_NOOP3("SpokenColors", "You found the dark blue square!",
                               "the child uncovered the square of this colour, the one to find"),
        },
    },
    {
        QT_TRANSLATE_NOOP3("SpokenColors", "on ocean blue",
                           "a square's colour under a picture, letter or number: it fills %1 in 'Find the apple %1.'"),
        {
            QT_TRANSLATE_NOOP3("SpokenColors", "Find the ocean blue square.",
                               "new item to find, colours alone: a square of this colour"),
            QT_TRANSLATE_NOOP3("SpokenColors", "That is the ocean blue square.",
                               "the child uncovered a square of this colour, not the one to find"),
            QT_TRANSLATE_NOOP3("SpokenColors", "You found the ocean blue square!",
                               "the child uncovered the square of this colour, the one to find"),
        },
    },
    {
        QT_TRANSLATE_NOOP3("SpokenColors", "on blue",
                           "a square's colour under a picture, letter or number: it fills %1 in 'Find the apple %1.'"),
        {
            QT_TRANSLATE_NOOP3("SpokenColors", "Find the blue square.",
                               "new item to find, colours alone: a square of this colour"),
            QT_TRANSLATE_NOOP3("SpokenColors", "That is the blue square.",
                               "the child uncovered a square of this colour, not the one to find"),
            QT_TRANSLATE_NOOP3("SpokenColors", "You found the blue square!",
                               "the child uncovered the square of this colour, the one to find"),
        },
    },
    {
        QT_TRANSLATE_NOOP3("SpokenColors", "on dusty blue",
                           "a square's colour under a picture, letter or number: it fills %1 in 'Find the apple %1.'"),
        {
            QT_TRANSLATE_NOOP3("SpokenColors", "Find the dusty blue square.",
                               "new item to find, colours alone: a square of this colour"),
            QT_TRANSLATE_NOOP3("SpokenColors", "That is the dusty blue square.",
                               "the child uncovered a square of this colour, not the one to find"),
            QT_TRANSLATE_NOOP3("SpokenColors", "You found the dusty blue square!",
                               "the child uncovered the square of this colour, the one to find"),
        },
    },
    {
        QT_TRANSLATE_NOOP3("SpokenColors", "on lavender",
                           "a square's colour under a picture, letter or number: it fills %1 in 'Find the apple %1.'"),
        {
            QT_TRANSLATE_NOOP3("SpokenColors", "Find the lavender square.",
                               "new item to find, colours alone: a square of this colour"),
            QT_TRANSLATE_NOOP3("SpokenColors", "That is the lavender square.",
                               "the child uncovered a square of this colour, not the one to find"),
            QT_TRANSLATE_NOOP3("SpokenColors", "You found the lavender square!",
                               "the child uncovered the square of this colour, the one to find"),
        },
    },
    {
        QT_TRANSLATE_NOOP3("SpokenColors", "on purple",
                           "a square's colour under a picture, letter or number: it fills %1 in 'Find the apple %1.'"),
        {
            QT_TRANSLATE_NOOP3("SpokenColors", "Find the purple square.",
                               "new item to find, colours alone: a square of this colour"),
            QT_TRANSLATE_NOOP3("SpokenColors", "That is the purple square.",
                               "the child uncovered a square of this colour, not the one to find"),
            QT_TRANSLATE_NOOP3("SpokenColors", "You found the purple square!",
                               "the child uncovered the square of this colour, the one to find"),
        },
    },
    {
        QT_TRANSLATE_NOOP3("SpokenColors", "on magenta",
                           "a square's colour under a picture, letter or number: it fills %1 in 'Find the apple %1.'"),
        {
            QT_TRANSLATE_NOOP3("SpokenColors", "Find the magenta square.",
                               "new item to find, colours alone: a square of this colour"),
            QT_TRANSLATE_NOOP3("SpokenColors", "That is the magenta square.",
                               "the child uncovered a square of this colour, not the one to find"),
            QT_TRANSLATE_NOOP3("SpokenColors", "You found the magenta square!",
                               "the child uncovered the square of this colour, the one to find"),
        },
    },
}};

constexpr std::array<Message, kMaxItems> kLetters = {{
    QT_TRANSLATE_NOOP3("SpokenLetters", "eigh",
                       "how the voice says this letter in 'Find the letter %1.': the letter, or a spelling a speech "
                       "engine reads as the letter's name"),
    QT_TRANSLATE_NOOP3("SpokenLetters", "B",
                       "how the voice says this letter in 'Find the letter %1.': the letter, or a spelling a speech "
                       "engine reads as the letter's name"),
    QT_TRANSLATE_NOOP3("SpokenLetters", "C",
                       "how the voice says this letter in 'Find the letter %1.': the letter, or a spelling a speech "
                       "engine reads as the letter's name"),
    QT_TRANSLATE_NOOP3("SpokenLetters", "D",
                       "how the voice says this letter in 'Find the letter %1.': the letter, or a spelling a speech "
                       "engine reads as the letter's name"),
    QT_TRANSLATE_NOOP3("SpokenLetters", "E",
                       "how the voice says this letter in 'Find the letter %1.': the letter, or a spelling a speech "
                       "engine reads as the letter's name"),
    QT_TRANSLATE_NOOP3("SpokenLetters", "F",
                       "how the voice says this letter in 'Find the letter %1.': the letter, or a spelling a speech "
                       "engine reads as the letter's name"),
    QT_TRANSLATE_NOOP3("SpokenLetters", "G",
                       "how the voice says this letter in 'Find the letter %1.': the letter, or a spelling a speech "
                       "engine reads as the letter's name"),
    QT_TRANSLATE_NOOP3("SpokenLetters", "H",
                       "how the voice says this letter in 'Find the letter %1.': the letter, or a spelling a speech "
                       "engine reads as the letter's name"),
    QT_TRANSLATE_NOOP3("SpokenLetters", "I",
                       "how the voice says this letter in 'Find the letter %1.': the letter, or a spelling a speech "
                       "engine reads as the letter's name"),
    QT_TRANSLATE_NOOP3("SpokenLetters", "J",
                       "how the voice says this letter in 'Find the letter %1.': the letter, or a spelling a speech "
                       "engine reads as the letter's name"),
    QT_TRANSLATE_NOOP3("SpokenLetters", "K",
                       "how the voice says this letter in 'Find the letter %1.': the letter, or a spelling a speech "
                       "engine reads as the letter's name"),
    QT_TRANSLATE_NOOP3("SpokenLetters", "L",
                       "how the voice says this letter in 'Find the letter %1.': the letter, or a spelling a speech "
                       "engine reads as the letter's name"),
    QT_TRANSLATE_NOOP3("SpokenLetters", "M",
                       "how the voice says this letter in 'Find the letter %1.': the letter, or a spelling a speech "
                       "engine reads as the letter's name"),
    QT_TRANSLATE_NOOP3("SpokenLetters", "N",
                       "how the voice says this letter in 'Find the letter %1.': the letter, or a spelling a speech "
                       "engine reads as the letter's name"),
    QT_TRANSLATE_NOOP3("SpokenLetters", "O",
                       "how the voice says this letter in 'Find the letter %1.': the letter, or a spelling a speech "
                       "engine reads as the letter's name"),
    QT_TRANSLATE_NOOP3("SpokenLetters", "P",
                       "how the voice says this letter in 'Find the letter %1.': the letter, or a spelling a speech "
                       "engine reads as the letter's name"),
    QT_TRANSLATE_NOOP3("SpokenLetters", "Q",
                       "how the voice says this letter in 'Find the letter %1.': the letter, or a spelling a speech "
                       "engine reads as the letter's name"),
    QT_TRANSLATE_NOOP3("SpokenLetters", "R",
                       "how the voice says this letter in 'Find the letter %1.': the letter, or a spelling a speech "
                       "engine reads as the letter's name"),
    QT_TRANSLATE_NOOP3("SpokenLetters", "S",
                       "how the voice says this letter in 'Find the letter %1.': the letter, or a spelling a speech "
                       "engine reads as the letter's name"),
    QT_TRANSLATE_NOOP3("SpokenLetters", "T",
                       "how the voice says this letter in 'Find the letter %1.': the letter, or a spelling a speech "
                       "engine reads as the letter's name"),
    QT_TRANSLATE_NOOP3("SpokenLetters", "U",
                       "how the voice says this letter in 'Find the letter %1.': the letter, or a spelling a speech "
                       "engine reads as the letter's name"),
    QT_TRANSLATE_NOOP3("SpokenLetters", "V",
                       "how the voice says this letter in 'Find the letter %1.': the letter, or a spelling a speech "
                       "engine reads as the letter's name"),
    QT_TRANSLATE_NOOP3("SpokenLetters", "W",
                       "how the voice says this letter in 'Find the letter %1.': the letter, or a spelling a speech "
                       "engine reads as the letter's name"),
    QT_TRANSLATE_NOOP3("SpokenLetters", "X",
                       "how the voice says this letter in 'Find the letter %1.': the letter, or a spelling a speech "
                       "engine reads as the letter's name"),
    QT_TRANSLATE_NOOP3("SpokenLetters", "Y",
                       "how the voice says this letter in 'Find the letter %1.': the letter, or a spelling a speech "
                       "engine reads as the letter's name"),
}};

// The letters and numbers go in patterns: a letter is spoken by its name
// (kLetters), a number by its digits, and neither is declined. The last
// placeholder of an "on" pattern is the colour, as kColorSentences' ground.
enum MarkShape { kLetter, kNumber, kLetterNumber, kLetterOnColor, kNumberOnColor, kLetterNumberOnColor, kMarkShapes };

constexpr std::array<EventSentences, kMarkShapes> kMarkSentences = {{
    {
        QT_TRANSLATE_NOOP3("SpokenPrompts", "Find the letter %1.",
                           "new item to find: a letter; %1 is its name (SpokenLetters)"),
        QT_TRANSLATE_NOOP3("SpokenPrompts", "That is the letter %1.",
                           "the child uncovered this letter, not the one to find"),
        QT_TRANSLATE_NOOP3("SpokenPrompts", "You found the letter %1!",
                           "the child uncovered this letter, the one to find"),
    },
    {
        QT_TRANSLATE_NOOP3("SpokenPrompts", "Find the number %1.",
                           "new item to find: a number; %1 is its digits, 0 to 24"),
        QT_TRANSLATE_NOOP3("SpokenPrompts", "That is the number %1.",
                           "the child uncovered this number, not the one to find"),
        QT_TRANSLATE_NOOP3("SpokenPrompts", "You found the number %1!",
                           "the child uncovered this number, the one to find"),
    },
    {
        QT_TRANSLATE_NOOP3("SpokenPrompts", "Find the letter %1 and the number %2.",
                           "new item to find: %1 a letter's name (SpokenLetters), %2 a number, 0 to 24"),
        QT_TRANSLATE_NOOP3("SpokenPrompts", "That is the letter %1 and the number %2.",
                           "uncovered, not the one to find: a letter and a number"),
        QT_TRANSLATE_NOOP3("SpokenPrompts", "You found the letter %1 and the number %2!",
                           "uncovered, the one to find: a letter and a number"),
    },
    {
        QT_TRANSLATE_NOOP3(
            "SpokenPrompts", "Find the letter %1 %2.",
            "new item to find: %1 a letter's name (SpokenLetters), %2 its colour, as 'on red' (SpokenColors)"),
        QT_TRANSLATE_NOOP3("SpokenPrompts", "That is the letter %1 %2.",
                           "uncovered, not the one to find: %1 a letter, %2 its colour, as 'on red'"),
        QT_TRANSLATE_NOOP3("SpokenPrompts", "You found the letter %1 %2!",
                           "uncovered, the one to find: %1 a letter, %2 its colour, as 'on red'"),
    },
    {
        QT_TRANSLATE_NOOP3("SpokenPrompts", "Find the number %1 %2.",
                           "new item to find: %1 a number, 0 to 24, %2 its colour, as 'on red' (SpokenColors)"),
        QT_TRANSLATE_NOOP3("SpokenPrompts", "That is the number %1 %2.",
                           "uncovered, not the one to find: %1 a number, %2 its colour, as 'on red'"),
        QT_TRANSLATE_NOOP3("SpokenPrompts", "You found the number %1 %2!",
                           "uncovered, the one to find: %1 a number, %2 its colour, as 'on red'"),
    },
    {
        QT_TRANSLATE_NOOP3(
            "SpokenPrompts", "Find the letter %1 and the number %2 %3.",
            "new item to find: %1 a letter's name, %2 a number, %3 their colour, as 'on red' (SpokenColors)"),
        QT_TRANSLATE_NOOP3("SpokenPrompts", "That is the letter %1 and the number %2 %3.",
                           "uncovered, not the one to find: %1 a letter, %2 a number, %3 their colour, as 'on red'"),
        QT_TRANSLATE_NOOP3("SpokenPrompts", "You found the letter %1 and the number %2 %3!",
                           "uncovered, the one to find: %1 a letter, %2 a number, %3 their colour, as 'on red'"),
    },
}};

// A hatched colour: its ground with the stripes, and, alone, the stripes on
// the colour.
constexpr Message kStriped = QT_TRANSLATE_NOOP3("SpokenPrompts", "%1 with stripes",
                                                "a hatched colour under an item: %1 is the colour, as 'on red' "
                                                "(SpokenColors); it ends a sentence as 'Find the apple %1.'");
constexpr EventSentences kStripes = {
    QT_TRANSLATE_NOOP3(
        "SpokenPrompts", "Find the stripes %1.",
        "new item to find, colours alone: a hatched colour; %1 is the colour, as 'on red' (SpokenColors)"),
    QT_TRANSLATE_NOOP3("SpokenPrompts", "Those are the stripes %1.",
                       "uncovered, not the one to find: a hatched colour; %1 as 'on red'"),
    QT_TRANSLATE_NOOP3("SpokenPrompts", "You found the stripes %1!",
                       "uncovered, the one to find: a hatched colour; %1 as 'on red'"),
};

// lupdate reads the contexts from the tables; here they are only passed on.
QString Tr(const char* context, const Message& m) { return QCoreApplication::translate(context, m.source, m.comment); }

}  // namespace

QString GroundPhrase(int item, const GameSettings& s)
{
    if (item < 0 || item >= kMaxItems)
        return QString();
    const QString ground = Tr("SpokenColors", kColorSentences[size_t(NearestColorIndex(s.Palette[item]))].ground);
    // 0 is solid; every other style is drawn as lines.
    return s.PaletteStyles[item] == 0 ? ground : Tr("SpokenPrompts", kStriped).arg(ground);
}

QString SpokenLetter(int item)
{
    return item < 0 || item >= kMaxItems ? QString() : Tr("SpokenLetters", kLetters[size_t(item)]);
}

QString ItemSentence(SpokenEvent event, int item, const GameSettings& s, bool hasPicture, const QString& ownName)
{
    if (item < 0 || item >= kMaxItems)
        return QString();
    const SpokenEvent e = event;
    const bool letter = s.Shown.Has(ItemKind::Letters), number = s.Shown.Has(ItemKind::Numbers),
               fill = s.Shown.Has(ItemKind::Colors);
    // Pictures go with colours only in the setup dialog; a file that turns on
    // pictures with letters or numbers is spoken by its letter and number.
    const bool picture = s.Shown.Has(ItemKind::Pictures) && hasPicture && !letter && !number;
    if (picture && !ownName.isEmpty())
        return fill ? Tr("SpokenPictures", kOwnPictureSentences.onColor[e]).arg(ownName, GroundPhrase(item, s))
                    : Tr("SpokenPictures", kOwnPictureSentences.plain[e]).arg(ownName);
    if (picture) {
        const PictureSentences& p = kPictureSentences[size_t(item)];
        return fill ? Tr("SpokenPictures", p.onColor[e]).arg(GroundPhrase(item, s)) : Tr("SpokenPictures", p.plain[e]);
    }
    if (!letter && !number) {
        if (!fill)
            return QString();
        if (s.PaletteStyles[item] != 0)
            return Tr("SpokenPrompts", kStripes[e])
                .arg(Tr("SpokenColors", kColorSentences[size_t(NearestColorIndex(s.Palette[item]))].ground));
        return Tr("SpokenColors", kColorSentences[size_t(NearestColorIndex(s.Palette[item]))].alone[e]);
    }
    const QString name = SpokenLetter(item), digits = QString::number(ItemNumber(item));
    const QString ground = fill ? GroundPhrase(item, s) : QString();
    // All placeholders at once, so that a name can never be taken for one.
    if (letter && number)
        return fill ? Tr("SpokenPrompts", kMarkSentences[kLetterNumberOnColor][e]).arg(name, digits, ground)
                    : Tr("SpokenPrompts", kMarkSentences[kLetterNumber][e]).arg(name, digits);
    if (letter)
        return fill ? Tr("SpokenPrompts", kMarkSentences[kLetterOnColor][e]).arg(name, ground)
                    : Tr("SpokenPrompts", kMarkSentences[kLetter][e]).arg(name);
    return fill ? Tr("SpokenPrompts", kMarkSentences[kNumberOnColor][e]).arg(digits, ground)
                : Tr("SpokenPrompts", kMarkSentences[kNumber][e]).arg(digits);
}

QString AllDoneText() { return QCoreApplication::translate("SpokenPrompts", "All done!"); }

QString NewBestScoreSpoken()
{
    // The name box's own words, then what the child should do with it.
    return QCoreApplication::translate("pairlark::TdlgAskName", "New best score!") + QLatin1Char(' ')
           + QCoreApplication::translate("pairlark::TdlgAskName", "You've made the best score for this size board!")
           + QLatin1Char(' ')
           + QCoreApplication::translate("SpokenPrompts", "Ask a grown-up to help you type your name.",
                                         "said as the box for the name of a new best score opens; the player is a "
                                         "child who may not read or write yet");
}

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
