// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settingsfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "settings/settingstext.h"

namespace pairlark {

namespace {

// A settings file is a few kilobytes; more than this is not read.
constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;

std::string ReadText(const QString& fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = f.read(kMaxFileBytes);
    return data.toStdString();
}

}  // namespace

QString SettingsFilePath(const QString& executablePath)
{
    const qsizetype cut = executablePath.lastIndexOf(QLatin1Char('/'));
    return executablePath.left(cut + 1) + QStringLiteral("Plark.Ini");
}

void LoadSettings(const QString& fileName, GameSettings& settings, TBestScores& scores)
{
    ParseSettings(ReadText(fileName), settings, scores);
}

bool SaveSettings(const QString& fileName, const GameSettings& settings, const TBestScores& scores,
                  QString* error)
{
    const std::string text = RenderSettings(ReadText(fileName), settings, scores);
    // The player's configuration folder may not exist before the first save.
    const QString folder = QFileInfo(fileName).absolutePath();
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QStringLiteral("The folder %1 cannot be made.").arg(QDir::toNativeSeparators(folder));
        return false;
    }
    QSaveFile f(fileName);
    // The save file commits even after a short write (a full disk), so the
    // flush is checked first; without a commit the old file stays.
    const bool ok = f.open(QIODevice::WriteOnly)
                    && f.write(text.data(), qint64(text.size())) == qint64(text.size())
                    && f.flush() && f.commit();
    if (!ok && error)
        *error = f.errorString();
    return ok;
}

}  // namespace pairlark
