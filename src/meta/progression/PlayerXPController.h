#pragma once
// The XP service for the whole game; it takes the XP asset from the meta data whenever it is enabled.

#include "core/events/IEvent.h"
#include "core/game/IGame.h"
#include "engine/scene/Component.h"
#include "meta/progression/IPlayerXP.h"

namespace Kiro::Meta {

class PlayerXPController : public Engine::Component, public IPlayerXP {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<PlayerXPData> Data() override { return data; }
    void AddXP(int amount) override;
    void AddLevel() override;

private:
    void OnCreate() override;
    void OnEnable() override;

    Engine::Ref<PlayerXPData> data;
    Engine::Ref<Game::IGame> gameCtrl;
    Engine::Ref<Events::IEvent> eventCtrl;
};

}  // namespace Kiro::Meta
