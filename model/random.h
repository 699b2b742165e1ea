// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The run's one source of random draws. Tests inject a scripted sequence.

#include <cstdint>
#include <random>

namespace pairlark {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform integer from 0 to n - 1; n is at least 1.
    virtual int Below(int n) = 0;
};

class TimeSeededRandom final : public RandomSource {
public:
    // Seeds from the time of day; called once per run.
    void Randomize();
    int Below(int n) override;

private:
    std::mt19937 gen_;
};

}  // namespace pairlark
