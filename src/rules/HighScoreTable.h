#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

namespace kwibo {

// The ten best running scores, entry 1 the best; index 0 is never used.
// Among equal scores the entry that came in first stays above.
struct HighScoreTable {
    static constexpr int kEntryCount = 10;
    // The characters a name takes in a top-10 list line.
    static constexpr std::size_t kNameWidth = 25;
    // The running scores a game can make: an int that grows from 0.
    static constexpr double kLowestScore = 0;
    static constexpr double kHighestScore = std::numeric_limits<int>::max();

    std::array<std::string, kEntryCount + 1> HighNames{};  // UTF-8
    std::array<double, kEntryCount + 1> HighScores{};
    std::array<double, kEntryCount + 1> HighTypes{};

    // Enters a running score when it beats entry 10; an equal score goes below
    // the entries it ties with. An empty player name becomes "vriendje" and is
    // written back. Returns whether the score entered.
    bool InsertScore(std::string& playerName, double score, int exerciseType);

    // Orders entries 1..count by score, highest first, as InsertScore needs
    // them; equal scores keep their order.
    void orderByScore(int count);

    // The top-10 list line of entry i (1..10): "1. ", the name in 25
    // characters, two blanks, the score padded with blanks to the width of
    // the table's widest, four blanks, type. A shorter name is padded with
    // blanks, a longer one keeps its first 24 characters and "…", so that
    // every line has its score and type in the same columns.
    std::string listLine(int i) const;
    // The same line with `shownName` in the place of the name (a screen may
    // show a shortened name), in `nameWidth` characters (a screen may give up
    // blanks); the name always starts at the fourth character.
    std::string listLine(int i, std::string_view shownName, std::size_t nameWidth = kNameWidth) const;
};

// A number as decimal text without blanks; whole numbers carry no point.
std::string formatScoreNumber(double value);

}  // namespace kwibo
