#pragma once
// The relay through which level objects see the rider: it reports contacts of the current player's
// collider with the collider on its own object.

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"

namespace Kiro::Player {

class IPlayer;

class PlayerCollider : public Engine::Component {
public:
    Engine::Event<Engine::Ref<IPlayer>> PlayerEntered;
    Engine::Event<Engine::Ref<IPlayer>> PlayerExited;
    Engine::Event<Engine::Ref<IPlayer>> PlayerCollided;
};

}  // namespace Kiro::Player
