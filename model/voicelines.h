// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole voice of the installed translation in one text: every sentence
// the game says, for every item, kind of item and event, so that a reviewer
// reads a language's voice in one place. translations/voice/<lang>.txt keep
// it for each language (the voice_lines target writes them).

#include <QString>

namespace pairlark {

// One line a row: an English label, then the sentences for finding, for a
// wrong square and for a find, each after " | ". Section titles stand in
// [ ], the language and the file's origin on lines beginning "#".
QString VoiceListing();

// The separator between a row's label and its sentences and between them.
inline constexpr char kVoiceSeparator[] = " | ";

}  // namespace pairlark
