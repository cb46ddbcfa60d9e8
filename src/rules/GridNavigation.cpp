#include "rules/GridNavigation.h"

#include <algorithm>
#include <numeric>

namespace kwibo {

std::optional<int> gridNeighbour(const std::vector<TwipsPoint>& slots, int from, GridDirection direction)
{
    if (from < 0 || from >= static_cast<int>(slots.size()))
        return std::nullopt;
    const TwipsPoint start = slots[from];
    const bool alongRow = direction == GridDirection::Left || direction == GridDirection::Right;
    const bool forward = direction == GridDirection::Right || direction == GridDirection::Down;

    std::optional<int> nearest;
    int nearestDistance = 0;
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
        const TwipsPoint slot = slots[i];
        const bool inLine = alongRow ? slot.top == start.top : slot.left == start.left;
        const int offset = alongRow ? slot.left - start.left : slot.top - start.top;
        const int distance = forward ? offset : -offset;
        if (inLine && distance > 0 && (!nearest || distance < nearestDistance)) {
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
    std::stable_sort(order.begin(), order.end(), [&slots](int a, int b) {
        return slots[a].top != slots[b].top ? slots[a].top < slots[b].top : slots[a].left < slots[b].left;
    });
    return order;
}

}  // namespace kwibo
