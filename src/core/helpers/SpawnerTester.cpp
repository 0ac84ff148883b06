/*
 * Polls the T key each update and, if the template reference is valid, starts a routine that
 * awaits the instantiation, so every press gets its own routine.
 */
#include "core/helpers/SpawnerTester.h"

#include "engine/assets/Fields.h"
#include "engine/input/Input.h"

REGISTER_COMPONENT(SpawnerTester, "SpawnerTester");

void SpawnerTester::Describe(Engine::Fields& fields) { fields.Required(FIELD(objectToSpawn)); }

void SpawnerTester::OnUpdate() {
    if (Engine::Input::GetKeyDown(Engine::Key::T) && objectToSpawn.IsValid()) StartRoutine(SpawnOne());
}

Engine::Routine SpawnerTester::SpawnOne() { co_await Engine::Assets::Get().Instantiate(objectToSpawn); }
