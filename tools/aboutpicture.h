// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The about box's picture: a corner of the board, one square turned over to
// show an apple. Drawn in vectors, so each size is a drawing of its own.

#include <QImage>

namespace pairlark {

inline constexpr int kAboutPictureWidth = 107;
inline constexpr int kAboutPictureHeight = 135;

// The picture at scale times its size, on a transparent background.
QImage AboutPicture(int scale);

}  // namespace pairlark
