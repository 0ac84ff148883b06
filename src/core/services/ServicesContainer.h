#pragma once
// Files the services that live for the whole game, before any other component of the scene is created.

#include "engine/scene/Component.h"

namespace Kiro::Game {

class ServicesContainer : public Engine::Component {
private:
    /// Starts the registry and files each start-up service: the first active component of its class in
    /// the scene, or none when the scene has none.
    void OnCreate() override;
};

}  // namespace Kiro::Game
