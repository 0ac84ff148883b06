/*
 * Holds the rider's states for death, the boat and the end of a mission. A death stops the body,
 * and the death states' empty physics step writes no velocity after that. The revive event gives
 * back health and calls Revive, where the kind of death picks the riding state by the current
 * height; the change of state then runs the clean-up. The boat states keep the shared handlers:
 * the deck waits for the drop event, the jump follows, and falling below height 1 hands over to
 * the wave.
 */
#include "rider/player/State_Kiroer_Died.h"

#include "rider/player/RiderVoice.h"

#include "core/audio/AudioController.h"
#include "core/audio/IMusic.h"
#include "core/audio/ISfx.h"
#include "core/audio/SfxData.h"
#include "core/events/IEvent.h"
#include "core/game/GameController.h"
#include "core/game/ILevelCollector.h"
#include "core/input/TouchController.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "rider/player/PlayerController.h"
#include "rider/player/PlayerData.h"
#include "rider/player/RiderVoice.h"
#include "rider/player/State_Kiroer_States.h"

namespace Kiro::Player {

REGISTER_COMPONENT(State_Kiroer_Died, "Kiro.Player.State_Kiroer_Died");
REGISTER_COMPONENT(State_Kiroer_DiedInOcean, "Kiro.Player.State_Kiroer_DiedInOcean");
REGISTER_COMPONENT(State_Kiroer_DiedInSky, "Kiro.Player.State_Kiroer_DiedInSky");
REGISTER_COMPONENT(State_Kiroer_DiedOnWave, "Kiro.Player.State_Kiroer_DiedOnWave");
REGISTER_COMPONENT(State_Kiroer_RideOnBoat, "Kiro.Player.State_Kiroer_RideOnBoat");
REGISTER_COMPONENT(State_Kiroer_JumpFromBoat, "Kiro.Player.State_Kiroer_JumpFromBoat");
REGISTER_COMPONENT(State_Kiroer_MissionCompleted, "Kiro.Player.State_Kiroer_MissionCompleted");

namespace {
constexpr float MusicFade = 1;           // seconds
constexpr float SkySlowDown = 0.98f;     // per frame, once a rider dead in the sky is back in the wave
constexpr float BoatJumpSpeed = 10;      // units/s upwards
constexpr float FastBoatJumpSpeed = 20;  // after a fast-forward start

void ShowFigure(Engine::Animator* anim, bool show) {
    if (anim) anim->object().SetActive(show);
}

/// Exactly 0 and 1 count as on the wave.
bool OnWave(float h) { return h >= 0 && h <= 1; }
}  // namespace

// Death, common part.

void State_Kiroer_Died::RegisterEvents() {
    // The base version is not called, so a second death, a bird or a boat cannot pull a dead rider
    // out of this state.
    if (!EventCtrl) return;
    EventCtrl->PlayerRevived().Subscribe(this, &State_Kiroer_Died::OnPlayerRevived);
    EventCtrl->PlayerReviveCountdownStarted().Subscribe(this,
                                                        &State_Kiroer_Died::OnPlayerReviveCountdownStarted);
    // Ammunition scrolled into a dead rider still arms it, or a revive would meet a fight it cannot end.
    EventCtrl->PlayerTouchedAmmo().Subscribe(this, &State_Kiroer_Died::OnAmmoTouched);
}

void State_Kiroer_Died::UnregisterEvents() {
    if (!EventCtrl) return;
    EventCtrl->PlayerRevived().Unsubscribe(this, &State_Kiroer_Died::OnPlayerRevived);
    EventCtrl->PlayerReviveCountdownStarted().Unsubscribe(this,
                                                          &State_Kiroer_Died::OnPlayerReviveCountdownStarted);
    EventCtrl->PlayerTouchedAmmo().Unsubscribe(this, &State_Kiroer_Died::OnAmmoTouched);
}

void State_Kiroer_Died::OnActivate() {
    RegisterEvents();
    if (TouchCtrl) TouchCtrl->InvokeTouchReleased();
    ShowTrail(false);
    if (Ctrl->Coll()) Ctrl->Coll()->SetEnabled(true);
    Ctrl->SetIsHitable(false);
    // V() and the body are cleared separately: the physics step of the death states is empty, so a
    // new V() would not reach the body by itself.
    V() = 0;
    Rb().SetVelocity({0, 0});
    PlayRiderVoice(RiderVoice::Hurt, AudioCtrl.Get(), SfxCtrl.Get(), GameCtrl.Get());
    if (MusicCtrl && GameCtrl && GameCtrl->data)
        MusicCtrl->SetVolume(GameCtrl->data->reviveScreenVolume, MusicFade);
    PlayAnim();
}

void State_Kiroer_Died::OnDeactivate() {
    UnregisterEvents();
    if (Ctrl->Coll()) Ctrl->Coll()->SetEnabled(true);
    ResetAnim();
    SetBehindWave(0);
    if (MusicCtrl) MusicCtrl->ResetVolume(MusicFade);
    // The revive's flash protects the rider from here on.
    Ctrl->SetIsHitable(true);
}

void State_Kiroer_Died::OnPlayerReviveCountdownStarted() {
    // A wave death hides the figure at its 35th update, so it is made visible again before a pose
    // is triggered.
    ShowFigure(Anim(), true);
    SetBehindWave(0);
    float h = H();
    if (OnWave(h))
        SetTrigger("ReviveIdleOnWave");
    else if (h > 1)
        SetTrigger("ReviveIdleInAir");
    else
        SetTrigger("ReviveIdleDiving");
}

// Revive comes last because it changes the state and so leads to OnDeactivate; the health point
// and the flash are in place by then.
void State_Kiroer_Died::OnPlayerRevived() {
    Ctrl->LetGo();
    Ctrl->AddHealth(1);
    Ctrl->CallFlashPlayer();
    ShowFigure(Anim(), true);
    Revive();
}

// In the ocean.

void State_Kiroer_DiedInOcean::Revive() {
    float h = H();
    // A geyser counts below the wave only: at -0.3 the rider enters the geyser state, at 0.3 it
    // goes onto the wave. Heights above 1 lead to the wave as well.
    if (Ctrl->CurrentGeysirCtrl() && h < 0)
        ChangeState<State_Kiroer_Geysir>();
    else if (h < 0)
        ChangeState<State_Kiroer_DivingDown>();
    else
        ChangeState<State_Kiroer_OnWaveGoingDown>();
}

// In the sky.

void State_Kiroer_DiedInSky::OnActivate() {
    // The common entry sets the velocity to 0, so the upward throw has to come after it.
    State_Kiroer_Died::OnActivate();
    // Here the engine's gravity moves the body, not V(). OnDeactivate sets the scale back to 0, or
    // it would add to the speed that the riding states write.
    Rb().SetGravityScale(Data->diedInSkyGravity);
    Rb().SetVelocity({0, Data->diedInSkyUpForce});
    hitWater = false;
}

void State_Kiroer_DiedInSky::OnDeactivate() {
    State_Kiroer_Died::OnDeactivate();
    Rb().SetGravityScale(0);
    Rb().SetVelocity({0, 0});
}

void State_Kiroer_DiedInSky::OnUpdate() {
    float h = H();
    // The damping works per frame update and repeats: a speed of 10 is 9.8 after one update and
    // about 4.9 after 35. A body back above 1 regains its gravity; at exactly 1 nothing changes.
    if (h < 1) Rb().SetVelocity(Rb().Velocity() * SkySlowDown);
    if (h > 1) Rb().SetGravityScale(Data->diedInSkyGravity);
    // The flag limits the splash to once per death, even if the body crosses 1 again. V() keeps
    // the speed the body has at that moment.
    if (h < 1 && !hitWater) {
        V() = Rb().Velocity().y;
        Rb().SetGravityScale(0);
        SetBehindWave(1);
        hitWater = true;
        Ctrl->HitWater();
    }
}

void State_Kiroer_DiedInSky::Revive() {
    float h = H();
    if (h > 1)
        ChangeState<State_Kiroer_InAir>();
    else if (OnWave(h))
        ChangeState<State_Kiroer_OnWaveGoingDown>();
    else
        ChangeState<State_Kiroer_DivingDown>();
}

// On the wave.

void State_Kiroer_DiedOnWave::OnActivate() {
    State_Kiroer_Died::OnActivate();
    counter = 0;
    isPlayerVisible = true;
}

void State_Kiroer_DiedOnWave::OnDeactivate() {
    State_Kiroer_Died::OnDeactivate();
    Ctrl->ActivateModifierTrail();
    ShowFigure(Anim(), true);
    // A pose trigger that the animator has not used yet could otherwise start the waiting pose
    // during the ride.
    ResetTrigger("ReviveIdleInAir");
    ResetTrigger("ReviveIdleOnWave");
    ResetTrigger("ReviveIdleDiving");
}

void State_Kiroer_DiedOnWave::OnUpdate() {
    // Counted in frames, not seconds: at 60 frames per second the 35th update comes about 0.58 s
    // after the death. The exact match and the flag make the sinking happen once.
    ++counter;
    if (counter == SinkFrame && isPlayerVisible) {
        Ctrl->DeactivateModifierTrail();
        Ctrl->JumpOutOfWave();
        ShowFigure(Anim(), false);
        isPlayerVisible = false;
    }
}

void State_Kiroer_DiedOnWave::Revive() {
    float h = H();
    if (OnWave(h))
        ChangeState<State_Kiroer_OnWaveGoingDown>();
    else if (h > 1)
        ChangeState<State_Kiroer_InAir>();
    else
        ChangeState<State_Kiroer_DivingDown>();
}

// The boat.

void State_Kiroer_RideOnBoat::RegisterEvents() {
    // The shared handlers stay, so a rider on deck can still be paused or die.
    State_Kiroer_Base::RegisterEvents();
    if (EventCtrl)
        EventCtrl->PlayerDroppedFromBoat().Subscribe(this, &State_Kiroer_RideOnBoat::OnPlayerDroppedFromBoat);
}

void State_Kiroer_RideOnBoat::UnregisterEvents() {
    State_Kiroer_Base::UnregisterEvents();
    if (EventCtrl)
        EventCtrl->PlayerDroppedFromBoat().Unsubscribe(this,
                                                       &State_Kiroer_RideOnBoat::OnPlayerDroppedFromBoat);
}

void State_Kiroer_RideOnBoat::OnActivate() {
    RegisterEvents();
    V() = 0;
    Rb().SetVelocity({0, 0});
    ShowTrail(false);
    SetTrigger("RideOnBoat");
}

void State_Kiroer_RideOnBoat::OnDeactivate() {
    UnregisterEvents();
    if (Ctrl->Coll()) Ctrl->Coll()->SetEnabled(true);
    ResetTrigger("RideOnBoat");
}

void State_Kiroer_RideOnBoat::OnPlayerDroppedFromBoat(Engine::Ref<IPlayer>) {
    ChangeState<State_Kiroer_JumpFromBoat>();
}

void State_Kiroer_JumpFromBoat::OnActivate() {
    RegisterEvents();
    bool fast = LevelCollector && LevelCollector->IsFastForwardBoosterSelected();
    V() = fast ? FastBoatJumpSpeed : BoatJumpSpeed;
    SetTrigger("Ollie");
}

void State_Kiroer_JumpFromBoat::OnDeactivate() {
    UnregisterEvents();
    ResetTrigger("Ollie");
    Ctrl->ActivateModifierTrail();
}

void State_Kiroer_JumpFromBoat::OnFixedUpdate() {
    State_Kiroer_Base::OnFixedUpdate();
    // Added after the base step, so the first step still moves at the full starting speed.
    // inAirGravity has to be negative for the rider to come down: at -20 and a step of 0.02 s the
    // speed runs 10, 9.6, 9.2.
    V() += Data->inAirGravity * Engine::Time::Delta();
    // A drop that starts below 1 ends the jump on its first step.
    if (H() < 1) {
        Ctrl->HitWater();
        ChangeState<State_Kiroer_OnWaveGoingDown>();
    }
}

void State_Kiroer_MissionCompleted::OnActivate() {
    RegisterEvents();
    if (Ctrl->Coll()) Ctrl->Coll()->SetEnabled(true);
    Ctrl->SetIsHitable(false);
    // The base step keeps writing V() to the body here, so clearing the body's speed alone would
    // not last.
    V() = 0;
    Rb().SetVelocity({0, 0});
    PlayRiderVoice(RiderVoice::Cheer, AudioCtrl.Get(), SfxCtrl.Get(), GameCtrl.Get());
}

void State_Kiroer_MissionCompleted::OnDeactivate() { UnregisterEvents(); }

}  // namespace Kiro::Player
