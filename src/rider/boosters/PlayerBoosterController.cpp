/*
 * Keeps the rider's boosters by kind: allCreatedBoosters holds the running ones, loading the kinds
 * still on their way. CreateBooster restarts a listed booster, leaves a pending load alone, or
 * starts a load that ends in OnBoosterLoaded. A booster whose time is up comes back through
 * RemoveBooster, the same path a hit takes for the shield. BoosterCreated and BoosterRemoved are
 * raised after the list has changed, so handlers see its new state.
 */
#include "rider/boosters/PlayerBoosterController.h"

#include <algorithm>

#include "core/events/IEvent.h"
#include "core/game/IGame.h"
#include "core/services/ServiceLocator.h"
#include "engine/assets/Fields.h"
#include "engine/input/Input.h"
#include "meta/economy/BoosterData.h"
#include "meta/economy/MetaData.h"
#include "rider/boosters/PlayerBoosterBase.h"
#include "rider/boosters/PlayerMagnetController.h"

namespace Kiro::Player {

REGISTER_COMPONENT(PlayerBoosterController, "Kiro.Player.PlayerBoosterController");

using Meta::BoosterType;
using Locator = ZUB::Common::ServiceLocator::ServiceLocator;

void PlayerBoosterController::Describe(Engine::Fields& fields) {
    fields.Required(FIELD(shieldRef));
    fields.Required(FIELD(coinMagnetRef));
    fields.Required(FIELD(fishMagnetRef));
    fields.Required(FIELD(multiplierRef));
    fields.State(FIELD(allCreatedBoosters));
}

void PlayerBoosterController::OnCreate() {
    gameCtrl = Locator::Find<Game::IGame>();
    eventCtrl = Locator::Find<Events::IEvent>();
    allCreatedBoosters.clear();
}

// The subscriptions last only while the component is enabled. OnDisable has to undo the same two
// pairs, or a disabled controller would go on reacting to picks and revives.
void PlayerBoosterController::OnEnable() {
    if (!eventCtrl) return;
    eventCtrl->PlayerBoosterSelected().Subscribe(this, &PlayerBoosterController::OnBoosterPicked);
    eventCtrl->PlayerRevived().Subscribe(this, &PlayerBoosterController::OnPlayerRevived);
}

void PlayerBoosterController::OnDisable() {
    if (!eventCtrl) return;
    eventCtrl->PlayerBoosterSelected().Unsubscribe(this, &PlayerBoosterController::OnBoosterPicked);
    eventCtrl->PlayerRevived().Unsubscribe(this, &PlayerBoosterController::OnPlayerRevived);
}

void PlayerBoosterController::OnUpdate() {
    // Debug keys, in every build.
    if (Engine::Input::GetKeyDown(Engine::Key::C)) CreateBooster(BoosterType::CoinMagnet);
    if (Engine::Input::GetKeyDown(Engine::Key::F)) CreateBooster(BoosterType::FishMagnet);
}

void PlayerBoosterController::OnBoosterPicked(BoosterType type) {
    if (type == BoosterType::FastForward) return;
    CreateBooster(type);
}

void PlayerBoosterController::CreateBooster(BoosterType type) {
    if (auto existing = GetExistingBooster(type)) {
        // The booster gets its own data back, which refills its time instead of adding to it: with
        // 3 of 10 seconds left, a second pick gives 10, not 13.
        existing->Initialize(existing->BoosterData());
        return;
    }
    // The load under way starts the booster at its full time when it arrives.
    if (IsLoading(type)) return;
    Engine::TemplateRef ref = GetBoosterAssetReference(type);
    if (ref.Path().empty()) return;
    // The meta data lists every kind that can be picked; there is no fallback.
    Engine::Ref<Meta::BoosterData> data = GetBoosterByType(type);
    if (!data) return;
    // Marked only after the checks above, because nothing but the completion callback clears the
    // mark, and one left behind would make later picks of this kind return early. It also precedes
    // Instantiate, so a load that completes at once still finds its mark to erase.
    loading.push_back(type);
    Engine::Placement placement;
    // The booster must sit below this object, since RemoveSelf finds the controller by searching
    // its parents.
    placement.parent = Engine::Ref<Engine::Object>(&object());
    placement.worldSpace = false;
    Engine::Assets::Get()
        .Instantiate(ref, placement)
        .OnComplete(this, [this, type, data](const Engine::Ref<Engine::Object>& instance) {
            // Cleared before the result is looked at, so a load that yields nothing usable still
            // leaves the kind free to be picked again.
            std::erase(loading, type);
            OnBoosterLoaded(data, instance);
        });
}

void PlayerBoosterController::OnBoosterLoaded(Engine::Ref<Meta::BoosterData> data,
                                              const Engine::Ref<Engine::Object>& instance) {
    if (!instance) return;
    Engine::Ref<PlayerBoosterBase> booster(instance->GetComponent<PlayerBoosterBase>());
    if (!booster || !data) {
        // An object without a booster component never enters the list, so it has to be released
        // here.
        Engine::Assets::Get().ReleaseInstance(*instance);
        return;
    }
    // Initialize comes before the listing because it sets the kind that GetExistingBooster
    // compares.
    booster->Initialize(data);
    allCreatedBoosters.push_back(booster);
    const BoosterType type = data->type;
    BoosterCreated.Invoke(type);
    if (type == BoosterType::CoinMagnet) currentCoinMagnetCtrl = booster.As<PlayerMagnetController>();
    if (type == BoosterType::FishMagnet) currentFishMagnetCtrl = booster.As<PlayerMagnetController>();
}

void PlayerBoosterController::RemoveBooster(BoosterType type) {
    auto booster = GetExistingBooster(type);
    if (!booster) return;
    booster->Remove();
    std::erase(allCreatedBoosters, booster);
    // Raised last, so a handler that calls GetExistingBooster no longer finds the removed booster.
    BoosterRemoved.Invoke(type);
}

void PlayerBoosterController::RemoveAllBoosters() { RemoveBooster(BoosterType::Shield); }

void PlayerBoosterController::OnPlayerRevived() {
    // A copy: a restart may not change the list, but a handler of the restart could.
    auto boosters = allCreatedBoosters;
    // A magnet or multiplier that was nearly out therefore runs its full time again after a
    // revive.
    for (auto& booster : boosters)
        if (booster) booster->Initialize(booster->BoosterData());
}

Engine::Ref<PlayerBoosterBase> PlayerBoosterController::GetExistingBooster(BoosterType type) const {
    for (auto& booster : allCreatedBoosters)
        if (booster && booster->Type() == type) return booster;
    return {};
}

Engine::Ref<Meta::BoosterData> PlayerBoosterController::GetBoosterByType(BoosterType type) const {
    Engine::Ref<Meta::MetaData> meta = gameCtrl ? gameCtrl->MetaData() : nullptr;
    if (!meta) return {};
    for (auto& booster : meta->allBoosters)
        if (booster && booster->type == type) return booster;
    return {};
}

Engine::TemplateRef PlayerBoosterController::GetBoosterAssetReference(BoosterType type) const {
    switch (type) {
        case BoosterType::Shield:
            return shieldRef;
        case BoosterType::CoinMagnet:
            return coinMagnetRef;
        case BoosterType::FishMagnet:
            return fishMagnetRef;
        case BoosterType::Multiplier:
            return multiplierRef;
        case BoosterType::FastForward:
            break;
    }
    // CreateBooster takes the empty reference as nothing to load and returns before marking the
    // kind.
    return {};
}

bool PlayerBoosterController::IsLoading(BoosterType type) const {
    return std::ranges::find(loading, type) != loading.end();
}

}  // namespace Kiro::Player
