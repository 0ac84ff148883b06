#pragma once
// Toasts for the rider's timed boosters (coin magnet, fish magnet, multiplier): the booster's icon and a
// meter draining with its time; the multiplier's also reads "2X". The container makes them from a template
// when the run's screen states pass on a new booster, and slides them out when it ends.

#include <vector>

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "meta/economy/EconomyTypes.h"

namespace Engine {
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace Engine
namespace Kiro::Meta {
class BoosterData;
}
namespace Kiro::Player {
class IPlayer;
}

namespace Kiro::UI {

class BoosterToastController;

class BoosterToastScreenController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Asks for a toast of that booster; it arrives on a later frame.
    void CreateToast(Meta::BoosterType boosterType);
    /// Slides out the first listed toast of that booster; nothing when there is none.
    void RemoveToast(Meta::BoosterType boosterType);
    /// The toasts made and not yet removed or released, oldest first.
    const std::vector<Engine::Ref<BoosterToastController>>& AllToastCtrl() const { return allToastCtrl; }

    Engine::TemplateRef toastPrefab;
    Engine::Ref<Engine::Object> toastContainer;

private:
    friend class BoosterToastController;
    void Released(const BoosterToastController& toast);

    Meta::BoosterType currentBoosterType = Meta::BoosterType::Shield;
    std::vector<Engine::Ref<BoosterToastController>> allToastCtrl;
};

class BoosterToastController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Initialize(Meta::BoosterType boosterType);
    /// Slides the toast out, once.
    void Remove();
    Meta::BoosterType Type() const { return type; }
    bool IsMovingOut() const { return isMovingOut; }

    Engine::Ref<Engine::RectTransform> moverTrans;
    Engine::Ref<Engine::Image> mainIcon;
    Engine::Ref<Engine::Image> meter;
    Engine::Ref<Engine::Text> multiplierText;

private:
    friend class BoosterToastScreenController;
    void OnUpdate() override;
    void MoveOutToast();

    Meta::BoosterType type = Meta::BoosterType::Shield;
    Engine::Ref<Meta::BoosterData> boosterData;
    Engine::Ref<Player::IPlayer> player;
    float totalTime = 0;
    bool isMovingOut = false;
    bool initialized = false;
    Engine::Ref<BoosterToastScreenController> owner;
};

/// An icon and an amount.
class RewardToastElement : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Initialize(const Engine::Sprite& icon, int amount);

    Engine::Ref<Engine::Image> iconImg;
    Engine::Ref<Engine::Text> amountText;
};

}  // namespace Kiro::UI
