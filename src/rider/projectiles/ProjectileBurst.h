#pragma once
// What the projectiles share: they belong to the level when made without a parent, and end in a burst.

#include "engine/assets/Assets.h"
#include "engine/scene/Routine.h"

namespace Kiro::Player {

/// The level's root object, or none outside a run.
Engine::Ref<Engine::Object> LevelRoot();
/// Puts an object that has no parent under the level, so that it ends with the level.
void KeepWithLevel(Engine::Object& object);
/// Shows `effect` at `position` at half its template's scale, then releases `projectile`. The burst
/// belongs to the level.
Engine::Routine Burst(Engine::Ref<Engine::Object> projectile, Engine::TemplateRef effect, glm::vec3 position);

}  // namespace Kiro::Player
