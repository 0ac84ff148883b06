/*
 * Drives a PoolManager from the keyboard, remembering only the latest instance it spawned.
 */
#include "core/assets/PoolTester.h"

#include "core/assets/PoolManager.h"
#include "engine/assets/Fields.h"
#include "engine/input/Input.h"

namespace ZUB::Pool {

REGISTER_COMPONENT(PoolTester, "ZUB.Pool.PoolTester");

void PoolTester::Describe(Engine::Fields& fields) {
    fields.Required(FIELD(assetToLoad));
    fields.Required(FIELD(poolManager));
    fields.State(FIELD(spawnedObj));
}

void PoolTester::OnUpdate() {
    if (!poolManager) return;
    if (Engine::Input::GetKeyDown(Engine::Key::S))
        spawnedObj = poolManager->Spawn(assetToLoad, glm::vec3(0), 0);
    // Before the first S, or after a spawn that failed, spawnedObj is empty and Despawn ignores
    // it.
    if (Engine::Input::GetKeyDown(Engine::Key::D)) poolManager->Despawn(spawnedObj);
}

}  // namespace ZUB::Pool
