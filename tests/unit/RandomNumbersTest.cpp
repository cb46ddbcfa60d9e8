/*
 * Checks the exact number sequences of UniqueRandomNumbers, which draws from a RandomSource given
 * a fixed seed. Only the first value after a set-up depends on a random fraction; from there the
 * numbers run through a fixed cycle that belongs to the size of the range. The helpers find a
 * number's place in such a cycle and compare whole runs with it.
 */
#include "rules/RandomNumbers.h"

#include "base/RandomSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace kwibo {
namespace {

using Numbers = std::vector<std::int32_t>;

// Each number is (4 * previous + 5) % 9, so 5 gives 25 % 9 = 7, and the last number, 1, leads back
// to 0.
const Numbers Cycle9 = {0, 5, 7, 6, 2, 4, 3, 8, 1};
// Each number is the previous one plus 4, modulo 7: 4 gives 8 % 7 = 1.
const Numbers Cycle7 = {0, 4, 1, 5, 2, 6, 3};

// Where a number stands in a cycle.
int placeIn(const Numbers& cycle, std::int32_t number)
{
    // A number that is not in the cycle gives the cycle's size.
    return static_cast<int>(std::find(cycle.begin(), cycle.end(), number) - cycle.begin());
}

// True when the numbers are the cycle read from the place of the first one on.
bool followsCycle(const Numbers& numbers, const Numbers& cycle)
{
    // The numbers must not be empty. If the first is not in the cycle, start equals size and the
    // comparison begins at place 0, where it fails.
    const int start = placeIn(cycle, numbers.front());
    const int size = static_cast<int>(cycle.size());
    for (int k = 0; k < static_cast<int>(numbers.size()); ++k) {
        if (numbers[k] != cycle[(start + k) % size])
            return false;
    }
    return true;
}

// One turn of an exercise: a fresh pool for 0..hi, then hi + 1 numbers.
Numbers drawTurn(UniqueRandomNumbers& random, std::int32_t hi)
{
    random.InitRandomNumbers(0, hi);
    Numbers turn;
    for (std::int32_t i = 0; i <= hi; ++i)
        turn.push_back(random.NextRandomNumber());
    return turn;
}

class UniqueRandomNumbersTest : public ::testing::Test {
protected:
    UniqueRandomNumbersTest() { source.useFixedSeed(20240611); }

    // Declared before random, which is constructed from it.
    RandomSource source;
    UniqueRandomNumbers random{source};
};

TEST_F(UniqueRandomNumbersTest, RangeOfOneNumberAlwaysGivesThatNumber)
{
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(random.RandomInRange(4, 4), 4);
}

TEST_F(UniqueRandomNumbersTest, GeneratorRunsThroughTheWholeCycle)
{
    const struct { std::int32_t hi; const Numbers& cycle; } cases[] = {{8, Cycle9}, {6, Cycle7}};
    for (const auto& c : cases) {
        for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
            source.useFixedSeed(seed);
            UniqueRandomNumbers fresh(source);
            Numbers values;
            // Three times round, so the step from the end of the cycle back to its beginning is
            // covered too.
            for (std::size_t i = 0; i < 3 * c.cycle.size(); ++i)
                values.push_back(fresh.RandomInRange(0, c.hi));
            EXPECT_TRUE(followsCycle(values, c.cycle)) << "hi = " << c.hi << ", seed " << seed;
        }
    }
}

TEST_F(UniqueRandomNumbersTest, FirstValueIsTheRoundedFractionThroughTheGenerator)
{
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        source.useFixedSeed(seed);
        const double fraction = source.nextFraction();
        // Seeding again makes the generator's set-up take the same fraction that was just read.
        source.useFixedSeed(seed);
        UniqueRandomNumbers fresh(source);
        const std::int32_t first = fresh.RandomInRange(0, 8);
        // A random fraction does not land on a half, so plain rounding serves here.
        const auto nearest = static_cast<std::int32_t>(std::floor(4 * fraction + 5 + 0.5));
        EXPECT_EQ(first, nearest % 9) << "fraction " << fraction;
    }
}

