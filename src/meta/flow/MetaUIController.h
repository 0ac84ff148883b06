#pragma once
// The meta screen hub, filed as IMetaUI while the meta root exists: the main screen and its buttons, the
// chests-full panel, the input blocker, and the flight and count-up of collected currencies. The screens
// that open from the main screen join it as they come into the game.

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "meta/flow/IMetaUI.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine
namespace Kiro::Game {
class IGame;
}
namespace Kiro::Meta::Customization {
class CustomizationScreenController;
}
namespace Kiro::Meta {

class ChestRewardScreenController;
class ChestScreenController;
class CollectedLevelRewardsController;
class ICurrencyManager;
class IPlayerXP;
class ShopScreenController;
class KiroButtonController;
class MetaData;
class OptionsScreenController;
class PlayerXPUiController;

class MetaUIController : public Engine::Component, public IMetaUI {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<ChestScreenController> ChestScreenCtrl() const override { return chestScreenCtrl; }
    Engine::Ref<ChestRewardScreenController> ChestRewardScreenCtrl() const override {
        return chestRewardScreenCtrl;
    }
    Engine::Ref<KiroButtonController> KiroButtonCtrl() const override { return kiroButtonCtrl; }
    Engine::Ref<CollectedLevelRewardsController> CollectedLevelRewardsCtrl() const override {
        return collectedLevelRewardsCtrl;
    }
    void ActivateBlockerObj(bool activate, bool showVisibility) override;
    Engine::Routine AnimateCurrencies(Engine::Ref<Engine::Object> container,
                                      Engine::Ref<Engine::Object> target, float delay,
                                      CurrencyType currencyType, int collectedValue) override;
    /// Takes the meta data and, at the end of the frame, sets up the screens.
    void Initialize();
    /// The main screen seen and answering, or gone; the level display comes and goes with it.
    void ShowMain(bool show);
    /// The level display alone, for the after-run collection's XP to fly to.
    void ShowLevel(bool show);
    /// The chests-full panel fades in, or goes at once.
    void ShowFullChestInfo(bool show);
    void SettleCountUps() override;

    Engine::Ref<Customization::CustomizationScreenController> CustomizationScreenCtrl() const {
        return customizationScreenCtrl;
    }
    Engine::Ref<ShopScreenController> ShopScreenCtrl() const { return shopScreenCtrl; }
    Engine::Ref<Engine::Button> KiroBtn() const { return kiroBtn; }
    Engine::Ref<Engine::Button> CustomizationBtn() const { return customizationBtn; }
    Engine::Ref<Engine::Button> ChestsFullInfoCancelBtn() const { return chestsFullInfoCancelBtn; }
    Engine::Ref<Engine::Button> OptionBtn() const { return optionBtn; }
    Engine::Ref<Engine::Button> ShopBtn() const { return shopBtn; }
    Engine::Ref<MetaData> Data() const { return data; }
    Engine::Ref<OptionsScreenController> OptionsScreenCtrl() const { return optionsScreenCtrl; }
    /// The level display of the main screen.
    Engine::Ref<PlayerXPUiController> PlayerXpCtrl() const { return playerXPCtrl; }

    Engine::Ref<Customization::CustomizationScreenController> customizationScreenCtrl;
    Engine::Ref<ShopScreenController> shopScreenCtrl;
    Engine::Ref<ChestScreenController> chestScreenCtrl;
    Engine::Ref<ChestRewardScreenController> chestRewardScreenCtrl;
    Engine::Ref<KiroButtonController> kiroButtonCtrl;
    Engine::Ref<CollectedLevelRewardsController> collectedLevelRewardsCtrl;
    Engine::Ref<Engine::Text> currentLocationText;
    Engine::Ref<Engine::CanvasGroup> mainScreenCanvas;
    Engine::Ref<Engine::CanvasGroup> chestsFullInfoCanvas;
    Engine::Ref<Engine::Button> kiroBtn;
    Engine::Ref<Engine::Button> chestsFullInfoCancelBtn;
    Engine::Ref<Engine::Button> customizationBtn;
    Engine::Ref<Engine::Button> optionBtn;
    Engine::Ref<Engine::Button> shopBtn;
    Engine::Ref<Engine::Image> blockerImg;
    Engine::Ref<OptionsScreenController> optionsScreenCtrl;
    Engine::Ref<PlayerXPUiController> playerXPCtrl;

private:
    void OnCreate() override;
    void OnDisable() override;
    Engine::Routine InitializeScreensLate();
    struct CountUp {
        CurrencyType type;
        int total;
        int credited;
    };
    /// Counts the balance up by target - start over one second of game time; XP that reaches the next
    /// level raises the level and counts on toward what is left.
    Engine::Routine AnimateValue(int startValue, int targetValue, CurrencyType currencyType);
    void Credit(CountUp& countUp, int step);

    std::vector<std::shared_ptr<CountUp>> countUps;

    Engine::Ref<MetaData> data;
    Engine::Ref<Game::IGame> gameCtrl;
    Engine::Ref<ICurrencyManager> currencyCtrl;
    Engine::Ref<IPlayerXP> playerXpCtrl;
};

}  // namespace Kiro::Meta
