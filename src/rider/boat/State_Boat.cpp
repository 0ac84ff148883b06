/*
 * Drives the boat through a run as a chain of states that take turns moving the same object.
 * State_Boat_Init has the rider created and hands over to State_Boat_Idle; a mission start leads
 * through State_Boat_DropOffPlayerEnter to State_Boat_DropOffPlayer, and a fast forward reaches
 * that same state through State_Boat_FastForward. State_Boat_PickupPlayer brings the boat back,
 * and an accepted touch leads to State_Boat_GotToMeta. Activation subscribes a state to its events
 * and deactivation unsubscribes it, so the active state is the one that answers. Each move runs
 * lerpValue up from 0 and eases it through a curve.
 */
#include "rider/boat/State_Boat.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/debug/IDebug.h"
#include "core/events/IEvent.h"
#include "core/fsm/FSM_StateManager.h"
#include "core/game/IGame.h"
#include "core/game/ILevelCollector.h"
#include "core/services/ServiceLocator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "rider/boat/BoatController.h"
#include "rider/player/IPlayer.h"
#include "rider/player/PlayerCollider.h"
#include "screens/overlay/IOverlayUI.h"
#include "screens/run/IMainUI.h"
#include "world/level/LevelController.h"
#include "world/wave/IWave.h"

