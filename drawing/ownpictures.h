// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The family's own pictures in the player's picture folder: photos and
// drawings in any format the installed Qt image plugins read (PNG, JPEG,
// BMP...), of any size, each scaled once, when read, to the picture size.
//
// Item n (1 to 25) takes the first file, in name order, called "PICTn" or
// "n <name>" with any extension ("PICT1.jpg", "1 Grandma.png"). Its name,
// for the voice and the screen reader, is the <name> of the file's own name
// where it has a letter in it; else the line "n = <name>" of kNamesFile
// beside it; else the game's own name for the item. Its transparency comes
// from the file's alpha channel, else from a file "MASKn" of any format
// (black where the picture shows), else the picture fills the part of its
// square its proportions give it, and the rest of the square shows through.

#include <QDir>
#include <QIODevice>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>

#include "model/failure.h"
#include "model/gamesettings.h"

namespace pairlark {

// The size of the game's own pictures, which the family's take when the
// game's own is missing.
constexpr int kPictureSide = 48;

// The most memory a file of the family's may take while it is decoded, once:
// a 16-megapixel photo. A JPEG is decoded at a fraction of its size where
// that is all the picture needs, so a larger photo still reads.
constexpr qint64 kMaxOwnDecodeBytes = qint64(64) << 20;

// The file that names the family's pictures, one line an item: "1 = Grandma".
inline const QString kNamesFile = QStringLiteral("names.txt");

// A picture of the family's, ready to draw through its mask: the picture
// black where the square shows through, the mask white there and black
// where the picture shows, both `side` wide and high.
struct OwnImage {
    QImage Picture;
    QImage Mask;
};

// Reads a picture from a device (the format from its content), scaled to
// fit `box` with its proportions kept and centred, transparent around it
// (Format_ARGB32); fileAlpha: the file has an alpha channel of its own.
// Refuses one whose decoding would take more than kMaxOwnDecodeBytes.
Failure ReadOwnImage(QIODevice& device, QSize box, QImage& out, bool& fileAlpha);
// The same from a file, which is opened only when it is a regular file.
Failure ReadOwnImageFile(const QString& fileName, QSize box, QImage& out, bool& fileAlpha);

// Splits a read picture into the picture and mask the game draws; a mask
// read beside it (same box) gives the transparency where the picture has no
// alpha channel of its own.
OwnImage SplitTransparency(const QImage& read, bool fileAlpha, const QImage& maskRead = QImage());

// The file of each item in the folder, by bare name; empty: none.
std::array<QString, kMaxItems> OwnPictureFiles(const QDir& folder);
// Its mask file ("MASK1.png"); empty: none.
QString OwnMaskFile(const QDir& folder, int item);
// Every file of item n in the folder: its pictures and masks.
QStringList OwnItemFiles(const QDir& folder, int item);

// The name a file gives its item: "Grandma" for "1 Grandma.jpg" (an
// underscore read as a blank), empty for "PICT1.jpg" or "1 2024.jpg".
QString NameFromFileName(const QString& fileName);
// The bare file name a picture dropped for item n is kept under:
// "1 Grandma.png" for "Grandma.jpg".
QString OwnFileNameFor(int item, const QString& droppedFileName);

// The names in the folder's kNamesFile, by item; empty where none.
std::array<QString, kMaxItems> ReadNamesFile(const QDir& folder);

}  // namespace pairlark
