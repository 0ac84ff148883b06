/*
 * Carries the rider through three passages of the wave: a lift up out of the water and two
 * head-first dives into it. Activation makes the rider unhitable and deactivation undoes that, so
 * the two must stay paired. The lift and the plain dive work on the vertical speed V() in the
 * physics step, while the targeted dive writes the height straight into the body in OnUpdate.
 * OnUpdate also compares the height with the wave, switches the rider between behind and before
 * it, and hands over to the in-air or diving state.
 */
#include "rider/player/State_Kiroer_Geysir.h"

#include <algorithm>
#include <cmath>

#include "core/audio/IMusic.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "rider/player/PlayerController.h"
#include "rider/player/PlayerData.h"
#include "rider/player/State_Kiroer_States.h"
#include "world/mechanics/GeysirController.h"

namespace Kiro::Player {

REGISTER_COMPONENT(State_Kiroer_Geysir, "Kiro.Player.State_Kiroer_Geysir");
REGISTER_COMPONENT(State_Kiroer_HeadJump, "Kiro.Player.State_Kiroer_HeadJump");
REGISTER_COMPONENT(State_Kiroer_HeadJumpTargeted, "Kiro.Player.State_Kiroer_HeadJumpTargeted");

namespace {
constexpr float InsideWaveDepth = 1;  // a head jump enters the wave once its top is this far above
}

// Geyser.

void State_Kiroer_Geysir::OnActivate() {
    RegisterEvents();
    SetTrigger(AnimTriggerGlide);
    isPlayingGlideAnim = true;
    isPlayingSpinAnim = false;
    ShowTrail(false);
    ShowDiveParticles(false);
    Ctrl->SetIsHitable(false);
    startPosition = glm::vec3(Rb().Position(), Ctrl->object().Position().z);
    auto geyser = Ctrl->CurrentGeysirCtrl();
    auto coll = geyser ? geyser->Coll() : Engine::Ref<Engine::Collider2D>();
    // The lift aims at the collider's right edge. Without a collider the start stands in,
    // startDistanceX becomes 0, and a collider that turns up later counts as already reached.
    targetPosition = coll ? glm::vec3(coll->Bounds().max, 0) : startPosition;
    startDistanceX = std::abs(targetPosition.x - startPosition.x);
    startDistanceY = std::abs(WaveHeightHere() - startPosition.y);
    upForce = 1;
}

void State_Kiroer_Geysir::OnDeactivate() {
    UnregisterEvents();
    Ctrl->SetIsHitable(true);
    ResetTrigger(AnimTriggerGlide);
    ResetTrigger(AnimTriggerSpin);
}

void State_Kiroer_Geysir::OnFixedUpdate() {
    State_Kiroer_Base::OnFixedUpdate();
    auto geyser = Ctrl->CurrentGeysirCtrl();
    auto coll = geyser ? geyser->Coll() : Engine::Ref<Engine::Collider2D>();
    float& v = V();
    if (!coll) {
        // Left without lift, the rider would hang under water for good: it goes on upwards.
        if (v <= 0) v = Data->geysirMaxForce;
        return;
    }
    float x = Rb().Position().x;
    if (IsThumbDown()) {
        // The two flags let a trigger fire once per press or release. The boost is also fixed at
        // the press: started 4 below the surface and pressed 1 below, depth is 0.25, and a
        // multiplier of 2 gives an upForce of 1.5.
        if (!isPlayingSpinAnim) {
            float depth = startDistanceY > 0 ? std::abs(WaveHeightHere() - Y()) / startDistanceY : 0;
            upForce = Data->geysirForceMulitplierWithThumb * depth + 1;
            SetTrigger(AnimTriggerSpin);
            isPlayingSpinAnim = true;
            isPlayingGlideAnim = false;
        }
    } else if (!isPlayingGlideAnim) {
        upForce = 1;
        SetTrigger(AnimTriggerGlide);
        isPlayingGlideAnim = true;
        isPlayingSpinAnim = false;
    }
    // A geyser that starts level with the rider has already arrived.
    float closed = startDistanceX > 0 ? 1 - std::abs(coll->Bounds().max.x - x) / startDistanceX : 1;
    // Lift grows with the horizontal way covered: entered 4 from the right edge and now 1 away,
    // closed is 0.75. An upForce above 1 reaches the cap sooner but cannot exceed it.
    v = std::clamp(upForce * closed * Data->geysirMaxForce, 0.0f, Data->geysirMaxForce);
}

void State_Kiroer_Geysir::OnUpdate() {
    float w = WaveHeightHere();
    float y = Y();
    // Both tests run in order and the later one wins. With the wave at 5 the rider goes behind it
    // from -1.65 and comes in front again from 3.25.
    if (y + PlayerBehindWaveThreshold >= 0 && y < w) SetBehindWave(1);
    if (w <= y + PlayerBeforeWaveThreshold) SetBehindWave(0);
    if (y >= w) {
        if (MusicCtrl) MusicCtrl->DisableUnderwaterEffect();
        Ctrl->JumpOutOfWave();
        ChangeState<State_Kiroer_InAir>();
    }
}

// Head jump.

void State_Kiroer_HeadJump::OnActivate() {
    RegisterEvents();
    SetTrigger("HeadJump");
    ShowTrail(false);
    ShowDiveParticles(false);
    Ctrl->SetIsHitable(false);
    isInsideWave = false;
}

void State_Kiroer_HeadJump::OnDeactivate() {
    UnregisterEvents();
    Ctrl->SetIsHitable(true);
    ResetTrigger("HeadJump");
}

void State_Kiroer_HeadJump::OnFixedUpdate() {
    State_Kiroer_Base::OnFixedUpdate();
    V() += Data->inAirGravity * Data->headjumpGravityMultiplier * Engine::Time::Delta();
}

void State_Kiroer_HeadJump::OnUpdate() {
    float y = Y();
    // The flag makes the splash happen once per jump; with the wave at 5 it comes below a height
    // of 4.
    if (y >= 0 && WaveHeightHere() > y + InsideWaveDepth && !isInsideWave) {
        isInsideWave = true;
        Ctrl->HitWater();
        SetBehindWave(1);
    }
    if (y <= 0) {
        V() *= Data->headjumpHitWaterSpeedMultiplier;
        SetBehindWave(0);
        Ctrl->DiveIntoWater();
        ChangeState<State_Kiroer_DivingDown>();
    }
}

// Targeted head jump.

void State_Kiroer_HeadJumpTargeted::OnActivate() {
    RegisterEvents();
    SetTrigger("HeadJump");
    ShowTrail(false);
    ShowDiveParticles(false);
    Ctrl->SetIsHitable(false);
    isInsideWave = isUnderWater = false;
    lerpValue = 0;
    startPos = glm::vec3(Rb().Position(), Ctrl->object().Position().z);
    auto goal = Ctrl->DiveGoalTrans();
    // Without a goal the start is the goal, so OnUpdate goes on to diving as soon as x is not
    // below the start.
    targetPos = goal ? goal->Position() : startPos;
    Rb().SetVelocity({0, 0});
    V() = 0;
    startDist = std::abs(targetPos.x - startPos.x);
}

void State_Kiroer_HeadJumpTargeted::OnDeactivate() {
    UnregisterEvents();
    Ctrl->SetIsHitable(true);
    ResetTrigger("HeadJump");
}

void State_Kiroer_HeadJumpTargeted::OnUpdate() {
    auto goal = Ctrl->DiveGoalTrans();
    float goalX = goal ? goal->Position().x : targetPos.x;
    glm::vec2 at = Rb().Position();
    if (at.x >= goalX) ChangeState<State_Kiroer_DivingDown>();
    float y = Y();
    float w = WaveHeightHere();
    if (y >= 0 && w > y + InsideWaveDepth && !isInsideWave) {
        isInsideWave = true;
        Ctrl->HitWater();
        SetBehindWave(1);
    }
    if (y <= 0 && !isUnderWater) {
        isUnderWater = true;
        SetBehindWave(0);
        Ctrl->DiveIntoWater();
    }
    // Progress is read from x, not from time: start at 2, goal at 10, now at 4 gives 1 - 6/8 =
    // 0.25. The curve turns it into a height, clamped between start and goal.
    lerpValue = startDist > 0 ? 1 - std::abs(goalX - at.x) / startDist : 1;
    float t = std::clamp(Data->headjumpTargetedCurve.Evaluate(lerpValue), 0.0f, 1.0f);
    Rb().SetPosition({at.x, startPos.y + (targetPos.y - startPos.y) * t});
}

}  // namespace Kiro::Player
