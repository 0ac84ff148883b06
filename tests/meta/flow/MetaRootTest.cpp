// The meta root and its hub: filing the services once, switching the flow on, the start of a run, the
// blocker and panels, and the count-up of collected currencies over an XP level.

#include "../MetaFixture.h"
#include "core/fsm/FSM_StateManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "meta/chests/ChestScreenController.h"
#include "meta/economy/CurrencyManager.h"
#include "meta/flow/MetaCameraController.h"
#include "meta/flow/MetaController.h"
#include "meta/flow/MetaUIController.h"
#include "meta/flow/State_Meta_Customization.h"
#include "meta/flow/State_Meta_Init.h"
#include "meta/flow/State_Meta_Main.h"
#include "meta/gear/UpgradeableCurveData.h"
#include "meta/progression/PlayerXPController.h"
#include "meta/progression/PlayerXPData.h"
#include "rider/appearance/PlayerUIController.h"
#include "screens/overlay/AnimateToScreenPointAdvanced.h"

namespace Kiro::MetaTest {
namespace {

using namespace Kiro::Meta;
using ZUB::Common::ServiceLocator::ServiceLocator;

// Builds the meta root by hand, with just the parts these tests touch. Initialize is left to the
// tests, because some check what holds before it and others add a chest row or a camera first.
class MetaRootTest : public MetaFixture {
protected:
    MetaRootTest() {
        auto& currencies = Engine::Object::Create("Currencies")->AddComponent<CurrencyManager>();
        // The currency and XP services are filed before the root is switched on, so they are there
        // when the hub and the controller look for them.
        ServiceLocator::Current()->Register<ICurrencyManager>(&currencies);
        // The player starts 20 short of the 100 that the next level needs, so a collected 50
        // carries over the boundary.
        xpCurrency = &AddCurrency(CurrencyType::Xp, 80, ItemPurchaseType::None);
        xp.xpProgressCurve = curve;
        xp.minXP = 100;
        xp.maxXP = 100;
        xp.currencyData = *xpCurrency;
        meta.playerXPData = xp;
        auto& xpService = Engine::Object::Create("XP")->AddComponent<PlayerXPController>();
        ServiceLocator::Current()->Register<IPlayerXP>(&xpService);

        root = Engine::Object::Create("Meta");
        // Kept off until the last line of this constructor, so no component under the root wakes
        // up with its references still empty.
        root->SetActive(false);
        ctrl = &root->AddComponent<MetaController>();
        hub = &Engine::Object::Create("Canvas", root)->AddComponent<MetaUIController>();
        hub->mainScreenCanvas =
            Engine::Object::Create("Main", hub->object())->AddComponent<Engine::CanvasGroup>();
        hub->chestsFullInfoCanvas =
            Engine::Object::Create("Full", hub->object())->AddComponent<Engine::CanvasGroup>();
        hub->blockerImg = Engine::Object::Create("Blocker", hub->object())->AddComponent<Engine::Image>();
        hub->kiroBtn = Engine::Object::Create("Kiro", hub->object())->AddComponent<Engine::Button>();
        auto flow = Engine::Object::Create("Flow", root);
        // The flow has a switch of its own. Turning the root on leaves it off, and the state
        // machine does not start before its states and initial state are set.
        flow->SetActive(false);
        auto& fsm = flow->AddComponent<ZUB_Core::FSM::FSM_StateManager>();
        // Makes one switched-off child of the flow for each state. The type cannot be deduced from
        // the name argument, which is why the calls spell out the template operator.
        auto state = [&]<class T>(const char* name) -> T& {
            auto o = Engine::Object::Create(name, flow);
            o->SetActive(false);
            return o->template AddComponent<T>();
        };
        fsm.initialState = state.template operator()<State_Meta_Init>("Init");
        state.template operator()<State_Meta_Main>("Main");
        // Kept in a member because the gear test starts a routine on this state directly.
        customization = &state.template operator()<State_Meta_Customization>("Customization");
        ctrl->fsm = fsm;
        ctrl->metaUICtrl = *hub;
        display = &Engine::Object::Create("Rider", root)->AddComponent<Player::PlayerUIController>();
        ctrl->playerUiCtrl = *display;
        root->SetActive(true);
    }

