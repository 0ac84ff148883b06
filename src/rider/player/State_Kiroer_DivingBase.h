#pragma once
// Under the water: the thumb held turns the rider up, let go it dives on down, each along a blend curve;
// crossing the diving threshold upwards brings it out onto the wave face, climbing.

#include "engine/scene/Object.h"

#include "rider/player/State_Kiroer_Base.h"

namespace Kiro::Player {

class State_Kiroer_DivingBase : public State_Kiroer_Base {
public:
    void OnActivate() override;
    void OnDeactivate() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;
    virtual void CalcVelocity() {}
    virtual void OnThumbReleased() {}
    virtual void OnThumbHeldDown() {}
    /// Tilts the body to the ground it swims along; nothing calls it.
    void AlignToGround();

    float LerpValue = 0;
    float InitVelocity = 0;

protected:
    void OnFixedUpdate() override;

private:
    glm::vec2 oldNormal{0, 1};
};

class State_Kiroer_DivingDown : public State_Kiroer_DivingBase {
public:
    void OnActivate() override;
    void OnDeactivate() override;
    void CalcVelocity() override;
    void OnThumbHeldDown() override;
};

class State_Kiroer_DivingUp : public State_Kiroer_DivingBase {
public:
    void OnActivate() override;
    void OnDeactivate() override;
    void CalcVelocity() override;
    void OnThumbReleased() override;
};

}  // namespace Kiro::Player
