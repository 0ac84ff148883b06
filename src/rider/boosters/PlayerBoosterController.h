#pragma once
// The rider's boosters: turns a picked or chosen booster kind into a booster object under the rider,
// keeps the active ones, restarts one that is picked again or when the rider is revived, and tells the
// run's screens when one starts and ends. Fast forward is the level's, not the rider's, and is ignored.

#include <vector>

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "meta/economy/EconomyTypes.h"

namespace Kiro::Events {
class IEvent;
}
namespace Kiro::Game {
class IGame;
}
namespace Kiro::Meta {
class BoosterData;
}

namespace Kiro::Player {

class PlayerBoosterBase;
class PlayerMagnetController;

class PlayerBoosterController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// A booster object has been created and listed (not raised for a restart).
    Engine::Event<Meta::BoosterType> BoosterCreated;
    /// An active booster has been removed.
    Engine::Event<Meta::BoosterType> BoosterRemoved;

    /// A booster pickup or the run-start offer: every kind but fast forward starts or restarts.
    void OnBoosterPicked(Meta::BoosterType type);
    /// Restarts the active booster of that kind, or loads a new one.
    void CreateBooster(Meta::BoosterType type);
    /// Removes the active booster of that kind; nothing when there is none.
    void RemoveBooster(Meta::BoosterType type);
    /// Removes the shield.
    void RemoveAllBoosters();
    /// The first active booster of that kind, or none.
    Engine::Ref<PlayerBoosterBase> GetExistingBooster(Meta::BoosterType type) const;
    /// The first booster asset of that kind in the meta data, or none.
    Engine::Ref<Meta::BoosterData> GetBoosterByType(Meta::BoosterType type) const;
    /// The template of that kind's booster object; empty for fast forward.
    Engine::TemplateRef GetBoosterAssetReference(Meta::BoosterType type) const;

    /// The magnets created last; empty once released.
    Engine::Ref<PlayerMagnetController> CurrentCoinMagnetCtrl() const { return currentCoinMagnetCtrl; }
    Engine::Ref<PlayerMagnetController> CurrentFishMagnetCtrl() const { return currentFishMagnetCtrl; }
    /// The active boosters, in creation order.
    const std::vector<Engine::Ref<PlayerBoosterBase>>& AllCreatedBoosters() const {
        return allCreatedBoosters;
    }
    /// Whether a booster of that kind is still loading.
    bool IsLoading(Meta::BoosterType type) const;

    Engine::TemplateRef shieldRef, coinMagnetRef, fishMagnetRef, multiplierRef;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpdate() override;
    void OnPlayerRevived();
    void OnBoosterLoaded(Engine::Ref<Meta::BoosterData> data, const Engine::Ref<Engine::Object>& instance);

    Engine::Ref<PlayerMagnetController> currentCoinMagnetCtrl;
    Engine::Ref<PlayerMagnetController> currentFishMagnetCtrl;
    Engine::Ref<Events::IEvent> eventCtrl;
    Engine::Ref<Game::IGame> gameCtrl;
    /// The kinds being loaded; each load keeps its own asset.
    std::vector<Meta::BoosterType> loading;
    std::vector<Engine::Ref<PlayerBoosterBase>> allCreatedBoosters;
};

}  // namespace Kiro::Player
