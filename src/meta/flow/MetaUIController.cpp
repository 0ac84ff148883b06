#include "meta/flow/MetaUIController.h"

#include <algorithm>

#include "core/game/IGame.h"
#include "core/services/ServiceLocator.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Fade.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/economy/ICurrencyManager.h"
#include "meta/economy/MetaData.h"
#include "meta/progression/IPlayerXP.h"
#include "meta/progression/PlayerXPData.h"
#include "screens/overlay/AnimateToScreenPointAdvanced.h"

namespace Kiro::Meta {

REGISTER_COMPONENT(MetaUIController, "Kiro.Meta.MetaUIController");

using ZUB::Common::ServiceLocator::ServiceLocator;

void MetaUIController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(currentLocationText));
    fields.Required(FIELD(mainScreenCanvas));
    fields.Optional(FIELD(chestsFullInfoCanvas));
    fields.Required(FIELD(kiroBtn));
    fields.Optional(FIELD(chestsFullInfoCancelBtn));
    fields.Optional(FIELD(customizationBtn));
    fields.Optional(FIELD(optionBtn));
    fields.Optional(FIELD(shopBtn));
    fields.Required(FIELD(blockerImg));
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
    if (auto* registry = ServiceLocator::Current()) registry->Unregister<IMetaUI>();
}

void MetaUIController::Initialize() {
    if (gameCtrl) data = gameCtrl->MetaData();
    StartRoutine(InitializeScreensLate());
}

Engine::Routine MetaUIController::InitializeScreensLate() {
    co_await Engine::EndOfFrame{};
    // The chest row, the chest opening, gear, options and shop screens and the start button's modifier
    // icons are set up here, in that order, as each comes into the game.
}

void MetaUIController::ActivateBlockerObj(bool activate, bool showVisibility) {
    if (!blockerImg) return;
    blockerImg->object().SetActive(activate);
    blockerImg->color = showVisibility ? Engine::Color{0, 0, 0, 0.75f} : Engine::Color{0, 0, 0, 0};
}

void MetaUIController::ShowMain(bool show) {
    if (!mainScreenCanvas) return;
    mainScreenCanvas->alpha = show ? 1.0f : 0.0f;
    mainScreenCanvas->interactable = show;
    mainScreenCanvas->blocksRaycasts = show;
}

void MetaUIController::ShowFullChestInfo(bool show) {
    if (!chestsFullInfoCanvas) return;
    auto& panel = *chestsFullInfoCanvas;
    panel.interactable = show;
    panel.blocksRaycasts = show;
    panel.alpha = show ? 0.0f : 1.0f;
    Engine::Tween::Kill(panel);
    Engine::Fade::Alpha(panel, show ? 1.0f : 0.0f, 0.2f);
    panel.object().SetActive(show);
}

Engine::Routine MetaUIController::AnimateCurrencies(Engine::Ref<Engine::Object> container,
                                                    Engine::Ref<Engine::Object> target, float delay,
                                                    CurrencyType currencyType, int collectedValue) {
    if (container && target) {
        int i = 0;
        for (auto* icon : container->GetComponentsInChildren<UI::AnimateToScreenPointAdvanced>(true)) {
            icon->SetTarget(target->Position());
            icon->SetDelay(delay * static_cast<float>(i++));
            icon->object().SetActive(true);
        }
    }
    co_await Engine::WaitRealtime(0.3f);
    if (!currencyCtrl) co_return;
    const int start = currencyCtrl->GetAvailableAmount(currencyType);
    StartRoutine(AnimateValue(start, start + collectedValue, currencyType));
}

Engine::Routine MetaUIController::AnimateValue(int startValue, int targetValue, CurrencyType currencyType) {
    float t = 0;
    while (t <= 1) {
        t += Engine::Time::Delta();
        const float f = std::clamp(t, 0.0f, 1.0f);
        const int amount = static_cast<int>(static_cast<float>(startValue) +
                                            f * static_cast<float>(targetValue - startValue));
        if (currencyCtrl) currencyCtrl->SetAmount(amount, currencyType);
        if (currencyType == CurrencyType::Xp && playerXpCtrl && playerXpCtrl->Data() &&
            amount >= playerXpCtrl->Data()->GetMaxXP()) {
            startValue = 0;
            targetValue -= amount;
            playerXpCtrl->AddLevel();
        }
        co_await Engine::NextFrame{};
    }
}

}  // namespace Kiro::Meta
