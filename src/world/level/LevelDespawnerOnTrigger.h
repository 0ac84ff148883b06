#pragma once
// At the level's edge: releases every level object whose collider leaves this trigger.

#include "engine/scene/Component.h"

namespace Kiro::Level {

class LevelDespawnerOnTrigger : public Engine::Component {
protected:
    void OnTriggerExit(Engine::Collider2D& other) override;
};

}  // namespace Kiro::Level
