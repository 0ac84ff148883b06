#pragma once
// After a run: uses up the modifier the run was played with, drops the run's last chest into the first
// free slot (or bounces it off a full row with the guide's hint), flies the coins and XP home, and goes
// on to the main screen or, the first time a run brings a chest, to the chest tutorial.

#include "engine/animation/AnimationRef.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "meta/flow/State_Meta_Base.h"

namespace Engine {
class TrackEntry;
}

namespace Kiro::Meta {

class ChestData;
class CollectedLevelRewardsController;
class IPlayerXP;

class State_Meta_LevelCollectSequence : public State_Meta_Base {
public:
    static constexpr float CoinsDelay = 0.2f;
    static constexpr float XpDelay = 0.2f;
    static constexpr float ShardDelay = 0.2f;

    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;
    void OnDeactivate() override;

    /// Like the coin flight without a count-up; nothing starts it.
    Engine::Routine AnimateShards(Engine::Ref<Engine::Object> container, Engine::Ref<Engine::Object> target,
                                  float delay);

    float chestSpawnYOffset = 0.2f;  // above the slot's floor, in the slot's own units
    Engine::AnimationRef chestSpawnAnim;
    Engine::AnimationRef chestBounceAnim;

private:
    Engine::Routine CollectSequence();
    Engine::Routine ChestSequence(Engine::Ref<ChestData> chest);
    Engine::Routine SlotsFullHint();
    void SendNoFreeSlot(const ChestData& bounced);
    void OnChestSpawnCompleted(Engine::TrackEntry&);
    /// The chest goes into its slot and the row is rebuilt.
    void PlaceChest();
    void OnChestBounceCompleted(Engine::TrackEntry&);

    Engine::Ref<CollectedLevelRewardsController> rewardCtrl;
    Engine::Ref<IPlayerXP> playerXpCtrl;
    Engine::Ref<ChestData> placedChest;
    int emptyChestIndex = -1;
    bool hideOnBounceEnd = false;
    bool bounceEnded = false;
};

}  // namespace Kiro::Meta
