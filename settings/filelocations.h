// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the settings file and the pictures are, decided once at start-up.
//
// A portable game (its own directory holds the pictures or "Plark.Ini", as in
// the build directory) keeps the settings file beside the executable and reads
// the pictures from the current directory. An installed game cannot write
// beside its executable, so it keeps "Plark.Ini" in the player's configuration
// directory, and looks each picture up in the player's data directory
// ($XDG_DATA_HOME/pairlark), where a parent may put a child's own pictures,
// and then in its installed data directory; the current directory plays no
// part.

#include <QString>

namespace pairlark {

struct FileLocations {
    QString SettingsFile;   // full path of "Plark.Ini"
    QString PictureFolder;  // empty: the current directory, files opened by bare name
    // Looked in first for each picture; empty: none.
    QString PlayerPictureFolder;
};

// executableDir: the directory holding the running program; configDir: the
// player's configuration directory for the game (it need not exist yet);
// dataDir: the installed picture folder; playerDataDir: the player's data
// directory for the game. The current directory is not asked: a portable
// game opens its pictures by bare name, and a stray picture there must not
// make an installed game portable.
FileLocations LocateFiles(const QString& executableDir, const QString& configDir, const QString& dataDir,
                          const QString& playerDataDir = QString());

// The same for this process: the configuration and data directories under
// the player's XDG configuration and data homes, the installed data
// directory at its place relative to the executable.
FileLocations LocateFiles();

}  // namespace pairlark
