#pragma once
// The root component of every booster object. The booster's time lives in its shared data asset
// (`timeLeft`), which the run's screens read for their meters.

#include "engine/scene/Component.h"
#include "meta/economy/EconomyTypes.h"

namespace Kiro::Audio {
class ISfx;
}
namespace Kiro::Game {
class IGame;
class ILevelCollector;
}  // namespace Kiro::Game
namespace Kiro::Level {
class ILevel;
}
namespace Kiro::Meta {
class BoosterData;
}

namespace Kiro::Player {

class IPlayer;
class PlayerBoosterController;

class PlayerBoosterBase : public Engine::Component {
public:
    /// Starts (or restarts) the booster with its kind's data.
    virtual void Initialize(Engine::Ref<Meta::BoosterData> data);
    /// Ends the booster's effect; the controller has already taken it off its list.
    virtual void Remove() {}

    Engine::Ref<Meta::BoosterData> BoosterData() const { return boosterData; }
    Meta::BoosterType Type() const { return type; }

protected:
    void OnCreate() override;
    /// Asks the rider's booster controller to remove this booster's kind.
    void RemoveSelf();
    /// Timers run only while the level's riding state runs.
    bool LevelRunning() const;

    Engine::Ref<Audio::ISfx> SfxCtrl;
    Engine::Ref<IPlayer> Player;
    Engine::Ref<Level::ILevel> LevelCtrl;
    Engine::Ref<Game::ILevelCollector> LevelCollector;
    Engine::Ref<Game::IGame> GameCtrl;

private:
    Engine::Ref<Meta::BoosterData> boosterData;
    Meta::BoosterType type = Meta::BoosterType::Shield;
};

}  // namespace Kiro::Player
