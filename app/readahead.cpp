// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/readahead.h"

#include <fontconfig/fontconfig.h>
#include <sched.h>

#include <system_error>

namespace pairlark {

int ProcessorsToRunOn()
{
    // taskset and cgroup cpusets narrow this below the machine's count.
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return CPU_COUNT(&set);
    return int(std::thread::hardware_concurrency());
}

FontConfigReadAhead::FontConfigReadAhead()
{
    if (ProcessorsToRunOn() < 2)
        return;
    try {
        reader_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // Qt has fontconfig read when it first needs it.
    }
}

void FontConfigReadAhead::Wait()
{
    if (reader_.joinable())
        reader_.join();
}

}  // namespace pairlark
