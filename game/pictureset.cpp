// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/pictureset.h"

#include <QDir>

namespace pairlark {

// Items count from 0 and files from 1, so the last item, 24, is PICT25.BMP.
QString PictureFileName(int item)
{
    return QStringLiteral("PICT%1.BMP").arg(item + 1);
}

QString MaskFileName(int item)
{
    return QStringLiteral("MASK%1.BMP").arg(item + 1);
}

// Turns a load result into the message for the player. Only a file that cannot be opened is named;
// invalid content gets a general text.
static std::optional<QString> Load(TBitmap& bmp, const QString& name)
{
    switch (bmp.LoadFromFile(name)) {
    case TBitmap::LoadResult::Ok: return std::nullopt;
    case TBitmap::LoadResult::CannotOpen: return QStringLiteral("Cannot open file %1.").arg(name);
    case TBitmap::LoadResult::NotValid: break;
    }
    return QStringLiteral("Bitmap image is not valid.");
}

std::optional<QString> LoadPictureSet(PictureSet& set, const QString& folder)
{
    // The name as opened is the name a failure reports.
    const auto in = [&folder](const QString& name) { return folder.isEmpty() ? name : QDir(folder).filePath(name); };
    // An error carries its message straight out, so entries loaded before it stay in the set.
    if (auto err = Load(set.CoverPicture, in(QStringLiteral("TOLVA.BMP"))))
        return err;
    for (int n = 0; n < kMaxItems; ++n) {
        if (auto err = Load(set.Pictures[n], in(PictureFileName(n))))
            return err;
        if (auto err = Load(set.Masks[n], in(MaskFileName(n))))
            return err;
    }
    return std::nullopt;
}

// Goes through every entry, whatever the last load reached, so it also clears a set that was only
// partly filled.
void FreePictureSet(PictureSet& set)
{
    set.CoverPicture.Free();
    for (int n = 0; n < kMaxItems; ++n) {
        set.Pictures[n].Free();
        set.Masks[n].Free();
    }
}

}  // namespace pairlark
