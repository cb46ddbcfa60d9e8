#pragma once

#include <string>
#include <vector>

namespace kwibo {

// The grid slots of the animals that were shown but not picked: the places
// of the solution (scene place i is grid slot i) that no answer names, in
// the order they were shown. Both lists hold decimal text, with empty boxes
// after the filled ones.
std::vector<int> missedAnimals(const std::vector<std::string>& solution, const std::vector<std::string>& answers);

}  // namespace kwibo
