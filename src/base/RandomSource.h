#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace kwibo {

// The game's random source: fractions in [0, 1), reseeded from the clock
// where the game asks for it. Tests fix a seed, which also makes the clock
// reseeds do nothing, so a whole run becomes repeatable.
class RandomSource {
public:
    void reseedFromClock();
    double nextFraction();

    void useFixedSeed(std::uint64_t seed);
    void useClock();

private:
    std::mt19937_64 engine_{std::random_device{}()};
    std::optional<std::uint64_t> fixedSeed_;
};

}  // namespace kwibo
