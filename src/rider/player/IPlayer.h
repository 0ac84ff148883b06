#pragma once
// The rider as the rest of the game sees it. Only what the core's effects read is declared so far; the
// player controller completes it.

#include "core/services/IGameService.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Rigidbody2D;
}

namespace Kiro::Player {

class IPlayer : public virtual ZUB::Common::ServiceLocator::IGameService {
public:
    /// The body's own rigid body.
    virtual Engine::Ref<Engine::Rigidbody2D> Rb() = 0;
};

}  // namespace Kiro::Player
