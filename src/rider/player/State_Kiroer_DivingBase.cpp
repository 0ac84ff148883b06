/*
 * Moves a submerged rider up or down by blending its vertical speed from the value at entry
 * towards a target, along a curve. Diving down and diving up share the sound, the blend's state
 * and the way out; the thumb switches between them, and a switch starts a new blend from the speed
 * the body then has. Rising above the diving threshold ends the dive on the wave.
 */
#include "rider/player/State_Kiroer_DivingBase.h"

#include <algorithm>
#include <cmath>

#include "core/audio/AudioController.h"
#include "core/audio/IMusic.h"
#include "core/audio/ISfx.h"
#include "core/audio/SfxData.h"
#include "core/helpers/RaycastHelper.h"
#include "core/input/TouchController.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "rider/player/PlayerController.h"
#include "rider/player/PlayerData.h"
#include "rider/player/State_Kiroer_States.h"

namespace Kiro::Player {

REGISTER_COMPONENT(State_Kiroer_DivingBase, "Kiro.Player.State_Kiroer_DivingBase");
REGISTER_COMPONENT(State_Kiroer_DivingDown, "Kiro.Player.State_Kiroer_DivingDown");
REGISTER_COMPONENT(State_Kiroer_DivingUp, "Kiro.Player.State_Kiroer_DivingUp");

namespace {
constexpr float AlignRayLift = 0.1f;
constexpr float AlignMaxDistance = 3;      // ground farther below leaves the body upright
constexpr float AlignMaxSlope = 40;        // degrees from straight up
constexpr float AlignNormalChange = 0.1f;  // the normal must move this much to be taken
constexpr float RadToDeg = 57.2957795f;
}  // namespace

void State_Kiroer_DivingBase::RegisterEvents() {
    State_Kiroer_Base::RegisterEvents();
    if (TouchCtrl) {
        TouchCtrl->HeldDown.Subscribe(this, &State_Kiroer_DivingBase::OnThumbHeldDown);
        TouchCtrl->TouchReleased.Subscribe(this, &State_Kiroer_DivingBase::OnThumbReleased);
    }
}

void State_Kiroer_DivingBase::UnregisterEvents() {
    State_Kiroer_Base::UnregisterEvents();
    if (TouchCtrl) {
        TouchCtrl->HeldDown.Unsubscribe(this, &State_Kiroer_DivingBase::OnThumbHeldDown);
        TouchCtrl->TouchReleased.Unsubscribe(this, &State_Kiroer_DivingBase::OnThumbReleased);
    }
}

void State_Kiroer_DivingBase::OnActivate() {
    RegisterEvents();
    ShowTrail(false);
    ShowDiveParticles(true);
    InitVelocity = Rb().Velocity().y;
    LerpValue = 0;
    oldNormal = {0, 1};
    if (AudioKiroCtrl && SfxCtrl && SfxCtrl->Data())
        AudioKiroCtrl->Play(&SfxCtrl->Data()->sfxPlayerUnderwaterLoop, true);
    if (MusicCtrl) MusicCtrl->EnableUnderwaterEffect();
}

void State_Kiroer_DivingBase::OnDeactivate() {
    UnregisterEvents();
    if (AudioKiroCtrl) AudioKiroCtrl->Stop();
    // Whichever way the rider leaves the water (a death, a geyser, the boat), the music clears again.
    if (MusicCtrl) MusicCtrl->DisableUnderwaterEffect();
}

void State_Kiroer_DivingBase::OnFixedUpdate() {
    // The base step writes the V() left by the previous step; CalcVelocity then prepares the next
    // one. The base step has also compared the height with the same threshold, so the event for
    // leaving the water precedes the change of state.
    State_Kiroer_Base::OnFixedUpdate();
    CalcVelocity();
    if (Y() > Data->divingThreshold) {
        Ctrl->DiveOutOfWater();
        if (MusicCtrl) MusicCtrl->DisableUnderwaterEffect();
        ChangeState<State_Kiroer_OnWaveGoingUp>();
    }
}

// Turns the body to the slope of the ground under it. With no hit, or on too steep a slope, the
// present rotation stays; ground more than 3 below the lifted start sets the body upright.
void State_Kiroer_DivingBase::AlignToGround() {
    auto ground = Ctrl->CurrentCollisionColl();
    if (!Ctrl->Coll()) return;
    glm::vec2 from{Ctrl->Coll()->Bounds().Center().x, Y() + AlignRayLift};
    auto [hit, info] = ZUB_Core::Utilities::RaycastHelper::GetRayHit2D(from, {0, -1, 0}, ground.Get());
    if (!hit) return;
    if (info.distance > AlignMaxDistance) {
        Ctrl->object().SetRotation(0);
        return;
    }
    // A normal of (-0.5, 0.866) gives a slope of 30 degrees, which passes, and atan2(0.5, 0.866)
    // below turns the body by the same 30. The clamp keeps a rounding excess over 1 from making
    // acos return NaN.
    float slope = std::acos(std::clamp(info.normal.y, -1.0f, 1.0f)) * RadToDeg;
    if (slope > AlignMaxSlope) return;
    if (glm::length(info.normal - oldNormal) > AlignNormalChange) oldNormal = info.normal;
    // The hit normal is the ground's world normal, its own rotation included.
    Ctrl->object().SetRotation(std::atan2(-info.normal.x, info.normal.y) * RadToDeg);
}

void State_Kiroer_DivingDown::OnActivate() {
    // Has to run first: it resets LerpValue and InitVelocity, which the head jump case below
    // overwrites.
    State_Kiroer_DivingBase::OnActivate();
    SetTrigger("DiveDown");
    // A targeted head jump goes on at its own speed, at the end of the blend.
    if (Fsm->LastState() && Fsm->LastState()->Type().name == "State_Kiroer_HeadJumpTargeted") {
        LerpValue = 1;
        V() = InitVelocity = Rb().Velocity().y;
    }
}

void State_Kiroer_DivingDown::OnDeactivate() {
    State_Kiroer_DivingBase::OnDeactivate();
    ResetTrigger("DiveDown");
}

void State_Kiroer_DivingDown::CalcVelocity() {
    // LerpValue climbs from 0 to 1 in 1 / diveTurnCurveTopSpeed seconds, so a value of 2 takes
    // half a second. From 2 towards -10, a curve value of 0.25 gives 2 + (-12) * 0.25 = -1; the
    // clamp on the curve keeps the result between the two speeds.
    LerpValue = std::clamp(LerpValue + Engine::Time::Delta() * Data->diveTurnCurveTopSpeed, 0.0f, 1.0f);
    V() = InitVelocity + (Data->diveDownForce - InitVelocity) *
                             std::clamp(Data->diveTurnCurveTop.Evaluate(LerpValue), 0.0f, 1.0f);
}

void State_Kiroer_DivingDown::OnThumbHeldDown() { ChangeState<State_Kiroer_DivingUp>(); }

void State_Kiroer_DivingUp::OnActivate() {
    State_Kiroer_DivingBase::OnActivate();
    SetTrigger("DiveUp");
}

void State_Kiroer_DivingUp::OnDeactivate() {
    State_Kiroer_DivingBase::OnDeactivate();
    ResetTrigger("DiveUp");
}

void State_Kiroer_DivingUp::CalcVelocity() {
    // The same blend with the bottom turn's curve and rate: from -10 towards 8, a curve value of
    // 0.5 gives -10 + 18 * 0.5 = -1.
    LerpValue = std::clamp(LerpValue + Engine::Time::Delta() * Data->diveTurnCurveBottomSpeed, 0.0f, 1.0f);
    V() = InitVelocity + (Data->diveUpForce - InitVelocity) *
                             std::clamp(Data->diveTurnCurveBottom.Evaluate(LerpValue), 0.0f, 1.0f);
}

void State_Kiroer_DivingUp::OnThumbReleased() { ChangeState<State_Kiroer_DivingDown>(); }

}  // namespace Kiro::Player
