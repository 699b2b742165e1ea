// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/regularfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pairlark {

// Opens the path first and then checks the descriptor with fstat, so the file tested is the file
// read. Non-blocking mode serves only the open and is cleared before the descriptor goes to the
// QFile, which closes it from then on.
bool OpenRegularFile(QFile& file)
{
    const QByteArray path = QFile::encodeName(file.fileName());
    // Without O_NONBLOCK the open of a FIFO waits for a writer.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0
        || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

}  // namespace pairlark
