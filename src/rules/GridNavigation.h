#pragma once

#include <optional>
#include <vector>

#include "rules/ExerciseConfig.h"

namespace kwibo {

enum class GridDirection { Left, Right, Up, Down };

// Moving through a grid of pictures by where they stand, not by their index:
// a row is the slots with the same top.

// The slot that `direction` leads to from `from`; nullopt at the edge of the
// grid, which never wraps round.
// - Left, Right: the nearest slot beside it within its row, passing over
//   places where no slot stands.
// - Up, Down: the nearest row above or below that holds a slot and, in it,
//   the slot whose left lies nearest to that of `from`; of two equally near,
//   the left one. So a key never skips a row, and a column with no slot right
//   below still leads on down.
std::optional<int> gridNeighbour(const std::vector<TwipsPoint>& slots, int from, GridDirection direction);

// The slot indexes as they are read: rows from top to bottom, each row from
// left to right. The first is the top-left slot.
std::vector<int> gridReadingOrder(const std::vector<TwipsPoint>& slots);

}  // namespace kwibo
