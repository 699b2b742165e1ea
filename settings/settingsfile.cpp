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
#include <sys/statvfs.h>
#include <unistd.h>

#include "platform/regularfile.h"

namespace pairlark {

namespace {

// A settings file is a few kilobytes; more than this is not read.
constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;
// QLockFile takes a lock file over only when no process holds it (it
// checks with flock before removing it), whatever its content. Its age only
// covers the instant between a save's making the file and locking it, so a
// lock left empty or unreadable by a killed save is taken once it is this
// old; a lock a running save holds is never taken.
constexpr int kStaleLockMs = 1000;
// A blocking save waits this long for another window's save to end.
constexpr int kLockWaitMs = 10000;

SettingsFileRead& ReadHook()
{
    static SettingsFileRead hook;
    return hook;
}

// The whole file, or with firstPart the first kMaxFileBytes of a larger
// one, checked: false, with errno set, when a read fails or ends before
// that, so that a file read in part is never taken for the file.
bool ReadWhole(QFile& f, QByteArray& out, bool firstPart = false)
{
    qint64 size = f.size();
    if (size > kMaxFileBytes) {
        if (!firstPart) {
            errno = EFBIG;
            return false;
        }
        size = kMaxFileBytes;
    }
    out.resize(size);
    qint64 done = 0;
    while (done < size) {
        errno = 0;
        const qint64 n =
            ReadHook() ? ReadHook()(f, out.data() + done, size - done) : f.read(out.data() + done, size - done);
        if (n < 0) {
            if (errno == 0)
                errno = EIO;
            return false;
        }
        if (n == 0) {
            errno = EIO;
            return false;
        }
        done += n;
    }
    return true;
}

// Nothing when the file cannot be opened as a regular file or read
// (ReadWhole).
std::optional<QByteArray> ReadFile(const QString& fileName, bool firstPart)
{
    QFile f(fileName);
    QByteArray data;
    if (!OpenRegularFile(f) || !ReadWhole(f, data, firstPart))
        return std::nullopt;
    return data;
}

// A full disk said as such, not as the system's "No space left on device".
QString ErrorText(int cause)
{
    if (cause == ENOSPC || cause == EDQUOT)
        return QCoreApplication::translate("pairlark::SaveSettings", "The disk is full.");
    return qt_error_string(cause);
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

// The file a save writes: through symbolic links, the file the last of
// them names, however many there are.
QFileInfo WrittenFile(const QString& fileName)
{
    QFileInfo info(fileName);
    // As many links as the system itself follows before it gives up (ELOOP).
    for (int hops = 0; hops < 40 && info.isSymLink(); ++hops)
        info = QFileInfo(info.symLinkTarget());
    return info;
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

// Syncs the folder, so that the rename itself is on disk. A file system
// that cannot sync a folder has nothing to sync.
int SyncFolder(const QByteArray& folder)
{
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return errno;
    const int synced = ::fsync(dir) == 0 || errno == EINVAL || errno == EROFS ? 0 : errno;
    ::close(dir);
    return synced;
}

// Writes every byte of text at the file offset the descriptor is at.
int WriteAll(int fd, const std::string& text)
{
    // A write cut short is followed by one for the rest, which then fails
    // with the reason (a full disk, a file size limit).
    for (size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : EIO;
        done += size_t(n);
    }
    return 0;
}

// Writes text over the old file itself, for a file the saver could not give
// a new copy of to its owner and group (a file shared in a group, saved by a
// member who is not its owner). The space is taken first, so that a full
// disk stops the save before any byte of the old text is overwritten.
Failure WriteInPlace(const QByteArray& target, const std::string& text)
{
    const int fd = ::open(target.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return Failure(ErrorText(errno));
    int cause = text.empty() ? 0 : ::posix_fallocate(fd, 0, off_t(text.size()));
    // Some file systems cannot reserve space; the write then finds out.
    if (cause == EOPNOTSUPP || cause == EINVAL)
        cause = 0;
    if (cause == 0)
        cause = WriteAll(fd, text);
    if (cause == 0 && ::ftruncate(fd, off_t(text.size())) != 0)
        cause = errno;
    if (cause == 0 && ::fsync(fd) != 0)
        cause = errno;
    if (::close(fd) != 0 && cause == 0)
        cause = errno;
    return cause ? Failure(ErrorText(cause)) : std::nullopt;
}

// Writes text as the file anew: into a new file beside it, synced to disk,
// then renamed over the old one, so that any reader finds the old file or
// the new one whole (WrittenFile). A file this process may not write is not
// replaced, as with QSaveFile. old: the old file's status; the new one takes
// its mode, owner and group, and where it cannot have them the old file is
// written in place (WriteInPlace). A new file gets 0666 less the umask.
Failure WriteAnew(const QString& fileName, const std::string& text, const std::optional<struct stat>& old)
{
    const QFileInfo info = WrittenFile(fileName);
    const QByteArray target = QFile::encodeName(info.absoluteFilePath());
    if (old && ::access(target.constData(), W_OK) != 0)
        return Failure(ErrorText(errno));
    const QString prefix = info.absoluteDir().filePath(SavingPrefix(info));
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray temp;
    int fd = -1;
    // Over an old file the new one is the player's alone until it has the
    // old one's mode: never, not even for a moment, open to others the old
    // one was closed to.
    const mode_t createMode = old ? 0600 : 0666;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        QString name = prefix;
        for (int i = 0; i < 6; ++i)
            name += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))]);
        temp = QFile::encodeName(name);
        fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, createMode);
        if (fd < 0 && errno != EEXIST)
            return Failure(ErrorText(errno));
    }
    if (fd < 0)
        return Failure(qt_error_string(EEXIST));
    const auto failed = [&](int cause) {
        if (fd >= 0)
            ::close(fd);
        ::unlink(temp.constData());
        return Failure(ErrorText(cause));
    };
    if (old) {
        struct stat made {};
        if (::fstat(fd, &made) != 0)
            return failed(errno);
        // A shared file keeps its owner and group, or its owner could no
        // longer read it. Only root may give a file away, and a member only
        // to its own groups: where the new file cannot have them, the old
        // one is written in place.
        if ((made.st_uid != old->st_uid || made.st_gid != old->st_gid) && ::fchown(fd, old->st_uid, old->st_gid) != 0) {
            if (errno != EPERM)
                return failed(errno);
            ::close(fd);
            fd = -1;
            ::unlink(temp.constData());
            return WriteInPlace(target, text);
        }
        // The new file takes the old one's mode: a read-only file stays
        // read-only. After the owner, which clears the set-id bits.
        if (::fchmod(fd, old->st_mode & 07777) != 0)
            return failed(errno);
    }
    if (const int cause = WriteAll(fd, text))
        return failed(cause);
    if (::fsync(fd) != 0)
        return failed(errno);
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0 || ::rename(temp.constData(), target.constData()) != 0)
        return failed(errno);
    if (const int cause = SyncFolder(QFile::encodeName(info.absolutePath())))
        return Failure(ErrorText(cause));
    return std::nullopt;
}

