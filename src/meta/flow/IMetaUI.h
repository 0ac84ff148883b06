#pragma once
// The meta screen hub, filed while the meta root exists: its screens, the input blocker and the flight of
// collected currencies to their counters.

#include "core/services/IGameService.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "meta/economy/EconomyTypes.h"

namespace Engine {
class Object;
}

namespace Kiro::Meta {

class ChestRewardScreenController;
class ChestScreenController;
class CollectedLevelRewardsController;
class KiroButtonController;

class IMetaUI : public virtual ZUB::Common::ServiceLocator::IGameService {
public:
    /// The chest slot row; empty while the meta screen has none.
    virtual Engine::Ref<ChestScreenController> ChestScreenCtrl() const { return {}; }
    /// The chest opening screen.
    virtual Engine::Ref<ChestRewardScreenController> ChestRewardScreenCtrl() const { return {}; }
    /// The start-run button with its stack of pending modifiers.
    virtual Engine::Ref<KiroButtonController> KiroButtonCtrl() const { return {}; }
    /// The anchors of the after-run collection's flights.
    virtual Engine::Ref<CollectedLevelRewardsController> CollectedLevelRewardsCtrl() const { return {}; }
    /// The full-screen blocker on or off; visible as a dark veil, or clear (it swallows input either way).
    virtual void ActivateBlockerObj(bool activate, bool showVisibility) = 0;
    /// Flies the icons under the container to the target, one `delay` after another, and 0.3 real
    /// seconds later starts counting the currency up by the collected value. Run it on the caller.
    virtual Engine::Routine AnimateCurrencies(Engine::Ref<Engine::Object> container,
                                              Engine::Ref<Engine::Object> target, float delay,
                                              CurrencyType currencyType, int collectedValue) = 0;
    /// Credits at once whatever count-ups still have to add (before a save, or when the screen goes).
    virtual void SettleCountUps() = 0;
};

}  // namespace Kiro::Meta