TEST_F(UniqueRandomNumbersTest, OneTurnIsAPermutationFollowingTheCycle)
{
    const Numbers turn = drawTurn(random, 8);
    Numbers sorted = turn;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (Numbers{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(followsCycle(turn, Cycle9));
}

TEST_F(UniqueRandomNumbersTest, SuccessiveTurnsMoveOnThroughTheCycle)
{
    // Each turn starts two places earlier in the cycle than the one before, which is 7 places on
    // out of 9, or 5 out of 7.
    const struct { std::int32_t hi; const Numbers& cycle; int placesOn; } cases[] = {
        {8, Cycle9, 7},
        {6, Cycle7, 5},
    };
    for (const auto& c : cases) {
        UniqueRandomNumbers fresh(source);
        const int size = static_cast<int>(c.cycle.size());
        std::vector<Numbers> turns;
        // Twice as many turns as the cycle is long, so that the second half can be compared with
        // the first.
        for (int k = 0; k < 2 * size; ++k)
            turns.push_back(drawTurn(fresh, c.hi));
        for (int k = 0; k + 1 < 2 * size; ++k) {
            EXPECT_TRUE(followsCycle(turns[k], c.cycle));
            const int start = placeIn(c.cycle, turns[k].front());
            const int next = placeIn(c.cycle, turns[k + 1].front());
            // Adding size keeps the difference from going negative: from place 7 to place 5 is (5
            // - 7 + 9) % 9 = 7.
            EXPECT_EQ((next - start + size) % size, c.placesOn) << "hi = " << c.hi << ", turn " << k;
        }
        // Steps of 7 in 9, or of 5 in 7, visit every starting place once before the turns repeat.
        for (int k = 0; k < size; ++k)
            EXPECT_EQ(turns[k + size], turns[k]) << "hi = " << c.hi << ", turn " << k;
    }
}

TEST_F(UniqueRandomNumbersTest, AChangedRangeSizeStartsAgainFromTheNextFraction)
{
    // Each set-up takes one fraction: 0..8, then 0..6, then 0..8 again.
    source.useFixedSeed(7);
    // The first two fractions are skipped because the two earlier set-ups will use them.
    source.nextFraction();
    source.nextFraction();
    const double third = source.nextFraction();
    source.useFixedSeed(7);

    const std::int32_t first = random.RandomInRange(0, 8);
    EXPECT_EQ(random.RandomInRange(0, 8), Cycle9[(placeIn(Cycle9, first) + 1) % 9]) << "same size: no new set-up";
    // The value does not matter here; the draw only changes the size from 9 to 7 and so uses up
    // the second fraction.
    random.RandomInRange(0, 6);
    const auto nearest = static_cast<std::int32_t>(std::floor(4 * third + 5 + 0.5));
    EXPECT_EQ(random.RandomInRange(0, 8), nearest % 9);
}

TEST_F(UniqueRandomNumbersTest, WorkedExampleStartingAtZero)
{
    // Find a seed whose first fraction makes the first value after set-up 0.
    std::uint64_t seed = 1;
    // The first value is 0 when 4 * fraction + 5 rounds to 9, that is, for a fraction of at least
    // 0.875. The loop has no other end.
    for (;; ++seed) {
        source.useFixedSeed(seed);
        UniqueRandomNumbers probe(source);
        if (probe.RandomInRange(0, 8) == 0)
            break;
    }
    // random has not drawn yet in this test, so with the seed restored its set-up takes the
    // fraction the probe had.
    source.useFixedSeed(seed);
    EXPECT_EQ(drawTurn(random, 8), (Numbers{0, 5, 7, 6, 2, 4, 3, 8, 1}));
    // Starts at place 7 of Cycle9, and the next turn at place (7 + 7) % 9 = 5, which holds 4.
    EXPECT_EQ(drawTurn(random, 8), (Numbers{8, 1, 0, 5, 7, 6, 2, 4, 3}));
    EXPECT_EQ(drawTurn(random, 8), (Numbers{4, 3, 8, 1, 0, 5, 7, 6, 2}));
}

}  // namespace
}  // namespace kwibo