struct Read {
    bool exists = false;
    SettingsValues values;
    std::string text;
};

// Whether the disk holding the folder has no room left.
bool DiskFull(const QString& folder)
{
    struct statvfs fs {};
    return ::statvfs(QFile::encodeName(folder).constData(), &fs) == 0 && fs.f_bavail == 0;
}

// Writes what make gives for the file as it is now, under the lock.
// make: from the file's text and values (nothing when there is no file),
// the values to write. waitMs: how long to wait for a lock another save
// holds; with busy given, a lock that cannot be taken at once sets it and
// nothing is done.
template <typename Make> Failure Save(const QString& fileName, Make make, int waitMs, bool* busy)
{
    if (busy)
        *busy = false;
    const auto fail = [](const QString& reason) { return Failure(reason); };
    // The player's configuration folder may not exist before the first save.
    const QString folder = QFileInfo(fileName).absolutePath();
    if (!MakeFolders(folder))
        return fail(DiskFull(folder)
                        ? ErrorText(ENOSPC)
                        : QCoreApplication::translate("pairlark::SaveSettings", "The folder %1 cannot be made.")
                              .arg(QDir::toNativeSeparators(folder)));
    QLockFile lock(fileName + QStringLiteral(".lock"));
    // A folder (or anything but a file) in the lock's place is never taken
    // over, so no save could ever be made: said at once.
    struct stat lockStat {};
    if (::lstat(QFile::encodeName(lock.fileName()).constData(), &lockStat) == 0 && !S_ISREG(lockStat.st_mode))
        return fail(S_ISDIR(lockStat.st_mode)
                        ? QCoreApplication::translate("pairlark::SaveSettings",
                                                      "A folder %1 stands where its lock file belongs.")
                              .arg(QDir::toNativeSeparators(lock.fileName()))
                        : QCoreApplication::translate("pairlark::SaveSettings", "Its lock file %1 is not a file.")
                              .arg(QDir::toNativeSeparators(lock.fileName())));
    lock.setStaleLockTime(kStaleLockMs);
    RemoveEndedTakeoverLocks(lock.fileName());
    if (!lock.tryLock(busy ? 0 : waitMs)) {
        if (lock.error() == QLockFile::LockFailedError) {
            if (busy) {
                *busy = true;
                return std::nullopt;
            }
            return fail(QCoreApplication::translate("pairlark::SaveSettings", "Another program kept it locked."));
        }
        // QLockFile says no more than that it could not write the file.
        const int cause = errno;
        if (cause == ENOSPC || cause == EDQUOT || DiskFull(folder))
            return fail(ErrorText(ENOSPC));
        return fail(QCoreApplication::translate("pairlark::SaveSettings", "Its lock file %1 cannot be made.")
                        .arg(QDir::toNativeSeparators(lock.fileName())));
    }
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
        // A file that is there but cannot be read, or not read whole, is not
        // a missing one: writing a fresh file over it would lose all it holds.
        QFile f(fileName);
        QByteArray data;
        if (!OpenRegularFile(f) || !ReadWhole(f, data)) {
            const int cause = errno;
            return fail(
                QCoreApplication::translate("pairlark::SaveSettings", "It cannot be read (%1), so it is left as it is.")
                    .arg(qt_error_string(cause)));
        }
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
    return WriteAnew(fileName, text, existed ? std::optional<struct stat>(old) : std::nullopt);
}

}  // namespace

