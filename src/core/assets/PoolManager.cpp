/*
 * Preloads templates and keeps a pool of instances for each. InitializePool starts Preload, which
 * first loads the templates and then calls MakePool for one entry per frame. MakePool files each
 * pool twice, by template path for Spawn and by prototype name for Despawn, which has only the
 * instance's name to go by. Spawn can also make a missing pool on demand, provided the template is
 * loaded.
 */
#include "core/assets/PoolManager.h"

#include <algorithm>

#include "core/assets/AddressableExtension.h"
#include "engine/assets/Fields.h"
#include "engine/device/Log.h"

namespace ZUB::Pool {

REGISTER_COMPONENT(PoolManager, "ZUB.Pool.PoolManager");

namespace AE = ZUB_Core::Extensions::AddressableExtension;

void PoolManager::Describe(Engine::Fields& fields) {
    fields.State(FIELD(allObjectsToPool));
    fields.State(FIELD(loadedPercent));
}

void PoolManager::SetProgress(float percent) {
    loadedPercent = percent;
    LoadedPercentChanged.Invoke(loadedPercent);
}

void PoolManager::InitializePool(const std::vector<ObjectPoolData>& allPoolData) {
    allObjectsToPool.clear();
    for (auto& entry : allPoolData) {
        // The first entry for a template wins: with sizes 5 and then 10 for the same template, the
        // pool starts with 5.
        bool seen = std::ranges::any_of(allObjectsToPool, [&](const ObjectPoolData& d) {
            return d.prefabReference == entry.prefabReference;
        });
        if (!seen) allObjectsToPool.push_back(entry);
    }
    poolingStartTime = Engine::Time::RealNow();
    loadedPercent = 0;
    allPooledObjects.clear();
    allPoolTags.clear();
    StartRoutine(Preload());
}

Engine::Routine PoolManager::Preload() {
    // Copies: the list may be replaced by a new preload while this one waits.
    std::vector<ObjectPoolData> entries = allObjectsToPool;
    float count = static_cast<float>(entries.size());
    int loaded = 0;
    for (auto& entry : entries) {
        if (AE::ExistingLoad(entry.prefabReference)) continue;
        auto load = AE::LoadAssetAsyncIfValid(entry.prefabReference, nullptr);
        co_await load;
        ++loaded;
        // Loading fills the first nine tenths of the progress: 2 of 4 loaded gives 0.9 * 0.5 =
        // 0.45.
        SetProgress(0.9f * std::clamp(loaded / count, 0.0f, 1.0f));
    }
    int made = 0;
    for (auto& entry : allObjectsToPool) {
        MakePool(entry);
        co_await Engine::EndOfFrame{};
        ++made;
        // Making pools fills the last tenth: 2 of 4 made gives 0.9 + 0.05 = 0.95.
        SetProgress(0.9f + 0.1f * std::clamp(made / count, 0.0f, 1.0f));
    }
    SetProgress(1);
    Engine::Log::Info(
        "{}", "AssetPooling took " + std::to_string(Engine::Time::RealNow() - poolingStartTime) + " seconds");
}

// Makes the pool only from a load that has finished with a template; otherwise it returns with no
// pool filed and `entry.tag` unchanged. It takes no hold on the template itself.
void PoolManager::MakePool(ObjectPoolData& entry) {
    const auto* load = AE::ExistingLoad(entry.prefabReference);
    if (!load || !load->IsDone() || !load->Succeeded() || !load->Result()) return;
    std::string path = entry.prefabReference.Path();
    std::string name = load->Result()->Prototype().Name();
    Engine::Ref<Engine::Object> root(object());
    auto pool = std::make_shared<Pool>(Pool::Callbacks{
        .create =
            [path, root] {
                auto o = Engine::Assets::Get().InstantiateNow(path, {.parent = root, .worldSpace = false});
                // Instances start inactive; onTake is what switches them on.
                o->SetActive(false);
                return o;
            },
        .onTake =
            [](Engine::Ref<Engine::Object>& o) {
                if (o) o->SetActive(true);
            },
        .onReturn =
            [](Engine::Ref<Engine::Object>& o) {
                if (o) o->SetActive(false);
            },
        .onDestroy =
            [this](Engine::Ref<Engine::Object>& o) {
                if (o && !forgetting) Engine::Assets::Get().ReleaseInstance(*o);
            },
        .initialCapacity = 10,
        .maxSize = 10000,
        .collectionCheck = true});
    // Both maps share the one pool. The name key is what Despawn looks up, so pooled templates
    // need distinct names.
    entry.tag = path;
    allPooledObjects[path] = pool;
    allPoolTags[name] = pool;
    std::vector<Engine::Ref<Engine::Object>> made;
    // All are taken before any goes back. Returning each at once would let the next Take hand out
    // the same instance, and the pool would hold one instead of initSize.
    for (int i = 0; i < entry.initSize; ++i) made.push_back(pool->Take());
    for (auto& o : made) pool->Return(o);
}

PoolManager::Pool* PoolManager::FindPool(const std::string& key) const {
    auto it = allPooledObjects.find(key);
    return it == allPooledObjects.end() ? nullptr : it->second.get();
}

// The entry is not added to allObjectsToPool, so Clear releases no template hold on its account.
ObjectPoolData PoolManager::CreateObjectPoolData(const Engine::TemplateRef& assetRef, int initSize) {
    ObjectPoolData entry;
    entry.prefabReference = assetRef;
    entry.initSize = initSize;
    MakePool(entry);
    return entry;
}

Engine::Ref<Engine::Object> PoolManager::Spawn(const Engine::TemplateRef& assetRef, glm::vec3 spawnPos,
                                               float rotation, Engine::Ref<Engine::Object> parent) {
    const std::string& key = assetRef.Path();
    Pool* pool = FindPool(key);
    if (!pool) {
        // Still no pool after this when the template is not loaded, hence the second check.
        CreateObjectPoolData(assetRef, 1);
        pool = FindPool(key);
    }
    if (!pool) return {};
    auto o = pool->Take();
    if (!o) return {};
    o->SetPosition(spawnPos);
    o->SetRotation(rotation);
    if (parent) o->SetParent(parent, true);
    return o;
}

void PoolManager::Despawn(Engine::Ref<Engine::Object> objToDespawn) {
    if (!objToDespawn) return;
    const std::string& name = objToDespawn->Name();
    // "Ship(Clone)" is looked up as "Ship", so an instance renamed while in use no longer finds
    // its pool.
    auto at = name.rfind("(Clone)");
    if (at == std::string::npos) return;
    auto it = allPoolTags.find(name.substr(0, at));
    if (it == allPoolTags.end()) return;
    // A logic_error from the pool is logged and goes no further, so a refused return does not stop
    // the caller.
    try {
        it->second->Return(objToDespawn);
    } catch (const std::logic_error& e) {
        Engine::Log::Error("{}", std::string("PoolManager: ") + e.what() + ": " + objToDespawn->Path());
    }
}

void PoolManager::Clear() {
    for (auto& entry : allObjectsToPool)
        if (AE::ExistingLoad(entry.prefabReference))
            Engine::Assets::Get().ReleaseTemplate(entry.prefabReference);
    // The free objects stay in the scene; only the pools forget them.
    forgetting = true;
    for (auto& [key, pool] : allPooledObjects) pool->Clear();
    // onDestroy reads this flag, so it has to stay set for the whole loop; once it is down, an
    // instance the pool destroys is released again.
    forgetting = false;
}

}  // namespace ZUB::Pool
