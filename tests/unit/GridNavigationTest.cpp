/*
 * Checks how the arrow keys move over a grid of pictures and in which order the pictures are read.
 * Slots are known by their index in a list of positions, and that index does not follow their
 * place on the screen; neighbours have to come from the coordinates alone. The first tests use the
 * two real exercises through the shared table type Move, the later ones small grids made up for
 * one rule each. No neighbour is told by an empty optional, not by the slot itself.
 */
#include "rules/GridNavigation.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "rules/ExerciseConfig.h"

namespace kwibo {
namespace {

constexpr auto Left = GridDirection::Left;
constexpr auto Right = GridDirection::Right;
constexpr auto Up = GridDirection::Up;
constexpr auto Down = GridDirection::Down;

// A key from one slot and the slot it leads to, if any.
struct Move {
    const char* what;
    // A reference, so the rows share one list without copying it; that list has to outlive the
    // row.
    const std::vector<TwipsPoint>& slots;
    int from;
    GridDirection direction;
    std::optional<int> to;
};

// Takes the array by reference so that its length is deduced. A failing row is reported by its
// text and the rows after it still run.
template <std::size_t N>
void expectMoves(const Move (&moves)[N])
{
    for (const Move& move : moves)
        EXPECT_EQ(gridNeighbour(move.slots, move.from, move.direction), move.to) << move.what;
}

// Exercise 1 stands as      Exercise 2 stands as
//   0 3 6 1                   0 3 6 5
//   4 7 2 5                   4 1 2 .
//   8 . . .
TEST(GridNavigation, MovesToTheNeighbourAsThePicturesStand)
{
    // The numbers in the drawing are indices into gridSlots. Index 1 stands at the right end of
    // the top row, so going right from 0 passes 3 and 6 before it.
    const std::vector<TwipsPoint>& one = exerciseOne().gridSlots;
    const std::vector<TwipsPoint>& two = exerciseTwo().gridSlots;
    const Move cases[] = {
        {"one: along the top row", one, 0, Right, 3},
        {"one: top row, third", one, 3, Right, 6},
        {"one: top row, last", one, 6, Right, 1},
        {"one: no wrap at the right edge", one, 1, Right, std::nullopt},
        {"one: back along the middle row", one, 5, Left, 2},
        {"one: no wrap at the left edge", one, 4, Left, std::nullopt},
        {"one: down the first column", one, 0, Down, 4},
        {"one: to the lone bottom picture", one, 4, Down, 8},
        {"one: no wrap at the bottom", one, 8, Down, std::nullopt},
        {"one: nothing beside the lone bottom picture", one, 8, Right, std::nullopt},
        {"one: up the second column", one, 7, Up, 3},
        {"one: no wrap at the top", one, 6, Up, std::nullopt},
        {"two: along the middle row", two, 4, Right, 1},
        {"two: middle row, third", two, 1, Right, 2},
        {"two: the empty place ends the middle row", two, 2, Right, std::nullopt},
        {"two: up the third column", two, 2, Up, 6},
        {"two: back along the top row", two, 5, Left, 6},
    };
    expectMoves(cases);
}

// A column with no animal right below leads on down all the same: to the
// nearest animal of the row below.
TEST(GridNavigation, UpAndDownGoToTheNearestAnimalOfTheNextRow)
{
    // Exercise 1 has only slot 8 in its bottom row, so down leads there from all four columns of
    // the middle row, even from 5, three columns away. Slot 1 goes to 5 first, because the middle
    // row is nearer than the bottom one. In exercise 2 the place below 5 is empty and 2, one
    // column to the left, is the nearest.
    const std::vector<TwipsPoint>& one = exerciseOne().gridSlots;
    const std::vector<TwipsPoint>& two = exerciseTwo().gridSlots;
    const Move cases[] = {
        {"one: the ninth animal from the first column", one, 4, Down, 8},
        {"one: the ninth animal from the second column", one, 7, Down, 8},
        {"one: the ninth animal from the third column", one, 2, Down, 8},
        {"one: the ninth animal from the last column", one, 5, Down, 8},
        {"one: the top right goes down its own column first", one, 1, Down, 5},
        {"one: up from the ninth animal", one, 8, Up, 4},
        {"two: down from the top right", two, 5, Down, 2},
        {"two: down the second column", two, 3, Down, 1},
        {"two: up the second column", two, 1, Up, 3},
        {"two: nothing below the bottom row", two, 2, Down, std::nullopt},
        {"two: nothing above the top row", two, 5, Up, std::nullopt},
    };
    expectMoves(cases);
}

TEST(GridNavigation, UpAndDownNeverSkipARowAndPreferTheLeftOfTwoEquallyNear)
{
    //   0 . 1
    //   . 2 .
    //   3 . .
    const std::vector<TwipsPoint> slots = {{0, 0}, {2000, 0}, {1000, 1000}, {0, 2000}};
    // From 0 the slot 3 stands straight below at 2000, yet 2 wins: it is in the next row at 1000,
    // though 1000 to the side. Going up from 2, the slots 0 and 1 are both 1000 to the side and
    // the left one is taken.
    const struct {
        const char* what;
        int from;
        GridDirection direction;
        std::optional<int> to;
    } cases[] = {
        {"the next row, not the one right below", 0, Down, 2},
        {"the next row from the other side", 1, Down, 2},
        {"the next row up, not the one right above", 3, Up, 2},
        {"two equally near: the left one", 2, Up, 0},
        {"down to the bottom row", 2, Down, 3},
        {"nothing below the bottom row", 3, Down, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gridNeighbour(slots, c.from, c.direction), c.to) << c.what;
}

TEST(GridNavigation, PassesOverPlacesWhereNoPictureStands)
{
    // One row with a gap after the first picture, one column with a gap.
    const std::vector<TwipsPoint> slots = {{0, 0}, {3000, 0}, {1000, 0}, {0, 2000}};
    // The slot at 1000 comes after the one at 3000 in the list, so a search that took the first
    // slot to the right by index would give 1 here instead of 2.
    EXPECT_EQ(gridNeighbour(slots, 0, Right), 2);
    EXPECT_EQ(gridNeighbour(slots, 2, Right), 1);
    EXPECT_EQ(gridNeighbour(slots, 1, Left), 2);
    EXPECT_EQ(gridNeighbour(slots, 0, Down), 3);
    EXPECT_EQ(gridNeighbour(slots, 3, Up), 0);
    EXPECT_EQ(gridNeighbour(slots, 3, Right), std::nullopt) << "the row below holds only one picture";
}

TEST(GridNavigation, AnIndexOutsideTheGridHasNoNeighbour)
{
    // Exercise 1 has the indices 0 to 8: -1 is one before the first and 9 one past the last. Both
    // must be turned down before the list is looked into.
    EXPECT_EQ(gridNeighbour(exerciseOne().gridSlots, -1, Right), std::nullopt);
    EXPECT_EQ(gridNeighbour(exerciseOne().gridSlots, 9, Left), std::nullopt);
}

TEST(GridNavigation, ReadingOrderGoesByRowsThenColumns)
{
    EXPECT_EQ(gridReadingOrder(exerciseOne().gridSlots), (std::vector<int>{0, 3, 6, 1, 4, 7, 2, 5, 8}));
    EXPECT_EQ(gridReadingOrder(exerciseTwo().gridSlots), (std::vector<int>{0, 3, 6, 5, 4, 1, 2}));
    // Given out of order on purpose. Index 2 is alone in the upper row at 100; in the row at 900
    // index 1 stands at 100, left of index 0 at 500.
    EXPECT_EQ(gridReadingOrder({{500, 900}, {100, 900}, {900, 100}}), (std::vector<int>{2, 1, 0}));
}

}  // namespace
}  // namespace kwibo