QString SettingsFilePath(const QString& executablePath)
{
    const qsizetype cut = executablePath.lastIndexOf(QLatin1Char('/'));
    return executablePath.left(cut + 1) + QStringLiteral("Plark.Ini");
}

void SetSettingsFileRead(SettingsFileRead read) { ReadHook() = std::move(read); }

void LoadSettings(const QString& fileName, GameSettings& settings, TBestScores& scores)
{
    const std::optional<QByteArray> data = ReadFile(fileName, true);
    const QByteArray text = data.value_or(QByteArray());
    ParseSettings(std::string_view(text.constData(), size_t(text.size())), settings, scores);
}

Failure SaveSettings(const QString& fileName, const GameSettings& settings, const TBestScores& scores)
{
    return Save(
        fileName,
        [&](const Read&) {
        return SettingsValues{settings, scores};
        },
        kLockWaitMs, nullptr);
}

namespace {

Failure SaveMerged(const QString& fileName, const GameSettings& settings, TBestScores& scores, SettingsValues& base,
                   bool* busy)
{
    SettingsValues written;
    bool wrote = false;
    const Failure failure = Save(
        fileName,
        [&](const Read& now) {
        // Without a file there is nothing of another window's to keep.
        written = now.exists ? SettingsValues{MergedSettings(settings, base.Settings, now.values.Settings),
                                              MergedScores(scores, base.Scores, now.values.Scores)}
                             : SettingsValues{settings, scores};
        wrote = true;
        return written;
        },
        kLockWaitMs, busy);
    if (failure || !wrote)
        return failure;
    // Settings another window saved stay in the file, not in this window's
    // game; this window's are what it compares with next time.
    scores = written.Scores;
    base = {settings, written.Scores};
    return std::nullopt;
}

}  // namespace

Failure SaveSettings(const QString& fileName, const GameSettings& settings, TBestScores& scores, SettingsValues& base)
{
    return SaveMerged(fileName, settings, scores, base, nullptr);
}

Failure TrySaveSettings(const QString& fileName, const GameSettings& settings, TBestScores& scores,
                        SettingsValues& base, bool& busy)
{
    return SaveMerged(fileName, settings, scores, base, &busy);
}

void RefreshScores(const QString& fileName, TBestScores& scores, SettingsValues& base)
{
    const std::optional<QByteArray> data = ReadFile(fileName, false);
    if (!data)
        return;
    SettingsValues now;
    ParseSettings(std::string_view(data->constData(), size_t(data->size())), now.Settings, now.Scores);
    scores = MergedScores(scores, base.Scores, now.Scores);
    base.Scores = now.Scores;
}

}  // namespace pairlark
