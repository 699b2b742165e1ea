// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settingsfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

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

// A save writes the new file under ".Plark.Ini.saving.XXXXXX" beside it
// and renames it over the old one (WriteAnew). A name of the game's own:
// QSaveFile's "Plark.Ini.XXXXXX" may also be a copy of the player's
// ("Plark.Ini.backup"), and could not be told from a killed save's
// leftover.
QString SavingPrefix(const QFileInfo& target)
{
    return QLatin1Char('.') + target.fileName() + QStringLiteral(".saving.");
}

// The file a save writes: through a symbolic link, the file it names, as
// QSaveFile does.
QFileInfo WrittenFile(const QString& fileName)
{
    const QFileInfo info(fileName);
    return info.isSymLink() ? QFileInfo(info.symLinkTarget()) : info;
}

// Removes what saves killed before their rename left. Called under the lock,
// when no save of ours is under way.
void RemoveLeftovers(const QString& fileName)
{
    const QFileInfo info = WrittenFile(fileName);
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(QRegularExpression::escape(SavingPrefix(info))
                                                                         + QStringLiteral("[A-Za-z0-9]{6}")));
    const QDir dir = info.absoluteDir();
    for (const QFileInfo& f : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!pattern.match(f.fileName()).hasMatch() || f.isSymLink())
            continue;
        QFile::remove(f.absoluteFilePath());
    }
}

// QLockFile takes a lock over from a holder that has ended under a second
// lock, "<lock>.rmlock", made the same way. A save killed in that moment
// leaves it behind, and until it is 30 s old every later save waits on it
// in vain and the next takeover leaves a ".rmlock.rmlock". These are
// removed before each save: QLockFile::removeStaleLockFile takes a lock
// file away only when no running process holds it.
void RemoveEndedTakeoverLocks(const QString& lockName)
{
    const QFileInfo info(lockName);
    const QDir dir = info.absoluteDir();
    QStringList names = dir.entryList({info.fileName() + QStringLiteral(".rmlock*")}, QDir::Files | QDir::Hidden);
    // The longest first: each guards the taking over of the one it extends.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (const QString& name : names)
        QLockFile(dir.filePath(name)).removeStaleLockFile();
}

// Writes text as the file anew: into a new file beside it, synced to disk,
// then renamed over the old one, so that any reader finds the old file or
// the new one whole (WrittenFile). A file this process may not write is not
// replaced, as with QSaveFile. keepMode: the old file's mode, which the new
// one takes; a new file gets 0666 less the umask.
Failure WriteAnew(const QString& fileName, const std::string& text, std::optional<mode_t> keepMode)
{
    const QFileInfo info = WrittenFile(fileName);
    const QByteArray target = QFile::encodeName(info.absoluteFilePath());
    if (keepMode && ::access(target.constData(), W_OK) != 0)
        return Failure(qt_error_string(errno));
    const QString prefix = info.absoluteDir().filePath(SavingPrefix(info));
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray temp;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        QString name = prefix;
        for (int i = 0; i < 6; ++i)
            name += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))]);
        temp = QFile::encodeName(name);
        fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return Failure(qt_error_string(errno));
    }
    if (fd < 0)
        return Failure(qt_error_string(EEXIST));
    const auto failed = [&](int cause) {
        if (fd >= 0)
            ::close(fd);
        ::unlink(temp.constData());
        return Failure(qt_error_string(cause));
    };
    // The new file takes the old one's mode: a read-only file stays read-only.
    if (keepMode && ::fchmod(fd, *keepMode & 07777) != 0)
        return failed(errno);
    // A write cut short is followed by one for the rest, which then fails
    // with the reason (a full disk, a file size limit).
    for (size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return failed(n < 0 ? errno : EIO);
        done += size_t(n);
    }
    if (::fsync(fd) != 0)
        return failed(errno);
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0 || ::rename(temp.constData(), target.constData()) != 0)
        return failed(errno);
    return std::nullopt;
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
    RemoveEndedTakeoverLocks(lock.fileName());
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
    return WriteAnew(fileName, text, existed ? std::optional<mode_t>(old.st_mode) : std::nullopt);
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
