/*
 * Compares the two lists as text and converts the solution places without a match to numbers,
 * stopping at the first empty box.
 */
#include "rules/MissedAnimals.h"

#include <algorithm>

namespace kwibo {

std::vector<int> missedAnimals(const std::vector<std::string>& solution, const std::vector<std::string>& answers)
{
    std::vector<int> missed;
    for (const std::string& place : solution) {
        if (place.empty())
            break;
        if (std::find(answers.begin(), answers.end(), place) == answers.end())
            missed.push_back(std::stoi(place));
    }
    return missed;
}

}  // namespace kwibo
