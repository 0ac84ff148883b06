/*
 * Gives the rider one health point and keeps a bubble at an offset from the body. Initialize adds
 * the point and plays the spawn animation, and OnUpdate moves the bubble with the body. Remove
 * starts Despawn, which shows the burst before releasing the object, and takes no health back,
 * since the hit that breaks the shield has already done so.
 */
#include "rider/boosters/PlayerShieldController.h"

#include "core/audio/ISfx.h"
#include "core/audio/SfxData.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Rigidbody2D.h"
#include "meta/economy/BoosterData.h"
#include "rider/player/IPlayer.h"

namespace Kiro::Player {

REGISTER_COMPONENT(PlayerShieldController, "Kiro.Player.PlayerShieldController");

void PlayerShieldController::Describe(Engine::Fields& fields) {
    fields.Optional(FIELD(spawnAnimRef));
    fields.Optional(FIELD(despawnAnimRef));
    fields.Optional(FIELD(idleAnimRef));
    fields.Optional(FIELD(mainAnim));
    fields.Optional(FIELD(despawnEffect));
    fields.Optional(FIELD(offset));
}

void PlayerShieldController::Initialize(Engine::Ref<Meta::BoosterData> data) {
    PlayerBoosterBase::Initialize(data);
    if (SfxCtrl && SfxCtrl->Data()) SfxCtrl->Play(&SfxCtrl->Data()->sfxShieldActivate, false, true);
    // Nothing counts this down: the shield lasts until the next hit.
    if (data) data->timeLeft = data->totalActiveTime;
    // This runs on a restart too; the rider's cap turns 1 into 2 and leaves 2 at 2.
    if (Player) Player->AddHealth(1);
    if (mainAnim && spawnAnimRef.IsSet()) {
        auto& state = mainAnim->AnimationState();
        spawnTrack = Engine::Ref<Engine::TrackEntry>(&state.SetAnimation(0, spawnAnimRef, false));
        if (idleAnimRef.IsSet()) state.AddAnimation(0, idleAnimRef, true, 0);
    }
}

glm::vec3 PlayerShieldController::BodyPos() const {
    auto rb = Player ? Player->Rb() : nullptr;
    // Subtracting the offset undoes what callers add, so without a body the burst appears exactly
    // where the shield is.
    if (!rb) return object().Position() - offset;
    return rb->object().Position();
}

void PlayerShieldController::OnUpdate() {
    if (Player && Player->Rb()) object().SetPosition(BodyPos() + offset);
}

void PlayerShieldController::Remove() {
    if (mainAnim && despawnAnimRef.IsSet()) mainAnim->AnimationState().SetAnimation(0, despawnAnimRef, false);
    StartRoutine(Despawn());
}

Engine::Routine PlayerShieldController::Despawn() {
    if (despawnEffect.IsValid()) {
        Engine::Placement placement;
        // Placed beside the shield, not under it, so that releasing the shield does not take the
        // burst along.
        placement.parent = object().ParentRef();
        placement.position = BodyPos() + offset;
        // The shield stays until the burst object has been created, which avoids a gap between the
        // two.
        co_await Engine::Assets::Get().Instantiate(despawnEffect, placement);
    }
    Engine::Assets::Get().ReleaseInstance(object());
}

}  // namespace Kiro::Player
