#pragma once
// The currency service for the whole game, over the currencies of the meta data.

#include <vector>

#include "core/events/IEvent.h"
#include "engine/scene/Component.h"
#include "meta/economy/ICurrencyManager.h"
#include "meta/gear/GearTypes.h"

namespace Kiro::UI {
class CurrencyToastController;
}

namespace Kiro::Meta {

class MetaData;

class CurrencyManager : public Engine::Component, public ICurrencyManager {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<CurrencyData> GetCurrencyByType(CurrencyType type) override;
    bool HasEnough(int neededAmount, CurrencyType type) override;
    void AddAmount(int amount, CurrencyType type) override;
    void SetAmount(int amount, CurrencyType type) override;
    int GetAvailableAmount(CurrencyType type) override;
    Engine::Routine AnimateValue(int startValue, int targetValue, CurrencyType currencyType) override;
    glm::vec3 GetCurrencyPos(CurrencyType type) override;
    void ShowCurrency(CurrencyType type) override;
    void HideCurrency(CurrencyType type) override;

    /// A price between two costs along a curve of the meta data, by level.
    virtual int GetUpgradePrice(int minCost, int maxCost, int currentLevel, int maxLevel,
                                UpgradeableCurveType curveType);
    /// The first counter of that type, or none.
    virtual Engine::Ref<Engine::Object> GetCurrencyTransform(CurrencyType type);

    /// The counters, each of its own currency.
    std::vector<Engine::Ref<UI::CurrencyToastController>> allToastCtrls;

private:
    void OnCreate() override;
    Engine::Ref<UI::CurrencyToastController> FindCounter(CurrencyType type) const;

    Engine::Ref<MetaData> metaData;
    Engine::Ref<Events::IEvent> eventCtrl;
};

}  // namespace Kiro::Meta
