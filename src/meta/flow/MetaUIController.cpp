/*
 * Sets up the meta screens, switches the main canvas, the level display, the chests-full panel and
 * the blocker, and pays collected currencies into the balance bit by bit. Initialize takes the
 * data at once but leaves the screens to a routine at the end of the frame. A payment runs from
 * AnimateCurrencies to AnimateValue to Credit, which is the one place that changes the balance.
 * The running payments share the countUps list, through which SettleCountUps can pay all that is
 * still owed at once.
 */
#include "meta/flow/MetaUIController.h"

#include <algorithm>
#include <memory>

#include "core/game/IGame.h"
#include "core/services/ServiceLocator.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Fade.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/chests/ChestRewardScreenController.h"
#include "meta/chests/ChestScreenController.h"
#include "meta/economy/ICurrencyManager.h"
#include "meta/economy/MetaData.h"
#include "meta/flow/CollectedLevelRewardsController.h"
#include "meta/flow/OptionsScreenController.h"
#include "meta/gear/CustomizationScreenController.h"
#include "meta/gear/KiroButtonController.h"
#include "meta/progression/IPlayerXP.h"
#include "meta/progression/PlayerXPData.h"
#include "meta/progression/PlayerXPUiController.h"
#include "meta/shop/ShopScreenController.h"
#include "screens/overlay/AnimateToScreenPointAdvanced.h"

namespace Kiro::Meta {

REGISTER_COMPONENT(MetaUIController, "Kiro.Meta.MetaUIController");

using ZUB::Common::ServiceLocator::ServiceLocator;

void MetaUIController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(chestScreenCtrl));
    fields.Optional(FIELD(chestRewardScreenCtrl));
    fields.Optional(FIELD(kiroButtonCtrl));
    fields.Optional(FIELD(collectedLevelRewardsCtrl));
    fields.Optional(FIELD(customizationScreenCtrl));
    fields.Optional(FIELD(shopScreenCtrl));
    fields.Optional(FIELD(currentLocationText));
    fields.Required(FIELD(mainScreenCanvas));
    fields.Optional(FIELD(chestsFullInfoCanvas));
    fields.Required(FIELD(kiroBtn));
    fields.Optional(FIELD(chestsFullInfoCancelBtn));
    fields.Optional(FIELD(customizationBtn));
    fields.Optional(FIELD(optionBtn));
    fields.Optional(FIELD(shopBtn));
    fields.Required(FIELD(blockerImg));
    fields.Optional(FIELD(optionsScreenCtrl));
    fields.Optional(FIELD(playerXPCtrl));
    fields.State("Data", data);
}

void MetaUIController::OnCreate() {
    gameCtrl = ServiceLocator::Find<Game::IGame>();
    currencyCtrl = ServiceLocator::Find<ICurrencyManager>();
    playerXpCtrl = ServiceLocator::Find<IPlayerXP>();
    if (auto* registry = ServiceLocator::Current(); registry && !registry->HasService<IMetaUI>())
        registry->Register<IMetaUI>(this);
}

void MetaUIController::OnDisable() {
    SettleCountUps();  // a count-up cut short still pays in full
    if (auto* registry = ServiceLocator::Current()) registry->Unregister<IMetaUI>();
}

void MetaUIController::Initialize() {
    if (gameCtrl) data = gameCtrl->MetaData();
    StartRoutine(InitializeScreensLate());
}

Engine::Routine MetaUIController::InitializeScreensLate() {
    // The wait lets the caller finish first: when MetaController::Initialize is the caller, its
    // fade, sound and state machine have been started before any screen is set up.
    co_await Engine::EndOfFrame{};
    // The screens in order: the chest row, the chest opening, gear, options, shop, the start button.
    if (!data) co_return;
    if (chestScreenCtrl) chestScreenCtrl->Initialize(*data);
    if (chestRewardScreenCtrl) chestRewardScreenCtrl->Initialize(*data);
    if (customizationScreenCtrl) customizationScreenCtrl->Initialize(*data);
    if (optionsScreenCtrl) optionsScreenCtrl->Initialize(*data);
    if (shopScreenCtrl) shopScreenCtrl->Initialize(*data);
    if (kiroButtonCtrl) kiroButtonCtrl->Initialize();
}

void MetaUIController::ActivateBlockerObj(bool activate, bool showVisibility) {
    if (!blockerImg) return;
    blockerImg->object().SetActive(activate);
    // An active blocker with showVisibility false is fully transparent, so it can hold back input
    // without darkening the screen; with true it is black at 75 percent.
    blockerImg->color = showVisibility ? Engine::Color{0, 0, 0, 0.75f} : Engine::Color{0, 0, 0, 0};
}

void MetaUIController::ShowMain(bool show) {
    if (mainScreenCanvas) mainScreenCanvas->SetShown(show);
    ShowLevel(show);
}

