// The balance text and the level display follow the economy.

#include "MetaFixture.h"
#include "core/services/ServiceLocator.h"
#include "engine/render/text/FontData.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "meta/economy/CurrencyDisplayText.h"
#include "meta/economy/CurrencyManager.h"
#include "meta/gear/CharacterData.h"
#include "meta/gear/UpgradeableCurveData.h"
#include "meta/progression/PlayerXPController.h"
#include "meta/progression/PlayerXPData.h"
#include "meta/progression/PlayerXPUiController.h"

namespace Kiro::MetaTest {
namespace {

using namespace Kiro::Meta;
using ZUB::Common::ServiceLocator::ServiceLocator;

// Holds the canvas that is the parent of the UI elements. A test makes the service and registers
// it, fills the fields of an inactive display, then activates it.
class DisplayTest : public MetaFixture {
protected:
    DisplayTest() : canvas(Engine::Object::Create("Canvas")) {
        canvas->AddComponent<Engine::RectTransform>();
        canvas->AddComponent<Engine::Canvas>();
    }
    template <class T>
    T& Element(const char* name) {
        // Created as a child of the canvas, with its RectTransform added before the component
        // under test.
        auto o = Engine::Object::Create(name, canvas);
        o->AddComponent<Engine::RectTransform>();
        auto& t = o->AddComponent<T>();
        // The compile-time branch is needed because SetFont is called on T: for an Image or a
        // Button the call is discarded and never compiled.
        if constexpr (std::is_same_v<T, Engine::Text>)
            t.SetFont(&Engine::Assets::Get().Data<Engine::FontData>("ui/font"));
        return t;
    }
    /// The component on an inactive object, so that its fields are set before it is created.
    template <class T>
    T& Inactive(const char* name) {
        auto o = Engine::Object::Create(name);
        o->SetActive(false);
        return o->AddComponent<T>();
    }

    Engine::Ref<Engine::Object> canvas;
};

TEST_F(DisplayTest, ABalanceTextFollowsItsOwnCurrency) {
    auto& coins = AddCurrency(CurrencyType::Coin, 40);
    AddCurrency(CurrencyType::Gem, 3);
    auto& service = Engine::Object::Create("Currencies")->AddComponent<CurrencyManager>();
    // The display gets no direct link to the service, so it has to be registered before the
    // display is activated.
    ServiceLocator::Current()->Register<ICurrencyManager>(&service);
    auto& display = Inactive<CurrencyDisplayText>("CoinText");
    display.mainText = Element<Engine::Text>("Label");
    display.debugButton = Element<Engine::Button>("Debug");
    display.debugValue = 25;
    // The fields must be complete by this point, because activation lets the component start.
    display.object().SetActive(true);
    Frames();
    EXPECT_EQ(display.mainText->GetText(), "40");
    // showDebugButtons is false in a new TestGame, so the button starts hidden.
    EXPECT_FALSE(display.debugButton->object().ActiveSelf());

    // Gems go from 3 to 8 while the coin text must stay as it is.
    service.AddAmount(5, CurrencyType::Gem);
    EXPECT_EQ(display.mainText->GetText(), "40");
    // The flag changes after the display has started, so it must be read again while running and
    // not just once.
    game->showDebugButtons = true;
    Frames();
    ASSERT_TRUE(display.debugButton->object().ActiveSelf());
    // The click adds debugValue: 40 + 25 = 65. No frame passes before the text is checked, so the
    // text follows the change at once.
    display.debugButton->onClick.Invoke();
    EXPECT_EQ(coins.availableAmount, 65);
    EXPECT_EQ(display.mainText->GetText(), "65");
}

TEST_F(DisplayTest, TheLevelDisplayShowsLevelXPAndTheSelectedHead) {
    auto& xpCurrency = AddCurrency(CurrencyType::Xp, 0, ItemPurchaseType::None);
    UpgradeableCurveData curve;
    PlayerXPData xp;
    xp.xpProgressCurve = curve;
    // Level 1 needs minXP, which is where the 100 in the texts below comes from.
    xp.minXP = 100;
    xp.maxXP = 1000;
    xp.currencyData = xpCurrency;
    meta.playerXPData = xp;
    CharacterData kiro, nomki;
    kiro.isSelected = true;
    // Two different sprites, so that the check can tell whose head is shown.
    kiro.characterHeadIconRef = Engine::Sprite("test/panel");
    nomki.characterHeadIconRef = Engine::Sprite("test/sea");
    meta.allCharacters = {kiro, nomki};
    auto& service = Engine::Object::Create("XP")->AddComponent<PlayerXPController>();
    // The service is registered under its interface before the display is activated below.
    ServiceLocator::Current()->Register<IPlayerXP>(&service);

    auto& display = Inactive<PlayerXPUiController>("Level");
    display.levelText = Element<Engine::Text>("LevelText");
    display.xpText = Element<Engine::Text>("XpText");
    display.xpMeter = Element<Engine::Image>("Meter");
    display.debugButton = Element<Engine::Button>("AddXP");
    display.debugButtonLevelUp = Element<Engine::Button>("LevelUp");
    display.headIcon = Element<Engine::Image>("Head");
    display.object().SetActive(true);
    Frames();
    EXPECT_EQ(display.levelText->GetText(), "Lvl 1");
    EXPECT_EQ(display.xpText->GetText(), "0 / 100 XP");
    EXPECT_EQ(display.xpMeter->fillAmount, 0);
    EXPECT_EQ(display.headIcon->GetSprite(), kiro.characterHeadIconRef);
    EXPECT_FALSE(display.debugButton->object().ActiveSelf());

    // Set directly in the data, without the service, so the text and meter can only follow by
    // reading the amount during a frame. The meter shows 40 / 100 = 0.4.
    xpCurrency.availableAmount = 40;
    Frames();
    EXPECT_EQ(display.xpText->GetText(), "40 / 100 XP");
    EXPECT_FLOAT_EQ(display.xpMeter->fillAmount, 0.4f);

    // Both flags are switched before the event is sent, since the display looks up the selected
    // character when it hears of the change. No frame is needed for the new head.
    kiro.isSelected = false;
    nomki.isSelected = true;
    events->InvokeCharacterChanged(false);
    EXPECT_EQ(display.headIcon->GetSprite(), nomki.characterHeadIconRef);

    game->showDebugButtons = true;
    Frames();
    // The display has to turn this click into a level-up through the XP service; the text shows
    // level 2 after the next frames.
    display.debugButtonLevelUp->onClick.Invoke();
    Frames();
    EXPECT_EQ(display.levelText->GetText(), "Lvl 2");
}

}  // namespace
}  // namespace Kiro::MetaTest
