// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Plark.Ini": read whole at the first activation of the main window; its
// scores read again before each save and before the best scores are shown
// or judged, so that windows sharing it keep each other's records; written
// whole.

#include <QFile>
#include <QString>
#include <functional>

#include "model/failure.h"
#include "model/gamesettings.h"
#include "settings/settingstext.h"

namespace pairlark {

// The directory part of the executable's path, with its separator, and
// "Plark.Ini".
QString SettingsFilePath(const QString& executablePath);

// Every read of the file's bytes goes through this, checked; a test puts in
// one that fails (returning -1 with errno set) to see what the game does
// then. Empty: QFile::read.
using SettingsFileRead = std::function<qint64(QFile& file, char* data, qint64 maxSize)>;
void SetSettingsFileRead(SettingsFileRead read);

// A missing file, and anything but a regular file that can be read, gives
// the defaults.
void LoadSettings(const QString& fileName, GameSettings& settings, TBestScores& scores);

// Writes a complete new file beside the old one, with the old one's mode,
// and renames it into place, so an interrupted save leaves the old file or
// the new one, never a torn one; a missing folder is made first, for the
// player alone. Saves are taken one at a time through a lock file beside the
// file, and under it the leftovers of saves that were killed are removed.
// Something other than a regular file in its place is neither read nor
// replaced, nor is a file that cannot be read, nor one larger than the part
// of it that is read; nor is a save made that would be larger than that.
// Returns the reason when the file could not be written.
Failure SaveSettings(const QString& fileName, const GameSettings& settings, const TBestScores& scores);

// The same for a window that shares the file with others: what the file
// holds now is read under the lock, and each value this window has not
// changed since base keeps the file's (MergedSettings, MergedScores). On
// success scores holds the table written, and base what was written.
Failure SaveSettings(const QString& fileName, const GameSettings& settings, TBestScores& scores, SettingsValues& base);

// The same without waiting: when another save holds the lock now, nothing is
// done and busy is set, for the caller to try again later (TSettingsSaver).
Failure TrySaveSettings(const QString& fileName, const GameSettings& settings, TBestScores& scores,
                        SettingsValues& base, bool& busy);

// Takes into scores the records saved by others since base (MergedScores);
// nothing when the file cannot be read whole.
void RefreshScores(const QString& fileName, TBestScores& scores, SettingsValues& base);

}  // namespace pairlark
