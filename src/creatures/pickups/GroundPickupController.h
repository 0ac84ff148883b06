#pragma once
// An ingredient lying on the ground: 0.2 s after it appears it settles onto the solid ground below it,
// standing on the ground's normal. The first touch shows its taken look and reports the ingredient; it
// stays until a despawner releases it.

#include "creatures/pickups/PickupController.h"
#include "engine/scene/Routine.h"

namespace Kiro::Pickup {

class GroundPickupController : public PickupController {
public:
    static constexpr float YOffset = 0.6f;  // world units above the pickup where its ground ray starts

    void Describe(Engine::Fields& fields) override;
    void OnPlayerEntered(Engine::Ref<Player::IPlayer> player) override;

    Engine::Ref<Engine::Collider2D> CurrentColl() const { return currentColl; }
    void SetCurrentColl(Engine::Ref<Engine::Collider2D> collider) { currentColl = collider; }

protected:
    void OnEnable() override;

private:
    Engine::Routine AlignAfterDelay();
    void AlignToGround();
    static void Show(const Engine::Ref<Engine::Object>& o, bool shown);

    Engine::Ref<Engine::Object> mainObj, pickedUpObj, fxAObj, fxBObj, fxCObj;
    Engine::Ref<Engine::Collider2D> currentColl;
    bool isPickedUp = false;
    Engine::Ref<Engine::Collider2D> coll;
};

}  // namespace Kiro::Pickup
