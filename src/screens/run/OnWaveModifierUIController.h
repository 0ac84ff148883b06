#pragma once
// The banner of a run that starts with a game modifier: the modifier's icon comes in large from the
// right with its name, holds at the centre for 2 s, then shrinks into the upper left corner as a badge.

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace Engine {
class CanvasGroup;
class Text;
}  // namespace Engine
namespace Kiro::Audio {
class ISfx;
}
namespace Kiro::Game {
class IGame;
}
namespace Kiro::Meta {
class GameModifierData;
class GameModifierIconController;
}  // namespace Kiro::Meta

namespace Kiro::UI {

class OnWaveModifierUIController : public Engine::Component {
public:
    static constexpr float StartScale = 2.5f;

    void Describe(Engine::Fields& fields) override;

    /// Starts the banner for that modifier; a second call starts it over.
    void Initialize(Engine::Ref<Meta::GameModifierData> data);
    Engine::Ref<Meta::GameModifierIconController> IconCtrl() const { return iconCtrl; }

    Engine::TemplateRef iconPrefab;
    Engine::Ref<Engine::Object> moverTrans;
    Engine::Ref<Engine::Object> upperLeftPos;
    Engine::Ref<Engine::Object> centerPos;
    Engine::Ref<Engine::Object> centerRightPos;
    Engine::Ref<Engine::Object> numberPopObj;
    Engine::Ref<Engine::Text> modifierText;
    Engine::Ref<Engine::CanvasGroup> centerCanvasGroup;

private:
    void OnCreate() override;
    void ClearModifiers();
    Engine::Ref<Meta::GameModifierIconController> CreateModifier();
    Engine::Routine Sequence();

    Engine::Ref<Game::IGame> gameCtrl;
    Engine::Ref<Audio::ISfx> sfxCtrl;
    Engine::Ref<Meta::GameModifierData> data;
    Engine::Ref<Meta::GameModifierIconController> iconCtrl;
};

}  // namespace Kiro::UI
