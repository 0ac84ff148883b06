#pragma once
// One balance as text, following `CurrencyUpdated`; a debug button adds to it while debug buttons show.

#include "core/debug/IDebug.h"
#include "core/events/IEvent.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "meta/economy/ICurrencyManager.h"

namespace Kiro::Meta {

class CurrencyDisplayText : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Text> mainText;
    CurrencyType currencyType = CurrencyType::Coin;
    /// What the debug button adds.
    int debugValue = 10;
    Engine::Ref<Engine::Button> debugButton;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDebugClicked();
    void OnCurrencyUpdated(Engine::Ref<CurrencyData> currency);
    void Show(int amount);

    Engine::Ref<Game::IDebug> debugCtrl;
    Engine::Ref<Events::IEvent> eventCtrl;
    Engine::Ref<ICurrencyManager> currencyCtrl;
};

}  // namespace Kiro::Meta
