#pragma once
// The popup for too few coins or gems: it names what is missing and offers it at once. Its purchase adds
// the missing amount without a store purchase; the run's revive and booster offers follow its events.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "meta/economy/EconomyTypes.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine
namespace Kiro::Audio {
class ISfx;
}
namespace Kiro::Game {
class IGame;
}
namespace Kiro::Meta {
class ICurrencyManager;
}

namespace Kiro::UI {

class OutOfCurrencyScreenController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Opens the popup for `missingAmount` of that currency under the header, and raises ScreenOpened.
    void Show(const std::string& headerText, Meta::CurrencyType missingCurrencyType, int missingAmount);
    /// Raises ScreenClosed, then closes the popup.
    void Hide();

    Engine::Event<> ScreenOpened;
    /// The missing amount has been added; raised before ScreenClosed.
    Engine::Event<> CurrencyPurchased;
    Engine::Event<> ScreenClosed;

    Engine::Ref<Engine::Button> purchaseButton;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Image> missingCurrencyIcon;
    Engine::Ref<Engine::Text> headerText;
    Engine::Ref<Engine::Text> missingAmountText;

    int MissingAmount() const { return missingAmount; }
    Meta::CurrencyType MissingCurrencyType() const { return missingCurrencyType; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPurchaseButtonPressed();

    Engine::Ref<Meta::ICurrencyManager> currencyCtrl;
    Engine::Ref<Audio::ISfx> sfxCtrl;
    Engine::Ref<Game::IGame> gameCtrl;
    int missingAmount = 0;
    Meta::CurrencyType missingCurrencyType = Meta::CurrencyType::Coin;
};

}  // namespace Kiro::UI
