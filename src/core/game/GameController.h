#pragma once
// The game service on the scene's root object: the global data assets, the screens the game flow
// instantiates, the sections of the coming run, the current rider and the host of the game's state
// machine, which it switches on at the end of the first frame.

#include <string>
#include <vector>

#include "core/events/IEvent.h"
#include "core/game/GameData.h"
#include "core/game/GameplayData.h"
#include "core/game/IGame.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Request.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "rider/player/IPlayer.h"

namespace ZUB_Core::FSM {
class FSM_StateManager;
}

namespace Kiro::Game {

class GameController : public Engine::Component, public IGame {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<GameData> Data() override { return data; }
    Engine::Ref<Kiro::Meta::MetaData> MetaData() override { return metaData; }
    Engine::Ref<Kiro::Player::IPlayer> CurrentPlayer() override { return currentPlayer; }
    void SetGameplay(std::vector<Engine::Ref<Gameplay::GameplayData>> gameplays) override {
        currentGameplays = std::move(gameplays);
    }
    bool HasGameModifierType(Kiro::Meta::GameModifierType type) override;

    virtual const std::vector<Engine::Ref<Gameplay::GameplayData>>& Gameplays() const {
        return currentGameplays;
    }
    virtual Engine::Ref<ZUB_Core::FSM::FSM_StateManager> Fsm() const { return fsm; }
    virtual void SetPlayer(Engine::Ref<Kiro::Player::PlayerData> player) { selectedPlayer = player; }
    /// Drops every template that nothing holds any more.
    virtual void FreeMemory();
    /// The rider makes itself the current player when it is initialised.
    void SetCurrentPlayer(Engine::Ref<Kiro::Player::IPlayer> player) { currentPlayer = player; }
    /// Starts instantiating the template at the origin, without parent.
    Engine::Request<Engine::Ref<Engine::Object>> LoadLevel(const Engine::TemplateRef& ref);

    /// The resolution the game asks for on a device with that much graphics memory: the screen's own
    /// (0, 0) from 4000 MB up, else half the width clamped to 1200..2000 at the screen's aspect.
    static glm::ivec2 ReducedResolution(int graphicsMemoryMB, int width, int height);

    Engine::Ref<GameData> data;
    Engine::Ref<Kiro::Meta::MetaData> metaData;
    /// The rider the level instantiates.
    Engine::Ref<Kiro::Player::PlayerData> selectedPlayer;
    Engine::TemplateRef splashScreenPrefab;
    Engine::TemplateRef loadingScreenPrefab;
    Engine::TemplateRef metaPrefab;
    Engine::TemplateRef levelPrefab;
    Engine::Ref<Gameplay::GameplayData> tutorialGameplay;
    /// A first list serves a level placed in the scene by hand.
    std::vector<Engine::Ref<Gameplay::GameplayData>> currentGameplays;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    Engine::Routine DelayedStart();
    void UpdateScreenResolution();

    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> fsm;
    Engine::Ref<Kiro::Player::IPlayer> currentPlayer;
    Engine::Ref<Events::IEvent> eventCtrl;
};

}  // namespace Kiro::Game
