#pragma once

#include <cstdint>

#include "base/RandomSource.h"
#include <vector>

namespace kwibo {

// Whole numbers of a range lo..hi in random order without repeats. A linear
// congruential generator with full period over the range gives the order, only
// its starting point is random. A pool of hi - lo numbers is drawn ahead and
// refilled from the same generator when it runs out, so successive fills
// continue one cycle.
class UniqueRandomNumbers {
public:
    // The generator's starting points come from `source`.
    explicit UniqueRandomNumbers(RandomSource& source) : source_(source) {}

    // Starts a fresh pool for lo..hi (lo < hi).
    void InitRandomNumbers(std::int32_t lo, std::int32_t hi);
    // The next number of the pool; taking its last number refills it.
    std::int32_t NextRandomNumber();
    // The generator's next value for the range lo..hi; sets the generator up
    // first when the range size differs from the last one.
    std::int32_t RandomInRange(std::int32_t lo, std::int32_t hi);

private:
    void setUpGenerator(std::int32_t rangeSize);

    RandomSource& source_;
    std::vector<std::int32_t> RandomPool;
    std::int32_t PoolPosition = 0;
    std::int32_t RangeLow = 0;
    std::int32_t RangeHigh = 0;

    std::int32_t LastRangeSize = 0;
    std::vector<std::int64_t> PrimeFactors;
    std::int64_t Multiplier = 0;
    std::int64_t Increment = 0;
    double GeneratorState = 0.0;
};

// The game's randomness: the random source and the unique-number module
// modRandomGetallen, whose one pool and generator both exercises share.
struct GameRandom {
    RandomSource source;
    UniqueRandomNumbers modRandomGetallen{source};
};

}  // namespace kwibo
