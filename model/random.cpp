// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/random.h"

#include <chrono>

namespace pairlark {

// Draws bounded integers from a generator that repeats one default sequence until seeded.
void TimeSeededRandom::Randomize()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    gen_.seed(
        static_cast<std::mt19937::result_type>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
}

int TimeSeededRandom::Below(int n)
{
    // Zero or less would invert the distribution's range, which is undefined.
    if (n <= 1)
        return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(gen_);
}

}  // namespace pairlark
