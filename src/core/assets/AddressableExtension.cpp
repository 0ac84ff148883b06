/*
 * Shares one load request per template path, kept in a map that belongs to the current Runtime.
 * LoadAssetAsyncIfValid looks the path up through ExistingLoad: on a hit it reuses the stored
 * request and only adds a hold, otherwise it starts a load and records it. ExistingLoad also drops
 * a finished load whose template has no holds left.
 */
#include "core/assets/AddressableExtension.h"

#include <map>
#include <string>

#include "engine/Runtime.h"
#include "engine/device/Log.h"

namespace ZUB_Core::Extensions::AddressableExtension {

namespace {
struct Loads {
    std::map<std::string, Engine::Request<Engine::Template*>, std::less<>> byPath;
};
Loads& AllLoads() { return Engine::Runtime::Current().Service<Loads>(); }
}  // namespace

// The pointer leads into the map, so it is good only until that entry is erased; copy the request
// to keep it across other calls.
const Engine::Request<Engine::Template*>* ExistingLoad(const Engine::TemplateRef& assetReference) {
    auto& loads = AllLoads().byPath;
    auto it = loads.find(assetReference.Path());
    if (it == loads.end()) return nullptr;
    // A template that has been unloaded since needs a new load.
    if (it->second.IsDone() && Engine::Assets::Get().Holds(assetReference.Path()) == 0) {
        loads.erase(it);
        return nullptr;
    }
    return &it->second;
}

Engine::Request<Engine::Template*> LoadAssetAsyncIfValid(const Engine::TemplateRef& assetReference,
                                                         std::function<void(Engine::Template*)> onLoaded) {
    if (!assetReference.IsValid()) {
        Engine::Log::Warning("{}", "LoadAssetAsyncIfValid: no template \"" + assetReference.Path() + "\"");
        Engine::Request<Engine::Template*> failed;
        // Completed as failed before it is returned, so a caller that awaits it is not left
        // waiting.
        failed.Shared()->Complete(false, nullptr);
        return failed;
    }
    auto& assets = Engine::Assets::Get();
    if (auto* existing = ExistingLoad(assetReference)) {
        Engine::Request<Engine::Template*> handle = *existing;
        (void)assets.LoadTemplate(assetReference);  // one more hold on the same load
        if (handle.IsDone()) {
            if (onLoaded) onLoaded(handle.Result());
            return handle;
        }
        if (onLoaded) handle.OnComplete(nullptr, [fn = std::move(onLoaded)](Engine::Template* t) { fn(t); });
        return handle;
    }
    auto handle = assets.LoadTemplate(assetReference);
    AllLoads().byPath.insert_or_assign(assetReference.Path(), handle);
    if (onLoaded) handle.OnComplete(nullptr, [fn = std::move(onLoaded)](Engine::Template* t) { fn(t); });
    return handle;
}

}  // namespace ZUB_Core::Extensions::AddressableExtension
