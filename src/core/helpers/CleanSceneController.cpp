#include "core/helpers/CleanSceneController.h"

#include "engine/device/Application.h"
#include "engine/device/Log.h"
#include "engine/scene/Scene.h"

REGISTER_COMPONENT(CleanSceneController, "CleanSceneController");

namespace {
// Found by their registered names: the level and the meta screen sit above this in the code.
Engine::Object* FindByComponentName(Engine::Object& from, std::string_view name) {
    for (auto& c : from.Components())
        if (c->Type().name == name) return &from;
    for (auto& child : from.Children())
        if (auto* found = FindByComponentName(*child, name)) return found;
    return nullptr;
}
}  // namespace

void CleanSceneController::OnCreate() {
    Engine::Log::Info("{}", "aweke called");
    if (Engine::Application::IsBatchMode()) DestroyLevelControllerAndMeta();
}

void CleanSceneController::DestroyLevelControllerAndMeta() {
    Engine::Log::Info("{}", "------ Now trying to Delete Meta and Levelctrl from scene ");
    Engine::Object& top = Engine::Scene::Current().Top();
    if (auto* level = FindByComponentName(top, "LevelController")) {
        Engine::Log::Info("{}", "------ Now Destroying levelController ---------");
        level->Destroy();
    } else {
        Engine::Log::Info("{}", "------ Levelcontroller has NOT been found ---------");
    }
    if (auto* meta = FindByComponentName(top, "MetaUIController")) {
        Engine::Log::Info("{}", "------ Now Destroying metaController ---------");
        meta->Destroy();
    } else {
        Engine::Log::Info("{}", "----------MetaController has NOT been found --------");
    }
}
