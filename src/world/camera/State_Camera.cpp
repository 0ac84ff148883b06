/*
 * Decides where the run's camera goes, as a set of states that share one MainCameraController.
 * Init picks the first state; the boat is followed in frame updates through MoveTo, and the rider,
 * once dropped, in physics steps through StepTo. Each following state works out a target and eases
 * towards it with SmoothDamp, keeping the speed between calls in its own currentVelocity. Events
 * make the changes of state, and the base class subscribes on activation and unsubscribes on
 * deactivation, so a state hears only what concerns it while it is active.
 */
#include "world/camera/State_Camera.h"

#include "engine/tween/SmoothDamp.h"

#include <algorithm>
#include <cmath>

#include "core/debug/IDebug.h"
#include "core/events/IEvent.h"
#include "core/fsm/FSM_StateManager.h"
#include "core/game/IGame.h"
#include "core/helpers/RaycastHelper.h"
#include "core/input/ITouch.h"
#include "core/services/ServiceLocator.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "rider/boat/BoatController.h"
#include "rider/player/IPlayer.h"
#include "rider/player/PlayerData.h"
#include "rider/player/PlayerHitType.h"
#include "rider/player/State_Kiroer_Geysir.h"
#include "rider/player/State_Kiroer_InAir.h"
#include "rider/player/State_Kiroer_Running.h"
#include "screens/run/IMainUI.h"
#include "world/camera/MainCameraController.h"
#include "world/camera/MainCameraData.h"
#include "world/level/ILevel.h"
#include "world/mechanics/RiderStates.h"

