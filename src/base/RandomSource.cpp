/*
 * Draws fractions from a 64-bit Mersenne Twister; a held fixed seed turns clock reseeding off.
 */
#include "base/RandomSource.h"

#include <chrono>

namespace kwibo {

void RandomSource::reseedFromClock()
{
    if (fixedSeed_)
        return;
    engine_.seed(static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

double RandomSource::nextFraction()
{
    // 53 random bits scaled by 2^-53: always strictly below 1.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

void RandomSource::useFixedSeed(std::uint64_t seed)
{
    fixedSeed_ = seed;
    engine_.seed(seed);
}

void RandomSource::useClock()
{
    // The fixed seed must go first, or reseedFromClock would return without seeding.
    fixedSeed_.reset();
    reseedFromClock();
}

}  // namespace kwibo
