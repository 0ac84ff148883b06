#pragma once
// A currency counter at the top of the overlay: the balance of one currency beside its icon, slid in and
// out by the currency service. In the meta layer it carries a shop button; with debug buttons on, a
// button that adds a fixed amount.
//
//     CurrencyToastController: {text: Mover/Count, icon: Mover/Icon, moverTrans: Mover, currencyType: Gem,
//                               shopBtn: Mover/Shop, debugButton: Mover/Debug, debugValue: 100}

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "meta/economy/EconomyTypes.h"

namespace Engine {
enum class Ease;
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace Engine
namespace Kiro::Analytics {
class IFirebaseAnalytics;
}
namespace Kiro::Events {
class IEvent;
}
namespace Kiro::Game {
class IDebug;
class IGame;
}  // namespace Kiro::Game
namespace Kiro::Meta {
class CurrencyData;
class ICurrencyManager;
}  // namespace Kiro::Meta

namespace Kiro::UI {

class CurrencyToastController : public Engine::Component {
public:
    static constexpr float MoveInPos = 24;   // the mover's anchored y when in, canvas units
    static constexpr float HeightPos = 200;  // and when out, above the screen's edge
    static constexpr float MoveTime = 0.3f;  // game seconds of a slide

    void Describe(Engine::Fields& fields) override;

    Meta::CurrencyType CurrencyType() const { return currencyType; }
    /// Slides the counter onto the screen; the shop button shows only in the meta layer after the chest
    /// tutorial.
    virtual void MoveIn();
    /// Slides it out above the screen's edge.
    virtual void MoveOut();

    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Button> debugButton;
    int debugValue = 100;
    Engine::Ref<Engine::RectTransform> moverTrans;
    Meta::CurrencyType currencyType = Meta::CurrencyType::Coin;
    Engine::Ref<Engine::Button> shopBtn;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnShopButtonClicked();
    void OnDebugButtonClicked();
    void SlideTo(float y, Engine::Ease ease);

    Engine::Ref<Game::IDebug> debugCtrl;
    Engine::Ref<Meta::ICurrencyManager> currencyCtrl;
    Engine::Ref<Events::IEvent> eventCtrl;
    Engine::Ref<Analytics::IFirebaseAnalytics> analyticsCtrl;
    Engine::Ref<Game::IGame> gameCtrl;
    Engine::Ref<Meta::CurrencyData> currencyData;
};

/// A second holder of counters, with the same show and hide by type.
class CurrencyToastContainer : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void ShowCurrency(Meta::CurrencyType type);
    void HideCurrency(Meta::CurrencyType type);

    std::vector<Engine::Ref<CurrencyToastController>> allToastCtrls;
};

}  // namespace Kiro::UI
