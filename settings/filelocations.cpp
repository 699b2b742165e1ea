// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/filelocations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef PAIRLARK_DATA_FROM_BINDIR
#define PAIRLARK_DATA_FROM_BINDIR "../share/pairlark"
#endif

namespace pairlark {

namespace {

const QString kSettingsName = QStringLiteral("Plark.Ini");
// The first file of the set stands for the whole set.
const QString kCoverName = QStringLiteral("TOLVA.BMP");

bool Holds(const QString& dir, const QString& name) { return QFileInfo(QDir(dir).filePath(name)).isFile(); }

}  // namespace

FileLocations LocateFiles(const QString& executableDir, const QString& configDir, const QString& dataDir,
                          const QString& playerDataDir)
{
    if (Holds(executableDir, kCoverName) || Holds(executableDir, kSettingsName))
        return {QDir(executableDir).filePath(kSettingsName), QString(), QString()};
    return {QDir(configDir).filePath(kSettingsName), QDir::cleanPath(dataDir),
            playerDataDir.isEmpty() ? QString() : QDir::cleanPath(playerDataDir)};
}

FileLocations LocateFiles()
{
    const QString exeDir = QCoreApplication::applicationDirPath();
    // The folder is named like the program, whatever the title shown.
    const QString configDir =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/pairlark");
    // QStandardPaths::AppDataLocation would add the organisation's name.
    const QString playerDataDir =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/pairlark");
    return LocateFiles(exeDir, configDir, QDir(exeDir).filePath(QStringLiteral(PAIRLARK_DATA_FROM_BINDIR)),
                       playerDataDir);
}

}  // namespace pairlark
