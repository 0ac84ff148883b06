#pragma once
// At the level's edge: releases every level object whose collision with this collider ends.

#include "engine/scene/Component.h"

namespace Kiro::Level {

class LevelDespawnerOnCollision : public Engine::Component {
protected:
    void OnCollisionExit(const Engine::Collision& collision) override;
};

}  // namespace Kiro::Level
