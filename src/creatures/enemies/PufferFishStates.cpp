/*
 * Moves, animates and finally releases one puffer fish by handing it from state to state. The base
 * finds the controller once in OnCreate and refreshes camera and player at each activation, so
 * every override of OnActivate calls it first. Idle and Attack work frame by frame, while MoveIn
 * and MoveOut wait for their clip's Complete event. The states share no timers or positions: each
 * reads the place where the one before left the puffer's root object.
 */
#include "creatures/enemies/PufferFishStates.h"

#include <algorithm>
#include <cmath>

#include "core/audio/AudioController.h"
#include "core/fsm/FSM_StateManager.h"
#include "core/game/IGame.h"
#include "core/helpers/FloatVariable.h"
#include "core/services/ServiceLocator.h"
#include "creatures/enemies/PufferFishController.h"
#include "creatures/enemies/PufferFishData.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "world/level/ILevel.h"
#include "world/wave/IWave.h"

namespace Kiro::Enemies {

REGISTER_COMPONENT(State_Puffer_Init, "Kiro.Enemies.State_Puffer_Init");
REGISTER_COMPONENT(State_Puffer_Idle, "Kiro.Enemies.State_Puffer_Idle");
REGISTER_COMPONENT(State_Puffer_MoveIn, "Kiro.Enemies.State_Puffer_MoveIn");
REGISTER_COMPONENT(State_Puffer_Attack, "Kiro.Enemies.State_Puffer_Attack");
REGISTER_COMPONENT(State_Puffer_MoveOut, "Kiro.Enemies.State_Puffer_MoveOut");

using ZUB::Common::ServiceLocator::ServiceLocator;

// Base.

void State_Puffer_Base::OnCreate() {
    GameCtrl = ServiceLocator::Find<Game::IGame>();
    Ctrl = Engine::Ref<PufferFishController>(GetComponentInParent<PufferFishController>());
    // Without a controller the references below stay empty, which is why later code tests each one
    // before use.
    if (!Ctrl) return;
    Data = Ctrl->PufferSettings();
    Fsm = Ctrl->Fsm();
    AudioCtrl = Ctrl->AudioCtrl();
}

void State_Puffer_Base::OnActivate() {
    if (Ctrl) mainCam = Ctrl->MainCam();
    if (GameCtrl) player = GameCtrl->CurrentPlayer();
}

glm::vec2 State_Puffer_Base::GetCamScreenPos() const {
    // The zero fallback lies left of MoveInAtScreenX, so without a camera Idle moves on at its
    // first update.
    if (!mainCam || !Ctrl) return glm::vec2(0);
    return glm::vec2(mainCam->WorldToViewportPoint(Ctrl->object().Position()));
}

void State_Puffer_Base::PlayInsideWave(const Audio::AudioData& sound) {
    if (AudioCtrl && IsPlayerInsideWave(player)) AudioCtrl->PlayOneShot(&sound);
}

void State_Puffer_Base::SetBodyShown(bool shown) {
    if (auto anim = Ctrl ? Ctrl->MainAnim() : nullptr) anim->object().SetActive(shown);
}

Engine::TrackEntry* State_Puffer_Base::SetAnimation(const Engine::AnimationRef& clip, bool loop) {
    auto anim = Ctrl ? Ctrl->MainAnim() : nullptr;
    // A null result tells the caller that no Complete event will come.
    if (!anim || !clip.IsSet()) return nullptr;
    return &anim->AnimationState().SetAnimation(0, clip, loop);
}

// Init.

void State_Puffer_Init::OnActivate() {
    State_Puffer_Base::OnActivate();
    if (Fsm) Fsm->ChangeState<State_Puffer_Idle>();
}

// Idle: hidden at sea level, scrolling with the level.

void State_Puffer_Idle::OnActivate() {
    State_Puffer_Base::OnActivate();
    SetBodyShown(false);
    if (!Ctrl) return;
    xPos = Ctrl->object().Position().x;
    yPos = Ctrl->object().Position().y;
}

void State_Puffer_Idle::OnUpdate() {
    if (!Ctrl) return;
    auto level = Ctrl->LevelCtrl();
    auto speed = level ? level->CurrentLevelSpeed() : nullptr;
    Engine::Object& root = Ctrl->object();
    // At level speed 10 and a frame of 0.02 s, x goes from 30 to 29.8; without a level the puffer
    // stands still.
    xPos = root.Position().x - Engine::Time::Delta() * (speed ? speed->value : 0);
    yPos = 0;
    root.SetPosition({xPos, yPos, root.Position().z});
    // The right edge is at 1, so 1.2 makes the switch while the puffer is still off screen.
    if (GetCamScreenPos().x < MoveInAtScreenX && Fsm) Fsm->ChangeState<State_Puffer_MoveIn>();
}

// MoveIn: up at once at its post, while the pop-up clip plays.

void State_Puffer_MoveIn::Describe(Engine::Fields& fields) {
    State_Puffer_Base::Describe(fields);
    fields.Required(FIELD(animRef));
}

glm::vec3 State_Puffer_MoveIn::GetCamWorldPos(glm::vec2 viewport) const {
    if (!mainCam || !Ctrl) return glm::vec3(0);
    // The depth is the gap along z, whichever side the camera is on: camera at -10 and puffer at 0
    // give 10.
    const float distance = std::abs(Ctrl->object().Position().z - mainCam->object().Position().z);
    return mainCam->ViewportToWorldPoint({viewport, distance});
}

void State_Puffer_MoveIn::OnActivate() {
    State_Puffer_Base::OnActivate();
    SetBodyShown(false);
    if (Data) PlayInsideWave(Data->sfxPufferSpawn);
    if (auto* entry = SetAnimation(animRef, false)) {
        entry->Complete.Subscribe(this, &State_Puffer_MoveIn::OnPoppedUp);
        animTrack = Engine::Ref<Engine::TrackEntry>(entry);
    }
    // Steps the figure by one frame while it is still hidden, so the pop-up clip is under way
    // before the body is shown.
    if (auto anim = Ctrl ? Ctrl->MainAnim() : nullptr) anim->Advance(Engine::Time::Delta());
    SetBodyShown(true);
    if (!Ctrl) return;
    auto wave = Ctrl->WaveCtrl();
    const float waveHeight = wave ? wave->WaveHeight() : 0;
    const glm::vec3 at = Ctrl->object().Position();
    // Only x is taken from the camera; the height comes from the wave, so a wave height of 6 puts
    // the puffer at 4.
    targetPos = {GetCamWorldPos({ScreenX, 0.5f}).x, waveHeight - BelowWaveTop, at.z};
    Ctrl->object().SetPosition(targetPos);
}

void State_Puffer_MoveIn::OnDeactivate() {
    // If the state is left before the clip ends, a late Complete must not switch to Attack.
    if (animTrack) animTrack->Complete.Unsubscribe(this, &State_Puffer_MoveIn::OnPoppedUp);
}

void State_Puffer_MoveIn::OnPoppedUp(Engine::TrackEntry& entry) {
    entry.Complete.Unsubscribe(this, &State_Puffer_MoveIn::OnPoppedUp);
    if (Fsm) Fsm->ChangeState<State_Puffer_Attack>();
}

// Attack: bobbing in place, a shot every shootAfter seconds, each fired a little into its clip.

void State_Puffer_Attack::Describe(Engine::Fields& fields) {
    State_Puffer_Base::Describe(fields);
    fields.Required(FIELD(idleAnimRef));
    fields.Required(FIELD(attackAnimRef));
    fields.State(FIELD(attackTimer));
    fields.State(FIELD(moveOutTimer));
}

void State_Puffer_Attack::OnActivate() {
    State_Puffer_Base::OnActivate();
    SetAnimation(idleAnimRef, true);
    // The state object outlives its activation, so the counters start over here.
    attackTimer = 0;
    moveOutTimer = 0;
    lerpValue = 0;
    if (!Ctrl) return;
    // The bobbing is measured from this fixed point, so the offsets do not add up from frame to
    // frame.
    xPos = Ctrl->object().Position().x;
    yPos = Ctrl->object().Position().y;
    // The times are read once per activation; a change to the override during the attack does not
    // reach this run.
    shootAfter = Ctrl->ShootAfter();
    moveOutAfter = Ctrl->MoveOutAfter();
}

void State_Puffer_Attack::OnDeactivate() {
    if (attackTrack) attackTrack->Complete.Unsubscribe(this, &State_Puffer_Attack::OnAttackEnded);
}

void State_Puffer_Attack::OnUpdate() {
    if (!Ctrl) return;
    const float dt = Engine::Time::Delta();
    const float cycles = Data ? Data->yCurveSpeed : PufferFishData().yCurveSpeed;
    float phase = lerpValue + dt * cycles;
    // Keeps only the fraction, so the cycle wraps without losing time: 0.95 plus 0.2 s at 0.5
    // cycles per second is 1.05, which becomes 0.05.
    lerpValue = std::clamp(phase - std::floor(phase), 0.0f, 1.0f);
    const float dip = Data ? Data->yCurve.Evaluate(lerpValue) : 0;
    Ctrl->object().SetPosition({xPos, yPos - dip, Ctrl->object().Position().z});

    attackTimer += dt;
    moveOutTimer += dt;
    // The time over the limit is dropped by the reset: with a limit of 2 s and frames of 0.3 s,
    // the shot starts at 2.1 s and the next count begins at 0.
    if (attackTimer > shootAfter) {
        if (auto* entry = SetAnimation(attackAnimRef, false)) {
            entry->Complete.Subscribe(this, &State_Puffer_Attack::OnAttackEnded);
            attackTrack = Engine::Ref<Engine::TrackEntry>(entry);
        }
        // The shot does not depend on the attack clip; it is started even when no clip could be
        // set.
        StartRoutine(Shoot());
        attackTimer = 0;
    }
    // With 7 s to stay and 2 s between shots, shots start just after 2, 4 and 6 s, then the puffer
    // leaves.
    if (moveOutTimer >= moveOutAfter && Fsm) Fsm->ChangeState<State_Puffer_MoveOut>();
}

// The clip's swell announces the shot; leaving the state before it drops the shot.
Engine::Routine State_Puffer_Attack::Shoot() {
    co_await Engine::Wait{ShotDelay};
    // Checked after the wait, since the shot needs all of them now; with no bullet template there
    // is neither bullet nor sound.
    if (!Ctrl || !Data || Data->bulletPrefab.Path().empty()) co_return;
    auto spawnAt = Ctrl->BulletSpawnPos();
    Engine::Placement placement;
    // The bullet becomes a sibling of the puffer, not its child, so the puffer's bobbing does not
    // move it.
    placement.parent = Engine::Ref<Engine::Object>(Ctrl->object().Parent());
    placement.position = spawnAt ? spawnAt->Position() : Ctrl->object().Position();
    Engine::Assets::Get().Instantiate(Data->bulletPrefab, placement);
    PlayInsideWave(Data->sfxPufferAttack);
}

void State_Puffer_Attack::OnAttackEnded(Engine::TrackEntry& entry) {
    entry.Complete.Unsubscribe(this, &State_Puffer_Attack::OnAttackEnded);
    // Once the time is up the idle clip is not set again, which leaves the track to MoveOut.
    if (moveOutTimer < moveOutAfter) SetAnimation(idleAnimRef, true);
}

// MoveOut: lets the air out where it is, then goes.

void State_Puffer_MoveOut::Describe(Engine::Fields& fields) {
    State_Puffer_Base::Describe(fields);
    fields.Required(FIELD(animRef));
}

void State_Puffer_MoveOut::OnActivate() {
    State_Puffer_Base::OnActivate();
    if (Data) PlayInsideWave(Data->sfxPufferDespawn);
    // With a clip the release waits for its end; without one nothing would call OnMovedOut, so the
    // puffer is released at once.
    if (auto* entry = SetAnimation(animRef, false)) {
        entry->Complete.Subscribe(this, &State_Puffer_MoveOut::OnMovedOut);
        animTrack = Engine::Ref<Engine::TrackEntry>(entry);
    } else if (Ctrl && !Ctrl->object().IsBeingDestroyed()) {
        Engine::Assets::Get().ReleaseInstance(Ctrl->object());
    }
}

void State_Puffer_MoveOut::OnDeactivate() {
    if (animTrack) animTrack->Complete.Unsubscribe(this, &State_Puffer_MoveOut::OnMovedOut);
}

void State_Puffer_MoveOut::OnMovedOut(Engine::TrackEntry& entry) {
    entry.Complete.Unsubscribe(this, &State_Puffer_MoveOut::OnMovedOut);
    // An object already on its way out must not be released a second time.
    if (Ctrl && !Ctrl->object().IsBeingDestroyed()) Engine::Assets::Get().ReleaseInstance(Ctrl->object());
}

}  // namespace Kiro::Enemies
