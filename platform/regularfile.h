// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening the game's own files for reading, only when they are regular files.

#include <QFile>

namespace pairlark {

// Opens the file named by file.fileName() read-only when it is a regular file
// (or a link to one). A FIFO, a device or a directory is not opened: reading
// one could wait for ever or without end.
bool OpenRegularFile(QFile& file);

}  // namespace pairlark
