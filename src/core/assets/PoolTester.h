#pragma once
// A test component: S takes an instance of the template from the pool, D gives it back.

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"

namespace ZUB::Pool {

class PoolManager;

class PoolTester : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::TemplateRef assetToLoad;
    Engine::Ref<PoolManager> poolManager;
    Engine::Ref<Engine::Object> spawnedObj;

private:
    void OnUpdate() override;
};

}  // namespace ZUB::Pool