    UpgradeableCurveData curve;
    PlayerXPData xp;
    CurrencyData* xpCurrency = nullptr;
    Engine::Ref<Engine::Object> root;
    MetaController* ctrl = nullptr;
    MetaUIController* hub = nullptr;
    Player::PlayerUIController* display = nullptr;
    State_Meta_Customization* customization = nullptr;
};

TEST_F(MetaRootTest, InitializeFilesTheRootOnceAndOpensOnTheMainScreen) {
    // The hub files itself as soon as the root is switched on, while the root's own service
    // appears only with Initialize.
    EXPECT_TRUE(ServiceLocator::Current()->HasService<IMetaUI>());
    EXPECT_FALSE(ServiceLocator::Current()->HasService<IMeta>());
    ctrl->Initialize();
    ctrl->Initialize();  // a second call keeps the first filing and re-runs the rest
    Frames();
    // The controller is cast to the interface before comparing, since a base class pointer may
    // differ in address from the object's own.
    EXPECT_EQ(ServiceLocator::Current()->Get<IMeta>().Get(), static_cast<IMeta*>(ctrl));
    EXPECT_EQ(ctrl->Data().Get(), &meta);
    // Stops the test when there is no state, as the next line reads through the pointer. The flow
    // began in the init state and has moved on to the main one by now.
    ASSERT_TRUE(ctrl->fsm->currentState);
    EXPECT_NE(dynamic_cast<State_Meta_Main*>(ctrl->fsm->currentState.Get()), nullptr);
    EXPECT_FLOAT_EQ(hub->mainScreenCanvas->alpha, 1);
    EXPECT_TRUE(hub->mainScreenCanvas->interactable);
    // The start button: the run's sections are set, the game flow is told, and input stays blocked.
    int goes = 0;
    events->GoKiroPressed().Subscribe(root.Get(), 9, [&goes] { ++goes; });
    hub->kiroBtn->onClick.Invoke();
    EXPECT_EQ(goes, 1);
    EXPECT_TRUE(hub->blockerImg->object().ActiveSelf());
    // The rider on the home screen goes just before the root does, a second after the press.
    Seconds(0.9f);
    EXPECT_TRUE(display->object().ActiveSelf());
    Seconds(0.15f);
    EXPECT_FALSE(display->object().ActiveSelf());

    // Switching the root off takes both services out again, so a later lookup cannot find a screen
    // that is no longer there.
    root->SetActive(false);
    EXPECT_FALSE(ServiceLocator::Current()->HasService<IMeta>());
    EXPECT_FALSE(ServiceLocator::Current()->HasService<IMetaUI>());
}

TEST_F(MetaRootTest, TheBlockerAndTheChestsFullPanel) {
    // The first argument decides whether input is blocked, the second whether the blocker is seen.
    // With (true, false) it stays active but fully transparent, and with a first argument of false
    // the second no longer matters.
    hub->ActivateBlockerObj(true, true);
    EXPECT_TRUE(hub->blockerImg->object().ActiveSelf());
    EXPECT_FLOAT_EQ(hub->blockerImg->color.a, 0.75f);
    hub->ActivateBlockerObj(true, false);
    EXPECT_FLOAT_EQ(hub->blockerImg->color.a, 0);
    hub->ActivateBlockerObj(false, true);
    EXPECT_FALSE(hub->blockerImg->object().ActiveSelf());

    hub->ShowFullChestInfo(true);
    // Opening fades in and needs time, so the alpha is read after 0.3 s; closing is checked with
    // no frame in between.
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(hub->chestsFullInfoCanvas->alpha, 1);
    hub->ShowFullChestInfo(false);
    EXPECT_FALSE(hub->chestsFullInfoCanvas->object().ActiveSelf());  // at once, in the same frame
}

TEST_F(MetaRootTest, TheGearTransitionFadesTheChestRowAndGlidesTheCameraToTheGearView) {
    // The row and the camera are hooked up before Initialize, so the flow finds both when it
    // starts.
    auto& row = Engine::Object::Create("Chests", hub->object())->AddComponent<ChestScreenController>();
    row.canvasGroup = row.object().AddComponent<Engine::CanvasGroup>();
    hub->chestScreenCtrl = row;
    auto& camera = Engine::Object::Create("MetaCamera", root)->AddComponent<MetaCameraController>();
    camera.cam = camera.object().AddComponent<Engine::Camera>();
    camera.gearsPos = Engine::Object::Create("GearsView", root);
    camera.gearsPos->SetPosition({4, 2, -6});
    ctrl->metaCamCtrl = camera;
    ctrl->Initialize();
    Frames();
    // The state is entered before its routine is started, because the routine runs on that state's
    // own object.
    ctrl->fsm->ChangeState<State_Meta_Customization>();
    customization->StartRoutine(customization->TransitionToGears());
    // At 0.3 s the row has faded out and takes no input, while the camera is still on its way; at
    // 1.3 s the camera has arrived. The row's fade is thus shorter than the glide.
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(row.canvasGroup->alpha, 0);
    EXPECT_FALSE(row.canvasGroup->interactable);
    EXPECT_NE(camera.object().Position(), glm::vec3(4, 2, -6));
    Seconds(1);
    EXPECT_NEAR(glm::distance(camera.object().Position(), glm::vec3(4, 2, -6)), 0, 1e-4f);
    // Leaving the gear screen brings the row back.
    ctrl->fsm->ChangeState<State_Meta_Main>();
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(row.canvasGroup->alpha, 1);
    EXPECT_TRUE(row.canvasGroup->interactable);
}

TEST_F(MetaRootTest, CollectedXPCountsUpOverALevelAndTheIconsLeaveOneAfterAnother) {
    // The icons are found as children of this container and start switched off, so the routine
    // itself has to show them.
    auto container = Engine::Object::Create("Icons");
    auto target = Engine::Object::Create("Counter");
    target->SetPosition({5, 3, 0});
    std::vector<UI::AnimateToScreenPointAdvanced*> icons;
    for (int i = 0; i < 3; ++i) {
        auto o = Engine::Object::Create("Icon", container);
        o->SetActive(false);
        icons.push_back(&o->AddComponent<UI::AnimateToScreenPointAdvanced>());
        icons.back()->duration = 0.2f;
    }
    const int levelBefore = xp.currentLevel;
    hub->StartRoutine(hub->AnimateCurrencies(container, target, 0.1f, CurrencyType::Xp, 50));
    Frames();
    EXPECT_TRUE(icons[2]->object().ActiveSelf());
    // The gap is multiplied by the icon's place: the third one waits 2 * 0.1 s, then flies for 0.2
    // s, and so is home after about 0.4 s.
    EXPECT_FLOAT_EQ(icons[2]->delay, 0.2f);
    // Just short of the wait, so the balance must be untouched; the next 0.1 s crosses it and the
    // count has begun.
    Seconds(0.25f);
    EXPECT_EQ(xpCurrency->availableAmount, 80);  // the count-up waits 0.3 s
    Seconds(0.1f);
    EXPECT_GT(xpCurrency->availableAmount, 80);
    Seconds(1.1f);
    // 80 + 50 passes 100: one level up, which takes exactly its need, and the rest stays.
    EXPECT_EQ(xp.currentLevel, levelBefore + 1);
    // 80 + 50 = 130, less the 100 the level takes, leaves 30.
    EXPECT_EQ(xpCurrency->availableAmount, 30);
    for (auto* icon : icons) EXPECT_FALSE(icon->object().ActiveSelf());  // home and ready to fly again
}

TEST_F(MetaRootTest, OverlappingCountUpsBothArriveAndOneCutShortStillPays) {
    auto& coins = AddCurrency(CurrencyType::Coin, 100);
    // With no container and no target there are no icons to fly, and the currency is still counted
    // up.
    auto none = Engine::Ref<Engine::Object>();
    hub->StartRoutine(hub->AnimateCurrencies(none, none, 0, CurrencyType::Coin, 40));
    Seconds(0.5f);
    // Starts while the first count is running. Each count has to add its own share to the balance
    // as it stands; one that wrote a total fixed at its start would wipe out part of the other.
    // Both together give 100 + 40 + 25 = 165.
    hub->StartRoutine(hub->AnimateCurrencies(none, none, 0, CurrencyType::Coin, 25));
    Seconds(2);
    EXPECT_EQ(coins.availableAmount, 165);

    hub->StartRoutine(hub->AnimateCurrencies(none, none, 0, CurrencyType::Coin, 35));
    // The count has begun but is not through, so the balance is still under 165 + 35 = 200.
    Seconds(0.6f);
    EXPECT_LT(coins.availableAmount, 200);
    root->SetActive(false);  // the meta screen goes while counting
    // No frame passes after the root is switched off, so the part not yet counted must be paid
    // during the switch itself.
    EXPECT_EQ(coins.availableAmount, 200);
}

}  // namespace
}  // namespace Kiro::MetaTest
