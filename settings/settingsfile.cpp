// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settingsfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <sys/stat.h>

#include "platform/regularfile.h"
#include "settings/settingstext.h"

namespace pairlark {

namespace {

// A settings file is a few kilobytes; more than this is not read.
constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;

// Anything but a regular file reads as a missing file.
std::string ReadText(const QString& fileName)
{
    QFile f(fileName);
    if (!OpenRegularFile(f))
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

Failure SaveSettings(const QString& fileName, const GameSettings& settings, const TBestScores& scores)
{
    const auto fail = [](const QString& reason) { return Failure(reason); };
    struct stat old {};
    const bool existed = ::stat(QFile::encodeName(fileName).constData(), &old) == 0;
    // A FIFO or a device in the file's place is neither read nor replaced.
    if (existed && !S_ISREG(old.st_mode))
        return fail(QCoreApplication::translate("pairlark::SaveSettings", "It is not a regular file."));
    // Only the first part of a larger file was read; writing it back would
    // drop the rest, and any scores there with it.
    if (existed && old.st_size > kMaxFileBytes)
        return fail(QCoreApplication::translate("pairlark::SaveSettings", "It is larger than 16 MB, so it is left as it is."));
    const std::string text = RenderSettings(ReadText(fileName), settings, scores);
    // The player's configuration folder may not exist before the first save.
    const QString folder = QFileInfo(fileName).absolutePath();
    if (!QDir().mkpath(folder))
        return fail(QCoreApplication::translate("pairlark::SaveSettings", "The folder %1 cannot be made.").arg(QDir::toNativeSeparators(folder)));
    QSaveFile f(fileName);
    // Unbuffered, so that a failed write reports its cause (a full disk, a
    // file size limit) at once instead of a later flush reporting none.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(f.errorString());
    // The new file takes the old one's mode: a read-only file stays read-only.
    if (existed && ::fchmod(f.handle(), old.st_mode & 07777) != 0)
        return fail(qt_error_string());
    // A write cut short is followed by one for the rest, which then fails
    // with the reason. Without a commit the old file stays.
    qint64 done = 0;
    const auto size = qint64(text.size());
    while (done < size) {
        const qint64 n = f.write(text.data() + done, size - done);
        if (n <= 0)
            return fail(f.errorString());
        done += n;
    }
    if (!f.commit())
        return fail(f.errorString());
    return std::nullopt;
}

}  // namespace pairlark
