#pragma once
// The level display of the meta screen: the level, the XP against the need with a meter, and the selected
// character's head. Two debug buttons add 100 XP or a level while debug buttons show.

#include "core/debug/IDebug.h"
#include "core/events/IEvent.h"
#include "core/game/IGame.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/progression/IPlayerXP.h"

namespace Kiro::Meta {

class PlayerXPUiController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Text> levelText;
    Engine::Ref<Engine::Text> xpText;
    /// Filled by the share of the need reached.
    Engine::Ref<Engine::Image> xpMeter;
    Engine::Ref<Engine::Button> debugButton;
    Engine::Ref<Engine::Button> debugButtonLevelUp;
    Engine::Ref<Engine::Image> headIcon;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnCharacterChanged(bool updatePreview);
    void OnDebugAddXP();
    void OnDebugLevelUp();
    void ShowHead();

    Engine::Ref<PlayerXPData> data;
    Engine::Ref<Game::IGame> gameCtrl;
    Engine::Ref<Game::IDebug> debugCtrl;
    Engine::Ref<IPlayerXP> playerXpCtrl;
    Engine::Ref<Events::IEvent> eventCtrl;
};

}  // namespace Kiro::Meta
