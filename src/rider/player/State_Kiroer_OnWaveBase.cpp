/*
 * Drives the rider on the wave face, going down or climbing. The base activation takes the body's
 * vertical speed as the start of a blend, and from then on the base physics step calls the derived
 * CalcVelocity, which moves V() towards its target while LerpValue runs from 0 to 1 and speeds it
 * up further after that. The same step leaves for the air above the top line and fires bullets in
 * a boss fight. OnUpdate sets the loudness of the wave sound from the speed, and the derived
 * versions then switch on the thumb or the depth.
 */
#include "rider/player/State_Kiroer_OnWaveBase.h"

#include <algorithm>
#include <cmath>

#include "core/audio/AudioController.h"
#include "core/audio/ISfx.h"
#include "core/audio/SfxData.h"
#include "core/game/GameController.h"
#include "core/input/TouchController.h"
#include "core/services/ServiceLocator.h"
#include "engine/assets/Assets.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "rider/player/PlayerController.h"
#include "rider/player/PlayerData.h"
#include "rider/player/State_Kiroer_States.h"
#include "world/level/ILevel.h"

namespace Kiro::Player {

REGISTER_COMPONENT(State_Kiroer_OnWaveBase, "Kiro.Player.State_Kiroer_OnWaveBase");
REGISTER_COMPONENT(State_Kiroer_OnWaveGoingDown, "Kiro.Player.State_Kiroer_OnWaveGoingDown");
REGISTER_COMPONENT(State_Kiroer_OnWaveGoingUp, "Kiro.Player.State_Kiroer_OnWaveGoingUp");

namespace {
constexpr float StuckTime = 1;            // seconds against a solid before going down stops
constexpr float SilentTimeScale = 0.01f;  // at or below this the wave sound stops
constexpr float SilentBelowY = 0.1f;      // the wave sound's level is left alone below this height
constexpr float LoudAtSpeed = 18;         // vertical speed (units/s) of the loudest wave sound
}  // namespace

void State_Kiroer_OnWaveBase::OnActivate() {
    // The call is virtual, so going up adds its touch subscription here, and UnregisterEvents in
    // OnDeactivate takes it off again.
    RegisterEvents();
    ShowTrail(true);
    ShowDiveParticles(false);
    V() = InitVelocity = Rb().Velocity().y;
    LerpValue = 0;
    Ctrl->object().SetRotation(0);
    if (AudioKiroCtrl && SfxCtrl && SfxCtrl->Data())
        AudioKiroCtrl->Play(&SfxCtrl->Data()->sfxPlayerWaveKiro, true);
    // Coming up from a dive skips the blend, so the speed brought along is built on at once. This
    // has to follow the reset of LerpValue above.
    if (LastStateIs<State_Kiroer_DivingUp>()) LerpValue = 1;
}

void State_Kiroer_OnWaveBase::OnDeactivate() {
    UnregisterEvents();
    if (AudioKiroCtrl) {
        AudioKiroCtrl->SetPitch(1);
        AudioKiroCtrl->Stop();
    }
}

void State_Kiroer_OnWaveBase::OnFixedUpdate() {
    State_Kiroer_Base::OnFixedUpdate();
    CalcVelocity();
    if (H() > 1) {
        Ctrl->JumpOutOfWave();
        ChangeState<State_Kiroer_InAir>();
    }
    if (Ctrl->IsShooting()) {
        auto level = ZUB::Common::ServiceLocator::ServiceLocator::Find<Level::ILevel>();
        if (level && level->IsBossFight()) Shoot();
    }
}

void State_Kiroer_OnWaveBase::Shoot() {
    bulletRateTimer += Engine::Time::Delta();
    // The timer has to exceed the rate, and the rest is dropped: with a rate of 0.25 and steps of
    // 0.1 a bullet leaves on every third step.
    if (!(bulletRateTimer > Data->bulletAttackRate)) return;
    if (Data->bulletPrefab.IsValid())
        Engine::Assets::Get().Instantiate(
            Data->bulletPrefab, Engine::Placement{{}, object().Position() + glm::vec3(0, 1, 0), 0, true});
    bulletRateTimer = 0;
}

void State_Kiroer_OnWaveBase::OnUpdate() {
    if (Engine::Time::Scale() <= SilentTimeScale) {
        if (AudioKiroCtrl) AudioKiroCtrl->Stop();
        return;
    }
    bool sfxOn = GameCtrl && GameCtrl->data && GameCtrl->data->isSfxOn;
    // Leaving early keeps the mixer at its last values. It ends only this base part; the derived
    // OnUpdate goes on.
    if (IsPaused() || !sfxOn || Y() < SilentBelowY || !AudioKiroCtrl || !SfxCtrl || !SfxCtrl->Data()) return;
    const auto& sfx = *SfxCtrl->Data();
    AudioKiroCtrl->SetMixerValue("KiroFreq", sfx.sfxPlayerWaveKiroFreq);
    // Half of LoudAtSpeed, 9 units/s up or down, gives 0.5; between -30 and -10 dB that sets -20
    // dB.
    float loudness = std::min(std::abs(Rb().Velocity().y) / LoudAtSpeed, 1.0f);
    AudioKiroCtrl->SetMixerValue(
        "KiroVol",
        sfx.sfxPlayerWaveKiroMinDb + loudness * (sfx.sfxPlayerWaveKiroMaxDb - sfx.sfxPlayerWaveKiroMinDb));
}

void State_Kiroer_OnWaveGoingDown::OnActivate() {
    State_Kiroer_OnWaveBase::OnActivate();
    SetTrigger("WaveDown");
    timer = 0;
}

void State_Kiroer_OnWaveGoingDown::OnDeactivate() {
    State_Kiroer_OnWaveBase::OnDeactivate();
    ResetTrigger("WaveDown");
}

void State_Kiroer_OnWaveGoingDown::OnUpdate() {
    State_Kiroer_OnWaveBase::OnUpdate();
    timer += Engine::Time::Delta();
    if (IsThumbDown()) ChangeState<State_Kiroer_OnWaveGoingUp>();
    if (Y() < Data->divingThreshold) {
        Ctrl->DiveIntoWater();
        ChangeState<State_Kiroer_DivingDown>();
    }
}

void State_Kiroer_OnWaveGoingDown::CalcVelocity() {
    float& v = V();
    if (Ctrl->IsCollided() && timer > StuckTime) {
        // Clearing all three makes the drop begin again from rest once the rider is free.
        v = InitVelocity = LerpValue = 0;
        return;
    }
    if (LerpValue >= 1) {
        // Subtracted once per step, whatever the name says: -10 with 0.1 becomes -10.1, then
        // -10.2.
        v -= Data->downForceIncreaseMult;
        return;
    }
    LerpValue += Engine::Time::Delta() * Data->topTurnSpeed;
    // From 6 to a downForce of -10, a LerpValue of 0.5 gives -2. The clamp makes the last step
    // land exactly on downForce although LerpValue overshoots 1.
    v = InitVelocity + std::clamp(LerpValue, 0.0f, 1.0f) * (Data->downForce - InitVelocity);
}

void State_Kiroer_OnWaveGoingUp::OnActivate() {
    State_Kiroer_OnWaveBase::OnActivate();
    SetTrigger("WaveUp");
    timer = 0;
}

void State_Kiroer_OnWaveGoingUp::OnDeactivate() {
    State_Kiroer_OnWaveBase::OnDeactivate();
    ResetTrigger("WaveUp");
}

void State_Kiroer_OnWaveGoingUp::RegisterEvents() {
    State_Kiroer_OnWaveBase::RegisterEvents();
    // The event reacts to the release itself; the thumb check in OnUpdate covers the case without
    // a TouchCtrl.
    if (TouchCtrl) TouchCtrl->TouchReleased.Subscribe(this, &State_Kiroer_OnWaveGoingUp::OnTouchReleased);
}

void State_Kiroer_OnWaveGoingUp::UnregisterEvents() {
    State_Kiroer_OnWaveBase::UnregisterEvents();
    if (TouchCtrl) TouchCtrl->TouchReleased.Unsubscribe(this, &State_Kiroer_OnWaveGoingUp::OnTouchReleased);
}

void State_Kiroer_OnWaveGoingUp::OnTouchReleased() { ChangeState<State_Kiroer_OnWaveGoingDown>(); }

void State_Kiroer_OnWaveGoingUp::OnUpdate() {
    State_Kiroer_OnWaveBase::OnUpdate();
    timer += Engine::Time::Delta();
    if (!IsThumbDown()) ChangeState<State_Kiroer_OnWaveGoingDown>();
}

void State_Kiroer_OnWaveGoingUp::CalcVelocity() {
    float& v = V();
    if (LerpValue >= 1) {
        // Compounds per step, unlike the way down: 10 with 1.02 becomes 10.2, then 10.404.
        v *= Data->upForceIncreaseMult;
    } else {
        LerpValue += Engine::Time::Delta() * Data->bottomTurnSpeed;
        v = InitVelocity + std::clamp(LerpValue, 0.0f, 1.0f) * (Data->upForce - InitVelocity);
    }
    // Comes last so that it overrides whichever branch set the speed.
    if (Ctrl->IsCollided() && timer > StuckTime) v = LerpValue = 0;
}

}  // namespace Kiro::Player
