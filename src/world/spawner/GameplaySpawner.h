#pragma once
// The segment spawner, as far as the level calls it.

#include "engine/scene/Component.h"
#include "engine/time/Time.h"

namespace Kiro::Gameplay {
class GameplayData;
}

namespace Kiro::Spawner {

class GameplaySpawner : public Engine::Component {
public:
    /// Starts spawning a section.
    virtual void Initialize(Engine::Ref<Kiro::Gameplay::GameplayData> /*settings*/) {}
    virtual void SetSequenceStartTime(Engine::DateTime /*now*/) {}
};

}  // namespace Kiro::Spawner
