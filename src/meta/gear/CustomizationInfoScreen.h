#pragma once
// The gear info panel beside the gear grid: the picked item's name and, by how far the player has come
// with it, its equip button, its price with a buy button and a confirmation, its shard meter, a way to
// the shop, or the mark that it is worn. Its own small machine (State_CustomInfo) decides which, afresh
// each time an item is put into it.

#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine
namespace ZUB_Core::FSM {
class FSM_StateManager;
}
namespace Kiro::Meta {
class CustomizationData;
}

namespace Kiro::Meta::Customization {

class CustomizationScreenController;

class CustomizationInfoScreen : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Shows this item: the machine starts again at its decision.
    void Initialize(Engine::Ref<CustomizationScreenController> screenCtrl,
                    Engine::Ref<CustomizationData> customizationData);
    void ActivateContainers(bool enablePurchaseContainer, bool enableShardsContainer,
                            bool enableEquippedContainer, bool enableEquippableContainer,
                            bool enableShopContainer);
    void ActivatePurchaseContainer(bool enablePurchaseContainer, bool enableConfirmContainer);
    /// The celebration and a short shake of the panel.
    void ShowPopEffect();
    void UpdateHeader();
    void UpdateShardIcon();
    void UpdateShardsText();
    void UpdateShardsContainer();
    void UpdatePriceText();

    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> Fsm() const { return fsm; }
    Engine::Ref<Engine::Button> DebugButton() const { return debugButton; }
    Engine::Ref<Engine::Button> PurchaseButton() const { return purchaseButton; }
    Engine::Ref<Engine::Button> EquipButton() const { return equipButton; }
    Engine::Ref<Engine::Button> PurchaseYesButton() const { return purchaseYesButton; }
    Engine::Ref<Engine::Button> PurchaseNoButton() const { return purchaseNoButton; }
    Engine::Ref<Engine::Button> GoToShopButton() const { return goToShopButton; }

    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> fsm;
    Engine::Ref<Engine::Text> headerText;
    Engine::Ref<Engine::Button> debugButton;
    Engine::Ref<Engine::Button> purchaseButton;
    Engine::Ref<Engine::Button> equipButton;
    /// Shown, without an action, while shards are missing.
    Engine::Ref<Engine::Button> lockedButton;
    Engine::Ref<Engine::Button> purchaseYesButton, purchaseNoButton;
    Engine::Ref<Engine::Button> goToShopButton;
    Engine::Ref<Engine::Image> shardIcon;
    Engine::Ref<Engine::Image> shardMeter;
    Engine::Ref<Engine::Text> shardText;
    Engine::Ref<Engine::Text> priceText, purchaseYesPriceText;
    Engine::Ref<Engine::Object> purchaseContainer;
    Engine::Ref<Engine::Object> purchasePriceContainer, purchaseConfirmContainer;
    Engine::Ref<Engine::Object> shardsContainer;
    Engine::Ref<Engine::Object> equippedContainer;
    Engine::Ref<Engine::Object> shardsMeterContainer;
    Engine::Ref<Engine::Object> equippableContainer;
    Engine::Ref<Engine::Object> goToShopContainer;
    Engine::Ref<Engine::Object> popEffectObj;

    Engine::Ref<CustomizationData> Data;
    Engine::Ref<CustomizationScreenController> ScreenCtrl;
};

}  // namespace Kiro::Meta::Customization
