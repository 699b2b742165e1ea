// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settingsfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <cerrno>
#include <optional>
#include <sys/stat.h>

#include "platform/regularfile.h"

namespace pairlark {

namespace {

// A settings file is a few kilobytes; more than this is not read.
constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;
// Another window's save takes milliseconds. A lock file whose holder has
// ended is taken over at once; one left empty by a save killed while making
// it, or held longer than this by a hung one, once it is this old.
constexpr int kStaleLockMs = 5000;
constexpr int kLockWaitMs = 10000;

// Anything but a regular file reads as a missing file.
std::string ReadText(const QString& fileName)
{
    QFile f(fileName);
    if (!OpenRegularFile(f))
        return {};
    const QByteArray data = f.read(kMaxFileBytes);
    return data.toStdString();
}

// The folders up to the file, each one made for the player alone, as the
// XDG Base Directory standard asks of a program's own folders.
bool MakeFolders(const QString& folder)
{
    if (QFileInfo(folder).isDir())
        return true;
    const QString parent = QFileInfo(folder).absolutePath();
    if (parent != folder && !MakeFolders(parent))
        return false;
    return QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) || QFileInfo(folder).isDir();
}

// QSaveFile writes into "Plark.Ini.XXXXXX" beside the file; a save killed
// before its rename leaves that behind. Called under the lock, when no save
// of ours is under way.
void RemoveLeftovers(const QString& fileName)
{
    const QFileInfo info(fileName);
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(QRegularExpression::escape(info.fileName())
                                                                         + QStringLiteral("\\.[A-Za-z0-9]{6}")));
    const QDir dir = info.absoluteDir();
    for (const QFileInfo& f : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!pattern.match(f.fileName()).hasMatch() || f.isSymLink())
            continue;
        QFile::remove(f.absoluteFilePath());
    }
}

struct Read {
    bool exists = false;
    SettingsValues values;
    std::string text;
};

// Writes what make gives for the file as it is now, under the lock.
// make: from the file's text and values (nothing when there is no file),
// the values to write.
template <typename Make> Failure Save(const QString& fileName, Make make)
{
    const auto fail = [](const QString& reason) { return Failure(reason); };
    // The player's configuration folder may not exist before the first save.
    const QString folder = QFileInfo(fileName).absolutePath();
    if (!MakeFolders(folder))
        return fail(QCoreApplication::translate("pairlark::SaveSettings", "The folder %1 cannot be made.")
                        .arg(QDir::toNativeSeparators(folder)));
    QLockFile lock(fileName + QStringLiteral(".lock"));
    lock.setStaleLockTime(kStaleLockMs);
    if (!lock.tryLock(kLockWaitMs))
        return fail(lock.error() == QLockFile::LockFailedError
                        ? QCoreApplication::translate("pairlark::SaveSettings", "Another program kept it locked.")
                        : QCoreApplication::translate("pairlark::SaveSettings", "Its lock file %1 cannot be made.")
                              .arg(QDir::toNativeSeparators(lock.fileName())));
    RemoveLeftovers(fileName);
    struct stat old {};
    const bool existed = ::stat(QFile::encodeName(fileName).constData(), &old) == 0;
    // A FIFO or a device in the file's place is neither read nor replaced.
    if (existed && !S_ISREG(old.st_mode))
        return fail(QCoreApplication::translate("pairlark::SaveSettings", "It is not a regular file."));
    // Only the first part of a larger file was read; writing it back would
    // drop the rest, and any scores there with it.
    if (existed && old.st_size > kMaxFileBytes)
        return fail(
            QCoreApplication::translate("pairlark::SaveSettings", "It is larger than 16 MB, so it is left as it is."));
    Read now;
    if (existed) {
        // A file that is there but cannot be read is not a missing one:
        // writing a fresh file over it would lose all it holds.
        QFile f(fileName);
        if (!OpenRegularFile(f)) {
            const int cause = errno;
            return fail(
                QCoreApplication::translate("pairlark::SaveSettings", "It cannot be read (%1), so it is left as it is.")
                    .arg(qt_error_string(cause)));
        }
        const QByteArray data = f.read(kMaxFileBytes);
        now.exists = true;
        now.text = data.toStdString();
        ParseSettings(now.text, now.values.Settings, now.values.Scores);
    }
    const SettingsValues values = make(now);
    const std::string text = RenderSettings(now.text, values.Settings, values.Scores);
    if (qint64(text.size()) > kMaxFileBytes)
        return fail(QCoreApplication::translate(
            "pairlark::SaveSettings",
            "It would grow larger than 16 MB, more than the game reads, so it is left as it is."));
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
    return Save(fileName, [&](const Read&) { return SettingsValues{settings, scores}; });
}

Failure SaveSettings(const QString& fileName, const GameSettings& settings, TBestScores& scores, SettingsValues& base)
{
    SettingsValues written;
    const Failure failure = Save(fileName, [&](const Read& now) {
        // Without a file there is nothing of another window's to keep.
        written = now.exists ? SettingsValues{MergedSettings(settings, base.Settings, now.values.Settings),
                                              MergedScores(scores, base.Scores, now.values.Scores)}
                             : SettingsValues{settings, scores};
        return written;
    });
    if (failure)
        return failure;
    // Settings another window saved stay in the file, not in this window's
    // game; this window's are what it compares with next time.
    scores = written.Scores;
    base = {settings, written.Scores};
    return std::nullopt;
}

void RefreshScores(const QString& fileName, TBestScores& scores, SettingsValues& base)
{
    QFile f(fileName);
    if (!OpenRegularFile(f) || f.size() > kMaxFileBytes)
        return;
    const QByteArray data = f.read(kMaxFileBytes);
    SettingsValues now;
    ParseSettings(std::string_view(data.constData(), size_t(data.size())), now.Settings, now.Scores);
    scores = MergedScores(scores, base.Scores, now.Scores);
    base.Scores = now.Scores;
}

}  // namespace pairlark
