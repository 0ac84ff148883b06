/*
 * Deals out sorting orders by kind. RegisterRange stores a kind's range once, and GetOrderValue
 * then steps through it and wraps. Enabling files this object as the order service and empties the
 * ranges, so kinds must be registered again after each enable.
 */
#include "world/sprites/SpriteOrderManager.h"

#include "core/services/ServiceLocator.h"

namespace Kiro::Sprites {

REGISTER_COMPONENT(SpriteOrderManager, "Kiro.Sprites.SpriteOrderManager");

using ZUB::Common::ServiceLocator::ServiceLocator;

void SpriteOrderManager::OnEnable() {
    if (auto* registry = ServiceLocator::Current()) registry->Register<ISpriteOrderManager>(this);
    ranges.clear();
}

void SpriteOrderManager::OnDisable() {
    if (auto* registry = ServiceLocator::Current()) registry->Unregister<ISpriteOrderManager>();
}

void SpriteOrderManager::RegisterRange(const std::string& typeName, int rangeStart, int rangeEnd) {
    if (typeName == InvalidTypeName || ranges.contains(typeName)) return;
    ranges[typeName] = RangeData{rangeStart, rangeStart, rangeEnd, rangeEnd < rangeStart ? -1 : 1};
}

int SpriteOrderManager::GetOrderValue(const std::string& typeName) {
    auto it = ranges.find(typeName);
    // A kind without a range gets 0 and stores nothing.
    if (it == ranges.end()) return 0;
    RangeData& range = it->second;
    // The step comes before the return: 10..12 yields 11, 12, 10, and 3..1 yields 2, 1, 3.
    int next = range.currentOrderValue + range.orderIncrease;
    const bool past = range.orderIncrease > 0 ? next > range.rangeEnd : next < range.rangeEnd;
    if (past) next = range.rangeStart;
    range.currentOrderValue = next;
    return next;
}

}  // namespace Kiro::Sprites