namespace Kiro::CameraControl {

using ZUB::Common::ServiceLocator::ServiceLocator;
using ZUB_Core::Utilities::RaycastHelper;
namespace RiderStates = Mechanics::RiderStates;

REGISTER_COMPONENT(State_Camera_Init, "Kiro.CameraControl.State_Camera_Init");
REGISTER_COMPONENT(State_Camera_FollowBoat, "Kiro.CameraControl.State_Camera_FollowBoat");
REGISTER_COMPONENT(State_Camera_FollowPlayer, "Kiro.CameraControl.State_Camera_FollowPlayer");
REGISTER_COMPONENT(State_Camera_Idle, "Kiro.CameraControl.State_Camera_Idle");
REGISTER_COMPONENT(State_Camera_Debug, "Kiro.CameraControl.State_Camera_Debug");
REGISTER_COMPONENT(State_Camera_CenterOnPlayer, "Kiro.CameraControl.State_Camera_CenterOnPlayer");

namespace {

constexpr float BoatSmoothTime = 0.6f;     // seconds
constexpr float CenterSmoothTime = 1;      // seconds
constexpr float MinAspect = 1.33f;         // 4:3 and narrower: the narrow lead
constexpr float MaxAspect = 2.11f;         // about 19:9 and wider: the wide lead
constexpr float GroundRayLength = 999;     // world units
constexpr float RunningFloorDistance = 3;  // world units: a floor nearer than this is run on
constexpr float RunningRayLift = 0.5f;     // the running ray starts this far above the feet
constexpr float WaveRayLift = 2;           // the wave ray starts this far above the rider
constexpr float ClosedFloorLow = -1;       // ground between these heights closes the sea beneath
constexpr float ClosedFloorHigh = 2;
constexpr float GeysirLift = 4;  // the camera rides this far above a rider in a geyser
constexpr float GlidingLookAheadFactor = 0.5f;
const glm::vec3 Down{0, -1, 0};

// A rider without a body counts as not moving, which makes the look-aheads on the wave and in the
// sky zero.
float VerticalSpeed(Player::IPlayer& player) {
    auto body = player.Rb();
    return body ? body->Velocity().y : 0;
}

}  // namespace

// The controller is found among the parents, so a state has to sit beneath it in the object tree.
// Data, Fsm and Cam are copied from it once, here; a later change to the controller's own
// references does not reach the states.
void State_Camera_Base::OnCreate() {
    Ctrl = Engine::Ref<MainCameraController>(GetComponentInParent<MainCameraController>());
    if (Ctrl) {
        Data = Ctrl->Data();
        Fsm = Ctrl->Fsm();
        Cam = Ctrl->Cam();
    }
    EventCtrl = ServiceLocator::Find<Events::IEvent>();
    DebugCtrl = ServiceLocator::Find<Game::IDebug>();
    UiCtrl = ServiceLocator::Find<UI::IMainUI>();
    GameCtrl = ServiceLocator::Find<Game::IGame>();
    TouchCtrl = ServiceLocator::Find<QEL::InputDevice::ITouch>();
}

// ---- Init

void State_Camera_Init::OnActivate() {
    State_Camera_Base::OnActivate();
    // Without a debug service the run takes the normal way, to the boat.
    if (DebugCtrl && DebugCtrl->IsDebugMode())
        Fsm->ChangeState<State_Camera_Debug>();
    else
        Fsm->ChangeState<State_Camera_FollowBoat>();
}

// ---- Following the boat

void State_Camera_FollowBoat::Describe(Engine::Fields& fields) {
    State_Camera_Base::Describe(fields);
    fields.State(FIELD(currentVelocity));
    fields.State(FIELD(abilitySelected));
}

// Needs a level with a boat: the reference is used unchecked, so both callers test for it first.
// With the default tuning and a boat at (10, 0) the target is (14, 4, -34), and (17, 4, -34) once
// the mission has started.
glm::vec3 State_Camera_FollowBoat::Target() const {
    auto boat = Ctrl->LevelCtrl ? Ctrl->LevelCtrl->BoatCtrl() : Engine::Ref<Boat::BoatController>();
    glm::vec3 at = boat->object().Position();
    float lead = abilitySelected ? Data->xDistanceAtMaxAspectRatio : Data->boatXOffset;
    return {at.x + lead, at.y + Data->boatYOffset, Data->boatZOffset};
}

void State_Camera_FollowBoat::OnActivate() {
    State_Camera_Base::OnActivate();
    // Jumps straight to the target, so that the ride does not open with the camera gliding in from
    // its last place.
    if (Ctrl && Ctrl->LevelCtrl && Ctrl->LevelCtrl->BoatCtrl()) Ctrl->MoveTo(Target());
    abilitySelected = false;
    // SmoothDamp carries on with the speed it finds here; one left from an earlier follow would
    // push the camera off the place it was just given.
    currentVelocity = glm::vec3(0);
}

void State_Camera_FollowBoat::RegisterEvents() {
    if (!EventCtrl) return;
    EventCtrl->LevelMissionStarted().Subscribe(this, &State_Camera_FollowBoat::OnLevelMissionStarted);
    EventCtrl->PlayerDroppedFromBoat().Subscribe(this, &State_Camera_FollowBoat::OnPlayerDroppedFromBoat);
}

void State_Camera_FollowBoat::UnregisterEvents() {
    if (!EventCtrl) return;
    EventCtrl->LevelMissionStarted().Unsubscribe(this, &State_Camera_FollowBoat::OnLevelMissionStarted);
    EventCtrl->PlayerDroppedFromBoat().Unsubscribe(this, &State_Camera_FollowBoat::OnPlayerDroppedFromBoat);
}

void State_Camera_FollowBoat::OnUpdate() {
    if (!Ctrl || !Ctrl->LevelCtrl || !Ctrl->LevelCtrl->BoatCtrl()) return;
    // MoveTo also ends the stepping mode, so the controller's late update does not overwrite this
    // position with one between two old physics steps.
    Ctrl->MoveTo(Engine::SmoothDamp(Ctrl->Position(), Target(), currentVelocity, BoatSmoothTime,
                                    Engine::Time::Delta()));
}

// The lead swings from the boat's own to the rider's, smoothly.
void State_Camera_FollowBoat::OnLevelMissionStarted() { abilitySelected = true; }

void State_Camera_FollowBoat::OnPlayerDroppedFromBoat(Engine::Ref<Player::IPlayer> player) {
    // Stored before the change of state, because the next state reads the rider from the
    // controller.
    Ctrl->Player = player;
    Fsm->ChangeState<State_Camera_FollowPlayer>();
}

// ---- Following the rider

void State_Camera_FollowPlayer::Describe(Engine::Fields& fields) {
    State_Camera_Base::Describe(fields);
    fields.State(FIELD(currentVelocity));
}

void State_Camera_FollowPlayer::RegisterEvents() {
    if (EventCtrl) {
        EventCtrl->PlayerHit().Subscribe(this, &State_Camera_FollowPlayer::OnPlayerHit);
        EventCtrl->PlayerEnteredBoat().Subscribe(this, &State_Camera_FollowPlayer::OnPlayerEnteredBoat);
    }
    if (UiCtrl)
        UiCtrl->PlayAgainButtonClicked().Subscribe(this,
                                                   &State_Camera_FollowPlayer::OnPlayAgainButtonClicked);
}

void State_Camera_FollowPlayer::UnregisterEvents() {
    if (EventCtrl) {
        EventCtrl->PlayerHit().Unsubscribe(this, &State_Camera_FollowPlayer::OnPlayerHit);
        EventCtrl->PlayerEnteredBoat().Unsubscribe(this, &State_Camera_FollowPlayer::OnPlayerEnteredBoat);
    }
    if (UiCtrl)
        UiCtrl->PlayAgainButtonClicked().Unsubscribe(this,
                                                     &State_Camera_FollowPlayer::OnPlayAgainButtonClicked);
}

void State_Camera_FollowPlayer::OnFixedUpdate() {
    auto current = GameCtrl ? GameCtrl->CurrentPlayer() : Engine::Ref<Player::IPlayer>();
    // The game's current player is needed even when the controller has its own rider, which is
    // then the one followed.
    if (!current || !Ctrl) return;
    Player::IPlayer& player = Ctrl->Player ? *Ctrl->Player : *current;
    glm::vec2 target = TargetFor(player);
    // While stepping, Position() gives the last step's result and not the place drawn between two
    // steps, so the smoothing builds on its own output.
    Ctrl->StepTo(Engine::SmoothDamp(Ctrl->Position(), {target, Data->zDistance}, currentVelocity,
                                    SmoothTimeFor(player), Engine::Time::Delta()));
}

glm::vec2 State_Camera_FollowPlayer::TargetFor(Player::IPlayer& player) const {
    float aspect = Cam ? Cam->Aspect() : 16.0f / 9.0f;
    // Maps the screen's shape to 0..1 and holds it there beyond both ends. A 16:9 screen gives
    // (1.778 - 1.33) / 0.78, about 0.57; with leads of 5 and 7 the camera would then run about
    // 6.15 ahead.
    float t = std::clamp((aspect - MinAspect) / (MaxAspect - MinAspect), 0.0f, 1.0f);
    float lead = Data->xDistanceAtMinAspectRatio +
                 (Data->xDistanceAtMaxAspectRatio - Data->xDistanceAtMinAspectRatio) * t;
    return {player.PlayerPos().x + lead, TargetY(player)};
}

// The cases are tried in order and the first that fits decides: running, geyser, on the wave, in
// the air, under water. A rider who fits none, such as one at a wave height of exactly 1 above the
// diving threshold, gets its own height as the target.
float State_Camera_FollowPlayer::TargetY(Player::IPlayer& player) const {
    glm::vec2 p = player.PlayerPos();
    float h = player.HeightOnWave();
    // A rider without data is measured against the default threshold; SmoothTimeFor does the same,
    // so height and smoothing agree on what counts as under water.
    float d = player.Data() ? player.Data()->divingThreshold : Player::PlayerData().divingThreshold;
    const Engine::Collider2D* own = player.Coll().Get();

    // Running on a floor: above the rider, and never down into the sea.
    if (RiderStates::IsIn<Player::State_Kiroer_Running, Player::State_Kiroer_RunningJump>(player)) {
        auto& hits =
            RaycastHelper::GetAllRayHitsNonTrigger({p.x, p.y + RunningRayLift}, Down, own, GroundRayLength);
        // The distance counts from the lifted start of the ray, so the floor may lie just under
        // 2.5 below the rider's position. At y 1 over a floor at 0 the distance is 1.5, and the
        // defaults give max(1 + 6, 3) = 7. With no floor that near, the cases below decide.
        if (hits[0] && hits[0].distance < RunningFloorDistance)
            return std::max(p.y + Data->yOffsetWhileRunning, Data->yClampPosClosedFloor);
    }
    if (RiderStates::IsIn<Player::State_Kiroer_Geysir>(player)) return p.y + GeysirLift;
    // On the wave: the ground beneath decides how low the camera may go.
    if (p.y > d && h < 1) {
        // This ray is not told to leave out the rider's own collider, and it starts above the
        // rider, so the loop has to skip that hit itself.
        auto& hits = RaycastHelper::GetAllRayHitsNonTrigger({p.x, p.y + WaveRayLift}, Down, GroundRayLength);
        if (!hits[0]) return std::max(p.y, Data->yClampPosForDive);
        // The first hit that settles the matter wins. Ground at exactly -1, or at 2 and higher,
        // settles nothing: hits at 2.5 and then -5 pass over the first and take the dive height
        // from the second.
        for (const auto& hit : hits) {
            if (!hit || hit.collider.Get() == own) continue;
            if (hit.point.y > ClosedFloorLow && hit.point.y < ClosedFloorHigh)
                return std::max(p.y, Data->yClampPosClosedFloor);
            if (hit.point.y < ClosedFloorLow) return std::max(p.y, Data->yClampPosForDive);
        }
        // Reached when the hits were just the rider or ground that settled nothing. At y 1 and a
        // vertical speed of 2 the defaults give 1 + 3 = 4; at speed 0.5 the sum is 2.5 and the
        // lower limit lifts it to 3.
        return std::max(p.y + LookAheadOnWave(VerticalSpeed(player)), Data->yClampPosClosedFloor);
    }
    // A running rider with no floor close beneath is left out here and gets no look-ahead for
    // falling.
    if (h > 1 && !RiderStates::IsIn<Player::State_Kiroer_Running>(player)) {
        float factor = RiderStates::IsIn<Player::State_Kiroer_Gliding>(player) ? GlidingLookAheadFactor : 1;
        return p.y + LookAheadInSky(VerticalSpeed(player), factor);
    }
    if (p.y < d) return p.y + LookAheadUnderwater();
    return p.y;
}

float State_Camera_FollowPlayer::SmoothTimeFor(Player::IPlayer& player) const {
    // Tested before the depth, so a geyser keeps its own smoothing time even when the rider is
    // still below the diving threshold.
    if (RiderStates::IsIn<Player::State_Kiroer_Geysir>(player)) return Data->smoothTimeGeysir;
    float d = player.Data() ? player.Data()->divingThreshold : Player::PlayerData().divingThreshold;
    if (player.PlayerPos().y < d) return Data->smoothTimeUnderwater;
    return Data->smoothTime;
}

float State_Camera_FollowPlayer::LookAheadOnWave(float vy) const {
    float limit = Data->lookAheadDistanceMaxOnWave;
    // Works both ways, up and down. With the default factor and limit of 3 it is at its full reach
    // from a speed of 1 on.
    return std::clamp(vy * Data->lookAheadDistanceOnWave, -limit, limit);
}

// Only a fall looks ahead in the sky: the camera leads the rider down, never up.
float State_Camera_FollowPlayer::LookAheadInSky(float vy, float factor) const {
    if (vy >= 0) return 0;
    // The factor narrows the reach, not the rate. Falling at 1.5 with the defaults looks 1.5 down,
    // but only 1 down when gliding, where the limit is 2 * 0.5.
    float limit = Data->lookAheadDistanceMax * factor;
    return std::clamp(vy * Data->lookAheadDistance, -limit, limit);
}

// Under water the camera leads the way the finger steers: up while held, down when let go.
float State_Camera_FollowPlayer::LookAheadUnderwater() const {
    // Without a touch service this counts as let go, and the camera leads down.
    bool held = TouchCtrl && TouchCtrl->IsThumbDown();
    return held ? Data->lookAheadDistanceUnderwater : -Data->lookAheadDistanceUnderwater;
}

void State_Camera_FollowPlayer::OnPlayerHit(Engine::Ref<Player::IPlayer>, int, Player::PlayerHitType) {
    // The shake is laid over the camera by the controller; the state stays the same and goes on
    // following.
    if (Ctrl) Ctrl->Shake();
}

// Idle overrides nothing, so no further steps are made and the camera rests where the last one put
// it.
void State_Camera_FollowPlayer::OnPlayerEnteredBoat() { Fsm->ChangeState<State_Camera_Idle>(); }

// Goes through Init and not straight to the boat, so the choice between debug and boat is made
// again.
void State_Camera_FollowPlayer::OnPlayAgainButtonClicked() { Fsm->ChangeState<State_Camera_Init>(); }

// ---- Centring on the rider

void State_Camera_CenterOnPlayer::Describe(Engine::Fields& fields) {
    State_Camera_Base::Describe(fields);
    fields.State(FIELD(currentVelocity));
}

void State_Camera_CenterOnPlayer::RegisterEvents() {
    if (EventCtrl)
        EventCtrl->LevelMissionStarted().Subscribe(this, &State_Camera_CenterOnPlayer::OnLevelMissionStarted);
}

void State_Camera_CenterOnPlayer::UnregisterEvents() {
    if (EventCtrl)
        EventCtrl->LevelMissionStarted().Unsubscribe(this,
                                                     &State_Camera_CenterOnPlayer::OnLevelMissionStarted);
}

void State_Camera_CenterOnPlayer::OnFixedUpdate() {
    auto player = GameCtrl ? GameCtrl->CurrentPlayer() : Engine::Ref<Player::IPlayer>();
    if (!player || !Ctrl) return;
    // Starts from the whole current position and changes x alone, which keeps the height and depth
    // the camera came with. Only the x part of currentVelocity is in use.
    glm::vec3 at = Ctrl->Position();
    at.x = Engine::SmoothDamp(at.x, player->PlayerPos().x, currentVelocity.x, CenterSmoothTime,
                              Engine::Time::Delta());
    Ctrl->StepTo(at);
}

void State_Camera_CenterOnPlayer::OnLevelMissionStarted() { Fsm->ChangeState<State_Camera_FollowPlayer>(); }

}  // namespace Kiro::CameraControl
