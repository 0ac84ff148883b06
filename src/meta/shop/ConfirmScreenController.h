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
    /// The gear's picture for a shard offer, its shard meter and count, and the tap that ends the count.
    Engine::Ref<Engine::Image> shardGearIcon;
    Engine::Ref<Engine::Image> shardMeter;
    Engine::Ref<Engine::Text> shardText;
    Engine::Ref<Engine::Button> shardSkipButton;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPurchaseCurrencyPressed(Engine::Ref<ShopItemData> item);
    void OnConfirm();
    void OnCancel();
    /// The gear's meter fills by the offer's shards, then the purchase is confirmed.
    Engine::Routine ShardSequence();
    void ShowShards(float collected);
    void OnShardSkip() { skipCount = true; }

    Engine::Ref<Events::IEvent> eventCtrl;
    Engine::Ref<Analytics::IFirebaseAnalytics> analyticsCtrl;
    Engine::Ref<ShopItemData> shopItemData;
    Engine::RoutineHandle sequence;
    bool skipCount = false;
};

}  // namespace Kiro::Meta
