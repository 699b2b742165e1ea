// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/pictureset.h"

#include "drawing/ownpictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <utility>
#include <vector>

namespace pairlark {

// Fills a PictureSet from the game's BMP files and the family's own pictures, and keeps its total
// memory within kMaxPictureSetBytes. LoadPictureSet must come first: it sets PlayerFolder and
// OwnDoubles, which LoadOwnPicture reads, and clears OwnFiles, which LoadOwnPicture fills in
// again. LoadDoubleSet comes after, since it measures each double against the normal picture and
// skips the items named in OwnFiles. ReadPictureSet runs the two in that order. Items count from 0
// in the code but from 1 in the file names.
QString PictureFileName(int item) { return QStringLiteral("PICT%1.BMP").arg(item + 1); }

QString MaskFileName(int item) { return QStringLiteral("MASK%1.BMP").arg(item + 1); }

// The memory the set takes, the cover twice: the window icon is a copy of it.
qint64 SetBytes(const PictureSet& set)
{
    qint64 bytes = 2 * set.CoverPicture.Bytes();
    for (int n = 0; n < kMaxItems; ++n)
        bytes += set.Pictures[n].Bytes() + set.Masks[n].Bytes();
    return bytes;
}

// The player's copy of a picture, when there is one.
static bool FromPlayer(const QString& playerFolder, const QString& name)
{
    // The test for an empty folder is needed because an empty QDir path means the current
    // directory, where a file of that name would pass for the player's.
    return !playerFolder.isEmpty() && QFileInfo(QDir(playerFolder).filePath(name)).isFile();
}

QSize OwnPictureBox(const PictureSet& set, int item)
{
    // The item is used as an index unchecked, so the caller must keep it from 0 to kMaxItems - 1.
    const TBitmap& pic = set.Pictures[size_t(item)];
    return pic.Present() ? QSize(pic.Width(), pic.Height()) : QSize(kPictureSide, kPictureSide);
}

namespace {

QImage Smaller(const QImage& img, QSize box)
{
    // A null image stays null, so a mask that was not read still counts as none in
    // SplitTransparency. The proportions can be ignored because the image was already fitted into
    // a box exactly twice this one, as 96 by 96 for 48 by 48.
    return img.isNull() ? img : img.scaled(box, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

Failure LoadOwnPicture(PictureSet& set, int item, const QString& fileName, QSize box)
{
    if (item < 0 || item >= kMaxItems || set.PlayerFolder.isEmpty() || box.isEmpty())
        return QCoreApplication::translate("pairlark::PictureSet", "Bitmap image is not valid.");
    const QDir dir(set.PlayerFolder);
    // Decoded once, at the largest size drawn; the normal picture is the
    // double scaled down.
    const QSize read = set.OwnDoubles ? box * 2 : box;
    QImage picture, mask;
    bool alpha = false, maskAlpha = false;
    if (auto err = ReadOwnImageFile(dir.filePath(fileName), read, picture, alpha))
        return err;
    const QString maskName = OwnMaskFile(dir, item);
    // The mask file is read only for a picture without alpha. Once it is needed, a mask that fails
    // to read fails the whole picture.
    if (!alpha && !maskName.isEmpty())
        if (auto err = ReadOwnImageFile(dir.filePath(maskName), read, mask, maskAlpha))
            return err;
    const OwnImage normal = set.OwnDoubles ? SplitTransparency(Smaller(picture, box), alpha, Smaller(mask, box))
                                           : SplitTransparency(picture, alpha, mask);
    // Built apart from the set, so that each return before the moves below leaves the item's old
    // picture, mask, file and name in place.
    TBitmap pic, msk;
    pic.Assign(normal.Picture);
    msk.Assign(normal.Mask);
    if (set.OwnDoubles) {
        const OwnImage dense = SplitTransparency(picture, alpha, mask);
        pic.AssignDouble(dense.Picture);
        msk.AssignDouble(dense.Mask);
    }
    // The total as it would be after the swap: a set of 10 MB whose old pair takes 1 MB and whose
    // new pair takes 2 MB is checked as 11 MB.
    const qint64 bytes = SetBytes(set) - set.Pictures[size_t(item)].Bytes() - set.Masks[size_t(item)].Bytes()
                         + pic.Bytes() + msk.Bytes();
    if (bytes > kMaxPictureSetBytes)
        return QCoreApplication::translate("pairlark::PictureSet", "Bitmap image is not valid.");
    set.Pictures[size_t(item)] = std::move(pic);
    set.Masks[size_t(item)] = std::move(msk);
    set.OwnFiles[size_t(item)] = fileName;
    const QString own = NameFromFileName(fileName);
    // The file's own name comes first; names.txt is read only when that gives nothing.
    set.OwnNames[size_t(item)] = own.isEmpty() ? ReadNamesFile(dir)[size_t(item)] : own;
    return std::nullopt;
}

Failure LoadPictureSet(PictureSet& set, const QString& folder, const QString& playerFolder, bool ownDoubles)
{
    set.PlayerFolder = playerFolder;
    set.OwnDoubles = ownDoubles;
    // Cleared so that no item from an earlier load still counts as the family's, which would make
    // LoadDoubleSet skip its double.
    set.OwnFiles.fill(QString());
    set.OwnNames.fill(QString());
    const QDir playerDir(playerFolder);
    // The name as opened is the name a failure reports.
    const auto in = [&](const QString& name) {
        if (FromPlayer(playerFolder, name))
            return playerDir.filePath(name);
        return folder.isEmpty() ? name : QDir(folder).filePath(name);
    };
    // Never looks in the player's folder: only the cover is replaced by plain file name, while the
    // items' pictures there go through LoadOwnPicture.
    const auto installed = [&](const QString& name) { return folder.isEmpty() ? name : QDir(folder).filePath(name); };
    // A picture that takes the set past its limit is not valid, as one past
    // its own limit is.
    const auto load = [&set](TBitmap& bmp, const QString& name) -> Failure {
        if (auto err = bmp.LoadFromFile(name))
            return err;
        if (SetBytes(set) <= kMaxPictureSetBytes)
            return std::nullopt;
        // Freed so that the picture that broke the limit no longer counts in the set.
        bmp.Free();
        return QCoreApplication::translate("pairlark::PictureSet", "Bitmap image is not valid.");
    };
    // The family's own pictures that could not be read: the game's own
    // stand in for them, and the message names them all.
    QStringList unread;
    const auto finish = [&](Failure err) -> Failure {
        if (unread.isEmpty())
            return err;
        // Both values go in with one arg call, so a "%2" inside a file name stays as it is and is
        // not filled with the folder.
        const QString own =
            unread.size() == 1
                ? QCoreApplication::translate("pairlark::PictureSet",
                                              "The picture %1 in the folder %2 cannot be read. The game shows its "
                                              "own picture in its place.",
                                              "%1 is a file name, %2 a folder")
                      .arg(unread.first(), QDir::toNativeSeparators(playerFolder))
                : QCoreApplication::translate("pairlark::PictureSet",
                                              "These pictures in the folder %2 cannot be read: %1. The game shows "
                                              "its own pictures in their place.",
                                              "%1 is a list of file names, %2 a folder")
                      .arg(unread.join(QStringLiteral(", ")), QDir::toNativeSeparators(playerFolder));
        // A failure of the game's own files comes first, then a blank line and the family's
        // pictures.
        return err ? *err + QStringLiteral("\n\n") + own : own;
    };
    if (auto err = load(set.CoverPicture, in(QStringLiteral("TOLVA.BMP"))))
        return finish(err);
    const std::array<QString, kMaxItems> ownFiles =
        playerFolder.isEmpty() ? std::array<QString, kMaxItems>{} : OwnPictureFiles(playerDir);
    for (int n = 0; n < kMaxItems; ++n) {
        const QString& own = ownFiles[size_t(n)];
        if (!own.isEmpty()) {
            // Sized as the game's own picture it stands for, read from that
            // file's header alone.
            const QString twinName = installed(PictureFileName(n));
            QImageReader twin(twinName, "bmp");
            twin.setAutoDetectImageFormat(false);
            const QSize size = QFileInfo(twinName).isFile() ? twin.size() : QSize();
            // A header with no valid size, or a side over 192, falls back to 48 by 48, so a wrong
            // header cannot make the family's picture huge. A 64 by 64 header gives a 64 by 64
            // box.
            const QSize box = size.isValid() && !size.isEmpty() && size.width() <= 4 * kPictureSide
                                      && size.height() <= 4 * kPictureSide
                                  ? size
                                  : QSize(kPictureSide, kPictureSide);
            // An empty Failure means success, so the item is done. Otherwise the loop goes on to
            // load the game's own picture and mask.
            if (!LoadOwnPicture(set, n, own, box))
                continue;
            unread << own;
        }
        if (auto err = load(set.Pictures[size_t(n)], installed(PictureFileName(n))))
            return finish(err);
        if (auto err = load(set.Masks[size_t(n)], installed(MaskFileName(n))))
            return finish(err);
    }
    return finish(std::nullopt);
}

bool LoadDoubleSet(PictureSet& set, const QString& folder, const QString& playerFolder)
{
    const QDir dir(folder);
    const QDir playerDir(QDir(playerFolder).filePath(kDoubleSetFolder));
    // Doubles wait here until all have passed, so that a return halfway leaves the set untouched.
    std::vector<std::pair<TBitmap*, TBitmap>> loaded;
    qint64 bytes = SetBytes(set);
    const auto take = [&](TBitmap& normal, const QString& name, bool cover) {
        TBitmap dense;
        // A double belongs to the picture beside it, never to another's.
        const QDir& from = cover && FromPlayer(playerFolder, name) ? playerDir : dir;
        if (dense.LoadFromFile(from.filePath(name)))
            return false;
        // A 48 by 48 picture needs a 96 by 96 double. An absent picture has no size to compare,
        // but its double must still load.
        if (normal.Present() && QSize(dense.Width(), dense.Height()) != QSize(normal.Width(), normal.Height()) * 2)
            return false;
        // The doubles count with the set, the cover's twice.
        bytes += dense.Bytes() * (&normal == &set.CoverPicture ? 2 : 1);
        if (bytes > kMaxPictureSetBytes)
            return false;
        loaded.emplace_back(&normal, std::move(dense));
        return true;
    };
    if (!take(set.CoverPicture, QStringLiteral("TOLVA.BMP"), true))
        return false;
    // The family's items are passed over, since a double of the game's picture would not match
    // what they show.
    for (int n = 0; n < kMaxItems; ++n)
        if (set.OwnFiles[size_t(n)].isEmpty()
            && (!take(set.Pictures[n], PictureFileName(n), false) || !take(set.Masks[n], MaskFileName(n), false)))
            return false;
    // Doubles of absent pictures are dropped here.
    for (auto& [normal, dense] : loaded)
        if (normal->Present())
            normal->AssignDouble(dense.Image());
    return true;
}

bool LoadDoublesOf(PictureSet& set, const QString& folder, const QString& playerFolder)
{
    return LoadDoubleSet(set, folder.isEmpty() ? kDoubleSetFolder : QDir(folder).filePath(kDoubleSetFolder),
                         playerFolder);
}

PictureSetRead ReadPictureSet(const QString& folder, bool withDoubles, const QString& playerFolder)
{
    PictureSetRead read;
    read.Error = LoadPictureSet(read.Set, folder, playerFolder, withDoubles);
    // Runs even after an error, which may only name a family picture that was replaced. The result
    // is ignored because the set also works without doubles.
    if (withDoubles)
        LoadDoublesOf(read.Set, folder, playerFolder);
    return read;
}

void FreePictureSet(PictureSet& set)
{
    // Only the bitmaps go; the folder, file names and spoken names stay until the next
    // LoadPictureSet.
    set.CoverPicture.Free();
    for (int n = 0; n < kMaxItems; ++n) {
        set.Pictures[n].Free();
        set.Masks[n].Free();
    }
}

}  // namespace pairlark
