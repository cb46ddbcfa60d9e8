/*
 * Finds the way through a picture grid from slot positions alone, either one step in a direction
 * or as a full reading order. Both functions return indexes into the caller's list, which they
 * leave unchanged.
 */
#include "rules/GridNavigation.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <tuple>

namespace kwibo {

std::optional<int> gridNeighbour(const std::vector<TwipsPoint>& slots, int from, GridDirection direction)
{
    if (from < 0 || from >= static_cast<int>(slots.size()))
        return std::nullopt;
    const TwipsPoint start = slots[from];
    const bool alongRow = direction == GridDirection::Left || direction == GridDirection::Right;
    const bool forward = direction == GridDirection::Right || direction == GridDirection::Down;

    // Slots compare by how far they lie ahead, then how far to the side, then
    // from left to right.
    std::optional<int> nearest;
    std::tuple<int, int, int> nearestDistance;
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
        const TwipsPoint slot = slots[i];
        const int along = alongRow ? slot.left - start.left : slot.top - start.top;
        const int aside = alongRow ? slot.top - start.top : slot.left - start.left;
        const int ahead = forward ? along : -along;
        // This also passes over the starting slot, whose distance ahead is 0.
        if (ahead <= 0 || (alongRow && aside != 0))
            continue;
        const std::tuple distance{ahead, std::abs(aside), slot.left};
        // Distance ahead decides first, so a nearer row wins however far aside its slot lies. In
        // exercise two, Down from slot 5 (3480, 480) finds lefts 240, 1320 and 2400 in the next
        // row and takes 2400, slot 2.
        if (!nearest || distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    return nearest;
}

std::vector<int> gridReadingOrder(const std::vector<TwipsPoint>& slots)
{
    std::vector<int> order(slots.size());
    std::iota(order.begin(), order.end(), 0);
    // Exercise two reads as 0, 3, 6, 5, 4, 1, 2.
    std::stable_sort(order.begin(), order.end(), [&slots](int a, int b) {
        return slots[a].top != slots[b].top ? slots[a].top < slots[b].top : slots[a].left < slots[b].left;
    });
    return order;
}

}  // namespace kwibo
