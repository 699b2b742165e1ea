// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small helpers shared by the tests.

#include <deque>
#include <vector>

#include "game/random.h"

namespace pairlark::test {

// Returns scripted draws (0 once the script runs out) and records each bound.
class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::vector<int> draws) : draws_(draws.begin(), draws.end()) {}
    void Push(int v) { draws_.push_back(v); }
    int Below(int n) override
    {
        bounds.push_back(n);
        if (draws_.empty())
            return 0;
        const int v = draws_.front();
        draws_.pop_front();
        return v;
    }
    std::vector<int> bounds;

private:
    std::deque<int> draws_;
};

}  // namespace pairlark::test
