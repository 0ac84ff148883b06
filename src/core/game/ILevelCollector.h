#pragma once
// The run tally: what one run earns. Pickups, the level, the rider and the boosters write it; the
// screens and the meta layer's after-run sequence read it.

#include <string>
#include <vector>

#include "core/services/IGameService.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"

namespace Kiro::Meta {
class ChestData;
class ItemData;
}  // namespace Kiro::Meta

namespace Kiro::Game {

/// The save document's `levelCollector`: only the ingredient count is kept.
struct LevelCollectorSaveData {
    int collectedIngredients = 0;
    void Describe(Engine::Fields& fields) { fields.Optional(FIELD(collectedIngredients)); }
};

class ILevelCollector : public virtual ZUB::Common::ServiceLocator::IGameService {
public:
    /// Some tally value changed.
    virtual Engine::Event<>& UpdatedData() = 0;
    virtual Engine::Event<>& IngredientsUpdated() = 0;
    virtual Engine::Event<>& MultiplierUpdated() = 0;
    /// A chest was earned; it is already in CollectedChests, CurrentChestIndex still names it.
    virtual Engine::Event<>& ChestAdded() = 0;

    virtual int CollectedIngredients() const = 0;
    virtual int CollectedXP() const = 0;
    virtual float CollectedMultiplier() const = 0;
    virtual int CollectedCoinScore() const = 0;
    virtual int CollectedGemScore() const = 0;
    virtual int CurrentChestIndex() const = 0;
    virtual int CurrentTutorialIndex() const = 0;
    virtual float CurrentPlayTime() const = 0;
    virtual bool IsFastForwardBoosterSelected() const = 0;
    virtual bool IsShieldBoosterSelected() const = 0;
    virtual const std::vector<Engine::Ref<Meta::ChestData>>& CollectedChests() const = 0;
    virtual const std::string& CurrentSegment() const = 0;
    virtual bool PlayedLevel() const = 0;
    virtual float TotalDistance() const = 0;
    virtual int ReviveCounter() const = 0;

    /// Starts a new tally.
    virtual void Initialize() = 0;
    virtual void SetCurrentTutorialIndex(int value) = 0;
    virtual void AddXPScore(int value) = 0;
    virtual void AddCoinScore(int value) = 0;
    virtual void AddGemScore(int value) = 0;
    /// Counts ingredients and earns the next chest when its need is reached (at most one per call).
    virtual void AddCollectedIngredient(int value) = 0;
    virtual LevelCollectorSaveData Save() = 0;
    virtual void Load(const LevelCollectorSaveData& data) = 0;
    virtual void ResetToDefault() = 0;
    virtual void SetTotalDistance(float value) = 0;
    virtual void SetCollectedMultiplier(float value) = 0;
    virtual void AddRevive() = 0;
    virtual void SetCollectedRewards(std::vector<Engine::Ref<Meta::ItemData>> rewards) = 0;
    virtual void SetIsFastForwardBoosterSelected(bool value) = 0;
    virtual void SetIsShieldBoosterSelected(bool value) = 0;
};

}  // namespace Kiro::Game
