/*
 * Runs a timed magnet on the time kept in its shared data. Initialize refills timeLeft, and
 * OnUpdate drains it while the level runs. At zero, RemoveSelf goes through the booster controller
 * and back to Remove, which plays the time-out sound and releases the object.
 */
#include "rider/boosters/PlayerMagnetController.h"

#include "core/audio/ISfx.h"
#include "core/audio/SfxData.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/time/Time.h"
#include "meta/economy/BoosterData.h"

namespace Kiro::Player {

REGISTER_COMPONENT(PlayerMagnetController, "Kiro.Player.PlayerMagnetController");

void PlayerMagnetController::Describe(Engine::Fields& fields) {
    fields.Required(FIELD(coll));
    fields.Optional(FIELD(effectCircleAnim));
    fields.Optional(FIELD(spawnAnim));
    fields.Optional(FIELD(idleAnim));
    fields.Optional(FIELD(deSpawnAnim));
}

void PlayerMagnetController::Initialize(Engine::Ref<Meta::BoosterData> data) {
    PlayerBoosterBase::Initialize(data);
    if (!data) return;
    data->timeLeft = data->totalActiveTime;
    if (data->type != Meta::BoosterType::FishMagnet) return;
    // The fish magnet's reach is tuned in its data; the coin magnet keeps its template's.
    const float radius = data->fishMagnetRange;
    if (coll) coll->SetRadius(radius);
    if (effectCircleAnim) {
        // Collider and drawn circle take the same number: a range of 3 gives a radius of 3 and a
        // scale of 3 on each axis.
        effectCircleAnim->object().SetLocalScale(glm::vec3(radius));
        if (spawnAnim.IsSet()) {
            auto& state = effectCircleAnim->AnimationState();
            state.SetAnimation(0, spawnAnim, false);
            // Queued on the same track, so the looping idle follows the one-shot spawn instead of
            // replacing it.
            if (idleAnim.IsSet()) state.AddAnimation(0, idleAnim, true, 0);
        }
    }
}

void PlayerMagnetController::OnUpdate() {
    auto data = BoosterData();
    if (!data || !LevelRunning()) return;
    data->timeLeft -= Engine::Time::Delta();
    // This must stay the last step, because the call leads to Remove, which releases this object.
    if (data->timeLeft <= 0) RemoveSelf();
}

void PlayerMagnetController::Remove() {
    if (SfxCtrl && SfxCtrl->Data()) SfxCtrl->Play(&SfxCtrl->Data()->sfxPlayerMagnetTimedOut, false, true);
    Engine::Assets::Get().ReleaseInstance(object());
}

}  // namespace Kiro::Player
