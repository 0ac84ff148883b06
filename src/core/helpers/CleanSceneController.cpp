/*
 * On start in batch mode, looks down from the top of the current scene for the level and the meta
 * screen and destroys the objects that hold them. Either may be missing; that is logged and the
 * other is still handled.
 */
#include "core/helpers/CleanSceneController.h"

#include "engine/device/Application.h"
#include "engine/device/Log.h"
#include "engine/scene/Scene.h"
#include "meta/flow/IMetaUI.h"
#include "world/level/ILevel.h"

REGISTER_COMPONENT(CleanSceneController, "CleanSceneController");

namespace {
// The services are found by interface, which has no object of its own to destroy, so the cast
// crosses over to the component side of the same instance. A null result passes through the cast
// as null.
template <class T>
Engine::Object* FindHolder(Engine::Object& top) {
    auto* found = top.GetComponentInChildren<T>(true);
    auto* component = dynamic_cast<Engine::Component*>(found);
    return component ? &component->object() : nullptr;
}
}  // namespace

void CleanSceneController::OnCreate() {
    Engine::Log::Info("{}", "aweke called");
    if (Engine::Application::IsBatchMode()) DestroyLevelControllerAndMeta();
}

// Does not check for batch mode itself: a direct call removes both in any mode.
void CleanSceneController::DestroyLevelControllerAndMeta() {
    Engine::Log::Info("{}", "------ Now trying to Delete Meta and Levelctrl from scene ");
    Engine::Object& top = Engine::Scene::Current().Top();
    if (auto* level = FindHolder<Kiro::Level::ILevel>(top)) {
        Engine::Log::Info("{}", "------ Now Destroying levelController ---------");
        level->Destroy();
    } else {
        Engine::Log::Info("{}", "------ Levelcontroller has NOT been found ---------");
    }
    if (auto* meta = FindHolder<Kiro::Meta::IMetaUI>(top)) {
        Engine::Log::Info("{}", "------ Now Destroying metaController ---------");
        meta->Destroy();
    } else {
        Engine::Log::Info("{}", "----------MetaController has NOT been found --------");
    }
}
