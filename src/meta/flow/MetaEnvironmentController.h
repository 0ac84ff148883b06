#pragma once
// The meta screen's surroundings at a location: the fish-dump animation, which plays once when shown,
// and the truck with one object per truck level.
//
//     MetaEnvironmentController: {fishDumpAnim: FishDump, allTruckLevels: [Truck/Level1, Truck/Level2]}

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace Engine {
class Animator;
}

namespace Kiro::Meta {

class MetaData;

class MetaEnvironmentController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Initialize() {}
    /// Shows the fish dump for one pass of its animation, then hides it.
    void ShowFishDump();
    void UpgradeTruck() {}
    /// Hides every truck level.
    void UpdateTruckLevel();

    Engine::Ref<Engine::Animator> fishDumpAnim;
    std::vector<Engine::Ref<Engine::Object>> allTruckLevels;

private:
    void OnCreate() override;
    Engine::Routine ShowFishDumpRoutine();

    Engine::Ref<MetaData> metaData;
};

}  // namespace Kiro::Meta
