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
// With a player's folder, each picture found there is taken from it instead.
Failure LoadPictureSet(PictureSet& set, const QString& folder = QString(), const QString& playerFolder = QString());
void FreePictureSet(PictureSet& set);

// The folder, beside the set, of the same 51 files at twice the resolution.
inline const QString kDoubleSetFolder = QStringLiteral("2x");

// Gives each present picture of the set its double from the folder, but only
// when all 51 files there load and each is twice the size of its twin; else
// the set stays as it was. Never a message: the normal set serves. A picture
// taken from the player's folder takes its double only from the player's
// double folder (playerFolder's kDoubleSetFolder).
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
