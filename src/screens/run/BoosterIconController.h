#pragma once
// One card of the run-start offer: the booster's icon, name and coin price (red while it cannot be
// paid); a press buys it, or opens the mini shop for the coins missing.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Button;
class Image;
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
namespace Kiro::Game {
class IGame;
class ILevelCollector;
}  // namespace Kiro::Game
namespace Kiro::Meta {
class BoosterData;
class ICurrencyManager;
class IMiniShop;
}  // namespace Kiro::Meta

namespace Kiro::UI {

class BoosterIconController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Initialize(Engine::Ref<Meta::BoosterData> boosterData, bool showCost);
    Engine::Ref<Meta::BoosterData> BoosterData() const { return boosterData; }
    int Cost() const { return cost; }
    bool IsPurchased() const;

    Engine::Ref<Engine::Text> costText;
    Engine::Ref<Engine::Text> boosterNameText;
    Engine::Ref<Engine::Text> distanceText;
    Engine::Ref<Engine::Image> mainIcon;
    Engine::Ref<Engine::Button> selectBtn;
    Engine::Ref<Engine::Object> selectBtnFakeObj;
    Engine::Ref<Engine::Object> purchasedContainer;
    Engine::Ref<Engine::Object> numberPopFxObj;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnSelectButtonPressed();
    void UpdateBoosterIcon();
    void UpdateBoosterPrice();
    void UpdateBoosterName();
    void UpdateCostTextColor();
    void UpdateBoosterDistanceText();
    void ShowPurchased();

    Engine::Ref<Meta::BoosterData> boosterData;
    Engine::Ref<Meta::ICurrencyManager> currencyCtrl;
    Engine::Ref<Events::IEvent> eventCtrl;
    Engine::Ref<Analytics::IFirebaseAnalytics> analyticsCtrl;
    Engine::Ref<Meta::IMiniShop> miniShopCtrl;
    Engine::Ref<Game::ILevelCollector> levelCollector;
    Engine::Ref<Audio::ISfx> sfxCtrl;
    Engine::Ref<Game::IGame> gameCtrl;
    int cost = 0;
};

}  // namespace Kiro::UI
