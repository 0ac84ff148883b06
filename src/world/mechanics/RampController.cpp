/*
 * Launches a rider who runs onto the ramp and plays the matching animation, going back to the idle
 * loop when the jump animation ends. Movement is not done here: the state machine in fsm has
 * states that read this controller's settings and scroll the object. Enabling the component
 * subscribes to the contact relay and starts a routine that wakes that machine.
 */
#include "world/mechanics/RampController.h"

#include "core/audio/ISfx.h"
#include "core/audio/SfxData.h"
#include "core/fsm/FSM_StateManager.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Rigidbody2D.h"
#include "rider/player/IPlayer.h"
#include "rider/player/PlayerCollider.h"
#include "world/mechanics/RampData.h"

namespace Kiro::Mechanics {

REGISTER_COMPONENT(RampController, "Kiro.Mechanics.RampController");

void RampController::Describe(Engine::Fields& fields) {
    LevelObject::Describe(fields);
    fields.Required(FIELD(fsm));
    fields.Optional(FIELD(mainAnim));
    fields.Optional(FIELD(idleAnimRef));
    fields.Optional(FIELD(jumpAnimRef));
}

Engine::Ref<RampData> RampController::RampSettings() const { return Data.As<RampData>(); }

void RampController::OnCreate() {
    LevelObject::OnCreate();
    playerColl = Engine::Ref<Player::PlayerCollider>(GetComponent<Player::PlayerCollider>());
}

void RampController::OnEnable() {
    LevelObject::OnEnable();
    if (playerColl) {
        playerColl->PlayerEntered.Subscribe(this, &RampController::OnPlayerEntered);
        playerColl->PlayerExited.Subscribe(this, &RampController::OnPlayerExited);
    }
    // Started on enable rather than on creation, so a ramp switched off and on again goes back to
    // its idle loop.
    StartRoutine(StartMachine());
}

void RampController::OnDisable() {
    if (!playerColl) return;
    playerColl->PlayerEntered.Unsubscribe(this, &RampController::OnPlayerEntered);
    playerColl->PlayerExited.Unsubscribe(this, &RampController::OnPlayerExited);
}

// The machine starts once every component of the ramp is there.
Engine::Routine RampController::StartMachine() {
    co_await Engine::EndOfFrame{};
    PlayIdle();
    if (!fsm) co_return;
    // Enabled before its object is activated, so the machine is already on when the object comes
    // alive.
    fsm->SetEnabled(true);
    fsm->object().SetActive(true);
}

void RampController::PlayIdle() {
    if (mainAnim && idleAnimRef.IsSet()) mainAnim->AnimationState().SetAnimation(0, idleAnimRef, true);
}

void RampController::OnPlayerEntered(Engine::Ref<Player::IPlayer> player) {
    if (auto sfx = SfxCtrl(); sfx && sfx->Data()) sfx->Play(&sfx->Data()->sfxPlayerRampUp, false, true);
    if (!player) return;
    auto settings = RampSettings();
    // Called for a falling rider as well; the velocity check further down decides only whether the
    // ramp animates. Without ramp data the force is the default of a fresh RampData, 10.
    player->EnteredRamp(settings ? settings->rampForce : RampData().rampForce);
    // A rider falling onto the ramp is not launched, so the ramp does not spring either.
    auto body = player->Rb();
    // A vertical speed of -3 leaves the idle loop running, while 0 or more, or a rider without a
    // body, lets the ramp spring.
    if (body && body->Velocity().y < 0) return;
    if (!mainAnim || !jumpAnimRef.IsSet()) return;
    auto& entry = mainAnim->AnimationState().SetAnimation(0, jumpAnimRef, false);
    // The subscription sits on this one track entry, so the idle loop, which has its own entry,
    // does not call OnJumpComplete at the end of each round.
    entry.Complete.Subscribe(this, &RampController::OnJumpComplete);
}

void RampController::OnPlayerExited(Engine::Ref<Player::IPlayer> player) {
    if (player) player->ExitedRamp();
}

void RampController::OnJumpComplete(Engine::TrackEntry&) { PlayIdle(); }

}  // namespace Kiro::Mechanics
