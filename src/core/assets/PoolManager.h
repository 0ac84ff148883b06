#pragma once
// Pools of instances per template, all living under this component's object. The preload loads every
// template, then makes one pool per frame, and reports its progress 0..1 as it goes.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/assets/ObjectPoolData.h"
#include "engine/device/ObjectPool.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Routine.h"
#include "engine/time/Time.h"

namespace ZUB::Pool {

class PoolManager : public Engine::Component {
public:
    using Pool = Engine::ObjectPool<Engine::Ref<Engine::Object>>;

    Engine::Event<float> LoadedPercentChanged;

    void Describe(Engine::Fields& fields) override;

    void InitializePool(const std::vector<ObjectPoolData>& allPoolData);
    /// A pooled instance placed in the world, or empty when the template is not loaded.
    Engine::Ref<Engine::Object> Spawn(const Engine::TemplateRef& assetRef, glm::vec3 spawnPos, float rotation,
                                      Engine::Ref<Engine::Object> parent = {});
    /// Returns an instance ("Name(Clone)") to the pool of its template; anything else is left alone.
    void Despawn(Engine::Ref<Engine::Object> objToDespawn);
    ObjectPoolData CreateObjectPoolData(const Engine::TemplateRef& assetRef, int initSize);
    void Clear();

    float LoadedPercent() const { return loadedPercent; }
    const std::vector<ObjectPoolData>& AllObjectsToPool() const { return allObjectsToPool; }
    /// The pool made for a template path, or nullptr.
    Pool* FindPool(const std::string& key) const;

private:
    Engine::Routine Preload();
    void MakePool(ObjectPoolData& entry);
    void SetProgress(float percent);

    std::vector<ObjectPoolData> allObjectsToPool;
    std::map<std::string, std::shared_ptr<Pool>> allPooledObjects;
    std::map<std::string, std::shared_ptr<Pool>> allPoolTags;
    float loadedPercent = 0;
    double poolingStartTime = 0;  // real seconds
    bool forgetting = false;      // Clear: the pools let go of their free objects without removing them
};

}  // namespace ZUB::Pool
