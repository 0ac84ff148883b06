#pragma once
// A shuffle bag: each draw takes one entry out of the bag; an emptied bag refills from the full list
// without the entry just drawn, so no entry follows itself.

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/time/Random.h"

namespace Kiro::Segment {

/// Draws from `bag`, refilling it from `full`; nothing when both are empty.
template <class T>
std::optional<T> DrawFromBag(std::vector<T>& bag, const std::vector<T>& full, Engine::RandomSource& rng) {
    if (bag.empty()) bag = full;
    if (bag.empty()) return std::nullopt;
    const int n = static_cast<int>(bag.size());
    const int index = n == 1 ? 0 : rng.Range(0, n);
    T taken = bag[static_cast<std::size_t>(index)];
    bag.erase(std::find(bag.begin(), bag.end(), taken));
    if (bag.empty()) {
        bag = full;
        if (bag.size() >= 2)
            if (auto it = std::find(bag.begin(), bag.end(), taken); it != bag.end()) bag.erase(it);
    }
    return taken;
}

}  // namespace Kiro::Segment
