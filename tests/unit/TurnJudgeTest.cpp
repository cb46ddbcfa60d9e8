/*
 * Checks how a finished turn is judged and how its result is worded. judgeTurn takes the picks,
 * the shown places and the number of slots, and its one result holds the marks for the pick boxes,
 * a verdict for each slot, the count, the sound and whether all was found; the tests look at these
 * parts separately. resultMessage needs only the count. No state is kept between calls, so the
 * cases in a table do not depend on their order.
 */
#include "rules/TurnJudge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kwibo {
namespace {

using Boxes = std::vector<int>;
// Grid indexes in the tables run from 0 to 8, and each expected list of verdicts needs exactly
// nine entries.
constexpr int kSlots = 9;

// The part of a judged pick that the tables spell out. The defaulted comparison lets whole vectors
// of marks be compared, order included.
struct Mark {
    int gridIndex;
    std::uint32_t colour;
    bool operator==(const Mark&) const = default;
};

// Reduces the picks to marks and checks on the way that the correct flag and the colour agree,
// since a Mark does not carry the flag. That check does not stop the test, so the marks are still
// returned and compared.
std::vector<Mark> marksOf(const TurnJudgement& judgement)
{
    std::vector<Mark> marks;
    for (const auto& pick : judgement.picks) {
        EXPECT_EQ(pick.correct, pick.colour == kCorrectPickColour);
        marks.push_back({pick.gridIndex, pick.colour});
    }
    return marks;
}

// Written as numbers rather than taken from the rules, so that a changed pick colour shows up as a
// failure.
constexpr std::uint32_t Green = 0x00008000;
constexpr std::uint32_t Red = 0x000000FF;

TEST(TurnJudge, JudgesEachFilledBoxInOrder)
{
    // The marks follow the order of the picks, not of the solution. Picking 5 twice counts as two
    // here because judgeTurn does not remove duplicates; Turn::pick is what keeps a repeated pick
    // out.
    const struct {
        const char* what;
        Boxes answers;
        Boxes solutions;
        int correctCount;
        std::vector<Mark> marks;
    } cases[] = {
        {"one correct among wrong ones", {3, 7, 1}, {7, 2, 4}, 1, {{3, Red}, {7, Green}, {1, Red}}},
        {"only wrong", {0, 8}, {5, 6}, 0, {{0, Red}, {8, Red}}},
        {"all five correct", {4, 0, 8, 2, 6}, {0, 2, 4, 6, 8}, 5,
         {{4, Green}, {0, Green}, {8, Green}, {2, Green}, {6, Green}}},
        {"the same shown animal twice", {5, 5}, {5, 1}, 2, {{5, Green}, {5, Green}}},
        {"no picks", {}, {1, 2}, 0, {}},
        {"numbers are compared whole", {1, 8}, {8, 7}, 1, {{1, Red}, {8, Green}}},
    };
    for (const auto& c : cases) {
        const TurnJudgement judgement = judgeTurn(c.answers, c.solutions, kSlots);
        EXPECT_EQ(judgement.CorrectCount, c.correctCount) << c.what;
        EXPECT_EQ(marksOf(judgement), c.marks) << c.what;
    }
}

TEST(TurnJudge, EachSlotIsRightWrongMissedOrUnpicked)
{
    using enum SlotVerdict;
    // The position in the list is the grid index. For picks {7, 5} against {3, 7}, slot 7 is
    // Right, slot 5 is Wrong, slot 3 is Missed and the other six are Unpicked.
    const struct {
        const char* what;
        Boxes answers;
        Boxes solutions;
        std::vector<SlotVerdict> verdicts;
    } cases[] = {
        {"all found", {7, 3}, {3, 7}, {Unpicked, Unpicked, Unpicked, Right, Unpicked, Unpicked, Unpicked, Right, Unpicked}},
        {"none picked", {}, {3, 7, 1}, {Unpicked, Missed, Unpicked, Missed, Unpicked, Unpicked, Unpicked, Missed, Unpicked}},
        {"one wrong pick", {7, 5}, {3, 7}, {Unpicked, Unpicked, Unpicked, Missed, Unpicked, Wrong, Unpicked, Right, Unpicked}},
        {"one of five", {4}, {8, 0, 4, 2, 6}, {Missed, Unpicked, Missed, Unpicked, Right, Unpicked, Missed, Unpicked, Missed}},
        {"no turn yet", {}, {}, std::vector<SlotVerdict>(kSlots, Unpicked)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(judgeTurn(c.answers, c.solutions, kSlots).slotVerdicts, c.verdicts) << c.what;
}

TEST(TurnJudge, AllFoundOnlyWhenEveryShownAnimalWasPickedAndTheSoundFollowsTheCount)
{
    // One correct pick is enough for the good sound, while allFound needs the whole solution. An
    // empty turn has nothing missed and still does not count as all found.
    const struct {
        const char* what;
        Boxes answers;
        Boxes solutions;
        bool allFound;
        Sound sound;
    } cases[] = {
        {"none", {5}, {1, 2}, false, Sound::Wrong},
        {"one of two", {1, 5}, {1, 2}, false, Sound::Good},
        {"all two", {2, 1}, {1, 2}, true, Sound::Good},
        {"all five", {4, 0, 8, 2, 6}, {0, 2, 4, 6, 8}, true, Sound::Good},
        {"nothing shown, nothing picked", {}, {}, false, Sound::Wrong},
    };
    for (const auto& c : cases) {
        const TurnJudgement judgement = judgeTurn(c.answers, c.solutions, kSlots);
        EXPECT_EQ(judgement.allFound, c.allFound) << c.what;
        EXPECT_EQ(judgement.sound, c.sound) << c.what;
    }
}

TEST(TurnJudge, ResultMessageNamesTheCount)
{
    const std::string tail = "\r\n\r\nProbeer de volgende eens te onthouden.";
    // Zero has its own title and sentence, and only a count of one takes the singular "dier".
    const struct { int count; const char* title; std::string text; } cases[] = {
        {0, "OEPS !", "Je hebt GEEN dier JUIST onthouden !" + tail},
        {1, "KLAAR !", "Je hebt 1 dier JUIST onthouden." + tail},
        {2, "KLAAR !", "Je hebt 2 dieren JUIST onthouden." + tail},
        {5, "KLAAR !", "Je hebt 5 dieren JUIST onthouden." + tail},
    };
    for (const auto& c : cases) {
        const ResultMessage message = resultMessage(c.count);
        EXPECT_EQ(message.title, c.title) << c.count;
        EXPECT_EQ(message.text, c.text) << c.count;
    }
}

}  // namespace
}  // namespace kwibo
