/*
 * Ties projectiles to the level and ends them: KeepWithLevel moves parentless ones under the
 * object LevelRoot finds, and Burst parents its effect there.
 */
#include "rider/projectiles/ProjectileBurst.h"

#include "core/services/ServiceLocator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "world/level/ILevel.h"

namespace Kiro::Player {

Engine::Ref<Engine::Object> LevelRoot() {
    auto level = ZUB::Common::ServiceLocator::ServiceLocator::Find<Level::ILevel>();
    // Gives null both for no level and for one that is not a component.
    auto* component = dynamic_cast<Engine::Component*>(level.Get());
    return component ? Engine::Ref<Engine::Object>(&component->object()) : nullptr;
}

void KeepWithLevel(Engine::Object& object) {
    // Objects made without a parent hang under the scene's top.
    Engine::Scene* scene = object.OwnerScene();
    if (!scene || object.Parent() != &scene->Top()) return;
    if (auto root = LevelRoot()) object.SetParent(root, true);
}

// The arguments are taken by value, so they stay usable after co_await. The projectile is kept
// until the effect has been made; without a valid effect it is released at once.
Engine::Routine Burst(Engine::Ref<Engine::Object> projectile, Engine::TemplateRef effect,
                      glm::vec3 position) {
    if (effect.IsValid()) {
        Engine::Placement placement;
        placement.parent = LevelRoot();
        placement.position = position;
        Engine::Ref<Engine::Object> burst = co_await Engine::Assets::Get().Instantiate(effect, placement);
        if (burst) burst->SetLocalScale(glm::vec3(0.5f));
    }
    if (projectile) Engine::Assets::Get().ReleaseInstance(*projectile);
}

}  // namespace Kiro::Player
