// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the settings file and the pictures are, decided once at start-up.
//
// A portable game (its own directory holds the pictures or "Plark.Ini", as in
// the build directory) keeps the settings file beside the executable and reads
// the pictures from the current directory. An installed game cannot write
// beside its executable, so it keeps "Plark.Ini" in the player's configuration
// directory and reads the shared pictures from its data directory, unless the
// current directory holds a picture set of its own.

#include <QString>

namespace pairlark {

struct FileLocations {
    QString SettingsFile;   // full path of "Plark.Ini"
    QString PictureFolder;  // empty: the current directory, files opened by bare name
};

// executableDir: the directory holding the running program; currentDir: the
// process's current directory; configDir: the player's configuration
// directory for the game (it need not exist yet); dataDir: the installed
// picture folder.
FileLocations LocateFiles(const QString& executableDir, const QString& currentDir, const QString& configDir,
                          const QString& dataDir);

// The same for this process: the configuration directory under the player's
// XDG configuration home, the data directory at its installed place relative
// to the executable.
FileLocations LocateFiles();

}  // namespace pairlark
