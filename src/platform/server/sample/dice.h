// Chance that repeats: the same seed gives the same throws, on every machine.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace zolmar::sample {

class Dice {
public:
    Dice(std::initializer_list<int> seed) {
        for (const int part : seed) state_ = Next() + static_cast<std::uint64_t>(part);
    }

    // Both ends included.
    int Between(int least, int most) { return least + static_cast<int>(Next() % (most - least + 1)); }
    bool Percent(int chance) { return Between(1, 100) <= chance; }
    const auto& Pick(const auto& list) { return list[Between(0, static_cast<int>(list.size()) - 1)]; }

private:
    // SplitMix64, since the standard distributions differ between libraries.
    std::uint64_t Next() {
        std::uint64_t mixed = state_ += 0x9E3779B97F4A7C15;
        mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
        mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
        return mixed ^ (mixed >> 31);
    }

    std::uint64_t state_ = 0;
};

}  // namespace zolmar::sample
