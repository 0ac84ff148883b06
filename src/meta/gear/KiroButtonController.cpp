/*
 * Shows the saved game modifiers as a stack of icons and flies a new one onto it. Initialize
 * builds the whole stack from allSavedGameModifiers and subscribes to the closing of the chest
 * reward screen. That closing starts FlyIn when modifierAdded is set; FlyIn waits for the main
 * state, carries the newest icon over on modifierMover and then puts it into the stack. Both rely
 * on one order of siblings: the first child of modifierContainer is the topmost icon.
 */
#include "meta/gear/KiroButtonController.h"

#include <cmath>

#include "core/debug/IDebug.h"
#include "core/events/IEvent.h"
#include "core/fsm/FSM_StateManager.h"
#include "core/game/IGame.h"
#include "core/services/ServiceLocator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "meta/chests/ChestRewardScreenController.h"
#include "meta/economy/GameModifierData.h"
#include "meta/economy/MetaData.h"
#include "meta/flow/IMeta.h"
#include "meta/flow/IMetaUI.h"
#include "meta/flow/State_Meta_Main.h"
#include "meta/gear/GameModifierIconController.h"

namespace Kiro::Meta {

REGISTER_COMPONENT(KiroButtonController, "Kiro.Meta.KiroButtonController");

using ZUB::Common::ServiceLocator::ServiceLocator;

namespace {
constexpr float FlightSeconds = 0.5f;

// Gives the first entry of that type, or an empty reference, in which case CreateIcon makes no
// icon.
Engine::Ref<GameModifierData> ModifierOf(const MetaData& meta, GameModifierType type) {
    for (auto& modifier : meta.allGameModifiers)
        if (modifier && modifier->type == type) return modifier;
    return {};
}
}  // namespace

void KiroButtonController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(modifierIconPrefab));
    fields.Required(FIELD(modifierMover));
    fields.Required(FIELD(modifierSourcePos));
    fields.Required(FIELD(modifierTargetPos));
    fields.Required(FIELD(modifierContainer));
    fields.Optional(FIELD(debugBtnAddCoinMod));
    fields.Optional(FIELD(debugBtnAddScoreMod));
    fields.Optional(FIELD(debugBtnAddXPMod));
    fields.Optional(FIELD(debugBtnAddBoosterMod));
    fields.Required(FIELD(activeContainer));
    fields.State("ModifierAdded", modifierAdded);
    fields.Computed("StackCount", [this] {
        return modifierContainer ? static_cast<int>(modifierContainer->Children().size()) : 0;
    });
}

void KiroButtonController::OnCreate() {
    debugCtrl = ServiceLocator::Find<Game::IDebug>();
    eventCtrl = ServiceLocator::Find<Events::IEvent>();
    if (auto game = ServiceLocator::Find<Game::IGame>()) metaData = game->MetaData();
}

void KiroButtonController::OnEnable() {
    auto bind = [this](const Engine::Ref<Engine::Button>& button, GameModifierType type) {
        if (!button) return;
        button->onClick.Subscribe(this, static_cast<int>(type), [this, type] { AddModifier(type); });
    };
    bind(debugBtnAddCoinMod, GameModifierType::GameModifierExtraCoins);
    bind(debugBtnAddScoreMod, GameModifierType::GameModifierExtraIngredients);
    bind(debugBtnAddXPMod, GameModifierType::GameModifierExtraXP);
    bind(debugBtnAddBoosterMod, GameModifierType::GameModifierExtraBoosters);
}

// Initialize alone subscribes to the chest screen, so after a disable it has to run again before a
// closing chest screen can start a flight.
void KiroButtonController::OnDisable() {
    if (subscribed && metaUICtrl && metaUICtrl->ChestRewardScreenCtrl())
        metaUICtrl->ChestRewardScreenCtrl()->ChestRewardScreenClosed.Unsubscribe(
            this, &KiroButtonController::OnChestRewardScreenClosed);
    subscribed = false;
    for (auto* button : {debugBtnAddCoinMod.Get(), debugBtnAddScoreMod.Get(), debugBtnAddXPMod.Get(),
                         debugBtnAddBoosterMod.Get()})
        if (button) button->onClick.Clear();
}

// The debug buttons follow the debug service in each update and are hidden without it.
void KiroButtonController::OnUpdate() {
    const bool show = debugCtrl && debugCtrl->IsShowingDebugButtons();
    for (auto* button : {debugBtnAddCoinMod.Get(), debugBtnAddScoreMod.Get(), debugBtnAddXPMod.Get(),
                         debugBtnAddBoosterMod.Get()})
        if (button) button->object().SetActive(show);
}

