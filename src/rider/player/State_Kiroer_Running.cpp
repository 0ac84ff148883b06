/*
 * Keeps the rider on solid ground, on rails and on the wave's top line, and handles the jumps off
 * ground and rail. Running and grinding cast rays down onto one known collider, snap the body to
 * the hit and turn it to the surface normal; they leave when the centre and both edges of the
 * rider's collider find nothing below. The jumps set V() once and let gravity work on it until the
 * wave, the water or a fresh thumb press takes over. Several checks request a state without
 * returning, so the order of the checks matters. Gravity scale, rotation, effects and loops
 * switched on by a state are put back when it is deactivated.
 */
#include "rider/player/State_Kiroer_Running.h"

#include <algorithm>
#include <cmath>

#include "core/audio/AudioController.h"
#include "core/audio/ISfx.h"
#include "core/audio/SfxData.h"
#include "core/game/GameController.h"
#include "core/helpers/RaycastHelper.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "engine/tween/SmoothDamp.h"
#include "meta/economy/GameModifierData.h"
#include "meta/economy/MetaData.h"
#include "rider/player/PlayerController.h"
#include "rider/player/PlayerData.h"
#include "rider/player/State_Kiroer_States.h"
#include "world/mechanics/RailController.h"

namespace Kiro::Player {

REGISTER_COMPONENT(State_Kiroer_Running, "Kiro.Player.State_Kiroer_Running");
REGISTER_COMPONENT(State_Kiroer_RunningJump, "Kiro.Player.State_Kiroer_RunningJump");
REGISTER_COMPONENT(State_Kiroer_OnRail, "Kiro.Player.State_Kiroer_OnRail");
REGISTER_COMPONENT(State_Kiroer_OnRailJump, "Kiro.Player.State_Kiroer_OnRailJump");
REGISTER_COMPONENT(State_Kiroer_SlideOnWave, "Kiro.Player.State_Kiroer_SlideOnWave");

using ZUB_Core::Utilities::RaycastHelper;

namespace {
constexpr glm::vec3 Down{0, -1, 0};
constexpr float LeaveAboveDistance = 3;   // a centre hit farther below than this leaves the ground
constexpr float AlignDistance = 1.5f;     // hits farther below than this are not aligned to
constexpr float MaxSlope = 40;            // degrees; steeper ground below is left
constexpr float AlignSmoothTime = 0.25f;  // seconds
constexpr float RailLift = 0.1f;          // the rider rides this far above the rail's surface
constexpr float RailXPOffset = 0.5f;      // the rail XP shows this far behind the rider
constexpr float RunJumpMinTime = 0.2f;    // seconds before a running jump can land
// Long on purpose: the ray reports ground far below too, and its distance is judged afterwards.
constexpr float RayLength = 999;
constexpr float SlideDrop = 0.02f;  // the slide lets go this far below the wave line
constexpr float LandingRayLift = 0.1f;
constexpr float LandingDistance = 1;
constexpr float RadToDeg = 57.2957795f;

/// Degrees of the normal's lean from straight up: positive when it leans right.
float LeanOf(glm::vec2 normal) { return std::atan2(normal.x, normal.y) * RadToDeg; }

// Tests the one given collider and ignores everything else below. A missing target and a miss both
// return an empty hit, which tests as false, so callers need no null check of their own.
Engine::RaycastHit RayOn(glm::vec2 from, const Engine::Ref<Engine::Collider2D>& target) {
    if (!target) return {};
    auto [hit, info] = RaycastHelper::GetRayHit2D(from, Down, target.Get());
    return hit ? info : Engine::RaycastHit{};
}

// The member pointer names the entry to play, so the checks for a missing source or sound data are
// written once. The loop runs until the caller's state stops it.
void PlayLoop(const Engine::Ref<Audio::AudioController>& source, const Engine::Ref<Audio::ISfx>& sfx,
              Audio::AudioData Audio::SfxData::* entry) {
    if (source && sfx && sfx->Data()) source->Play(&(sfx->Data().Get()->*entry), true);
}

// Returns the first matching modifier, or null without meta data or a match. The pointer is
// borrowed from the meta data list and must not be kept or deleted.
const Meta::GameModifierData* ExtraXP(const Engine::Ref<Game::GameController>& game) {
    if (!game || !game->metaData) return nullptr;
    for (auto& modifier : game->metaData->allGameModifiers)
        if (modifier && modifier->type == Meta::GameModifierType::GameModifierExtraXP) return modifier.Get();
    return nullptr;
}
}  // namespace

// Running.

void State_Kiroer_Running::OnActivate() {
    RegisterEvents();
    SetTrigger("Run");
    // The data value may carry either sign; the body's gravity scale has to be positive to pull
    // down. OnDeactivate sets it back to 0, since the wave and air states drive the height through
    // V().
    Rb().SetGravityScale(std::abs(Data->onGroundGravity));
    ShowTrail(false);
    if (Ctrl->RunningSmokePrefab()) Ctrl->RunningSmokePrefab()->SetActive(true);
    V() = 0;
    // The press that brought the rider here must not count as a jump, so the thumb has to be seen
    // up first.
    isThumbReleased = false;
    PlayLoop(AudioKiroCtrl, SfxCtrl, &Audio::SfxData::sfxPlayerRunningLoop);
}

void State_Kiroer_Running::OnDeactivate() {
    UnregisterEvents();
    Rb().SetGravityScale(0);
    Ctrl->object().SetRotation(0);
    if (Ctrl->RunningSmokePrefab()) Ctrl->RunningSmokePrefab()->SetActive(false);
    if (AudioKiroCtrl) AudioKiroCtrl->Stop();
    ResetTrigger("Run");
}

void State_Kiroer_Running::OnUpdate() {
    // A press starts the jump, and the checks below still run on this frame's values.
    if (IsThumbDown() && isThumbReleased) ChangeState<State_Kiroer_RunningJump>();
    if (!IsThumbDown()) isThumbReleased = true;

    glm::vec2 at = Rb().Position();
    // The ray starts CastThreshold above the rider, so that ground level with the feet, or
    // slightly over them, is still found. The distance limits below count from that raised point.
    Engine::RaycastHit centre = RayOn({at.x, at.y + CastThreshold}, Ctrl->CurrentCollisionColl());
    if (centre && centre.collider->GetComponent<Mechanics::RailController>())
        ChangeState<State_Kiroer_OnRail>();
    // Checked before any ground test: below this height the rider drops to the wave even with
    // ground under it.
    if (Y() < Data->runningThreshold) {
        ChangeState<State_Kiroer_OnWaveGoingDown>();
        return;
    }
    // A hit between AlignDistance and LeaveAboveDistance, say at 2, neither leaves nor aligns; the
    // body's own gravity closes the gap.
    if (centre && centre.distance > LeaveAboveDistance) {
        Leave();
        return;
    }
    if (centre) {
        AlignTo(centre);
        return;
    }
    auto coll = Ctrl->Coll();
    if (!coll) {
        Leave();
        return;
    }
    Engine::Bounds2D bounds = coll->Bounds();
    auto ground = Ctrl->CurrentCollisionColl();
    // With nothing under the centre, one edge over ground is enough to keep running, so the rider
    // does not drop off while its body still overlaps a ledge.
    if (!RayOn({bounds.min.x, at.y + CastThreshold}, ground) &&
        !RayOn({bounds.max.x, at.y + CastThreshold}, ground))
        Leave();
}

// Puts the rider on the surface it has hit, or leaves when that surface is too steep and lies
// below.
void State_Kiroer_Running::AlignTo(const Engine::RaycastHit& hit) {
    if (hit.distance > AlignDistance) return;
    float lean = LeanOf(hit.normal);
    if (std::abs(lean) <= MaxSlope) {
        // Gravity keeps adding speed to the body; without this it would build up and pull the
        // rider off the snapped position.
        Rb().SetVelocity({0, 0});
        Rb().SetPosition(hit.point);
        // A normal leaning 30 degrees right needs a rotation of -30, as positive angles turn
        // counter-clockwise. currentVelocity carries the smoothing from frame to frame, and the
        // lower bound on the time keeps a frozen clock from causing a division by zero.
        float z = Engine::SmoothDampAngle(Ctrl->object().Rotation(), -lean, currentVelocity, AlignSmoothTime,
                                          std::max(Engine::Time::Delta(), 1e-6f));
        Ctrl->object().SetRotation(z);
        return;
    }
    // A steep face at or above the rider's height, such as a wall, changes nothing here.
    if (hit.point.y < Y()) Leave();
}

void State_Kiroer_Running::Leave() {
    // Exactly on the top line, at 1, counts as on the wave.
    if (H() > 1)
        ChangeState<State_Kiroer_InAir>();
    else
        ChangeState<State_Kiroer_OnWaveGoingDown>();
}

// Running jump.

void State_Kiroer_RunningJump::OnActivate() {
    RegisterEvents();
    SetTrigger(AnimTriggerRunJump);
    // Lowering the mark below the take-off height means a landing at about the same level is not
    // taken for a fall.
    jumpStartHeight = Y() - HeightForSwitchThreshold;
    lastFrameHeight = Y();
    V() = Data->onGroundJumpForce;
    ShowTrail(false);
    timer = 0;
    isThumbReleased = false;
}

void State_Kiroer_RunningJump::OnDeactivate() {
    UnregisterEvents();
    ResetTrigger(AnimTriggerRunJump);
}

// Runs the steps it needs itself instead of the base version, because UpdateRunningState has to
// wait: straight after take-off the ground is still close and would end the jump at once.
void State_Kiroer_RunningJump::OnFixedUpdate() {
    float dt = Engine::Time::Delta();
    timer += dt;
    UpdateVelocity();
    V() += Data->onRailJumpGravity * dt;
    if (timer >= RunJumpMinTime) UpdateRunningState();

    float y = Y();
    glm::vec2 at = Rb().Position();
    auto& hits = RaycastHelper::GetAllRayHitsNonTrigger({at.x, at.y + YOffset}, Down, RayLength);
    const Engine::RaycastHit* ground = nullptr;
    // The rider's own collider can be the first thing under the raised start, so it is skipped.
    // ground points into hits and is valid only while that list stays unchanged.
    for (auto& hit : hits)
        if (hit.collider && hit.collider != Ctrl->Coll()) {
            ground = &hit;
            break;
        }
    // Ground within reach blocks the switch to wave or water, unless the rider is already sinking
    // below its starting mark.
    bool fallingFree =
        !ground || ground->distance > MaxRayHitDistance || (y < lastFrameHeight && y < jumpStartHeight);
    if (fallingFree) {
        if (H() < HeightOnWaveThreshold && y < jumpStartHeight) {
            Ctrl->HitWater();
            ChangeState<State_Kiroer_OnWaveGoingDown>();
        }
        if (y < Data->divingThreshold) {
            Ctrl->DiveIntoWater();
            ChangeState<State_Kiroer_DivingDown>();
        }
    }
    // Has to come after the comparison above, which needs the height of the previous physics step.
    lastFrameHeight = y;
}

void State_Kiroer_RunningJump::OnUpdate() {
    if (IsThumbDown() && isThumbReleased) ChangeState<State_Kiroer_Gliding>();
    if (!IsThumbDown()) isThumbReleased = true;
}

// Grinding.

void State_Kiroer_OnRail::OnActivate() {
    RegisterEvents();
    SetTrigger("OnRail");
    Rb().SetGravityScale(std::abs(Data->onRailGravity));
    ShowTrail(false);
    if (Ctrl->RailSplinterPrefab()) Ctrl->RailSplinterPrefab()->SetActive(true);
    isThumbReleased = false;
    timer = 0;
    PlayLoop(AudioKiroCtrl, SfxCtrl, &Audio::SfxData::sfxPlayerOnRailLoop);
    // Played on the other source, so that stopping the loop in OnDeactivate does not cut it off.
    if (AudioCtrl && SfxCtrl && SfxCtrl->Data())
        AudioCtrl->PlayOneShot(&SfxCtrl->Data()->sfxPlayerOnRailJumpOn);
}

void State_Kiroer_OnRail::OnDeactivate() {
    UnregisterEvents();
    ResetTrigger("OnRail");
    Rb().SetGravityScale(0);
    // Takes away what gravity built up on the rail, both in the body and in V(), so it is not
    // carried into the next state.
    Rb().SetVelocity({0, 0});
    V() = 0;
    if (Ctrl->RailSplinterPrefab()) Ctrl->RailSplinterPrefab()->SetActive(false);
    if (AudioKiroCtrl) AudioKiroCtrl->Stop();
    StopAllRoutines();
}

void State_Kiroer_OnRail::OnUpdate() {
    if (IsThumbDown() && isThumbReleased) ChangeState<State_Kiroer_OnRailJump>();
    if (!IsThumbDown()) isThumbReleased = true;

    glm::vec2 at = Rb().Position();
    auto rail = Ctrl->RailColl();
    // RailColl() is the only target, so other ground beneath the rail cannot hold the rider here.
    Engine::RaycastHit hit = RayOn({at.x, at.y + State_Kiroer_RunningJump::YOffset}, rail);
    if (hit) {
        Rb().SetVelocity({0, 0});
        Rb().SetPosition(hit.point + glm::vec2(0, RailLift));
        // The hit normal is already the rail's own world normal, rotation included.
        Ctrl->object().SetRotation(-LeanOf(hit.normal));
    } else {
        // Without a collider the bounds shrink to the rider's position; both edge rays then repeat
        // the centre ray and the rider leaves the rail.
        Engine::Bounds2D bounds = Ctrl->Coll() ? Ctrl->Coll()->Bounds() : Engine::Bounds2D{at, at};
        float from = at.y + State_Kiroer_RunningJump::YOffset;
        if (!RayOn({bounds.min.x, from}, rail) && !RayOn({bounds.max.x, from}, rail)) {
            // Exactly on the wave's top line the rider stays, and looks again next frame.
            if (H() < 1) {
                Ctrl->object().SetRotation(0);
                ChangeState<State_Kiroer_OnWaveGoingDown>();
            }
            if (H() > 1) {
                Ctrl->object().SetRotation(0);
                ChangeState<State_Kiroer_InAir>();
            }
        }
    }
    PayRail();
}

void State_Kiroer_OnRail::PayRail() {
    if (!GameCtrl || !GameCtrl->HasGameModifierType(Meta::GameModifierType::GameModifierExtraXP)) return;
    const auto* modifier = ExtraXP(GameCtrl);
    if (!modifier) return;
    // Time counts only while the modifier is active. With a rate of 0.5 the XP comes after at
    // least half a second of grinding, and again after each further one.
    timer += Engine::Time::Delta();
    if (timer < modifier->extraXPPerRailRate) return;
    glm::vec3 p = Ctrl->object().Position();
    Ctrl->SpawnXPScoreEffect({p.x - RailXPOffset, p.y, p.z}, modifier->extraXPPerRail);
    timer = 0;
}

// Rail jump.

void State_Kiroer_OnRailJump::OnActivate() {
    RegisterEvents();
    jumpStartHeight = Y();
    SetTrigger("Ollie");
    V() = Data->onRailJumpForce;
    ShowTrail(false);
    timer = 0;
    isThumbReleased = false;
}

void State_Kiroer_OnRailJump::OnDeactivate() {
    UnregisterEvents();
    ResetTrigger("Ollie");
    Rb().SetGravityScale(0);
    Ctrl->object().SetRotation(0);
}

void State_Kiroer_OnRailJump::OnFixedUpdate() {
    State_Kiroer_Base::OnFixedUpdate();
    V() += Data->onRailJumpGravity * Engine::Time::Delta();
}

void State_Kiroer_OnRailJump::OnUpdate() {
    glm::vec2 at = Rb().Position();
    Engine::RaycastHit hit = RayOn({at.x, at.y + State_Kiroer_RunningJump::YOffset}, Ctrl->RailColl());
    float y = Y();
    // While the rail is still below, or the rider is above its take-off height, neither wave nor
    // water can end the jump.
    if (!hit && y < jumpStartHeight) {
        if (H() < 1) {
            Ctrl->HitWater();
            ChangeState<State_Kiroer_OnWaveGoingDown>();
        }
        if (y < Data->divingThreshold) {
            Ctrl->DiveIntoWater();
            ChangeState<State_Kiroer_DivingDown>();
        }
    }
    timer += Engine::Time::Delta();
    // The release is noted only from the top line upwards, so lifting the thumb lower down does
    // not yet arm the glide.
    if (H() >= 1) {
        if (IsThumbDown() && isThumbReleased) ChangeState<State_Kiroer_Gliding>();
        if (!IsThumbDown()) isThumbReleased = true;
    }
}

// Slide.

void State_Kiroer_SlideOnWave::OnActivate() {
    RegisterEvents();
    SetTrigger("OnRail");
    ShowTrail(false);
    if (Ctrl->OnWaveSlideEffectObj()) Ctrl->OnWaveSlideEffectObj()->SetActive(true);
}

void State_Kiroer_SlideOnWave::OnDeactivate() {
    UnregisterEvents();
    ResetTrigger("OnRail");
    if (Ctrl->OnWaveSlideEffectObj()) Ctrl->OnWaveSlideEffectObj()->SetActive(false);
}

// Does not call the base step: the height comes from the wave line, not from V().
void State_Kiroer_SlideOnWave::OnFixedUpdate() {
    UpdateDivingState();
    UpdateRunningState();
    glm::vec2 at = Rb().Position();
    Rb().SetPosition({at.x, WaveHeightHere()});
    if (!IsThumbDown()) {
        V() = 0;
        Rb().SetVelocity({0, 0});
        // Ends a little under the line, 4.98 for a wave at 5, because State_Kiroer_OnWaveBase goes
        // to the air as soon as H() exceeds 1. The speed is cleared first, as that state starts
        // its blend from the body's speed.
        Rb().SetPosition({at.x, Rb().Position().y - SlideDrop});
        ChangeState<State_Kiroer_OnWaveGoingDown>();
    }
    auto ground = Ctrl->CurrentCollisionColl();
    if (Ctrl->IsCollided() && ground) {
        glm::vec2 p = Rb().Position();
        // Read again after the moves above. The ray starts 0.1 higher, so ground less than 0.9
        // below the rider ends the slide in a run.
        Engine::RaycastHit hit = RayOn({p.x, p.y + LandingRayLift}, ground);
        if (hit && hit.distance < LandingDistance) ChangeState<State_Kiroer_Running>();
    }
}

}  // namespace Kiro::Player
