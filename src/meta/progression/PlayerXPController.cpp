/*
 * Keeps the player's XP and level in the shared meta data: XP is the available amount of the XP
 * data's currency, and filling it raises the level and announces the new one.
 */
#include "meta/progression/PlayerXPController.h"

#include <algorithm>

#include "core/services/ServiceLocator.h"
#include "engine/assets/Fields.h"
#include "meta/economy/CurrencyData.h"
#include "meta/economy/MetaData.h"
#include "meta/progression/PlayerXPData.h"

namespace Kiro::Meta {

REGISTER_COMPONENT(PlayerXPController, "Kiro.Meta.PlayerXPController");

using ZUB::Common::ServiceLocator::ServiceLocator;

void PlayerXPController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.State(FIELD(data));
}

void PlayerXPController::OnCreate() {
    gameCtrl = ServiceLocator::Current()->Get<Game::IGame>();
    eventCtrl = ServiceLocator::Current()->Get<Events::IEvent>();
}

void PlayerXPController::OnEnable() {
    auto meta = gameCtrl->MetaData();
    data = meta ? meta->playerXPData : nullptr;
}

void PlayerXPController::AddXP(int amount) {
    if (!data || !data->currencyData) return;
    auto& xp = data->currencyData->availableAmount;
    int need = std::max(0, data->GetMaxXP());
    // The sum is widened so it cannot overflow, and the need is floored at 0 because clamp
    // requires ordered bounds. With 80 XP, a need of 100 and 50 added, it stops at 100 and the
    // level rises once.
    xp = static_cast<int>(std::clamp<long long>(static_cast<long long>(xp) + amount, 0, need));
    if (xp >= data->GetMaxXP()) {
        xp = 0;  // what lies beyond the need is not carried over
        AddLevel();
    }
}

void PlayerXPController::AddLevel() {
    if (!data) return;
    data->currentLevel++;
    if (eventCtrl) eventCtrl->InvokePlayerUpgraded(data->currentLevel);
}

}  // namespace Kiro::Meta
