#pragma once

#include <optional>
#include <vector>

#include "rules/ExerciseConfig.h"

namespace kwibo {

enum class GridDirection { Left, Right, Up, Down };

// Moving through a grid of pictures by where they stand, not by their index:
// a row is the slots with the same top, a column the slots with the same left.

// The nearest slot beside `from` in `direction` within its row (Left, Right)
// or its column (Up, Down), passing over places where no slot stands; nullopt
// at the edge of the grid, which never wraps round.
std::optional<int> gridNeighbour(const std::vector<TwipsPoint>& slots, int from, GridDirection direction);

// The slot indexes as they are read: rows from top to bottom, each row from
// left to right. The first is the top-left slot.
std::vector<int> gridReadingOrder(const std::vector<TwipsPoint>& slots);

}  // namespace kwibo
