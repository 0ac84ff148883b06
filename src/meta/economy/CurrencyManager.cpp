/*
 * Keeps the balances in the currency assets of the meta data and announces each change made here,
 * so displays follow without polling. Balance calls look the asset up by type, and a type without
 * an asset reads as zero and ignores writes. Separate lookups by type find the on-screen counters,
 * to move them or give their position. Upgrade prices are worked out from a curve and touch no
 * balance.
 */
#include "meta/economy/CurrencyManager.h"

#include <algorithm>

#include "core/game/IGame.h"
#include "core/services/ServiceLocator.h"
#include "engine/time/Time.h"
#include "meta/economy/CurrencyData.h"
#include "meta/economy/MetaData.h"
#include "meta/gear/UpgradeableCurveData.h"
#include "screens/overlay/CurrencyToastController.h"

namespace Kiro::Meta {

REGISTER_COMPONENT(CurrencyManager, "Kiro.Meta.CurrencyManager");

using ZUB::Common::ServiceLocator::ServiceLocator;

void CurrencyManager::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(allToastCtrls));
    fields.State(FIELD(metaData));
}

void CurrencyManager::OnCreate() {
    metaData = ServiceLocator::Current()->Get<Game::IGame>()->MetaData();
    eventCtrl = ServiceLocator::Current()->Get<Events::IEvent>();
}

Engine::Ref<CurrencyData> CurrencyManager::GetCurrencyByType(CurrencyType type) {
    if (!metaData) return nullptr;
    // The first match wins, so a second asset of the same type would never be reached.
    for (auto& currency : metaData->allCurrencies)
        if (currency && currency->currencyType == type) return currency;
    return nullptr;
}

bool CurrencyManager::HasEnough(int neededAmount, CurrencyType type) {
    auto currency = GetCurrencyByType(type);
    // A missing currency is never enough, not even for a cost of 0.
    return currency && currency->availableAmount >= neededAmount;
}

void CurrencyManager::AddAmount(int amount, CurrencyType type) {
    auto currency = GetCurrencyByType(type);
    if (!currency) return;
    // A negative amount lowers the balance, with no floor at zero; HasEnough is the check to make
    // beforehand.
    currency->availableAmount += amount;
    if (eventCtrl) eventCtrl->InvokeCurrencyUpdated(currency);
}

void CurrencyManager::SetAmount(int amount, CurrencyType type) {
    auto currency = GetCurrencyByType(type);
    if (!currency) return;
    currency->availableAmount = amount;
    if (eventCtrl) eventCtrl->InvokeCurrencyUpdated(currency);
}

int CurrencyManager::GetAvailableAmount(CurrencyType type) {
    auto currency = GetCurrencyByType(type);
    return currency ? currency->availableAmount : 0;
}

Engine::Routine CurrencyManager::AnimateValue(int startValue, int targetValue, CurrencyType currencyType) {
    // The count runs on the caller's component; this service may not outlive it.
    Engine::Ref<CurrencyManager> self(this);
    float lerp = 0;
    do {
        // Unscaled time keeps the count at about one second whatever the game's time scale.
        lerp += Engine::Time::UnscaledDelta();
        float t = std::clamp(lerp, 0.0f, 1.0f);
        // Tested again after every wait, because the service may have gone in the meantime.
        if (!self) co_return;
        // Each step writes the real balance and fires the event: from 100 to 200, a quarter second
        // in gives 125. Any other change made during the count is overwritten by the next step.
        // The loop ends only once lerp has passed 1, so the last write uses t = 1, the target.
        self->SetAmount(static_cast<int>(static_cast<float>(startValue) +
                                         t * static_cast<float>(targetValue - startValue)),
                        currencyType);
        co_await Engine::NextFrame{};
    } while (lerp <= 1);
}

Engine::Ref<UI::CurrencyToastController> CurrencyManager::FindCounter(CurrencyType type) const {
    for (auto& counter : allToastCtrls)
        if (counter && counter->CurrencyType() == type) return counter;
    return nullptr;
}

glm::vec3 CurrencyManager::GetCurrencyPos(CurrencyType type) {
    auto counter = FindCounter(type);
    return counter ? counter->transform().Position() : glm::vec3(0);
}

void CurrencyManager::ShowCurrency(CurrencyType type) {
    if (auto counter = FindCounter(type)) counter->MoveIn();
}

void CurrencyManager::HideCurrency(CurrencyType type) {
    if (auto counter = FindCounter(type)) counter->MoveOut();
}

int CurrencyManager::GetUpgradePrice(int minCost, int maxCost, int currentLevel, int maxLevel,
                                     UpgradeableCurveType curveType) {
    Engine::Ref<UpgradeableCurveData> curve;
    if (metaData)
        for (auto& c : metaData->allUpgradeCurves)
            if (c && c->curveType == curveType) {
                curve = c;
                break;
            }
    // One level only (a zero divisor) or no such curve: the price stays at the start.
    float x = maxLevel != 1 ? static_cast<float>(currentLevel - 1) / static_cast<float>(maxLevel - 1) : 0.0f;
    // The clamp keeps the price between the two costs even where the curve overshoots.
    float y = curve ? std::clamp(curve->curve.Evaluate(x), 0.0f, 1.0f) : 0.0f;
    // Levels count from 1: level 3 of 5 gives x = 2 / 4 = 0.5; if the curve returns 0.25 there,
    // costs 100 and 500 make 200. Fractions are cut off.
    return static_cast<int>(static_cast<float>(minCost) + static_cast<float>(maxCost - minCost) * y);
}

Engine::Ref<Engine::Object> CurrencyManager::GetCurrencyTransform(CurrencyType type) {
    auto counter = FindCounter(type);
    return counter ? Engine::Ref<Engine::Object>(counter->transform()) : nullptr;
}

}  // namespace Kiro::Meta
