/*
 * Keeps a bag of child indices for each set path and draws from it to choose the child to show.
 * The first request for a path adds a full bag, and later draws change that stored bag, so one
 * choice affects the next. Callers must switch the children off beforehand, as this code only
 * switches one on.
 */
#include "world/segment/RandomSetContainer.h"

#include <algorithm>
#include <numeric>

#include "engine/assets/Fields.h"
#include "engine/time/Random.h"
#include "world/segment/ShuffleBag.h"

namespace Kiro::Segment {

REGISTER_COMPONENT(RandomSetContainer, "Kiro.Segment.RandomSetContainer");

void RandomSetData::Describe(Engine::Fields& fields) {
    fields.Optional(FIELD(setName));
    fields.Optional(FIELD(setIndexes));
}

void RandomSetContainer::Describe(Engine::Fields& fields) {
    Engine::Component::Describe(fields);
    fields.State(FIELD(allRandomSets));
}

void RandomSetContainer::OnEnable() {
    // The bags are made once and kept as long as the game runs.
    if (created) return;
    created = true;
    allRandomSets.clear();
}

std::string RandomSetContainer::GetTransformPath(const Engine::Object& trans) {
    std::string path = "/" + trans.Path();
    static constexpr std::string_view clone = "(Clone)";
    // The search resumes where the text was erased, since what followed has moved up to that
    // place: "/Rocks(Clone)(Clone)" becomes "/Rocks".
    for (auto at = path.find(clone); at != std::string::npos; at = path.find(clone, at))
        path.erase(at, clone.size());
    return path;
}

bool RandomSetContainer::HasSetName(const std::vector<RandomSetData>& allSetData, const std::string& path) {
    return std::ranges::any_of(allSetData, [&](const RandomSetData& d) { return d.setName == path; });
}

RandomSetData* RandomSetContainer::GetRandomSetData(std::vector<RandomSetData>& allSetData,
                                                    const std::string& path) {
    auto it = std::ranges::find_if(allSetData, [&](const RandomSetData& d) { return d.setName == path; });
    // The pointer leads into the vector, so adding an element can invalidate it.
    return it == allSetData.end() ? nullptr : &*it;
}

int RandomSetContainer::GetRandomIndex(std::vector<int>& modifiedList, const std::vector<int>& origList) {
    return DrawFromBag(modifiedList, origList, Engine::Random::Shared()).value_or(0);
}

void RandomSetContainer::EnableRandomChild(Engine::Object& setTrans, const std::vector<int>& origIndexes) {
    const int count = static_cast<int>(setTrans.ChildCount());
    if (count == 0) return;
    // A lone child needs no draw, so no bag is made for it.
    if (count == 1) {
        setTrans.Child(0).SetActive(true);
        return;
    }
    const std::string key = GetTransformPath(setTrans);
    if (!HasSetName(allRandomSets, key)) {
        std::vector<int> all(static_cast<std::size_t>(count));
        std::iota(all.begin(), all.end(), 0);
        allRandomSets.emplace_back(key, std::move(all));
    }
    // Looked up after the possible insertion, which could have moved the entries; by now one with
    // this key exists.
    auto* entry = GetRandomSetData(allRandomSets, key);
    const int drawn = GetRandomIndex(entry->setIndexes, origIndexes);
    // The bag may come from another instance with the same path but more children, hence the
    // limit: with 3 children, a drawn 4 shows child 2.
    setTrans.Child(static_cast<std::size_t>(std::clamp(drawn, 0, count - 1))).SetActive(true);
}

}  // namespace Kiro::Segment
