#pragma once
// The purchase confirm panel on the overlay, above the mini shop: what a coin or gem offer costs and
// grants, with confirm and cancel. A shop tile that found enough currency raises PurchaseCurrencyPressed
// and waits; the panel answers with PurchaseCurrencyConfirmed, or PurchaseCurrencyCancelled on a cancel.

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine
namespace Kiro::Analytics {
class IFirebaseAnalytics;
}
namespace Kiro::Events {
class IEvent;
}

namespace Kiro::Meta {

class RewardController;
class ShopItemData;

class ConfirmScreenController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Show();
    void Hide();

    Engine::Ref<Engine::Text> confirmOutputAmountText, confirmPriceText;
    Engine::Ref<Engine::Object> confirmOutputCoinsObj, confirmOutputGemsObj, confirmOutputChestObj,
        confirmOutputShardObj;
    Engine::Ref<Engine::Object> confirmPriceCoinsObj, confirmPriceGemsObj;
    Engine::Ref<Engine::Button> confirmButton, cancelButton, cancelBgButton;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Image> chestIcon;
    /// The gear of a shard offer on a reward tile, whose meter fills by the offer's shards once confirmed.
    Engine::Ref<RewardController> rewardController;
    /// Where the tile waits for the answer, and where it moves to while its meter fills.
    Engine::Ref<Engine::Object> targetForAnim, targetForStill;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPurchaseCurrencyPressed(Engine::Ref<ShopItemData> item);
    void OnConfirm();
    void OnCancel();
    /// The tile moves over, its meter fills by the offer's shards (a tap ends the count), then the
    /// purchase is confirmed.
    Engine::Routine ShardSequence();

    Engine::Ref<Events::IEvent> eventCtrl;
    Engine::Ref<Analytics::IFirebaseAnalytics> analyticsCtrl;
    Engine::Ref<ShopItemData> shopItemData;
    Engine::RoutineHandle sequence;
};

}  // namespace Kiro::Meta
