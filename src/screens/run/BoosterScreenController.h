#pragma once
// The run-start offer: one card per offered booster and the continue button that starts the ride.

#include <vector>

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "meta/economy/EconomyTypes.h"

namespace Engine {
class Button;
class CanvasGroup;
}  // namespace Engine
namespace Kiro::Events {
class IEvent;
}
namespace Kiro::Game {
class IGame;
}
namespace Kiro::Player {
class IPlayer;
}

namespace Kiro::UI {

class BoosterScreenController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Rebuilds the cards, in the list's order, from the rider's booster assets.
    void Initialize(const std::vector<Meta::BoosterType>& boosterTypes);
    void FadeScreen(float targetValue, float duration);

    Engine::Event<> BoosterContinuePressed;

    Engine::TemplateRef boosterIconPrefab;
    Engine::Ref<Engine::Object> container;
    Engine::Ref<Engine::Button> continueButton;
    Engine::Ref<Engine::CanvasGroup> canvas;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnContinuePressed();

    Engine::Ref<Game::IGame> gameCtrl;
    Engine::Ref<Events::IEvent> eventCtrl;
    std::vector<Meta::BoosterType> allBoosterTypes;
};

}  // namespace Kiro::UI
