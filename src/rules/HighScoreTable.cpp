#include "rules/HighScoreTable.h"

#include "base/TextEncoding.h"
#include "rules/PlayerName.h"

#include <charconv>

namespace kwibo {

bool HighScoreTable::InsertScore(std::string& playerName, double score, int exerciseType)
{
    playerName = playerNameOrDefault(playerName);
    if (!(score > HighScores[kEntryCount]))
        return false;
    int place = 1;
    while (!(score > HighScores[place]))
        ++place;
    for (int i = kEntryCount; i > place; --i) {
        HighNames[i] = HighNames[i - 1];
        HighScores[i] = HighScores[i - 1];
        HighTypes[i] = HighTypes[i - 1];
    }
    HighNames[place] = playerName;
    HighScores[place] = score;
    HighTypes[place] = exerciseType;
    return true;
}

std::string HighScoreTable::listLine(int i) const
{
    return listLine(i, HighNames[i]);
}

std::string HighScoreTable::listLine(int i, std::string_view shownName) const
{
    constexpr std::size_t kNameWidth = 25;
    std::string line = std::to_string(i) + (i < 10 ? ". " : ".");
    line += shownName;
    const std::size_t nameLength = characterCount(shownName);
    if (nameLength < kNameWidth)
        line.append(kNameWidth - nameLength, ' ');
    line += "  " + formatScoreNumber(HighScores[i]) + "    " + formatScoreNumber(HighTypes[i]);
    return line;
}

std::string formatScoreNumber(double value)
{
    if (value == 0.0)
        value = 0.0;  // no "-0"
    char text[400];
    const auto result = std::to_chars(std::begin(text), std::end(text), value, std::chars_format::fixed);
    return std::string(text, result.ptr);
}

}  // namespace kwibo
