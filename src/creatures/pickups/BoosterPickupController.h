#pragma once
// A booster lying in the course: the touch starts the rider's booster of its kind. Its two states swim it
// along (above or below the water line) and play its pop before it releases itself.

#include "creatures/pickups/PickupController.h"
#include "engine/scene/Event.h"
#include "engine/scene/Routine.h"
#include "meta/economy/EconomyTypes.h"

namespace Engine {
class SkeletonAnimation;
class TextRenderer;
}  // namespace Engine
namespace ZUB_Core::FSM {
class FSM_StateManager;
}

namespace Kiro::Pickup {

class BoosterPickupController : public PickupController {
public:
    void Describe(Engine::Fields& fields) override;
    void OnPlayerEntered(Engine::Ref<Player::IPlayer> player) override;
    /// Its idle state moves it.
    void UpdatePosition() override {}

    /// Raised by the touch; the states listen.
    Engine::Event<> PickedUp;

    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> Fsm() const { return fsm; }
    Engine::Ref<Engine::SkeletonAnimation> MainAnim() const { return mainAnim; }
    Meta::BoosterType CurrentBoosterType() const { return currentBoosterType; }

protected:
    void OnEnable() override;

private:
    Engine::Routine StartMachine();

    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> fsm;
    Engine::Ref<Engine::SkeletonAnimation> mainAnim;
    Meta::BoosterType currentBoosterType = Meta::BoosterType::Shield;
    Engine::Ref<Engine::TextRenderer> multiplierText;
};

}  // namespace Kiro::Pickup
