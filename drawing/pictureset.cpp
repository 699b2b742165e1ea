// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/pictureset.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <utility>
#include <vector>

namespace pairlark {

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
    return !playerFolder.isEmpty() && QFileInfo(QDir(playerFolder).filePath(name)).isFile();
}

Failure LoadPictureSet(PictureSet& set, const QString& folder, const QString& playerFolder)
{
    // The name as opened is the name a failure reports.
    const auto in = [&](const QString& name) {
        if (FromPlayer(playerFolder, name))
            return QDir(playerFolder).filePath(name);
        return folder.isEmpty() ? name : QDir(folder).filePath(name);
    };
    // A picture that takes the set past its limit is not valid, as one past
    // its own limit is.
    const auto load = [&set](TBitmap& bmp, const QString& name) -> Failure {
        if (auto err = bmp.LoadFromFile(name))
            return err;
        if (SetBytes(set) <= kMaxPictureSetBytes)
            return std::nullopt;
        bmp.Free();
        return QCoreApplication::translate("pairlark::PictureSet", "Bitmap image is not valid.");
    };
    if (auto err = load(set.CoverPicture, in(QStringLiteral("TOLVA.BMP"))))
        return err;
    for (int n = 0; n < kMaxItems; ++n) {
        if (auto err = load(set.Pictures[n], in(PictureFileName(n))))
            return err;
        if (auto err = load(set.Masks[n], in(MaskFileName(n))))
            return err;
    }
    return std::nullopt;
}

bool LoadDoubleSet(PictureSet& set, const QString& folder, const QString& playerFolder)
{
    const QDir dir(folder);
    const QDir playerDir(QDir(playerFolder).filePath(kDoubleSetFolder));
    std::vector<std::pair<TBitmap*, TBitmap>> loaded;
    qint64 bytes = SetBytes(set);
    const auto take = [&](TBitmap& normal, const QString& name) {
        TBitmap dense;
        // A double belongs to the picture beside it, never to another's.
        const QDir& from = FromPlayer(playerFolder, name) ? playerDir : dir;
        if (dense.LoadFromFile(from.filePath(name)))
            return false;
        if (normal.Present() && QSize(dense.Width(), dense.Height()) != QSize(normal.Width(), normal.Height()) * 2)
            return false;
        // The doubles count with the set, the cover's twice.
        bytes += dense.Bytes() * (&normal == &set.CoverPicture ? 2 : 1);
        if (bytes > kMaxPictureSetBytes)
            return false;
        loaded.emplace_back(&normal, std::move(dense));
        return true;
    };
    if (!take(set.CoverPicture, QStringLiteral("TOLVA.BMP")))
        return false;
    for (int n = 0; n < kMaxItems; ++n)
        if (!take(set.Pictures[n], PictureFileName(n)) || !take(set.Masks[n], MaskFileName(n)))
            return false;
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
    read.Error = LoadPictureSet(read.Set, folder, playerFolder);
    if (withDoubles)
        LoadDoublesOf(read.Set, folder, playerFolder);
    return read;
}

void FreePictureSet(PictureSet& set)
{
    set.CoverPicture.Free();
    for (int n = 0; n < kMaxItems; ++n) {
        set.Pictures[n].Free();
        set.Masks[n].Free();
    }
}

}  // namespace pairlark
