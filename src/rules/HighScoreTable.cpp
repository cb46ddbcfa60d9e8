/*
 * Keeps ten entries ranked by score and formats them as aligned text. InsertScore counts on the
 * order that orderByScore sets up: it compares with the last entry first, then looks for the place
 * from the top.
 */
#include "rules/HighScoreTable.h"

#include "base/TextEncoding.h"
#include "rules/PlayerName.h"

#include <algorithm>
#include <charconv>

namespace kwibo {

bool HighScoreTable::InsertScore(std::string& playerName, double score, int exerciseType)
{
    // The default name is written back even when the score does not enter.
    playerName = playerNameOrDefault(playerName);
    // Written as a negation so that NaN is refused too.
    if (!(score > entries.back().score))
        return false;
    auto place = entries.begin();
    // Needs no end check, since the score beats the last entry. Ties are stepped over: 50 goes
    // below an existing 50.
    while (!(score > place->score))
        ++place;
    std::move_backward(place, entries.end() - 1, entries.end());
    *place = {playerName, score, static_cast<double>(exerciseType)};
    return true;
}

void HighScoreTable::orderByScore(int count)
{
    std::stable_sort(entries.begin(), entries.begin() + count,
                     [](const HighScoreEntry& a, const HighScoreEntry& b) { return a.score > b.score; });
}

std::string HighScoreTable::listLine(int i) const
{
    return listLine(i, entries[i].name);
}

std::string HighScoreTable::listLine(int i, std::string_view shownName, std::size_t nameWidth) const
{
    const int place = i + 1;
    // Both forms take three characters, so names line up at place 10 too.
    std::string line = std::to_string(place) + (place < 10 ? ". " : ".");
    const std::size_t nameLength = characterCount(shownName);
    if (nameLength <= nameWidth) {
        line += shownName;
        line.append(nameWidth - nameLength, ' ');
    } else if (nameWidth > 0) {
        line += firstCharacters(shownName, nameWidth - 1);
        line += "\xE2\x80\xA6";  // "…"
    }
    std::size_t scoreWidth = 0;
    for (const HighScoreEntry& entry : entries)
        scoreWidth = std::max(scoreWidth, formatScoreNumber(entry.score).size());
    const std::string score = formatScoreNumber(entries[i].score);
    line += "  " + score + std::string(scoreWidth - score.size(), ' ') + "    " + formatScoreNumber(entries[i].exercise);
    return line;
}

std::string formatScoreNumber(double value)
{
    if (value == 0.0)
        value = 0.0;  // no "-0"
    // Fixed notation needs 309 digits for the largest double and over 320 characters for the
    // smallest.
    char text[400];
    const auto result = std::to_chars(std::begin(text), std::end(text), value, std::chars_format::fixed);
    return std::string(text, result.ptr);
}

}  // namespace kwibo