void MetaUIController::ShowLevel(bool show) {
    if (!playerXPCtrl) return;
    if (auto* group = playerXPCtrl->object().GetComponent<Engine::CanvasGroup>()) group->SetShown(show);
}

void MetaUIController::ShowFullChestInfo(bool show) {
    if (!chestsFullInfoCanvas) return;
    auto& panel = *chestsFullInfoCanvas;
    panel.interactable = show;
    panel.blocksRaycasts = show;
    // Alpha jumps to the far end first, so that the fade covers the whole range whatever an
    // earlier call left behind.
    panel.alpha = show ? 0.0f : 1.0f;
    // A fade still running from an earlier call would write to the same alpha as the new one, so
    // it is ended first.
    Engine::Tween::Kill(panel);
    Engine::Fade::Alpha(panel, show ? 1.0f : 0.0f, 0.2f);
    panel.object().SetActive(show);
}

Engine::Routine MetaUIController::AnimateCurrencies(Engine::Ref<Engine::Object> container,
                                                    Engine::Ref<Engine::Object> target, float delay,
                                                    CurrencyType currencyType, int collectedValue) {
    if (container && target)
        UI::AnimateToScreenPointAdvanced::LaunchAll(*container, target->Position(), delay);
    // The count-up starts 0.3 real seconds after the launch, whatever the flight's own delay is,
    // and also when there was nothing to launch.
    co_await Engine::WaitRealtime(0.3f);
    if (!currencyCtrl) co_return;
    const int start = currencyCtrl->GetAvailableAmount(currencyType);
    // The count-up is started but not awaited, so a caller awaiting this routine goes on without
    // the full amount having been paid. Only the difference of the two values matters to
    // AnimateValue: 120 and 170 make a payment of 50.
    StartRoutine(AnimateValue(start, start + collectedValue, currencyType));
}

Engine::Routine MetaUIController::AnimateValue(int startValue, int targetValue, CurrencyType currencyType) {
    // Each frame credits the step since the last one, so two count-ups at once both arrive whole.
    auto countUp = std::make_shared<CountUp>(CountUp{currencyType, targetValue - startValue, 0});
    countUps.push_back(countUp);
    float t = 0;
    // The second condition skips an amount of zero, and ends the loop after SettleCountUps has
    // marked the payment as complete, so nothing is paid twice. Without a currency manager nothing
    // is ever credited, and the time limit ends the loop instead.
    while (t <= 1 && countUp->credited != countUp->total) {
        t += Engine::Time::Delta();
        const float f = std::clamp(t, 0.0f, 1.0f);
        // The share due by now is rounded down and what was already paid is taken off. With a
        // total of 50 and frames of 0.25 seconds the steps are 12, 13, 12 and 13; the clamp makes
        // the last share exactly 50 even when a long frame overshoots the second.
        Credit(*countUp, static_cast<int>(f * static_cast<float>(countUp->total)) - countUp->credited);
        co_await Engine::NextFrame{};
    }
    // Entries are compared by pointer, so an equal payment running alongside stays in the list.
    // After a settlement the list no longer holds this one, and the call removes nothing.
    std::erase(countUps, countUp);
}

void MetaUIController::Credit(CountUp& countUp, int step) {
    if (step == 0 || !currencyCtrl) return;
    // The step is booked before it is paid, so a settlement triggered from within AddAmount would
    // not count it as still owed.
    countUp.credited += step;
    currencyCtrl->AddAmount(step, countUp.type);
    if (countUp.type != CurrencyType::Xp || !playerXpCtrl || !playerXpCtrl->Data()) return;
    // A level takes exactly its need; what lies beyond it counts toward the next.
    for (int guard = 0; guard < 1000; ++guard) {
        // The need is read anew for each level, as it may differ from one to the next. With 250 XP
        // and needs of 100 and then 120, two levels are gained and 30 XP remain. A need of zero or
        // less stops the loop, since it would always be met, and the guard limits one step to 1000
        // levels.
        const int need = playerXpCtrl->Data()->GetMaxXP();
        if (need <= 0 || currencyCtrl->GetAvailableAmount(CurrencyType::Xp) < need) break;
        currencyCtrl->AddAmount(-need, CurrencyType::Xp);
        playerXpCtrl->AddLevel();
    }
}

void MetaUIController::SettleCountUps() {
    // The loop runs over a copy, because paying calls into other services and a change to countUps
    // meanwhile would invalidate the iteration. The shared pointers keep each payment alive for
    // its waiting routine.
    for (auto& countUp : std::vector(countUps)) {
        Credit(*countUp, countUp->total - countUp->credited);
        // Credit returns early without a currency manager, so the mark is set here in any case; it
        // is what tells a routine that resumes later to stop.
        countUp->credited = countUp->total;
    }
    countUps.clear();
}

}  // namespace Kiro::Meta
