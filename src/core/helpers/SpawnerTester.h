#pragma once
// A test component: T makes an instance of the template.

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

class SpawnerTester : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    Engine::TemplateRef objectToSpawn;

private:
    void OnUpdate() override;
    Engine::Routine SpawnOne();
};
