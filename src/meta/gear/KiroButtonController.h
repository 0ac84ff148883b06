#pragma once
// The start-run button's stack of pending game modifiers: one icon per modifier waiting for a run, and
// the flight of a newly won one onto the stack once the flow is back on the main screen.

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "meta/economy/EconomyTypes.h"

namespace Engine {
class Button;
}
namespace Kiro::Events {
class IEvent;
}
namespace Kiro::Game {
class IDebug;
}

namespace Kiro::Meta {

class GameModifierIconController;
class IMeta;
class IMetaUI;
class MetaData;

class KiroButtonController : public Engine::Component {
public:
    /// World units between stacked icons.
    static constexpr float StackingOffset = 0.1f;
    /// Interface units that stand for a world unit (the scene's art is drawn at 100 a unit; the
    /// interface's icons are about twice that size).
    static constexpr float CanvasUnitsPerWorldUnit = 200;

    void Describe(Engine::Fields& fields) override;

    /// Builds the stack from the pending records and listens for the reward screen's closing.
    void Initialize();
    /// A modifier was just won; it flies in when the reward screen has closed.
    void SetModifierAdded() { modifierAdded = true; }
    /// Appends a pending record (the debug buttons).
    void AddModifier(GameModifierType gameModifierType);
    bool ModifierAdded() const { return modifierAdded; }

    Engine::TemplateRef modifierIconPrefab;
    Engine::Ref<Engine::Object> modifierMover;
    Engine::Ref<Engine::Object> modifierSourcePos;
    Engine::Ref<Engine::Object> modifierTargetPos;
    Engine::Ref<Engine::Object> modifierContainer;
    Engine::Ref<Engine::Button> debugBtnAddCoinMod;
    Engine::Ref<Engine::Button> debugBtnAddScoreMod;
    Engine::Ref<Engine::Button> debugBtnAddXPMod;
    Engine::Ref<Engine::Button> debugBtnAddBoosterMod;
    Engine::Ref<Engine::Object> activeContainer;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnChestRewardScreenClosed();
    Engine::Ref<GameModifierIconController> CreateIcon(GameModifierType type,
                                                       Engine::Ref<Engine::Object> parent);
    Engine::Routine FlyIn();
    /// StackingOffset on the canvas, in world terms.
    float StackStep() const;

    Engine::Ref<Events::IEvent> eventCtrl;
    Engine::Ref<Game::IDebug> debugCtrl;
    Engine::Ref<MetaData> metaData;
    Engine::Ref<IMeta> metaCtrl;
    Engine::Ref<IMetaUI> metaUICtrl;
    bool modifierAdded = false;
    bool subscribed = false;
};

}  // namespace Kiro::Meta
