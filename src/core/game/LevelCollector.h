/*
 * Declares the component behind the run tally service, which also supplies the save record for the
 * ingredient count. Plain reads and writes are inline, while changes that raise events, earn
 * chests or touch the fridge are defined in the source file. Callers write through the public
 * methods, and the event hub drives the private handlers. The events carry no data, so a listener
 * is told that something changed and then asks the getters for the values.
 */
#pragma once
// The run tally (see ILevelCollector). It adds every counted ingredient to the fridge as well.

#include "core/events/IEvent.h"
#include "core/game/IGame.h"
#include "core/game/ILevelCollector.h"
#include "core/save/ISaveLoadReset.h"
#include "engine/scene/Component.h"

namespace Kiro::Game {

// Save, Load and ResetToDefault are declared by both the service interface and the save interface;
// the single override of each serves both.
class LevelCollector : public Engine::Component,
                       public ILevelCollector,
                       public Save::ISaveLoadReset<LevelCollectorSaveData> {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Event<>& UpdatedData() override { return updatedData; }
    Engine::Event<>& IngredientsUpdated() override { return ingredientsUpdated; }
    Engine::Event<>& MultiplierUpdated() override { return multiplierUpdated; }
    Engine::Event<>& ChestAdded() override { return chestAdded; }

    int CollectedIngredients() const override { return collectedIngredients; }
    int CollectedXP() const override { return collectedXP; }
    float CollectedMultiplier() const override { return collectedMultiplier; }
    int CollectedCoinScore() const override { return collectedCoinScore; }
    int CollectedGemScore() const override { return collectedGemScore; }
    int CurrentChestIndex() const override { return currentChestIndex; }
    int CurrentTutorialIndex() const override { return currentTutorialIndex; }
    float CurrentPlayTime() const override { return currentPlayTime; }
    bool IsFastForwardBoosterSelected() const override { return isFastForwardBoosterSelected; }
    bool IsShieldBoosterSelected() const override { return isShieldBoosterSelected; }
    // Refers to the live list, not a snapshot: it grows when a chest is earned and Initialize
    // empties it, so copy it if it must outlast the run or be kept while ingredients are added.
    const std::vector<Engine::Ref<Meta::ChestData>>& CollectedChests() const override {
        return collectedChests;
    }
    // Not part of ILevelCollector, so it can be reached only through this class.
    const std::vector<Engine::Ref<Meta::ItemData>>& CollectedRewards() const { return collectedRewards; }
    const std::string& CurrentSegment() const override { return currentSegment; }
    bool PlayedLevel() const override { return playedLevel; }
    float TotalDistance() const override { return totalDistance; }
    int ReviveCounter() const override { return reviveCounter; }

    void Initialize() override;
    // Sets the value without raising an event, like the other inline setters here; a screen that
    // shows it has to read it again by itself.
    void SetCurrentTutorialIndex(int value) override { currentTutorialIndex = value; }
    void AddXPScore(int value) override;
    void AddCoinScore(int value) override;
    void AddGemScore(int value) override;
    void AddCollectedIngredient(int value) override;
    LevelCollectorSaveData Save() override { return {collectedIngredients}; }
    /// A negative saved count becomes 0.
    void Load(const LevelCollectorSaveData& data) override;
    // Clears the saved part alone; the rest of the run's values are reset by Initialize.
    void ResetToDefault() override { collectedIngredients = 0; }
    void SetTotalDistance(float value) override { totalDistance = value; }
    void SetCollectedMultiplier(float value) override { collectedMultiplier = value; }
    void AddRevive() override { ++reviveCounter; }
    // Replaces the whole list. Taken by value and moved, so a caller that moves its own list in
    // avoids a copy.
    void SetCollectedRewards(std::vector<Engine::Ref<Meta::ItemData>> rewards) override {
        collectedRewards = std::move(rewards);
    }
    // Initialize clears both booster flags, so a choice for a run has to be set after that run's
    // tally has started.
    void SetIsFastForwardBoosterSelected(bool value) override { isFastForwardBoosterSelected = value; }
    void SetIsShieldBoosterSelected(bool value) override { isShieldBoosterSelected = value; }

    // Overwrites the value, where AddXPScore adds to it and raises UpdatedData.
    void SetXPScore(int value) { collectedXP = value; }
    // Adds to the factor instead of multiplying it: 1.5 with a value of 1 becomes 2.5.
    void AddMultiplier(int value);
    // Overwrites the count and raises UpdatedData, but does not check for a chest as
    // AddCollectedIngredient does.
    void SetCollectedIngredient(int value);
    /// A segment object's name without its instance suffix: "Reef_03 (Clone)" is "Reef_03 ".
    static std::string SegmentName(std::string_view objectName);
    /// What the hub's `PlayerEnteredSegment` records: the segment object's name.
    void SetCurrentSegment(std::string_view objectName) { currentSegment = SegmentName(objectName); }

    /// A pickup of `amount` of an ingredient: multiplied, rounded up, counted and stored in the fridge.
    void OnPlayerIngredientAdded(Engine::Ref<Meta::IngredientData> ingredient, int amount);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnPlayerSpawned(Engine::Ref<Player::IPlayer> spawned) { player = spawned; }
    void OnLevelStarted();
    void OnGoToMetaPressed();
    void OnPlayerEnteredSegment(Engine::Ref<Segment::SegmentController> segment);
    void CheckChest();

    Engine::Event<> updatedData, ingredientsUpdated, multiplierUpdated, chestAdded;
    // Everything counted so far, including what earned chests have used up.
    int collectedIngredients = 0;
    int collectedXP = 0;
    // Applied to ingredient pickups from the event hub only; XP, coins, gems and direct calls of
    // AddCollectedIngredient are added unscaled.
    float collectedMultiplier = 1;
    int collectedCoinScore = 0;
    int collectedGemScore = 0;
    // Position in the economy data's chest list of the next chest to earn.
    int currentChestIndex = 0;
    int currentTutorialIndex = 0;
    float currentPlayTime = 0;  // seconds of real time
    bool isFastForwardBoosterSelected = false;
    bool isShieldBoosterSelected = false;
    // In the order earned; CheckChest sums their needs to learn how many ingredients are already
    // spent.
    std::vector<Engine::Ref<Meta::ChestData>> collectedChests;
    std::vector<Engine::Ref<Meta::ItemData>> collectedRewards;
    // Not touched by Initialize, so it holds the last entered segment's name until another is
    // entered.
    std::string currentSegment;
    bool playedLevel = false;
    float totalDistance = 0;  // world units
    int reviveCounter = 0;

    // Looked up once in OnCreate and possibly empty, so the handlers test it before use.
    Engine::Ref<Events::IEvent> eventCtrl;
    Engine::Ref<Player::IPlayer> player;
    Engine::Ref<IGame> gameCtrl;
};

}  // namespace Kiro::Game
