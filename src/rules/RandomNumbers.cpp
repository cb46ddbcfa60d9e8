#include "rules/RandomNumbers.h"

#include "base/RandomSource.h"
#include "base/Rounding.h"

#include <cmath>

namespace kwibo {

void UniqueRandomNumbers::InitRandomNumbers(std::int32_t lo, std::int32_t hi)
{
    RandomPool.assign(static_cast<std::size_t>(hi - lo), 0);
    PoolPosition = 0;
    RangeLow = lo;
    RangeHigh = hi;
    // Like every draw of the game, a fill starts from a clock reseed; the
    // numbers themselves take the clock only when the generator is set up.
    source_.reseedFromClock();
    for (auto& number : RandomPool)
        number = RandomInRange(lo, hi);
}

std::int32_t UniqueRandomNumbers::NextRandomNumber()
{
    const std::int32_t result = RandomPool[static_cast<std::size_t>(PoolPosition)];
    if (PoolPosition == RangeHigh - RangeLow - 1)
        InitRandomNumbers(RangeLow, RangeHigh);
    else
        ++PoolPosition;
    return result;
}

std::int32_t UniqueRandomNumbers::RandomInRange(std::int32_t lo, std::int32_t hi)
{
    const std::int32_t rangeSize = hi - lo + 1;
    if (rangeSize != LastRangeSize)
        setUpGenerator(rangeSize);
    // Only the first value after a set-up starts from a fraction; from then on
    // the products are whole numbers and the rounding changes nothing.
    const double next = roundHalfEven(GeneratorState * static_cast<double>(Multiplier)
                                      + static_cast<double>(Increment));
    GeneratorState = std::fmod(next, static_cast<double>(rangeSize));
    return static_cast<std::int32_t>(GeneratorState) + lo;
}

// Multiplier and increment meet the Hull-Dobell conditions for the range size:
// the multiplier minus 1 is divisible by every prime factor (and by 4 when the
// size is), and the increment shares no factor with the size.
void UniqueRandomNumbers::setUpGenerator(std::int32_t rangeSize)
{
    LastRangeSize = rangeSize;

    PrimeFactors.clear();
    std::int64_t remaining = rangeSize;
    for (std::int64_t divisor = 2; divisor <= remaining;) {
        if (remaining % divisor == 0) {
            if (PrimeFactors.empty() || PrimeFactors.back() != divisor)
                PrimeFactors.push_back(divisor);
            remaining /= divisor;
        } else {
            ++divisor;
        }
    }

    std::int64_t product = 1;
    for (const auto factor : PrimeFactors)
        product *= factor;
    if (rangeSize % 4 == 0)
        product *= 2;
    Multiplier = product + 1;

    // Any increment that shares no prime factor with the range size gives the
    // full period. Starting from 0.66 of the size and counting down picks the
    // one that gives the game its orders (for nine animals the cycle
    // 0, 5, 7, 6, 2, 4, 3, 8, 1), so the factor stays as it is.
    Increment = static_cast<std::int64_t>(std::floor(rangeSize * 0.66));
    auto sharesFactor = [this] {
        for (const auto factor : PrimeFactors) {
            if (Increment % factor == 0 || Increment % Multiplier == 0)
                return true;
        }
        return false;
    };
    while (sharesFactor())
        --Increment;

    // The only random part: where in the cycle the numbers start.
    source_.reseedFromClock();
    GeneratorState = source_.nextFraction();
}

}  // namespace kwibo
