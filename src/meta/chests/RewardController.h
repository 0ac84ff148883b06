#pragma once
// A reward tile: one item a player receives, with its icon and name and either the amount (currencies),
// a shard meter (gear) or the modifier's run icon (game modifiers). Claiming it grants the amount that
// was drawn for it when the tile was filled. The chest reward screen, the run's result screen and the
// shop use it.

#include <vector>

#include "engine/assets/Assets.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace Engine {
class Animator;
class Image;
class RectTransform;
class Text;
}  // namespace Engine
namespace Kiro::Analytics {
class IFirebaseAnalytics;
}
namespace Kiro::Audio {
class ISfx;
}
namespace Kiro::Game {
class IGame;
}

namespace Kiro::Meta {

class ICurrencyManager;
class IMetaUI;
class ItemData;

class RewardController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Fills the tile for an item; the amount to grant is the item's drawn amount now.
    void Initialize(Engine::Ref<ItemData> itemData, bool canGlow);
    /// The same with the amount given.
    void Initialize(Engine::Ref<ItemData> itemData, bool canGlow, int amount);
    void UpdateTextAndMeter(int value);
    void SetToCompleted();
    void PunchMeterText();
    void PunchReward();
    /// The shard flights onto the meter; only shows the count.
    Engine::Routine AnimateMeterAndShards(int valueToAdd, Engine::Ref<Engine::Object> shardSourcePos,
                                          Engine::Ref<Engine::Object> shardTargetPos,
                                          Engine::Ref<Engine::Image> shardImage);
    /// The meter counts up over a second; a tap ends it.
    Engine::Routine AnimateMeter(int valueToAdd);
    /// Grants the item: currency, shards or a pending modifier.
    void ClaimReward();
    /// What a claim grants, without a tile: currencies are credited at once (a screen that goes with
    /// rewards still unclaimed pays them this way).
    static void Grant(ItemData& item, int amount);

    Engine::Ref<ItemData> Item() const { return itemData; }
    int Amount() const { return amount; }
    bool IsClaimed() const { return claimCount > 0; }
    /// Steps of the shard flight for a value: 3 to 15.
    static int ShardSteps(int valueToAdd);

    /// Fly-in templates for claimed gems and coins (icons that fly to the counter).
    Engine::TemplateRef gemAnimCtrl;
    Engine::TemplateRef coinAnimCtrl;
    Engine::Ref<Engine::Object> rewardPopEffect;
    Engine::Ref<Engine::Object> rewardMeterContainerObj;
    Engine::Ref<Engine::Animator> rewardAnim;
    Engine::Ref<Engine::Image> rewardImage;
    Engine::Ref<Engine::Image> rewardImageNoGlow;
    Engine::Ref<Engine::Image> rewardMeter;
    Engine::Ref<Engine::Image> shardFrameImgNormal;
    Engine::Ref<Engine::Image> shardFrameImgDark;
    Engine::Ref<Engine::Image> shardFrameImgCompleted;
    Engine::Ref<Engine::Text> rewardNameText;
    Engine::Ref<Engine::Text> rewardAmountText;
    Engine::Ref<Engine::Text> rewardCompletedText;
    Engine::Ref<Engine::Object> checkmarkObj;
    /// Shown for an item that has no picture of its own.
    Engine::Sprite missingIcon;
    float lerpValue = 0;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void FlyCurrency(const Engine::TemplateRef& flyIn);

    Engine::Ref<ItemData> itemData;
    int amount = 0;
    int claimCount = 0;
    Engine::Ref<IMetaUI> metaUICtrl;
    Engine::Ref<Game::IGame> gameCtrl;
    Engine::Ref<ICurrencyManager> currencyCtrl;
    Engine::Ref<Audio::ISfx> sfxCtrl;
    Engine::Ref<Analytics::IFirebaseAnalytics> analyticsCtrl;
};

/// A set of reward-place layouts: entry i holds the places for i + 1 rewards.
class RewardTargetContainer : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    /// Switches on the layout for this many rewards (the largest one for more) and returns its places.
    std::vector<Engine::Ref<Engine::RectTransform>> EnableMatchingContainer(std::size_t rewardCount);

    Engine::Ref<Engine::Object> mainTargetContainer;
    std::vector<Engine::Ref<Engine::Object>> allRewardContainers;
};

/// Marks one reward place; it only shows itself as an outline in the editor view.
class RewardTargetController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
};

/// Drives the glow of a tile's icon: a colour added to the picture, scaled by a multiplier.
class RewardAnimateIconGlow : public Engine::Component {
public:
    static constexpr const char* ColorToAdd = "_ColorToAdd";
    static constexpr const char* ColorMultiplier = "_ColorMultiplier";

    void Describe(Engine::Fields& fields) override;

    Engine::Color targetColor{1, 1, 1, 0};
    float targetGlowMultiplier = 0;
    Engine::Ref<Engine::Image> image;

private:
    void OnCreate() override;
    void OnUpdate() override;
    Engine::Color baseColor{1, 1, 1, 1};
};

}  // namespace Kiro::Meta
