#pragma once
// The full screen of an opened chest: the chest springs open and brings its rewards out one tap at a
// time onto reward tiles, which fly to their places and are claimed when all are out. Skip brings the
// rest out at once. Whatever was drawn and not yet claimed is granted when the screen goes.

#include <string>
#include <vector>

#include "engine/animation/AnimationRef.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "meta/flow/IMetaScreenController.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class SkeletonGraphic;
class Text;
}  // namespace Engine
namespace Kiro::Analytics {
class IFirebaseAnalytics;
}
namespace Kiro::Audio {
class ISfx;
}
namespace Kiro::Events {
class IEvent;
}

namespace Kiro::Meta {

class ChestData;
class ICurrencyManager;
class IMetaUI;
class ItemData;
class RewardController;
class RewardTargetContainer;

class ChestRewardScreenController : public Engine::Component, public IMetaScreenController {
public:
    struct RewardCollectedInfo {
        bool isClaimed = false;
        Engine::Ref<ItemData> rewardData;
        /// The amount drawn for it, kept apart from the shared item, which a later draw overwrites.
        int amount = 0;
    };

    void Describe(Engine::Fields& fields) override;

    /// Draws the chest's rewards and plays them out.
    void ShowChestReward(Engine::Ref<ChestData> chestData);
    void Initialize(MetaData& metaData) override;
    /// Slides the counters in, shows the screen and tells ChestRewardScreenShown.
    void Show() override;
    /// Grants what is still unclaimed, tells ChestRewardScreenClosed and hides the screen.
    void Hide() override;
    void SetSkipButtonToClose();
    void ClearAllExistingRewardControllers();
    Engine::Ref<RewardController> CreateReward(RewardCollectedInfo& reward,
                                               Engine::Ref<Engine::Object> container, float scale);

    Engine::Event<> ChestRewardScreenClosed;
    Engine::Event<> ChestRewardScreenShown;

    Engine::Ref<Engine::CanvasGroup> CanvasGroup() const { return canvasGroup; }
    const std::vector<RewardCollectedInfo>& AllRewardCollectionInfo() const {
        return allRewardCollectionInfo;
    }

    Engine::TemplateRef rewardPrefab;
    Engine::Ref<RewardTargetContainer> rewardTargetContainerCtrl;
    Engine::Ref<Engine::Object> rewardSpawnPos;
    Engine::Ref<Engine::Image> rewardShardImage;
    Engine::Ref<Engine::Object> rewardShardSourcePos;
    Engine::Ref<Engine::Object> rewardShardTargetPos;
    Engine::Ref<Engine::Object> numberPopEffectObj;
    Engine::Ref<Engine::Object> currentRewardContainer;
    Engine::Ref<Engine::SkeletonGraphic> chestIcon;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Object> currentRewardObj;
    Engine::Ref<Engine::Button> backBtn;
    Engine::Ref<Engine::Button> rewardBtn;
    Engine::Ref<Engine::Button> skipBtn;
    Engine::Ref<Engine::Text> skipText;
    Engine::AnimationRef chestSpawnAnim;
    Engine::AnimationRef chestOpenIdleAnim;
    Engine::AnimationRef chestOpenPopAnim;
    Engine::AnimationRef chestCloseAnim;
    Engine::AnimationRef chestDespawnAnim;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationQuit() override;
    void OnBackButtonPressed();
    void OnRewardButtonPressed();
    void OnSkipButtonPressed();
    /// Claims a tile once; the info record remembers it.
    void Claim(RewardController& tile);
    /// Grants every drawn reward no tile has claimed.
    void GrantUnclaimed();
    Engine::Routine RewardSequence();
    Engine::Routine SpawnSequence();
    Engine::Routine RewardAnimation(int index);
    Engine::Routine ClaimAllSequence();

    std::vector<Engine::Ref<ItemData>> allRewards;
    Engine::Ref<MetaData> metaData;
    bool isRewardButtonPressed = false;
    bool isSkipping = false;
    std::vector<RewardCollectedInfo> allRewardCollectionInfo;
    int createdRewardCounter = 0;
    Engine::Ref<Events::IEvent> eventCtrl;
    Engine::Ref<IMetaUI> metaUICtrl;
    Engine::Ref<Audio::ISfx> sfxCtrl;
    Engine::Ref<ICurrencyManager> currencyCtrl;
    Engine::Ref<Analytics::IFirebaseAnalytics> analyticsCtrl;
};

}  // namespace Kiro::Meta
