#pragma once
// Coin, gem or XP icons that fly from a reward to a counter (or a fixed point of the screen) and then
// count the currency up. The count credits its steps onto the balance, so spending or another reward
// meanwhile is kept, and whatever is still owed is paid at once when the count is cut short: the
// element goes away, the game goes to the background or quits, or the game saves.
//
//     AnimateCurrency: {container: Icons}

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "meta/economy/EconomyTypes.h"

namespace Kiro::Meta {
class ICurrencyManager;
}

namespace Kiro::UI {

class AnimateCurrency : public Engine::Component {
public:
    static constexpr float IconInterval = 0.1f;  // real seconds between two icons' take-offs
    static constexpr float CountDelay = 0.3f;    // real seconds from the call to the count-up
    static constexpr float CountTime = 1.0f;     // real seconds of the count-up

    void Describe(Engine::Fields& fields) override;

    /// Flies to the currency's counter, then counts up by valueToAdd.
    void StartAnimation(Meta::CurrencyType currencyType, int valueToAdd);
    /// Flies to the currency's fixed point of the screen, then counts up by valueToAdd.
    void StartAnimationToScreenPos(Meta::CurrencyType currencyType, int valueToAdd);
    /// Pays at once what every count of this element still owes.
    void Settle();
    /// What is still to be credited, over every count of this element.
    int Owed() const;

    /// The parent of the icons that fly.
    Engine::Ref<Engine::Object> container;

private:
    struct Credit {
        Meta::CurrencyType type;
        int total = 0;
        int credited = 0;
    };

    void OnCreate() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    glm::vec3 ScreenPoint(Meta::CurrencyType type) const;
    void Start(glm::vec3 target, Meta::CurrencyType type, int valueToAdd);
    Engine::Routine AnimationSequence(glm::vec3 target, std::size_t credit);
    void Pay(Credit& credit, int step);

    Engine::Ref<Meta::ICurrencyManager> currencyCtrl;
    std::vector<Credit> credits;
};

}  // namespace Kiro::UI