namespace Kiro::Boat {

REGISTER_COMPONENT(State_Boat_Init, "Kiro.Boat.State_Boat_Init");
REGISTER_COMPONENT(State_Boat_Idle, "Kiro.Boat.State_Boat_Idle");
REGISTER_COMPONENT(State_Boat_DropOffPlayerEnter, "Kiro.Boat.State_Boat_DropOffPlayerEnter");
REGISTER_COMPONENT(State_Boat_DropOffPlayer, "Kiro.Boat.State_Boat_DropOffPlayer");
REGISTER_COMPONENT(State_Boat_FastForward, "Kiro.Boat.State_Boat_FastForward");
REGISTER_COMPONENT(State_Boat_PickupPlayer, "Kiro.Boat.State_Boat_PickupPlayer");
REGISTER_COMPONENT(State_Boat_GotToMeta, "Kiro.Boat.State_Boat_GotToMeta");
REGISTER_COMPONENT(BoatTrigger, "Kiro.Boat.BoatTrigger");

using Locator = ZUB::Common::ServiceLocator::ServiceLocator;

namespace {
constexpr float DropOffEnterSpeed = 0.75f;  // path fractions per second: 1.33 s to the drop-off point
constexpr float PickupSpeed = 0.35f;        // path fractions per second, coming in and sailing off
constexpr float FastForwardTilt = 10;       // degrees, nose up once at speed
// The tilt samples the wave 1 unit either side but divides by a run of 3: a gentler rock than the slope.
constexpr float TiltSampleOffset = 1;
constexpr float TiltRun = 3;
/// Where the viewport point (1.2, 0.5) lies at the boat's distance: just off the right edge.
constexpr glm::vec2 OffScreenRight{1.2f, 0.5f};

// The boat's own distance is passed as the depth, so the point lies as far from the camera as the
// boat does and its x can serve as an end of the boat's path.
glm::vec3 OffScreenRightAt(const Engine::Camera& cam, glm::vec3 boat) {
    return cam.ViewportToWorldPoint({OffScreenRight.x, OffScreenRight.y, cam.DistanceTo(boat)});
}

void PlayLooping(const Engine::Ref<Engine::SkeletonAnimation>& anim, const Engine::AnimationRef& clip) {
    if (anim && clip.IsSet()) anim->AnimationState().SetAnimation(0, clip, true);
}
}  // namespace

// ---- base

void State_Boat_Base::OnCreate() {
    DebugCtrl = Locator::Find<Game::IDebug>();
    EventCtrl = Locator::Find<Events::IEvent>();
    GameCtrl = Locator::Find<Game::IGame>();
    LevelCollectorCtrl = Locator::Find<Game::ILevelCollector>();
    Ctrl = Engine::Ref<BoatController>(GetComponentInParent<BoatController>());
    if (Ctrl) {
        Fsm = Ctrl->Fsm();
        MainAnim = Ctrl->MainAnim();
    }
}

void State_Boat_Base::RegisterEvents() {
    if (EventCtrl) EventCtrl->PlayerEnteredBoat().Subscribe(this, &State_Boat_Base::OnPlayerEnteredBoat);
}

// Has to mirror RegisterEvents, here and in each override: a subscription left behind would let an
// inactive state change the machine.
void State_Boat_Base::UnregisterEvents() {
    if (EventCtrl) EventCtrl->PlayerEnteredBoat().Unsubscribe(this, &State_Boat_Base::OnPlayerEnteredBoat);
}

void State_Boat_Base::OnPlayerEnteredBoat() {
    if (Fsm) Fsm->ChangeState<State_Boat_PickupPlayer>();
}

float State_Boat_Base::WaveTopY() const { return Ctrl->GetWaveTopPos().y; }

void State_Boat_Base::PlaceOnWave(float x, float z) {
    Engine::Object& boat = Ctrl->object();
    // The first call is needed because WaveTopY reads the wave at the boat's present x. In a move
    // from x 0 to x 4, reading the height first would put the boat at x 4 with the height that
    // belongs to x 0.
    boat.SetPosition({x, boat.Position().y, z});
    boat.SetPosition({x, WaveTopY(), z});
}

// ---- init

void State_Boat_Init::OnActivate() {
    // Subscribes before CreatePlayer is called, so a PlayerSpawned raised from within that call is
    // heard. In debug mode no rider is made here, and the state just waits for the event.
    State_Boat_Base::OnActivate();
    pending = Pending::None;
    if (DebugCtrl && DebugCtrl->IsDebugMode()) return;
    auto level = Ctrl->LevelCtrl();
    auto spawn = Ctrl->PlayerSpawnPos();
    if (level && spawn) level->CreatePlayer(spawn->Position(), true);
}

void State_Boat_Init::RegisterEvents() {
    State_Boat_Base::RegisterEvents();
    if (!EventCtrl) return;
    EventCtrl->PlayerSpawned().Subscribe(this, &State_Boat_Init::OnPlayerSpawned);
    EventCtrl->LevelMissionStarted().Subscribe(this, &State_Boat_Init::OnLevelMissionStarted);
    EventCtrl->LevelFastForwardEntered().Subscribe(this, &State_Boat_Init::OnLevelFastForwardEntered);
}

void State_Boat_Init::UnregisterEvents() {
    State_Boat_Base::UnregisterEvents();
    if (!EventCtrl) return;
    EventCtrl->PlayerSpawned().Unsubscribe(this, &State_Boat_Init::OnPlayerSpawned);
    EventCtrl->LevelMissionStarted().Unsubscribe(this, &State_Boat_Init::OnLevelMissionStarted);
    EventCtrl->LevelFastForwardEntered().Unsubscribe(this, &State_Boat_Init::OnLevelFastForwardEntered);
}

// Only noted, since the rider is not on the deck yet. A later start event overwrites an earlier
// one.
void State_Boat_Init::OnLevelMissionStarted() { pending = Pending::MissionStarted; }

void State_Boat_Init::OnLevelFastForwardEntered() { pending = Pending::FastForward; }

void State_Boat_Init::OnPlayerSpawned(Engine::Ref<Player::IPlayer> player) {
    auto rb = player ? player->Rb() : nullptr;
    auto spawn = Ctrl->PlayerSpawnPos();
    if (rb && spawn) {
        // The rider follows the spawn point from here on. State_Boat_Idle looks for it among the
        // boat's children before it answers a mission start.
        rb->object().SetParent(spawn);
        rb->object().SetPosition(spawn->Position());
    }
    const Pending heard = pending;
    // Idle comes first even when a start was already heard: its activation puts the boat at the
    // idle point on the wave, and the move that follows takes that position as its start.
    Fsm->ChangeState<State_Boat_Idle>();
    if (heard == Pending::MissionStarted) Fsm->ChangeState<State_Boat_DropOffPlayerEnter>();
    if (heard == Pending::FastForward) Fsm->ChangeState<State_Boat_FastForward>();
}

// ---- idle

void State_Boat_Idle::Describe(Engine::Fields& fields) { fields.Optional(FIELD(idleAnim)); }

void State_Boat_Idle::OnActivate() {
    State_Boat_Base::OnActivate();
    PlayLooping(MainAnim, idleAnim);
    // On the wave at once: the rider put aboard judges, before any frame, whether it is on the boat.
    RideAtIdlePoint();
}

void State_Boat_Idle::RegisterEvents() {
    State_Boat_Base::RegisterEvents();
    if (!EventCtrl) return;
    EventCtrl->LevelMissionStarted().Subscribe(this, &State_Boat_Idle::OnLevelMissionStarted);
    EventCtrl->LevelFastForwardEntered().Subscribe(this, &State_Boat_Idle::OnLevelFastForwardEntered);
}

void State_Boat_Idle::UnregisterEvents() {
    State_Boat_Base::UnregisterEvents();
    if (!EventCtrl) return;
    EventCtrl->LevelMissionStarted().Unsubscribe(this, &State_Boat_Idle::OnLevelMissionStarted);
    EventCtrl->LevelFastForwardEntered().Unsubscribe(this, &State_Boat_Idle::OnLevelFastForwardEntered);
}

void State_Boat_Idle::OnUpdate() { RideAtIdlePoint(); }

// The height is read anew on each call, so the boat rises and falls while its x and z stay at the
// idle point. Without an idle point it is neither moved nor tilted.
void State_Boat_Idle::RideAtIdlePoint() {
    auto idle = Ctrl->BoatPos().idlePos;
    if (!idle) return;
    const glm::vec3 p = idle->Position();
    PlaceOnWave(p.x, p.z);
    auto wave = Ctrl->WaveCtrl();
    if (!wave) return;
    const float x = Ctrl->object().Position().x;
    const float a = wave->GetWaveHeightAtPos(x + TiltSampleOffset);
    const float b = wave->GetWaveHeightAtPos(x - TiltSampleOffset);
    // A difference of 0.6 between the samples gives atan2(0.6, 3), about 11.3 degrees, where the
    // true run of 2 would give about 16.7. A wave higher on the right gives a positive angle.
    Ctrl->object().SetLocalRotation(std::atan2(a - b, TiltRun) * 180 / std::numbers::pi_v<float>);
}

void State_Boat_Idle::OnLevelMissionStarted() {
    if (Ctrl->object().GetComponentInChildren<Player::IPlayer>(true))
        Fsm->ChangeState<State_Boat_DropOffPlayerEnter>();
}

void State_Boat_Idle::OnLevelFastForwardEntered() { Fsm->ChangeState<State_Boat_FastForward>(); }

// ---- to the drop-off point

void State_Boat_DropOffPlayerEnter::Describe(Engine::Fields& fields) {
    fields.Optional(FIELD(idleAnim));
    fields.State(FIELD(lerpValue));
}

void State_Boat_DropOffPlayerEnter::OnActivate() {
    State_Boat_Base::OnActivate();
    PlayLooping(MainAnim, idleAnim);
    startPos = Ctrl->object().Position();
    auto dropOff = Ctrl->BoatPos().dropOffPos;
    // Without a drop-off point the start doubles as the target: the boat keeps its place, and the
    // state still runs its time before it hands over.
    targetPos = dropOff ? dropOff->Position() : startPos;
    lerpValue = 0;
}

void State_Boat_DropOffPlayerEnter::OnUpdate() {
    lerpValue += Engine::Time::Delta() * DropOffEnterSpeed;
    const float t = Ctrl->EaseInCurve().Evaluate(lerpValue);
    // Only x and z are interpolated. The height comes from the wave at each new x, so the y of
    // both end points goes unused.
    PlaceOnWave(std::lerp(startPos.x, targetPos.x, t), std::lerp(startPos.z, targetPos.z, t));
    if (lerpValue >= 1) Fsm->ChangeState<State_Boat_DropOffPlayer>();
}

// ---- the drop

void State_Boat_DropOffPlayer::Describe(Engine::Fields& fields) {
    fields.Optional(FIELD(dropOffAnim));
    fields.Optional(FIELD(idleAnim));
    fields.State(FIELD(lerpValue));
}

void State_Boat_DropOffPlayer::OnActivate() {
    State_Boat_Base::OnActivate();
    auto player = GameCtrl ? GameCtrl->CurrentPlayer() : nullptr;
    auto rb = player ? player->Rb() : nullptr;
    auto level = Ctrl->LevelCtrl();
    // The rider leaves the boat before the event goes out, so listeners find it under the level,
    // and the boat does not drag it along when it sails off.
    if (rb && level) rb->object().SetParent(level->PlayerContainer());
    if (EventCtrl) EventCtrl->InvokePlayerDroppedFromBoat(player);
    if (MainAnim && dropOffAnim.IsSet()) {
        auto& state = MainAnim->AnimationState();
        state.SetAnimation(0, dropOffAnim, false);
        if (idleAnim.IsSet()) state.AddAnimation(0, idleAnim, true, 0);
    } else {
        PlayLooping(MainAnim, idleAnim);
    }
    // Its work done, the boat sails off the right edge, where the end of a mission brings it back from,
    // rather than rocking in the barrel's lip behind the rider for the whole run.
    auto dropOff = Ctrl->BoatPos().dropOffPos;
    // The path starts at the drop-off point itself; the boat's present position stands in when
    // there is none. Without a main camera the target equals the start and the boat does not sail
    // off.
    startPos = dropOff ? dropOff->Position() : Ctrl->object().Position();
    auto* cam = Engine::Camera::Main();
    targetPos = cam ? glm::vec3(OffScreenRightAt(*cam, startPos).x, startPos.y, startPos.z) : startPos;
    lerpValue = 0;
}

void State_Boat_DropOffPlayer::OnUpdate() {
    // Clamped, so after 1 / 0.35, about 2.86 s, the boat stays at the end of its path and still
    // follows the wave's height. This state does not end by itself: the player entering the boat
    // or a call to CollectPlayer moves it on.
    lerpValue = std::min(lerpValue + Engine::Time::Delta() * PickupSpeed, 1.0f);
    const float t = Ctrl->EaseInCurve().Evaluate(lerpValue);
    PlaceOnWave(std::lerp(startPos.x, targetPos.x, t), std::lerp(startPos.z, targetPos.z, t));
}

// ---- fast forward

void State_Boat_FastForward::Describe(Engine::Fields& fields) {
    fields.Optional(FIELD(fastForwardAnim));
    fields.Optional(FIELD(startCurve));
    fields.Optional(FIELD(startSpeed));
    fields.State(FIELD(lerpValue));
}

void State_Boat_FastForward::OnActivate() {
    State_Boat_Base::OnActivate();
    PlayLooping(MainAnim, fastForwardAnim);
    startPos = Ctrl->object().Position();
    auto dropOff = Ctrl->BoatPos().dropOffPos;
    targetPos = dropOff ? dropOff->Position() : startPos;
    lerpValue = 0;
}

void State_Boat_FastForward::OnDeactivate() {
    State_Boat_Base::OnDeactivate();
    // Takes back the tilt set in OnUpdate. State_Boat_DropOffPlayer, which follows, does not touch
    // the rotation, so the nose would stay up.
    if (Ctrl) Ctrl->object().SetLocalRotation(0);
}

void State_Boat_FastForward::RegisterEvents() {
    State_Boat_Base::RegisterEvents();
    if (EventCtrl)
        EventCtrl->LevelFastForwardExited().Subscribe(this,
                                                      &State_Boat_FastForward::OnLevelFastForwardExited);
}

void State_Boat_FastForward::UnregisterEvents() {
    State_Boat_Base::UnregisterEvents();
    if (EventCtrl)
        EventCtrl->LevelFastForwardExited().Unsubscribe(this,
                                                        &State_Boat_FastForward::OnLevelFastForwardExited);
}

void State_Boat_FastForward::OnUpdate() {
    // One path per second, so the move lasts 1 s. The value then stays at 1 and holds the boat at
    // the target, tilted, until the fast forward ends.
    lerpValue = std::clamp(lerpValue + Engine::Time::Delta(), 0.0f, 1.0f);
    // The whole position moves here, off the wave top.
    Ctrl->object().SetPosition(glm::mix(startPos, targetPos, startCurve.Evaluate(lerpValue)));
    if (lerpValue >= 1) Ctrl->object().SetLocalRotation(FastForwardTilt);
}

void State_Boat_FastForward::OnLevelFastForwardExited() {
    Ctrl->SpawnConfetti();
    Fsm->ChangeState<State_Boat_DropOffPlayer>();
}

// ---- picking the player up

void State_Boat_PickupPlayer::OnActivate() {
    // Only the boat's own touch: the player entering the boat is what this state raises.
    RegisterEvents();
    cam = Engine::Camera::Main();
    const glm::vec3 boat = Ctrl->object().Position();
    const float x = cam ? OffScreenRightAt(*cam, boat).x : boat.x;
    // The height is read at the boat's old x, before the jump to the edge. The first OnUpdate
    // replaces it with the wave's height at the new x.
    startPos = {x, WaveTopY(), boat.z};
    auto pickup = Ctrl->BoatPos().pickupPos;
    targetPos = pickup ? pickup->Position() : startPos;
    Ctrl->object().SetPosition(startPos);
    lerpValue = 0;
}

void State_Boat_PickupPlayer::RegisterEvents() {
    Ctrl->PlayerTouchedBoat.Subscribe(this, &State_Boat_PickupPlayer::OnPlayerTouchedBoat);
}

void State_Boat_PickupPlayer::UnregisterEvents() {
    if (Ctrl) Ctrl->PlayerTouchedBoat.Unsubscribe(this, &State_Boat_PickupPlayer::OnPlayerTouchedBoat);
}

void State_Boat_PickupPlayer::OnUpdate() {
    lerpValue += Engine::Time::Delta() * PickupSpeed;
    const float t = Ctrl->EaseInCurve().Evaluate(lerpValue);
    PlaceOnWave(std::lerp(startPos.x, targetPos.x, t), Ctrl->object().Position().z);
}

void State_Boat_PickupPlayer::OnPlayerTouchedBoat() {
    auto player = GameCtrl ? GameCtrl->CurrentPlayer() : nullptr;
    auto rb = player ? player->Rb() : nullptr;
    // A touch refused here or below changes nothing, so a later one can still bring the rider
    // aboard. A vertical speed of exactly 0 counts as landed.
    if (!rb) return;
    // A rider rising through the boat is not taken, nor a dead one.
    if (rb->Velocity().y > 0 || player->CurrentHealth() <= 0) return;
    rb->object().SetParent(Engine::Ref<Engine::Object>(&Ctrl->object()));
    if (auto spawn = Ctrl->PlayerSpawnPos()) rb->object().SetPosition(spawn->Position());
    Ctrl->SpawnConfetti();
    // Raised while this state is still the active one, because it does not listen to the event
    // itself. State_Boat_GotToMeta does, through the base class: raised after the change, the
    // event would send the boat straight back to the pick-up.
    if (EventCtrl) EventCtrl->InvokePlayerEnteredBoat();
    Fsm->ChangeState<State_Boat_GotToMeta>();
}

// ---- sailing off

void State_Boat_GotToMeta::OnActivate() {
    State_Boat_Base::OnActivate();
    overlayUICtrl = Locator::Find<UI::IOverlayUI>();
    mainUICtrl = Locator::Find<UI::IMainUI>();
    cam = Engine::Camera::Main();
    startPos = Ctrl->object().Position();
    targetPos = cam ? OffScreenRightAt(*cam, startPos) : startPos;
    lerpValue = 0;
    isHomeTriggered = false;
}

void State_Boat_GotToMeta::OnUpdate() {
    lerpValue += Engine::Time::Delta() * PickupSpeed;
    const float t = Ctrl->EaseInCurve().Evaluate(lerpValue);
    PlaceOnWave(std::lerp(startPos.x, targetPos.x, t), Ctrl->object().Position().z);
    // Reached at 0.5 / 0.35, about 1.43 s after activation. The flag is needed because the test
    // holds in each later frame too and would start GoHome again.
    if (!isHomeTriggered && lerpValue >= 0.5f) {
        isHomeTriggered = true;
        StartRoutine(GoHome());
    }
}

// The boat keeps sailing while this routine waits. At normal game speed the home click comes about
// 2.43 s after activation, before the path ends at about 2.86 s.
Engine::Routine State_Boat_GotToMeta::GoHome() {
    if (overlayUICtrl) overlayUICtrl->FadeInBlackScreen(1);
    // Real time, so that a paused or slowed run does not hold the way home.
    co_await Engine::WaitRealtime(1);
    if (mainUICtrl) mainUICtrl->InvokeHomeButtonClicked();
    object().SetActive(false);
}

// ---- trigger

void BoatTrigger::OnCreate() {
    playerColl = Engine::Ref<Player::PlayerCollider>(GetComponent<Player::PlayerCollider>());
    eventCtrl = Locator::Find<Events::IEvent>();
}

}  // namespace Kiro::Boat
