/*
 * Hands an object that carries a LevelObject back to the asset service once its contact here ends;
 * other objects, and contacts without a collider, are ignored.
 */
#include "world/level/LevelDespawnerOnCollision.h"

#include "engine/assets/Assets.h"
#include "engine/physics/Collider2D.h"
#include "world/level/LevelObject.h"

namespace Kiro::Level {

REGISTER_COMPONENT(LevelDespawnerOnCollision, "Kiro.Level.LevelDespawnerOnCollision");

void LevelDespawnerOnCollision::OnCollisionExit(const Engine::Collision& collision) {
    auto* other = collision.collider.Get();
    if (!other || !other->GetComponent<LevelObject>()) return;
    Engine::Assets::Get().ReleaseInstance(other->object());
}

}  // namespace Kiro::Level
