#pragma once
// The random sets' bags, kept by the set's path for as long as the game runs, so every instance of a
// segment template shares them.

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "world/segment/IRandomSetContainer.h"

namespace Kiro::Segment {

struct RandomSetData {
    RandomSetData() = default;
    RandomSetData(std::string setName, std::vector<int> setIndexes)
        : setName(std::move(setName)), setIndexes(std::move(setIndexes)) {}
    void Describe(Engine::Fields& fields);

    /// The set's path key.
    std::string setName;
    /// The bag of child indices still to show.
    std::vector<int> setIndexes;
};

class RandomSetContainer : public Engine::Component, public IRandomSetContainer {
public:
    void Describe(Engine::Fields& fields) override;
    void EnableRandomChild(Engine::Object& setTrans, const std::vector<int>& origIndexes) override;
    const std::vector<RandomSetData>& AllRandomSets() const { return allRandomSets; }

    /// "/Level/Segment/Rocks": the names from the top down, without "(Clone)".
    static std::string GetTransformPath(const Engine::Object& trans);
    static bool HasSetName(const std::vector<RandomSetData>& allSetData, const std::string& path);
    static RandomSetData* GetRandomSetData(std::vector<RandomSetData>& allSetData, const std::string& path);
    /// Draws from the bag; an emptied bag refills without the value just drawn.
    static int GetRandomIndex(std::vector<int>& modifiedList, const std::vector<int>& origList);

protected:
    void OnEnable() override;

private:
    std::vector<RandomSetData> allRandomSets;
    bool created = false;
};

}  // namespace Kiro::Segment
