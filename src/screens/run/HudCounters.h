#pragma once
// The small counters of the heads-up display, each refreshing itself from the run's services: the coin
// and ingredient counts, the distance meter, the score multiplier's label and a plain seconds label.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Text;
}
namespace Kiro::Game {
class IGame;
class ILevelCollector;
}  // namespace Kiro::Game
namespace Kiro::Level {
class ILevel;
}

namespace Kiro::UI {

/// The run's coins and ingredients, redrawn whenever the tally changes.
class ScoreController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Text> coinScoreText;
    Engine::Ref<Engine::Text> ingredientScoreText;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override { Redraw(); }
    void Redraw();

    Engine::Ref<Game::ILevelCollector> levelCollector;
};

/// The metres of the run, at least four digits (0007, 12345).
class DistanceMeterController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Text> distanceText;

private:
    void OnStart() override;
    void OnUpdate() override;

    Engine::Ref<Level::ILevel> levelCtrl;
};

/// The tally's multiplier as "2x", with a pulse when it changes.
class MultiplierController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void OnMultiplierUpdated();

    Engine::Ref<Engine::Text> multiplierText;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<Game::ILevelCollector> levelCollectorCtrl;
};

/// Game seconds since it was made, with one decimal.
class Timer : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Engine::Ref<Engine::Text> tmp;
    float currentTime = 0;
};

}  // namespace Kiro::UI
