/*
 * Governs the rider above the wave: free fall, a bounce off a bird, and the glide. Physics steps
 * change the vertical speed V(), and OnUpdate picks the next state from the height H(), where 1 is
 * the wave's top line, and from the thumb. Falling and bouncing turn into gliding on a fresh
 * press, gliding turns back into falling on release, and all three end on the wave face once H()
 * drops below 1.
 */
#include "rider/player/State_Kiroer_InAir.h"

#include <algorithm>

#include "core/audio/AudioController.h"
#include "core/audio/ISfx.h"
#include "core/audio/SfxData.h"
#include "core/game/GameController.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "meta/economy/GameModifierData.h"
#include "meta/economy/MetaData.h"
#include "rider/player/PlayerController.h"
#include "rider/player/PlayerData.h"
#include "rider/player/State_Kiroer_States.h"
#include "world/mechanics/WindController.h"

namespace Kiro::Player {

REGISTER_COMPONENT(State_Kiroer_InAir, "Kiro.Player.State_Kiroer_InAir");
REGISTER_COMPONENT(State_Kiroer_InAirBirdie, "Kiro.Player.State_Kiroer_InAirBirdie");
REGISTER_COMPONENT(State_Kiroer_Gliding, "Kiro.Player.State_Kiroer_Gliding");

namespace {
constexpr float TrickPaysAt = 0.5f;  // normalised time of a trick's animation

bool IsTrick(const Engine::AnimatorStateInfo& state) {
    return state.IsName("Air360") || state.IsName("AirBackFlip");
}
}  // namespace

void State_Kiroer_InAir::OnActivate() {
    RegisterEvents();
    if (auto* anim = Anim()) {
        anim->SetFloat("Velocity", Rb().Velocity().y);
        auto state = anim->GetCurrentState();
        // A trick that is still playing is left to finish; the trigger would pull the animator out
        // of it, and PayTrick would no longer find it.
        if (!state.IsName("AirNoGrab") && !IsTrick(state)) anim->SetTrigger("InAir");
    }
    ShowTrail(false);
    // A thumb still down from before the take-off must not start a glide, so OnUpdate first has to
    // see it up.
    isThumbReleased = false;
    isExtraXPTriggered = false;
    if (AudioKiroCtrl && SfxCtrl && SfxCtrl->Data())
        AudioKiroCtrl->Play(&SfxCtrl->Data()->sfxPlayerAirAtmoLoop, true);
}

void State_Kiroer_InAir::OnDeactivate() {
    UnregisterEvents();
    ResetTrigger("InAir");
}

void State_Kiroer_InAir::OnFixedUpdate() {
    State_Kiroer_Base::OnFixedUpdate();
    V() += Data->inAirGravity * Engine::Time::Delta();
}

void State_Kiroer_InAir::OnUpdate() {
    // On a ramp nothing below runs: no water hit, no glide, no trick pay.
    if (Ctrl->IsInRamp()) return;
    // Every check runs on this frame's values, even after one has changed the state.
    if (H() < 1) {
        Ctrl->HitWater();
        ChangeState<State_Kiroer_OnWaveGoingDown>();
    }
    if (IsThumbDown() && isThumbReleased) ChangeState<State_Kiroer_Gliding>();
    if (!IsThumbDown() && !isThumbReleased) isThumbReleased = true;
    PayTrick();
}

// Pays the bonus at most once per activation, as soon as a trick's animation is half through. It
// polls the animator, so it has to be called every frame.
void State_Kiroer_InAir::PayTrick() {
    if (!GameCtrl || !GameCtrl->HasGameModifierType(Meta::GameModifierType::GameModifierExtraXP)) return;
    auto* anim = Anim();
    if (!anim || isExtraXPTriggered) return;
    auto state = anim->GetCurrentState();
    if (!IsTrick(state) || state.normalizedTime < TrickPaysAt) return;
    for (auto& modifier : GameCtrl->metaData->allGameModifiers)
        if (modifier && modifier->type == Meta::GameModifierType::GameModifierExtraXP) {
            Ctrl->SpawnXPScoreEffect(glm::vec3(Ctrl->PlayerPos(), 0), modifier->extraXPPerTrick);
            break;
        }
    isExtraXPTriggered = true;
}

void State_Kiroer_InAirBirdie::OnActivate() {
    RegisterEvents();
    SetTrigger("BirdBounce");
    // Assigned, not added: the bounce is equally strong however fast the rider was falling.
    V() = Data->birdieForce;
    isThumbReleased = false;
}

void State_Kiroer_InAirBirdie::OnDeactivate() {
    UnregisterEvents();
    ResetTrigger("BirdBounce");
}

void State_Kiroer_InAirBirdie::OnFixedUpdate() {
    State_Kiroer_Base::OnFixedUpdate();
    V() += Data->inAirGravity * Engine::Time::Delta();
}

void State_Kiroer_InAirBirdie::OnUpdate() {
    if (H() < 1) {
        Ctrl->HitWater();
        ChangeState<State_Kiroer_OnWaveGoingDown>();
    }
    if (IsThumbDown() && isThumbReleased) ChangeState<State_Kiroer_Gliding>();
    if (!IsThumbDown() && !isThumbReleased) isThumbReleased = true;
}

void State_Kiroer_Gliding::OnActivate() {
    RegisterEvents();
    SetTrigger("Glide");
    currentGravity = Data->glidingGravity;
    if (AudioKiroCtrl && SfxCtrl && SfxCtrl->Data())
        AudioKiroCtrl->Play(&SfxCtrl->Data()->sfxPlayerGlide, false);
}

void State_Kiroer_Gliding::OnDeactivate() {
    UnregisterEvents();
    ResetTrigger("Glide");
}

void State_Kiroer_Gliding::OnFixedUpdate() {
    State_Kiroer_Base::OnFixedUpdate();
    float& v = V();
    auto wind = Ctrl->CurrentWindCtrl();
    auto windColl = wind ? wind->Coll() : Engine::Ref<Engine::Collider2D>();
    if (!windColl) {
        // Grows per physics step without the step's length, so the fall depends on the step rate:
        // -1 with a factor of 1.01 is about -2.7 after 100 steps. Wind leaves currentGravity
        // alone, and the fall resumes from that value afterwards.
        currentGravity *= Data->glidingGravityIncrease;
        v = currentGravity;
        return;
    }
    Engine::Bounds2D bounds = windColl->Bounds();
    float height = bounds.Size().y;
    forceMultiplier = 1;
    heightThreshold = Threshold * height;
    heightInWindColl = Y() - bounds.min.y;
    // In a channel 10 high the fade starts at 8; a rider 9 above its bottom gets 1 - 1/2 = 0.5.
    // Above the top the term would turn negative, hence the floor of 0.
    if (heightThreshold < heightInWindColl)
        forceMultiplier =
            std::max(0.0f, 1 - (heightInWindColl - heightThreshold) / (height - heightThreshold));
    // The fade scales the speed already gained as well as the new push, and the limits apply last.
    v = std::clamp((Data->insideWindUpForce + v) * forceMultiplier, Data->insideWindMinMaxGravity.x,
                   Data->insideWindMinMaxGravity.y);
}

void State_Kiroer_Gliding::OnUpdate() {
    if (H() < 1) {
        V() *= Data->hitWaterMultiplier;
        // State_Kiroer_OnWaveBase takes its entry speed from the body, not from V(), so the damped
        // speed has to be written there before the change.
        Rb().SetVelocity({Rb().Velocity().x, V()});
        ChangeState<State_Kiroer_OnWaveGoingDown>();
    }
    if (!IsThumbDown()) ChangeState<State_Kiroer_InAir>();
}

}  // namespace Kiro::Player
