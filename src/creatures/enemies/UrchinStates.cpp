/*
 * Takes the urchin from hidden scrolling to release, each state handing on through the state
 * manager. Outside a boss fight it rises, then alternates bobbing and beam attacks until the
 * move-out countdown or the boss event sends it to MoveOut. In a boss fight it stays put after
 * rising, for outside calls to move it on. Every state goes through the base OnActivate, which
 * hooks the events and fetches the player. Clip endings drive several of the changes, so their
 * handlers are detached once they have run and, in Appear and Attacking, also when the state is
 * left.
 */
#include "creatures/enemies/UrchinStates.h"

#include "core/audio/AudioController.h"
#include "core/events/IEvent.h"
#include "core/fsm/FSM_StateManager.h"
#include "core/game/IGame.h"
#include "core/helpers/FloatVariable.h"
#include "core/services/ServiceLocator.h"
#include "creatures/enemies/LaserController.h"
#include "creatures/enemies/UrchinController.h"
#include "creatures/enemies/UrchinData.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/time/Time.h"
#include "world/level/ILevel.h"
#include "world/wave/IWave.h"

namespace Kiro::Enemies {

REGISTER_COMPONENT(State_Urchin_Init, "Kiro.Enemies.State_Urchin_Init");
REGISTER_COMPONENT(State_Urchin_Idle, "Kiro.Enemies.State_Urchin_Idle");
REGISTER_COMPONENT(State_Urchin_Appear, "Kiro.Enemies.State_Urchin_Appear");
REGISTER_COMPONENT(State_Urchin_Swimming, "Kiro.Enemies.State_Urchin_Swimming");
REGISTER_COMPONENT(State_Urchin_Attacking, "Kiro.Enemies.State_Urchin_Attacking");
REGISTER_COMPONENT(State_Urchin_MoveOut, "Kiro.Enemies.State_Urchin_MoveOut");

using ZUB::Common::ServiceLocator::ServiceLocator;

namespace {
/// Within this of the wave top the urchin turns down; under this height it turns up.
constexpr float TurnBelowWaveTop = 1.5f;
constexpr float TurnAboveSeaLevel = 0.5f;
constexpr float ColliderAfterAppear = 1;   // seconds
constexpr float DespawnSoundAfter = 0.5f;  // seconds into the move-out

// Null when there is no controller or no figure, so each caller tests it before use.
Engine::SkeletonAnimation* Body(const Engine::Ref<UrchinController>& ctrl) {
    return ctrl ? ctrl->MainAnim().Get() : nullptr;
}
}  // namespace

// Base.

void State_Urchin_Base::OnCreate() {
    GameCtrl = ServiceLocator::Find<Game::IGame>();
    EventCtrl = ServiceLocator::Find<Events::IEvent>();
    Ctrl = Engine::Ref<UrchinController>(GetComponentInParent<UrchinController>());
    // Without a controller above it the state keeps empty references, and the null checks below
    // skip the work that needs them.
    if (!Ctrl) return;
    Data = Ctrl->UrchinSettings();
    Fsm = Ctrl->Fsm();
    AudioCtrl = Ctrl->AudioCtrl();
}

void State_Urchin_Base::OnActivate() {
    // Paired with OnDeactivate, so a state answers the two events only while it is active; an
    // override that skipped the base call would break the pair.
    RegisterEvents();
    if (GameCtrl) player = GameCtrl->CurrentPlayer();
}

void State_Urchin_Base::OnDeactivate() { UnregisterEvents(); }

void State_Urchin_Base::RegisterEvents() {
    if (Ctrl) Ctrl->MoveOutTimerTriggered.Subscribe(this, &State_Urchin_Base::OnMoveOutTimerTriggered);
    if (EventCtrl) EventCtrl->PlayerEnteredBoss().Subscribe(this, &State_Urchin_Base::OnEnteredBoss);
}

void State_Urchin_Base::UnregisterEvents() {
    if (Ctrl) Ctrl->MoveOutTimerTriggered.Unsubscribe(this, &State_Urchin_Base::OnMoveOutTimerTriggered);
    if (EventCtrl) EventCtrl->PlayerEnteredBoss().Unsubscribe(this, &State_Urchin_Base::OnEnteredBoss);
}

void State_Urchin_Base::OnEnteredBoss() {
    if (Fsm) Fsm->ChangeState<State_Urchin_MoveOut>();
}

void State_Urchin_Base::OnMoveOutTimerTriggered() {
    if (Fsm) Fsm->ChangeState<State_Urchin_MoveOut>();
}

void State_Urchin_Base::PlaySound(const Audio::AudioData& sound, bool loop) {
    // The player tested here is the one fetched on activation, so the base OnActivate must run
    // before any sound is played.
    if (AudioCtrl && IsPlayerInsideWave(player)) AudioCtrl->Play(&sound, loop);
}

void State_Urchin_Base::PlayOneShot(const Audio::AudioData& sound) {
    if (AudioCtrl && IsPlayerInsideWave(player)) AudioCtrl->PlayOneShot(&sound);
}

// False without a controller or a level, which leaves the urchin on its ordinary course.
bool State_Urchin_Base::IsBossFight() const {
    auto level = Ctrl ? Ctrl->LevelCtrl() : nullptr;
    return level && level->IsBossFight();
}

void State_Urchin_Base::SetColliderEnabled(bool enabled) {
    if (auto coll = Ctrl ? Ctrl->Coll() : nullptr) coll->SetEnabled(enabled);
}

void State_Urchin_Base::SetBodyShown(bool shown) {
    if (auto* body = Body(Ctrl)) body->object().SetActive(shown);
}

// Init.

void State_Urchin_Init::OnActivate() {
    State_Urchin_Base::OnActivate();
    SetColliderEnabled(false);
    SetBodyShown(false);
    if (auto* body = Body(Ctrl)) body->Advance(Engine::Time::Delta());
    // Init has nothing to wait for, so it hands on within its own activation.
    if (Fsm) Fsm->ChangeState<State_Urchin_Idle>();
}

// Idle: the only state in which the urchin scrolls with the level.

void State_Urchin_Idle::OnActivate() {
    SetColliderEnabled(false);
    State_Urchin_Base::OnActivate();
}

void State_Urchin_Idle::OnUpdate() {
    if (!Ctrl) return;
    auto level = Ctrl->LevelCtrl();
    auto speed = level ? level->CurrentLevelSpeed() : nullptr;
    if (speed) {
        Engine::Object& root = Ctrl->object();
        root.Translate(LeftAxis(root) * (Engine::Time::Delta() * speed->value), true);
    }
    if (Ctrl->MainCam() && Ctrl->GetCamScreenPos().x < AppearAtScreenX && Fsm)
        Fsm->ChangeState<State_Urchin_Appear>();
}

// Appear.

void State_Urchin_Appear::Describe(Engine::Fields& fields) {
    State_Urchin_Base::Describe(fields);
    fields.Required(FIELD(animRef));
    fields.Optional(FIELD(idleAnimRef));
}

void State_Urchin_Appear::OnActivate() {
    State_Urchin_Base::OnActivate();
    // Shown before the clip is set, because a hidden skeleton does not advance and the end of this
    // clip drives what follows.
    SetBodyShown(true);
    if (auto* body = Body(Ctrl)) {
        auto& entry = body->AnimationState().SetAnimation(0, animRef, false);
        // No blend from the previous clip. Together with Advance(0) below, this applies the first
        // pose of the rise at once without using up any of the clip's time.
        entry.mixDuration = 0;
        entry.Complete.Subscribe(this, &State_Urchin_Appear::OnAppeared);
        animTrack = Engine::Ref<Engine::TrackEntry>(&entry);
        body->Advance(0);
    }
    if (Data) PlayOneShot(Data->sfxSpawnBody);
    StartRoutine(EnableColliderLater());
}

void State_Urchin_Appear::OnDeactivate() {
    State_Urchin_Base::OnDeactivate();
    // The state can be left in mid-rise, for example on the boss event. A handler still attached
    // could then call OnAppeared and pull the machine into Swimming.
    if (animTrack) animTrack->Complete.Unsubscribe(this, &State_Urchin_Appear::OnAppeared);
}

// Harmless while it rises out of the water.
Engine::Routine State_Urchin_Appear::EnableColliderLater() {
    co_await Engine::Wait{ColliderAfterAppear};
    SetColliderEnabled(true);
}

void State_Urchin_Appear::OnAppeared(Engine::TrackEntry& entry) {
    entry.Complete.Unsubscribe(this, &State_Urchin_Appear::OnAppeared);
    // Staying out of Swimming in a boss fight also leaves the move-out countdown off, as Swimming
    // is the state that starts it.
    if (!IsBossFight()) {
        if (Fsm) Fsm->ChangeState<State_Urchin_Swimming>();
        return;
    }
    // In a boss fight the mother urchin takes over from here.
    if (auto* body = Body(Ctrl); body && idleAnimRef.IsSet())
        body->AnimationState().SetAnimation(0, idleAnimRef, true);
}

// Swimming.

void State_Urchin_Swimming::Describe(Engine::Fields& fields) {
    State_Urchin_Base::Describe(fields);
    fields.Required(FIELD(animRef));
    fields.State(FIELD(attackTimer));
    fields.State(FIELD(moveDir));
}

void State_Urchin_Swimming::OnCreate() {
    State_Urchin_Base::OnCreate();
    if (Ctrl) waveCtrl = Ctrl->WaveCtrl();
}

void State_Urchin_Swimming::OnActivate() {
    State_Urchin_Base::OnActivate();
    // The move-out time runs from the first swim on, through the attacks.
    if (Ctrl) Ctrl->ActivateMoveOutTimer();
    // Only this timer restarts with each swim. Calling ActivateMoveOutTimer again sets a flag that
    // is already on and leaves the seconds counted so far alone.
    attackTimer = 0;
    if (auto* body = Body(Ctrl)) body->AnimationState().SetAnimation(0, animRef, true);
}

void State_Urchin_Swimming::OnUpdate() {
    if (!Ctrl) return;
    const float dt = Engine::Time::Delta();
    attackTimer += dt;
    const float shootAfter = Data ? Data->shootLaserAfter : UrchinData().shootLaserAfter;
    // There is no return here: the rest of this frame's move is still made after the attack is
    // asked for.
    if (attackTimer >= shootAfter && Fsm) Fsm->ChangeState<State_Urchin_Attacking>();

    Engine::Object& root = Ctrl->object();
    const float ySpeed = Data ? Data->ySpeed : UrchinData().ySpeed;
    root.Translate(UpAxis(root) * (moveDir * ySpeed * dt), true);
    const glm::vec3 at = root.Position();
    // Looks again when no wave was there at creation.
    if (!waveCtrl) waveCtrl = Ctrl->WaveCtrl();
    // The order of the two tests matters, as the lower limit must win in shallow water. With the
    // wave at 1.8 and the urchin at 0.4, 1.8 is under 1.9, so it turns down; then 0.4 is under
    // 0.5, so it ends up turning up.
    if (waveCtrl && waveCtrl->GetWaveHeightAtPos(at.x) < at.y + TurnBelowWaveTop) moveDir = -1;
    if (at.y < TurnAboveSeaLevel) moveDir = 1;
}

// Attacking.

void State_Urchin_Attacking::Describe(Engine::Fields& fields) {
    State_Urchin_Base::Describe(fields);
    fields.Required(FIELD(laserChargeAnimRef));
    fields.Required(FIELD(laserFireAnimRef));
    fields.Optional(FIELD(idleAnimRef));
    fields.State(FIELD(laserTimer));
    fields.State(FIELD(fireStopped));
}

void State_Urchin_Attacking::OnActivate() {
    State_Urchin_Base::OnActivate();
    laserTimer = 0;
    if (auto* body = Body(Ctrl)) {
        auto& entry = body->AnimationState().SetAnimation(0, laserChargeAnimRef, false);
        entry.Complete.Subscribe(this, &State_Urchin_Attacking::OnCharged);
        animTrack = Engine::Ref<Engine::TrackEntry>(&entry);
    }
    if (auto laser = Ctrl ? Ctrl->LaserCtrl() : nullptr) laser->Charge();
    fireStopped = false;
    if (Data) PlaySound(Data->sfxChargeLaser, false);
    // Fixed for the whole attack, unlike the move-out time. The count starts on activation, so
    // charging uses part of it: a hold of 2 seconds with a charge of 0.5 leaves 1.5 of beam.
    holdLaserFor = Ctrl ? Ctrl->HoldLaserFor() : UrchinData().holdLaserFor;
}

// The beam starts when the charge clip has played out, so the length of that clip sets the
// warm-up.
void State_Urchin_Attacking::OnCharged(Engine::TrackEntry& entry) {
    entry.Complete.Unsubscribe(this, &State_Urchin_Attacking::OnCharged);
    if (Data) PlaySound(Data->sfxIdleLaser, true);
    if (auto* body = Body(Ctrl)) body->AnimationState().SetAnimation(0, laserFireAnimRef, true);
    if (auto laser = Ctrl ? Ctrl->LaserCtrl() : nullptr) laser->Fire();
}

void State_Urchin_Attacking::OnUpdate() {
    // In a boss fight the beam stays on until the mother urchin moves on.
    if (IsBossFight()) return;
    laserTimer += Engine::Time::Delta();
    if (laserTimer < holdLaserFor) return;
    auto laser = Ctrl ? Ctrl->LaserCtrl() : nullptr;
    // Done once per attack. Later frames only ask whether the laser is still shooting, as it may
    // need time to finish after StopFire.
    if (!fireStopped) {
        if (Data) PlaySound(Data->sfxDespawnLaser, false);
        if (auto* body = Body(Ctrl); body && idleAnimRef.IsSet())
            body->AnimationState().SetAnimation(0, idleAnimRef, true);
        if (laser) laser->StopFire();
        fireStopped = true;
    }
    // A missing laser counts as finished, so the attack still ends.
    if ((!laser || !laser->IsShooting()) && Fsm) Fsm->ChangeState<State_Urchin_Swimming>();
}

void State_Urchin_Attacking::OnDeactivate() {
    State_Urchin_Base::OnDeactivate();
    if (animTrack) animTrack->Complete.Unsubscribe(this, &State_Urchin_Attacking::OnCharged);
    // The move-out and boss events can cut an attack short before OnUpdate has stopped anything,
    // so the beam and the looping sound are ended here as well.
    if (auto laser = Ctrl ? Ctrl->LaserCtrl() : nullptr) laser->StopFire();
    if (AudioCtrl) AudioCtrl->Stop();
}

// MoveOut.

void State_Urchin_MoveOut::Describe(Engine::Fields& fields) {
    State_Urchin_Base::Describe(fields);
    fields.Required(FIELD(animRef));
    fields.State(FIELD(isAnimated));
}

void State_Urchin_MoveOut::OnActivate() {
    State_Urchin_Base::OnActivate();
    SetColliderEnabled(false);
    isAnimated = false;
}

// Starts the sinking only after the laser has finished; until then it looks again each frame.
// isAnimated then blocks a second start or a second release.
void State_Urchin_MoveOut::OnUpdate() {
    auto laser = Ctrl ? Ctrl->LaserCtrl() : nullptr;
    if (isAnimated || (laser && laser->IsShooting())) return;
    auto* body = Body(Ctrl);
    // A hidden skeleton does not advance, so an urchin that has not appeared yet could never finish
    // sinking: it simply goes.
    if (!body || !body->object().ActiveInHierarchy()) {
        // For example, the boss event during Idle finds the body still hidden by Init, so the
        // urchin is released with neither clip nor sound.
        isAnimated = true;
        Release();
        return;
    }
    StartRoutine(PlayDespawnSoundLater());
    auto& entry = body->AnimationState().SetAnimation(0, animRef, false);
    entry.mixDuration = 0;
    entry.Complete.Subscribe(this, &State_Urchin_MoveOut::OnMovedOut);
    animTrack = Engine::Ref<Engine::TrackEntry>(&entry);
    body->Advance(0);
    isAnimated = true;
}

Engine::Routine State_Urchin_MoveOut::PlayDespawnSoundLater() {
    co_await Engine::Wait{DespawnSoundAfter};
    if (Data) PlayOneShot(Data->sfxDespawnBody);
}

void State_Urchin_MoveOut::OnMovedOut(Engine::TrackEntry& entry) {
    entry.Complete.Unsubscribe(this, &State_Urchin_MoveOut::OnMovedOut);
    Release();
}

// Releases the controller's object, and so the whole urchin rather than just this state. An object
// already being destroyed is left alone.
void State_Urchin_MoveOut::Release() {
    if (Ctrl && !Ctrl->object().IsBeingDestroyed()) Engine::Assets::Get().ReleaseInstance(Ctrl->object());
}

}  // namespace Kiro::Enemies
