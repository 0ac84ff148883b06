#pragma once
// The selected character in the menus: loads its model under a container, films it into a render
// texture shown on the screen, plays its idles and reacts when an item is equipped.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/time/Random.h"

namespace Engine {
class Animator;
class Button;
class Camera;
}  // namespace Engine
namespace Kiro::Events {
class IEvent;
}
namespace Kiro::Game {
class IGame;
}
namespace Kiro::Save {
class ISaveLoad;
}

namespace Kiro::Player {

class PlayerUIController : public Engine::Component {
public:
    static constexpr const char* UiIdleTrigger = "UI_Idle";
    static constexpr const char* UiIdleSpecialTrigger = "UI_IdleSpecial";
    static constexpr const char* UiItemChangedTrigger = "UI_ItemChanged";

    void Describe(Engine::Fields& fields) override;

    /// Rebuilds the model of the selected character, dressed in the previewed or the equipped gear.
    void UpdateModel(bool updatePreview);
    /// Hides the model: switches this object off, detaches the render texture and hides its picture.
    void ClearRenderTexture();
    /// Starts a new special-idle interval.
    void ResetSpecialIdleTimer();

    Engine::Ref<Engine::Button> GearsButton() const { return gearsButton; }
    Engine::Ref<Engine::Animator> Anim() const { return anim; }

    Engine::Ref<Engine::Camera> renderTextureCam;
    Engine::Ref<Engine::Object> renderSpriteObj;
    Engine::Ref<Engine::Object> modelPrefabContainer;
    Engine::Ref<Engine::Button> gearsButton;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

private:
    void OnUpdate() override;
    void OnCharacterChanged(bool updatePreview);
    void OnCharacterCustomizationChanged();
    Engine::Routine BuildModel(bool updatePreview);

    Engine::Ref<Engine::Animator> anim;
    Engine::Ref<Game::IGame> gameCtrl;
    Engine::Ref<Events::IEvent> eventCtrl;
    Engine::Ref<Save::ISaveLoad> saveLoadCtrl;
    glm::vec2 uiIdleSpecialTriggerTime{5, 15};  // seconds
    float timer = 0;
    float triggerSpecialUiIdleAfter = 0;
    /// The idles' own chance: the menus' model leaves the shared stream, and so the next run, alone.
    Engine::RandomSource idleChance;
    Engine::RoutineHandle building;
};

}  // namespace Kiro::Player
