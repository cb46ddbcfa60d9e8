#include "rules/HighScoreTable.h"

#include "base/TextEncoding.h"
#include "rules/PlayerName.h"

#include <algorithm>
#include <charconv>
#include <vector>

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

void HighScoreTable::orderByScore(int count)
{
    struct Entry {
        std::string name;
        double score;
        double type;
    };
    std::vector<Entry> entries;
    for (int i = 1; i <= count; ++i)
        entries.push_back({std::move(HighNames[i]), HighScores[i], HighTypes[i]});
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.score > b.score; });
    for (int i = 1; i <= count; ++i) {
        HighNames[i] = std::move(entries[i - 1].name);
        HighScores[i] = entries[i - 1].score;
        HighTypes[i] = entries[i - 1].type;
    }
}

std::string HighScoreTable::listLine(int i) const
{
    return listLine(i, HighNames[i]);
}

std::string HighScoreTable::listLine(int i, std::string_view shownName, std::size_t nameWidth) const
{
    std::string line = std::to_string(i) + (i < 10 ? ". " : ".");
    const std::size_t nameLength = characterCount(shownName);
    if (nameLength <= nameWidth) {
        line += shownName;
        line.append(nameWidth - nameLength, ' ');
    } else if (nameWidth > 0) {
        line += firstCharacters(shownName, nameWidth - 1);
        line += "\xE2\x80\xA6";  // "…"
    }
    std::size_t scoreWidth = 0;
    for (int entry = 1; entry <= kEntryCount; ++entry)
        scoreWidth = std::max(scoreWidth, formatScoreNumber(HighScores[entry]).size());
    const std::string score = formatScoreNumber(HighScores[i]);
    line += "  " + score + std::string(scoreWidth - score.size(), ' ') + "    " + formatScoreNumber(HighTypes[i]);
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