void KiroButtonController::Initialize() {
    if (!metaCtrl) metaCtrl = ServiceLocator::Find<IMeta>();
    if (!metaUICtrl) metaUICtrl = ServiceLocator::Find<IMetaUI>();
    if (!metaData)
        if (auto game = ServiceLocator::Find<Game::IGame>()) metaData = game->MetaData();
    // The stack built below already holds the newest modifier, so no flight is due for it.
    modifierAdded = false;
    // The flag keeps repeated calls from subscribing twice.
    if (!subscribed && metaUICtrl && metaUICtrl->ChestRewardScreenCtrl()) {
        metaUICtrl->ChestRewardScreenCtrl()->ChestRewardScreenClosed.Subscribe(
            this, &KiroButtonController::OnChestRewardScreenClosed);
        subscribed = true;
    }
    if (!modifierContainer || !metaData) return;
    for (auto& child : modifierContainer->Children()) {
        child->SetActive(false);
        child->Destroy();
    }
    if (metaData->allSavedGameModifiers.empty()) return;
    if (activeContainer) activeContainer->SetActive(true);
    const auto& pending = metaData->allSavedGameModifiers;
    // The list runs from oldest to newest, and place i is raised by i steps: three modifiers sit
    // 0, 1 and 2 steps above where their icons were created. An entry without an icon leaves its
    // step empty.
    for (std::size_t i = 0; i < pending.size(); ++i) {
        auto icon = CreateIcon(pending[i].type, modifierContainer);
        if (!icon) continue;
        auto& o = icon->object();
        o.SetPosition(o.Position() + glm::vec3(0, StackStep() * static_cast<float>(i), 0));
        // The newest sits highest and behind the older ones.
        o.SetAsFirstSibling();
    }
}

Engine::Ref<GameModifierIconController> KiroButtonController::CreateIcon(GameModifierType type,
                                                                         Engine::Ref<Engine::Object> parent) {
    auto modifier = metaData ? ModifierOf(*metaData, type) : Engine::Ref<GameModifierData>{};
    if (!modifier || !parent) return {};
    auto o = Engine::Assets::Get().InstantiateNow(modifierIconPrefab.Path(), {parent, {}, 0, false});
    auto* icon = o ? o->GetComponent<GameModifierIconController>() : nullptr;
    if (!icon) return {};
    icon->Initialize(modifier->itemIcon, 1, Engine::Color{1, 1, 1, 1}, false);
    return *icon;
}

float KiroButtonController::StackStep() const {
    // The stack stands on the canvas, where a world unit of the scene is CanvasUnitsPerWorldUnit units.
    float unit = 1;
    if (auto* rect = modifierContainer ? modifierContainer->GetComponent<Engine::RectTransform>() : nullptr) {
        glm::vec3 corners[4];
        rect->WorldCorners(corners);
        // World height divided by the rectangle's own height gives the world size of one canvas
        // unit: a rectangle 200 high that spans 100 in the world gives 0.5. Without a height the
        // factor stays 1, which also avoids a division by zero.
        if (rect->Size().y > 0) unit = std::abs(corners[2].y - corners[0].y) / rect->Size().y;
    }
    return StackingOffset * CanvasUnitsPerWorldUnit * unit;
}

void KiroButtonController::AddModifier(GameModifierType type) {
    if (!metaData) return;
    metaData->allSavedGameModifiers.push_back({type});
    OnChestRewardScreenClosed();
}

void KiroButtonController::OnChestRewardScreenClosed() {
    if (modifierAdded) StartRoutine(FlyIn());
}

Engine::Routine KiroButtonController::FlyIn() {
    // Waits until the current state is the main one, so the flight is not played while another
    // state is up.
    co_await Engine::Until([this] {
        auto fsm = metaCtrl ? metaCtrl->Fsm() : Engine::Ref<ZUB_Core::FSM::FSM_StateManager>{};
        return fsm && fsm->currentState && dynamic_cast<State_Meta_Main*>(fsm->currentState.Get());
    });
    // Tested only after the wait, as the list may have changed meanwhile.
    if (!metaData || metaData->allSavedGameModifiers.empty() || !modifierMover || !modifierSourcePos) {
        modifierAdded = false;
        co_return;
    }
    // The last entry is the one added most recently. Its icon hangs on the mover at local zero, so
    // moving the mover carries the icon along.
    auto icon = CreateIcon(metaData->allSavedGameModifiers.back().type, modifierMover);
    modifierMover->SetPosition(modifierSourcePos->Position());
    if (icon) icon->object().SetLocalPosition(glm::vec3(0));
    co_await Engine::Wait(0.2f);
    glm::vec3 target = modifierTargetPos ? modifierTargetPos->Position() : modifierMover->Position();
    // Lands one step above the first child, the top of the stack; with an empty stack
    // modifierTargetPos is the goal.
    if (modifierContainer && !modifierContainer->Children().empty())
        target = modifierContainer->Children().front()->Position() + glm::vec3(0, StackStep(), 0);
    Engine::Tween::Move(*modifierMover, target, FlightSeconds).Eased(Engine::Ease::InCubic);
    // Lasts as long as the tween, so that the icon changes its parent only after the flight.
    co_await Engine::Wait(FlightSeconds);
    if (icon && modifierContainer) {
        icon->object().SetParent(modifierContainer);
        // First among the siblings, so the next flight measures its target from this icon.
        icon->object().SetAsFirstSibling();
    }
    // Looked at again, since the list can be emptied during the flight; the active container is
    // then hidden.
    if (!metaData->allSavedGameModifiers.empty()) {
        if (modifierTargetPos) modifierMover->SetPosition(modifierTargetPos->Position());
        if (activeContainer) activeContainer->SetActive(true);
    } else if (activeContainer) {
        activeContainer->SetActive(false);
    }
    modifierAdded = false;
}

}  // namespace Kiro::Meta
