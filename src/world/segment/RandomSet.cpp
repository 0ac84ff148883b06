/*
 * Each enabling switches all children off, then has the random-set service switch one on, offering
 * it the indices 0 to n - 1. Without the service the children stay hidden; a set without children
 * is left alone.
 */
#include "world/segment/RandomSet.h"

#include <numeric>
#include <vector>

#include "core/services/ServiceLocator.h"

namespace Kiro::Segment {

REGISTER_COMPONENT(RandomSet, "Kiro.Segment.RandomSet");

void RandomSet::OnCreate() {
    randomSetCtrl = ZUB::Common::ServiceLocator::ServiceLocator::Find<IRandomSetContainer>();
}

void RandomSet::OnEnable() {
    auto& set = object();
    if (set.ChildCount() == 0) return;
    for (std::size_t i = 0; i < set.ChildCount(); ++i) set.Child(i).SetActive(false);
    std::vector<int> indexes(set.ChildCount());
    std::iota(indexes.begin(), indexes.end(), 0);
    if (randomSetCtrl) randomSetCtrl->EnableRandomChild(set, indexes);
}

}  // namespace Kiro::Segment
