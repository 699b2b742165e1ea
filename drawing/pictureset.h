// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cover and the picture and mask of each item, read once at start-up from
// the picture folder.

#include <QString>
#include <array>

#include "model/failure.h"
#include "model/gamesettings.h"
#include "platform/bitmap.h"

namespace pairlark {

struct PictureSet {
    TBitmap CoverPicture;
    std::array<TBitmap, kMaxItems> Pictures;
    std::array<TBitmap, kMaxItems> Masks;
    // The player's folder of the family's own pictures (empty: none), and
    // whether their doubles are made for a dense screen.
    QString PlayerFolder;
    bool OwnDoubles = false;
    // For each item drawn from a picture of the family's own: its file in
    // PlayerFolder, by bare name; empty: the game's own picture.
    std::array<QString, kMaxItems> OwnFiles;
    // The name the voice and the screen reader say for it; empty: the
    // game's own name for the item.
    std::array<QString, kMaxItems> OwnNames;
};

// The most memory a picture set, its doubles and the window icon made from
// its cover take together: some twenty times what the game's own set takes.
constexpr qint64 kMaxPictureSetBytes = qint64(24) << 20;

// The memory the set takes, the cover counted twice for the window icon.
qint64 SetBytes(const PictureSet& set);

QString PictureFileName(int item);  // PICT1.BMP for item 0
QString MaskFileName(int item);     // MASK1.BMP for item 0

// Loads in order (cover, then each picture and its mask) from folder (empty:
// the current directory, by bare name) and stops at the first file that
// fails, leaving it and all later entries absent; a picture that would take
// the set past kMaxPictureSetBytes fails as not valid. Returns the message
// to show for that failure, or nothing when all loaded.
// With a player's folder, the cover found there is taken from it instead,
// and each item with a picture of the family's own there (see
// ownpictures.h) is drawn from that, at the size of the game's own picture,
// with its double too when ownDoubles; one that cannot be read leaves the
// game's own picture in its place, and the message names it and its folder.
Failure LoadPictureSet(PictureSet& set, const QString& folder = QString(), const QString& playerFolder = QString(),
                       bool ownDoubles = false);
void FreePictureSet(PictureSet& set);

// The size a picture of the family's takes for the item: that of the
// picture the set holds, else kPictureSide square.
QSize OwnPictureBox(const PictureSet& set, int item);

// Draws item n from the file (a bare name in the set's PlayerFolder) fitted
// into box, with the mask file beside it where the picture has no alpha
// channel, and names it. The item stays as it was when the file cannot be
// read.
Failure LoadOwnPicture(PictureSet& set, int item, const QString& fileName, QSize box);

// The folder, beside the set, of the same 51 files at twice the resolution.
inline const QString kDoubleSetFolder = QStringLiteral("2x");

// Gives each present picture of the set its double from the folder, but only
// when all 51 files there load and each is twice the size of its twin; else
// the set stays as it was. Never a message: the normal set serves. A cover
// taken from the player's folder takes its double only from the player's
// double folder (playerFolder's kDoubleSetFolder); the family's own pictures
// have theirs already, made from their own files.
bool LoadDoubleSet(PictureSet& set, const QString& folder, const QString& playerFolder = QString());

// LoadDoubleSet from the kDoubleSetFolder inside folder (the current
// directory when it is empty).
bool LoadDoublesOf(PictureSet& set, const QString& folder, const QString& playerFolder = QString());

// What the start-up reading gave: the set, and the message to show for a
// failure.
struct PictureSetRead {
    PictureSet Set;
    Failure Error;
};

// LoadPictureSet from folder, then, for a dense screen, LoadDoubleSet from
// its kDoubleSetFolder. Touches no window, so it may run on any thread.
PictureSetRead ReadPictureSet(const QString& folder, bool withDoubles, const QString& playerFolder = QString());

}  // namespace pairlark
