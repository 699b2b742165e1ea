// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/readahead.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace pairlark {

FontConfigReadAhead::FontConfigReadAhead()
{
    try {
        reader_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // The toolkit reads it when it first needs it.
    }
}

void FontConfigReadAhead::Wait()
{
    if (reader_.joinable())
        reader_.join();
}

PictureSetReadAhead::PictureSetReadAhead(const QString& folder, bool withDoubles, const QString& playerFolder)
{
    try {
        reading_ = std::async(std::launch::async, ReadPictureSet, folder, withDoubles, playerFolder);
    } catch (const std::system_error&) {
        // Then Take() reads them itself.
        reading_ = std::async(std::launch::deferred, ReadPictureSet, folder, withDoubles, playerFolder);
    }
}

PictureSetRead PictureSetReadAhead::Take()
{
    return reading_.get();
}

}  // namespace pairlark
