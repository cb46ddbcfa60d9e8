#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

namespace kwibo {

// One line of the top 10. An empty entry has no name and scores 0 on exercise 0.
struct HighScoreEntry {
    std::string name;  // UTF-8
    double score = 0;
    double exercise = 0;  // 1 or 2: the exercise the score was made on
    bool operator==(const HighScoreEntry&) const = default;
};

// The ten best running scores, entry 0 the best. Among equal scores the entry
// that came in first stays above.
struct HighScoreTable {
    static constexpr int kEntryCount = 10;
    // The characters a name takes in a top-10 list line.
    static constexpr std::size_t kNameWidth = 25;
    // The running scores a game can make: an int that grows from 0.
    static constexpr double kLowestScore = 0;
    static constexpr double kHighestScore = std::numeric_limits<int>::max();

    std::array<HighScoreEntry, kEntryCount> entries{};

    // Enters a running score when it beats the last entry; an equal score goes below
    // the entries it ties with. An empty player name becomes "vriendje" and is
    // written back. Returns whether the score entered.
    bool InsertScore(std::string& playerName, double score, int exerciseType);

    // Orders the first `count` entries by score, highest first, as
    // InsertScore needs them; equal scores keep their order.
    void orderByScore(int count);

    // The top-10 list line of entry i (0..9): its place ("1. "), the name in 25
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
