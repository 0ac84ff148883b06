#pragma once
// The root of the meta screen, filed as IMeta while it exists: it starts the screen hub, fades the black
// screen out, loops the seaside sound and switches the meta flow on.
//
//     MetaController: {fsm: Flow, metaUICtrl: Canvas, audioCtrl: ., metaCamCtrl: MetaCamera}

#include "engine/scene/Component.h"
#include "meta/flow/IMeta.h"

namespace Kiro::Audio {
class AudioController;
}
namespace Kiro::Events {
class IEvent;
}
namespace Kiro::Game {
class IGame;
class ILevelCollector;
}  // namespace Kiro::Game
namespace Kiro::Player {
class PlayerUIController;
}
namespace Kiro::UI {
class IOverlayUI;
}

namespace Kiro::Meta {

class MetaCameraController;
class MetaData;
class MetaEnvironmentController;
class MetaTutorialController;
class MetaUIController;

class MetaController : public Engine::Component, public IMeta {
public:
    void Describe(Engine::Fields& fields) override;

    void Initialize() override;
    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> Fsm() override { return fsm; }
    Engine::Ref<MetaUIController> MetaUICtrl() const { return metaUICtrl; }
    /// The selected character on the meta screen, with its gear button.
    Engine::Ref<Player::PlayerUIController> PlayerUiCtrl() const { return playerUiCtrl; }
    Engine::Ref<MetaTutorialController> MetaTutorialCtrl() const { return metaTutorialCtrl; }
    Engine::Ref<MetaData> Data() const { return data; }
    void SetData(Engine::Ref<MetaData> metaData) { data = metaData; }
    /// The environment among the root's children, found by Initialize.
    Engine::Ref<MetaEnvironmentController> CurrentEnvCtrl() const { return currentEnvCtrl; }
    /// Upgrades the environment's truck and sets the screens up again.
    void UpdradeTruck();

    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> fsm;
    Engine::Ref<Engine::Object> metaEnvironmentContainer;
    Engine::Ref<MetaUIController> metaUICtrl;
    Engine::Ref<Player::PlayerUIController> playerUiCtrl;
    Engine::Ref<MetaTutorialController> metaTutorialCtrl;
    Engine::Ref<Audio::AudioController> audioCtrl;
    Engine::Ref<MetaCameraController> metaCamCtrl;

private:
    void OnCreate() override;
    void OnDisable() override;

    Engine::Ref<MetaData> data;
    Engine::Ref<MetaEnvironmentController> currentEnvCtrl;
    Engine::Ref<Game::IGame> gameCtrl;
    Engine::Ref<UI::IOverlayUI> overlayUICtrl;
};

}  // namespace Kiro::Meta
