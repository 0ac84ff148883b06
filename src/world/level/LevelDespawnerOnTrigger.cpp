#include "world/level/LevelDespawnerOnTrigger.h"

#include "engine/assets/Assets.h"
#include "engine/physics/Collider2D.h"
#include "world/level/LevelObject.h"

namespace Kiro::Level {

REGISTER_COMPONENT(LevelDespawnerOnTrigger, "Kiro.Level.LevelDespawnerOnTrigger");

void LevelDespawnerOnTrigger::OnTriggerExit(Engine::Collider2D& other) {
    // Only level objects are released; the rider and plain scenery pass.
    if (!other.GetComponent<LevelObject>()) return;
    Engine::Assets::Get().ReleaseInstance(other.object());
}

}  // namespace Kiro::Level
