#pragma once
// The rider's boosters, as far as the player body uses them.

#include "engine/scene/Component.h"
#include "meta/economy/EconomyTypes.h"

namespace Kiro::Player {

class PlayerBoosterBase;

class PlayerBoosterController : public Engine::Component {
public:
    /// Removes the active booster of that kind; nothing when there is none.
    void RemoveBooster(Meta::BoosterType /*type*/) {}
    /// The first active booster of that kind, or none.
    Engine::Ref<PlayerBoosterBase> GetExistingBooster(Meta::BoosterType /*type*/) const { return {}; }
};

}  // namespace Kiro::Player
