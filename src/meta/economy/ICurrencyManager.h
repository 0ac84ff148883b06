#pragma once
// The currency service: the one place through which screens read and change balances, announce a
// change (`CurrencyUpdated`), count a balance up over a second and slide the currency counters.
// Spenders ask HasEnough first and then add the negative price.

#include "core/services/IGameService.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "meta/economy/EconomyTypes.h"

namespace Kiro::Meta {

class CurrencyData;

class ICurrencyManager : public virtual ZUB::Common::ServiceLocator::IGameService {
public:
    /// The first currency of that type, or none.
    virtual Engine::Ref<CurrencyData> GetCurrencyByType(CurrencyType type) = 0;
    virtual bool HasEnough(int neededAmount, CurrencyType type) = 0;
    /// No bound either way; announces the change.
    virtual void AddAmount(int amount, CurrencyType type) = 0;
    virtual void SetAmount(int amount, CurrencyType type) = 0;
    virtual int GetAvailableAmount(CurrencyType type) = 0;
    /// A count from one balance to another over about a second of real time, setting the balance every
    /// frame; the caller starts it. It ends exactly on the target.
    virtual Engine::Routine AnimateValue(int startValue, int targetValue, CurrencyType currencyType) = 0;
    /// Where that currency's counter is, in the world; the origin without a counter.
    virtual glm::vec3 GetCurrencyPos(CurrencyType type) = 0;
    virtual void ShowCurrency(CurrencyType type) = 0;
    virtual void HideCurrency(CurrencyType type) = 0;
};

}  // namespace Kiro::Meta
