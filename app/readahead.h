// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Start-up work that needs no window, done on helper threads while the main
// thread brings up the toolkit and builds the windows. Where no thread can be
// started, the work is left to where it would otherwise be done.

#include <QString>
#include <future>
#include <thread>

#include "drawing/pictureset.h"

namespace pairlark {

// Fontconfig reads its configuration and its font caches on first use: some
// milliseconds that the main thread would otherwise spend as the first window
// is laid out. Fontconfig is thread-safe and needs no display, so it reads
// while the toolkit connects to one. Should the toolkit ask for fonts first,
// fontconfig reads for it as well; nothing is lost.
class FontConfigReadAhead {
public:
    FontConfigReadAhead();
    ~FontConfigReadAhead() { Wait(); }
    FontConfigReadAhead(const FontConfigReadAhead&) = delete;
    FontConfigReadAhead& operator=(const FontConfigReadAhead&) = delete;

    // Returns once the reading has ended.
    void Wait();

private:
    std::thread reader_;
};

// ReadPictureSet, begun at once on a helper thread.
class PictureSetReadAhead {
public:
    PictureSetReadAhead(const QString& folder, bool withDoubles, const QString& playerFolder = QString());

    // Waits for the reading and hands its result over; once only.
    PictureSetRead Take();

private:
    std::future<PictureSetRead> reading_;
};

}  // namespace pairlark
