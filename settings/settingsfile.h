// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Plark.Ini": read once at start, written whole.

#include <QString>

#include "model/failure.h"
#include "model/gamesettings.h"

namespace pairlark {

// The directory part of the executable's path, with its separator, and
// "Plark.Ini".
QString SettingsFilePath(const QString& executablePath);

// A missing file, and anything but a regular file, gives the defaults.
void LoadSettings(const QString& fileName, GameSettings& settings, TBestScores& scores);

// Writes a complete new file beside the old one, with the old one's mode,
// and renames it into place, so an interrupted save leaves the old file or
// the new one, never a torn one; a missing folder is made first. Something
// other than a regular file in its place is neither read nor replaced, nor
// is a file larger than the part of it that is read.
// Returns the reason when the file could not be written.
Failure SaveSettings(const QString& fileName, const GameSettings& settings, const TBestScores& scores);

}  // namespace pairlark
