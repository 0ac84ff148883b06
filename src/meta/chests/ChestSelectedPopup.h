#pragma once
// The popup over the chest row for a chest that is still cooking: its tier, what it may give, the time
// left with a shrinking meter, and the ways out: discard for coins or after a video, open now for gems,
// or close. A short balance opens the mini shop for what is missing.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Button;
class Image;
class SkeletonGraphic;
class Text;
}  // namespace Engine
namespace Kiro::Ad {
class IVideoAdController;
}
namespace Kiro::Analytics {
class IFirebaseAnalytics;
}
namespace Kiro::Audio {
class ISfx;
}
namespace Kiro::UI {
class IOverlayUI;
}

namespace Kiro::Meta {

class ChestSlotView;
class ChestData;
class ICurrencyManager;
class IMetaUI;
class IMiniShop;
struct ChestSlotSaveData;

class ChestSelectedPopup : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Fills the popup for a slot, shows it and reports it.
    void Initialize(Engine::Ref<ChestSlotView> chestCtrl, ChestSlotSaveData* chestSaveData,
                    Engine::Ref<ChestData> chestData);
    void Refresh();
    /// The chest tutorial's layouts: both normal button groups away, the tutorial ones shown.
    void DisableAllButtons();
    /// The chest tutorial's open-now step: the normal open-now group and the tutorial discard group.
    void EnableOpenNowButtons();

    void OnCloseBtnPressed();
    void OnDiscardBtnPressed();
    void OnAdBtnPressed();
    void OnInstantOpenBtnPressed();

    Engine::Ref<Engine::Button> DiscardBtn() const { return discardBtn; }
    Engine::Ref<Engine::Button> InstantOpenBtn() const { return instantOpenBtn; }
    Engine::Ref<Engine::Button> CloseBtn() const { return closeBtn; }
    Engine::Ref<Engine::Button> AdBtn() const { return adBtn; }
    Engine::Ref<ChestSlotView> Chest() const { return chestCtrl; }

    Engine::Ref<Engine::SkeletonGraphic> chestIcon;
    Engine::Ref<Engine::Button> discardBtn;
    Engine::Ref<Engine::Button> instantOpenBtn;
    Engine::Ref<Engine::Button> closeBtn;
    Engine::Ref<Engine::Button> adBtn;
    Engine::Ref<Engine::Text> discardPriceText;
    Engine::Ref<Engine::Text> bentoTierText;
    Engine::Ref<Engine::Text> priceText;
    Engine::Ref<Engine::Text> coinRangeText;
    Engine::Ref<Engine::Text> shardsRangeText;
    Engine::Ref<Engine::Text> countdownTimeText;
    Engine::Ref<Engine::Image> countdownMeter;
    Engine::Ref<Engine::Object> shardsRewardContainerObj;
    Engine::Ref<Engine::Object> coinsRewardContainerObj;
    Engine::Ref<Engine::Object> discardContainerNormal;
    Engine::Ref<Engine::Object> discardContainerTutorial;
    Engine::Ref<Engine::Object> openNowContainerNormal;
    Engine::Ref<Engine::Object> openNowContainerTutorial;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnAdRewardEarned();
    void OnAdRewardFailed();
    void Discard(int cost, const char* discardType);
    int InstantOpenPrice() const;
    bool IsCounting() const;

    Engine::Ref<ChestSlotView> chestCtrl;
    Engine::Ref<ChestData> chestData;
    /// A video asked for by this popup and not yet answered.
    bool isAdPending = false;
    Engine::Ref<IMetaUI> metaUICtrl;
    Engine::Ref<ICurrencyManager> currencyCtrl;
    Engine::Ref<UI::IOverlayUI> overlayUI;
    Engine::Ref<IMiniShop> miniShopCtrl;
    Engine::Ref<Analytics::IFirebaseAnalytics> analyticsCtrl;
    Engine::Ref<Ad::IVideoAdController> adCtrl;
    Engine::Ref<Audio::ISfx> sfxCtrl;
};

}  // namespace Kiro::Meta
