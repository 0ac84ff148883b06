#include "playtest/Autopilot.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/events/IEvent.h"
#include "core/fsm/FSM_StateManager.h"
#include "core/game/GameController.h"
#include "core/game/GameplayData.h"
#include "core/helpers/FloatVariable.h"
#include "core/services/ServiceLocator.h"
#include "creatures/enemies/BossController.h"
#include "creatures/enemies/CrabController.h"
#include "creatures/enemies/CrabDataOverride.h"
#include "creatures/enemies/CrabInvisbleWall.h"
#include "creatures/enemies/LaserController.h"
#include "creatures/enemies/SharkController.h"
#include "creatures/enemies/SharkData.h"
#include "creatures/enemies/SharkStates.h"
#include "creatures/enemies/TorpedoFishController.h"
#include "creatures/enemies/TorpedoFishData.h"
#include "creatures/enemies/TorpedoFishStates.h"
#include "creatures/pickups/BirdController.h"
#include "creatures/pickups/BoosterPickupController.h"
#include "creatures/pickups/ChestController.h"
#include "creatures/pickups/CoinController.h"
#include "creatures/pickups/FishBucketController.h"
#include "creatures/pickups/GemController.h"
#include "creatures/pickups/PickupController.h"
#include "engine/assets/Fields.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/tween/Curve.h"
#include "rider/player/PlayerController.h"
#include "rider/player/PlayerData.h"
#include "rider/player/PlayerHit.h"
#include "rider/player/State_Kiroer_States.h"
#include "rider/projectiles/PlayerAimedBulletController.h"
#include "rider/projectiles/TargetedBulletController.h"
#include "world/level/LevelController.h"
#include "world/mechanics/GeysirController.h"
#include "world/mechanics/ObstacleController.h"
#include "world/mechanics/RailController.h"
#include "world/mechanics/RampController.h"
#include "world/mechanics/RampData.h"
#include "world/mechanics/TriggerHeadJump.h"
#include "world/mechanics/WindController.h"
#include "world/wave/IWave.h"

namespace Playtest {
namespace {

constexpr int HitListenerBase = 0xa070;
int nextListener = 0;

// Planning: a horizon in scaled seconds, cut into slots in which the finger is either down or up; the
// model steps as the physics does.
constexpr float Horizon = 2.0f;
constexpr int Slots = 20;
constexpr float PhysicsStep = 0.02f;
constexpr int StepsPerSlot = 5;
static_assert(PhysicsStep * StepsPerSlot * Slots > Horizon - 0.001f);

// Boxes are widened by a safety margin for what the forecast gets wrong.
constexpr float HazardMargin = 0.3f;
constexpr float PickupMargin = 0.15f;
constexpr float HitCost = 1000;
constexpr float StayCost = 20;
constexpr float VerticalReach = 1.5f;  // units a box is expected to rise or sink at most
// The middle of the wave's face leaves the most ways out: a little is paid for every step away from it.
constexpr float RoomCost = 0.02f;
// A geyser carries the rider up and out of the wave, blind to what waits at the top beyond the horizon.
constexpr float GeyserCost = 8;
// A crab's walking pace when its segment does not set one (the crab's data walks at most 1.8), and how
// much quicker than its pace it is feared to go.
constexpr float CrabWalk = 1.8f;
constexpr float CrabWalkMargin = 1.3f;

// Where a box will have moved in t seconds: sideways as it goes, up or down only for a while, since
// what bobs turns back.
glm::vec2 Shift(const SeenBox& box, float t) {
    if (box.rise) {
        const float centre = (box.min.y + box.max.y) * 0.5f;
        const float y =
            t < box.riseAt ? box.base : box.base + box.rise->Evaluate((t - box.riseAt) * box.riseSpeed);
        return {0, y - centre};
    }
    if (box.straight) return box.velocity * t;
    return {box.velocity.x * t, std::clamp(box.velocity.y * t, -VerticalReach, VerticalReach)};
}

float EaseInOut(float t) { return t * t * (3 - 2 * t); }

float Blend(const Engine::Curve* curve, float t) {
    return std::clamp(curve ? curve->Evaluate(t) : EaseInOut(t), 0.0f, 1.0f);
}

bool Overlaps(glm::vec2 aMin, glm::vec2 aMax, glm::vec2 bMin, glm::vec2 bMax) {
    return aMin.x <= bMax.x && aMax.x >= bMin.x && aMin.y <= bMax.y && aMax.y >= bMin.y;
}

Kiro::Player::PlayerController* CurrentRider() {
    auto* game = Engine::FindObjectOfType<Kiro::Game::GameController>();
    if (!game) return nullptr;
    return dynamic_cast<Kiro::Player::PlayerController*>(game->CurrentPlayer().Get());
}

}  // namespace

bool ParseRiding(std::string_view name, Riding& out) {
    if (name == "bot")
        out = Riding::Bot;
    else if (name == "never")
        out = Riding::Never;
    else if (name == "hold")
        out = Riding::Hold;
    else
        return false;
    return true;
}

const char* NameOf(Riding riding) {
    switch (riding) {
        case Riding::Bot:
            return "bot";
        case Riding::Never:
            return "never";
        case Riding::Hold:
            return "hold";
    }
    return "?";
}

void RiderModel::Step(const Tuning& t, bool hold, float dt) {
    using enum Mode;
    // What the frame's checks do with the thumb.
    auto restart = [this](Mode next) {
        mode = next;
        initVelocity = v;
        lerp = 0;
    };
    switch (mode) {
        case WaveDown:
            if (hold) restart(WaveUp);
            break;
        case WaveUp:
            if (!hold) restart(WaveDown);
            break;
        case Air:
            if (hold && thumbReleased) {
                mode = Glide;
                glide = t.glidingGravity;
            }
            if (!hold) thumbReleased = true;
            break;
        case Glide:
            if (!hold) {
                mode = Air;
                thumbReleased = true;
            }
            break;
        case DiveDown:
            if (hold) restart(DiveUp);
            break;
        case DiveUp:
            if (!hold) restart(DiveDown);
            break;
        case Run:
            // A press that follows a release jumps off.
            if (hold && thumbReleased) {
                mode = Jump;
                v = onRail ? t.railJumpForce : t.groundJumpForce;
                jumpStart = onRail ? y : y - 1;
                jumpTime = 0;
                thumbReleased = false;
            }
            if (!hold) thumbReleased = true;
            break;
        case Jump:
            if (hold && thumbReleased && (!onRail || y > t.waveTop)) {
                mode = Glide;
                glide = t.glidingGravity;
            }
            if (!hold) thumbReleased = true;
            break;
        case Geyser:
        case HeadJump:
        case Free:
            break;
    }
    // The physics step: the velocity of the last step moves the body, then the state computes the next.
    y += v * dt;
    if (y < t.floor) {
        y = t.floor;
        v = std::max(v, 0.0f);
    }
    switch (mode) {
        case WaveDown:
            if (lerp >= 1) {
                v -= t.downForceIncreaseMult;
            } else {
                lerp += dt * t.topTurnSpeed;
                v = initVelocity + std::clamp(lerp, 0.0f, 1.0f) * (t.downForce - initVelocity);
            }
            break;
        case WaveUp:
            if (lerp >= 1) {
                v *= t.upForceIncreaseMult;
            } else {
                lerp += dt * t.bottomTurnSpeed;
                v = initVelocity + std::clamp(lerp, 0.0f, 1.0f) * (t.upForce - initVelocity);
            }
            break;
        case Air:
            v += t.inAirGravity * dt;
            break;
        case Glide:
            if (inWind) {
                // The channel lifts less towards its top.
                const float above = y - windFloor, threshold = 0.8f * windHeight;
                const float mult = above > threshold
                                       ? std::max(0.0f, 1 - (above - threshold) / (windHeight - threshold))
                                       : 1;
                v = std::clamp((t.windUpForce + v) * mult, t.windMin, t.windMax);
            } else {
                glide *= t.glidingGravityIncrease;
                v = glide;
            }
            break;
        case Jump:
            v += t.jumpGravity * dt;
            jumpTime += dt;
            break;
        case HeadJump:
            v += t.headJumpGravity * dt;
            break;
        case Run:
            v = 0;
            break;
        case DiveDown:
            lerp = std::clamp(lerp + dt * t.diveTurnTopSpeed, 0.0f, 1.0f);
            v = initVelocity + (t.diveDownForce - initVelocity) * Blend(t.curveTop, lerp);
            break;
        case DiveUp:
            lerp = std::clamp(lerp + dt * t.diveTurnBottomSpeed, 0.0f, 1.0f);
            v = initVelocity + (t.diveUpForce - initVelocity) * Blend(t.curveBottom, lerp);
            break;
        case Geyser:
            v = t.geyserForce;
            break;
        case Free:
            break;
    }
    // Where the height takes the rider next.
    switch (mode) {
        case WaveDown:
        case WaveUp:
            if (y > t.waveTop) {
                mode = Air;
                thumbReleased = !hold;
            } else if (mode == WaveDown && y < t.divingThreshold) {
                cameFromDiveUp = false;
                restart(DiveDown);
            }
            break;
        case Air:
        case Glide:
            if (y < t.waveTop) {
                v *= t.hitWaterMultiplier;
                restart(WaveDown);
            }
            break;
        case DiveDown:
        case DiveUp:
            if (y > t.divingThreshold) {
                const bool up = mode == DiveUp;
                restart(WaveUp);
                if (up) lerp = 1;
            }
            break;
        case Geyser:
            if (y >= t.waveTop) {
                mode = Air;
                thumbReleased = !hold;
            }
            break;
        case Jump:
            // Falling back below where it started: into the wave, or under it.
            if (v < 0 && y < jumpStart) {
                if (y < t.divingThreshold)
                    restart(DiveDown);
                else if (y < t.waveTop)
                    restart(WaveDown);
            }
            break;
        case HeadJump:
            if (y <= 0) {
                v *= t.headJumpWater;
                restart(DiveDown);
            }
            break;
        case Run:
            if (y < t.runningThreshold) restart(WaveDown);
            break;
        case Free:
            break;
    }
}

void RiderModel::Land(float top, bool rail) {
    mode = Mode::Run;
    y = top;
    v = 0;
    onRail = rail;
    thumbReleased = false;
}

void RiderModel::LeaveGround(const Tuning& t, bool hold) {
    if (y > t.waveTop) {
        mode = Mode::Air;
        thumbReleased = !hold;
    } else {
        mode = Mode::WaveDown;
        initVelocity = v = 0;
        lerp = 0;
    }
}

void RiderModel::EnterGeyser() {
    if (mode == Mode::Geyser || y >= 0) return;
    mode = Mode::Geyser;
}

void RiderModel::EnterRamp(float force) {
    if (v < 0 || mode == Mode::Air || mode == Mode::Glide) return;
    mode = Mode::Air;
    v = force;
    thumbReleased = false;
}

Autopilot::Autopilot(Riding r) : riding(r), hitListener(HitListenerBase + nextListener++) {
    if (auto events = ZUB::Common::ServiceLocator::ServiceLocator::Find<Kiro::Events::IEvent>())
        events->PlayerHit().Subscribe(
            nullptr, hitListener,
            [this](Engine::Ref<Kiro::Player::IPlayer>, int, Kiro::Player::PlayerHitType) {
                ++tally.hits;
                NoteHit();
            });
}

Autopilot::~Autopilot() {
    if (auto events = ZUB::Common::ServiceLocator::ServiceLocator::Find<Kiro::Events::IEvent>())
        events->PlayerHit().Unsubscribe(nullptr, hitListener);
}

// Names the hazard under the rider when it is hurt, for the ride's report.
void Autopilot::NoteHit() {
    auto* body = CurrentRider();
    if (!body || !body->Coll()) return;
    auto rb = body->Coll()->Bounds();
    std::string state =
        body->Fsm() && body->Fsm()->currentState ? body->Fsm()->currentState->object().Name() : "?";
    tally.lastHit = "nothing seen";
    auto name = [](const Engine::Object& o) {
        const Engine::Object* top = &o;
        while (top->Parent() && !top->Name().ends_with("(Clone)")) top = top->Parent();
        return top->Name() + (top == &o ? "" : "/" + o.Name());
    };
    for (auto* hit : Engine::FindObjectsOfType<Kiro::Player::PlayerHit>()) {
        auto* coll = hit->object().GetComponent<Engine::Collider2D>();
        if (!coll || !coll->IsActiveAndEnabled()) continue;
        auto b = coll->Bounds();
        if (Overlaps(rb.min, rb.max, b.min, b.max)) tally.lastHit = name(hit->object());
    }
    for (auto* obstacle : Engine::FindObjectsOfType<Kiro::Obstacles::ObstacleController>()) {
        auto* coll = obstacle->object().GetComponent<Engine::Collider2D>();
        if (!coll || !coll->IsActiveAndEnabled()) continue;
        auto b = coll->Bounds();
        if (Overlaps(rb.min, rb.max, b.min, b.max)) tally.lastHit = name(obstacle->object());
    }
    tally.lastHit += fmt::format(" at y {:.1f} ({})", body->Rb()->Position().y, state);
}

void Autopilot::See(Engine::Collider2D& coll, float value, std::vector<SeenBox>& into) {
    if (!coll.IsActiveAndEnabled()) return;
    auto bounds = coll.Bounds();
    // Only what is near enough to matter within the horizon.
    const float reach = riderX + (levelSpeed + 6) * Horizon + 4;
    if (bounds.min.x > reach || bounds.max.x < riderX - 6) return;
    const Engine::Object* key = &coll.object();
    glm::vec2 center = (bounds.min + bounds.max) * 0.5f;
    auto& track = tracks[key];
    const float dt = Engine::Time::Delta();
    if (!track.object || track.frame != frame - 1) {
        track = {Engine::Ref<Engine::Object>(const_cast<Engine::Object*>(key)),
                 center,
                 {-levelSpeed, 0},
                 false,
                 frame};
    } else {
        glm::vec2 step = center - track.center;
        // A jump of several units in one frame is a placement, not motion.
        if (dt > 0 && glm::length(step) < 4) {
            glm::vec2 measured = step / dt;
            track.velocity = track.moved ? glm::mix(track.velocity, measured, 0.5f) : measured;
            track.moved = true;
        }
        track.center = center;
        track.frame = frame;
    }
    into.push_back({bounds.min, bounds.max, track.velocity, value});
}

bool Autopilot::ReadWorld() {
    hazards.clear();
    pickups.clear();
    geysers.clear();
    ramps.clear();
    grounds.clear();
    winds.clear();
    hoops.clear();
    controllable = false;
    auto* body = CurrentRider();
    auto* level = Engine::FindObjectOfType<Kiro::Level::LevelController>();
    if (!body || !level || !body->data || !body->Rb() || !body->Coll()) return false;
    auto& data = *body->data;
    auto wave = body->WaveCtrl();
    glm::vec2 pos = body->Rb()->Position();
    riderX = pos.x;
    auto bounds = body->Coll()->Bounds();
    riderHalf = (bounds.max - bounds.min) * 0.5f;
    riderCenterOffset = (bounds.min + bounds.max) * 0.5f - pos;
    levelSpeed = level->CurrentLevelSpeed() ? level->CurrentLevelSpeed()->value : 0;

    tuning.downForce = data.downForce;
    tuning.topTurnSpeed = data.topTurnSpeed;
    tuning.downForceIncreaseMult = data.downForceIncreaseMult;
    tuning.upForce = data.upForce;
    tuning.bottomTurnSpeed = data.bottomTurnSpeed;
    tuning.upForceIncreaseMult = data.upForceIncreaseMult;
    tuning.inAirGravity = data.inAirGravity;
    tuning.glidingGravity = data.glidingGravity;
    tuning.glidingGravityIncrease = data.glidingGravityIncrease;
    tuning.hitWaterMultiplier = data.hitWaterMultiplier;
    tuning.divingThreshold = data.divingThreshold;
    tuning.diveUpForce = data.diveUpForce;
    tuning.diveDownForce = data.diveDownForce;
    tuning.diveTurnTopSpeed = data.diveTurnCurveTopSpeed;
    tuning.diveTurnBottomSpeed = data.diveTurnCurveBottomSpeed;
    tuning.curveTop = &data.diveTurnCurveTop;
    tuning.curveBottom = &data.diveTurnCurveBottom;
    tuning.waveTop = wave ? wave->GetWaveHeightAtPos(pos.x) : 9;
    tuning.geyserForce = data.geysirMaxForce;
    tuning.groundJumpForce = data.onGroundJumpForce;
    tuning.railJumpForce = data.onRailJumpForce;
    tuning.jumpGravity = data.onRailJumpGravity;
    tuning.runningThreshold = data.runningThreshold;
    tuning.headJumpGravity = data.inAirGravity * data.headjumpGravityMultiplier;
    tuning.headJumpWater = data.headjumpHitWaterSpeedMultiplier;
    tuning.windUpForce = data.insideWindUpForce;
    tuning.windMin = data.insideWindMinMaxGravity.x;
    tuning.windMax = data.insideWindMinMaxGravity.y;

    // The rider's state, as far as the model knows it.
    using namespace Kiro::Player;
    using Mode = RiderModel::Mode;
    auto* state = body->Fsm() ? body->Fsm()->currentState.Get() : nullptr;
    RiderModel m;
    m.y = pos.y;
    m.v = body->Rb()->Velocity().y;
    if (auto* onWave = dynamic_cast<State_Kiroer_OnWaveBase*>(state)) {
        m.mode = dynamic_cast<State_Kiroer_OnWaveGoingUp*>(state) ? Mode::WaveUp : Mode::WaveDown;
        m.v = body->CurrentVelocityY();
        m.initVelocity = onWave->InitVelocity;
        m.lerp = onWave->LerpValue;
        controllable = true;
    } else if (auto* diving = dynamic_cast<State_Kiroer_DivingBase*>(state)) {
        m.mode = dynamic_cast<State_Kiroer_DivingUp*>(state) ? Mode::DiveUp : Mode::DiveDown;
        m.v = body->CurrentVelocityY();
        m.initVelocity = diving->InitVelocity;
        m.lerp = diving->LerpValue;
        controllable = true;
    } else if (dynamic_cast<State_Kiroer_Gliding*>(state)) {
        m.mode = Mode::Glide;
        m.v = m.glide = body->CurrentVelocityY();
        controllable = true;
    } else if (dynamic_cast<State_Kiroer_Geysir*>(state)) {
        m.mode = Mode::Geyser;
        controllable = true;
    } else if (dynamic_cast<State_Kiroer_Running*>(state) || dynamic_cast<State_Kiroer_OnRail*>(state)) {
        m.mode = Mode::Run;
        m.v = 0;
        m.onRail = dynamic_cast<State_Kiroer_OnRail*>(state) != nullptr;
        // Running counts a press only after it has seen the thumb up.
        m.thumbReleased = !pressed || (rider.mode == Mode::Run && rider.thumbReleased);
        controllable = true;
    } else if (dynamic_cast<State_Kiroer_RunningJump*>(state) ||
               dynamic_cast<State_Kiroer_OnRailJump*>(state)) {
        m.mode = Mode::Jump;
        m.v = body->CurrentVelocityY();
        m.onRail = dynamic_cast<State_Kiroer_OnRailJump*>(state) != nullptr;
        if (rider.mode == Mode::Jump) {
            m.jumpStart = rider.jumpStart;
            m.jumpTime = rider.jumpTime + Engine::Time::Delta();
            m.thumbReleased = !pressed || rider.thumbReleased;
        } else {
            m.jumpStart = m.onRail ? rider.y : rider.y - 1;
            m.jumpTime = 0;
            m.thumbReleased = !pressed;
        }
        controllable = true;
    } else if (dynamic_cast<State_Kiroer_HeadJump*>(state) ||
               dynamic_cast<State_Kiroer_HeadJumpTargeted*>(state)) {
        m.mode = Mode::HeadJump;
        m.v = body->Rb()->Velocity().y;
    } else if (dynamic_cast<State_Kiroer_InAir*>(state) || dynamic_cast<State_Kiroer_InAirBirdie*>(state)) {
        m.mode = Mode::Air;
        m.v = body->CurrentVelocityY();
        // The air state counts a press only after it has seen the thumb up.
        m.thumbReleased = !pressed || (rider.mode == Mode::Air && rider.thumbReleased);
        controllable = true;
    }
    rider = m;
    shooting = body->IsShooting() && level->IsBossFight();
    hasBossBox = false;
    if (auto boss = level->CurrentBoss()) {
        if (auto* coll = boss->object().GetComponent<Engine::Collider2D>();
            coll && coll->IsActiveAndEnabled()) {
            auto b = coll->Bounds();
            bossMin = b.min, bossMax = b.max;
            hasBossBox = true;
        }
    }

    // What hurts: hazards and obstacles with their colliders on.
    for (auto* hit : Engine::FindObjectsOfType<PlayerHit>()) {
        auto* coll = hit->object().GetComponent<Engine::Collider2D>();
        if (!coll) continue;
        const std::size_t before = hazards.size();
        See(*coll, 0, hazards);
        if (hazards.size() > before)
            hazards.back().straight =
                hit->object().GetComponent<Kiro::Player::PlayerAimedBulletController>() ||
                hit->object().GetComponent<Kiro::Player::TargetedBulletController>();
    }
    // A crab between walls: where its walk can take it.
    for (auto* hit : Engine::FindObjectsOfType<PlayerHit>()) {
        auto* crab = hit->object().GetComponentInParent<Kiro::Enemies::CrabController>();
        auto walls = crab ? crab->OverrideCtrl() : nullptr;
        auto* coll = hit->object().GetComponent<Engine::Collider2D>();
        if (!walls || !walls->leftWall || !walls->rightWall || !walls->leftWall->Coll() ||
            !walls->rightWall->Coll() || !coll || !coll->IsActiveAndEnabled())
            continue;
        auto b = coll->Bounds();
        for (auto& h : hazards) {
            if (h.min != b.min || h.max != b.max) continue;
            // Its walking pace, a little quicker for walking left, which keeps up with the run.
            h.walk = CrabWalkMargin * (walls->overrideSettings ? walls->speedMultiplier : CrabWalk);
            h.patrolMin = walls->leftWall->Coll()->Bounds().max.x;
            h.patrolMax = walls->rightWall->Coll()->Bounds().min.x;
        }
    }
    for (auto* obstacle : Engine::FindObjectsOfType<Kiro::Obstacles::ObstacleController>())
        if (auto* coll = obstacle->object().GetComponent<Engine::Collider2D>()) See(*coll, 0, hazards);
    // What carries the rider: geysers and ramps.
    for (auto* geyser : Engine::FindObjectsOfType<Kiro::Mechanics::GeysirController>())
        if (auto coll = geyser->Coll()) See(*coll, 0, geysers);
    for (auto* ramp : Engine::FindObjectsOfType<Kiro::Mechanics::RampController>()) {
        auto* data = dynamic_cast<Kiro::Mechanics::RampData*>(ramp->Data.Get());
        if (auto coll = ramp->Coll(); coll && data) See(*coll, data->rampForce, ramps);
    }
    // What can be run on: sand bars, decks and rails, solid from above.
    for (auto* coll : Engine::FindObjectsOfType<Engine::Collider2D>()) {
        if (!coll->OneWay() || coll->IsTrigger() || coll == body->Coll().Get()) continue;
        const std::size_t before = grounds.size();
        See(*coll, 0, grounds);
        if (grounds.size() > before)
            grounds.back().rail = coll->object().GetComponent<Kiro::Mechanics::RailController>() != nullptr;
    }
    // What lifts a glide, and the hoops that send the rider diving head first.
    for (auto* wind : Engine::FindObjectsOfType<Kiro::Mechanics::WindController>())
        if (auto coll = wind->Coll()) See(*coll, 0, winds);
    for (auto* hoop : Engine::FindObjectsOfType<Kiro::Mechanics::TriggerHeadJump>())
        if (auto* coll = hoop->object().GetComponent<Engine::Collider2D>()) See(*coll, 0, hoops);
    // A torpedo fish dashes left along its own height: its whole lane is a hazard until it has gone by.
    // One dropping in from the sky lands at one of its data's heights, at or below where it is now.
    using namespace Kiro::Enemies;
    for (auto* fish : Engine::FindObjectsOfType<TorpedoFishController>()) {
        auto* coll = fish->object().GetComponent<Engine::Collider2D>();
        auto* state = fish->Fsm() ? fish->Fsm()->currentState.Get() : nullptr;
        if (!coll || !coll->IsActiveAndEnabled() || !state) continue;
        auto b = coll->Bounds();
        if (b.max.x < riderX - 2 || b.min.x > riderX + (levelSpeed + 6) * Horizon + 20) continue;
        const float half = (b.max.y - b.min.y) * 0.5f;
        auto lane = [&](float y) {
            hazards.push_back({{riderX - 4, y - half}, {b.max.x, y + half}, {0, 0}, 0, false});
        };
        if (dynamic_cast<State_TorpedoFish_DropIntoWater*>(state)) {
            auto* fishData = dynamic_cast<TorpedoFishData*>(fish->Data.Get());
            const float y = (b.min.y + b.max.y) * 0.5f;
            if (fishData)
                for (float at : fishData->dropPositions)
                    if (at <= y + 0.6f) lane(at);
        } else if (dynamic_cast<State_TorpedoFish_Idle*>(state) ||
                   dynamic_cast<State_TorpedoFish_Anticipate*>(state) ||
                   dynamic_cast<State_TorpedoFish_Attack*>(state)) {
            lane((b.min.y + b.max.y) * 0.5f);
        }
    }
    // The shark's side dashes cross the whole screen at the height at which it waits; its jump comes
    // straight up.
    bool sharkJumps = false;
    for (auto* shark : Engine::FindObjectsOfType<SharkController>()) {
        auto* state = shark->Fsm() ? shark->Fsm()->currentState.Get() : nullptr;
        const bool dash = dynamic_cast<State_Shark_AttackFromRight*>(state) ||
                          dynamic_cast<State_Shark_AttackFromLeft*>(state);
        auto* data = dynamic_cast<SharkData*>(shark->Data.Get());
        const bool jump = dynamic_cast<State_Shark_AttackFromBottom*>(state) && data;
        for (auto coll : {shark->FinColl(), shark->FullBodyColl()}) {
            if (!coll || !coll->IsActiveAndEnabled()) continue;
            auto b = coll->Bounds();
            if (dash) hazards.push_back({{riderX - 6, b.min.y}, {riderX + 40, b.max.y}, {0, 0}, 0, false});
            if (!jump) continue;
            // It waits under its arrow, then rises along its curve from where it waited.
            if (!sharkWaiting)
                sharkClock = 0, sharkBase = (b.min.y + b.max.y) * 0.5f;
            else
                sharkClock += Engine::Time::Delta();
            sharkJumps = true;
            SeenBox box{b.min, b.max, {0, 0}, 0, false};
            box.rise = &data->attackJumpCurve;
            box.base = sharkBase;
            box.riseAt = data->attackAfter - sharkClock;
            box.riseSpeed = data->attackJumpSpeed;
            hazards.push_back(box);
        }
    }
    sharkWaiting = sharkJumps;
    // Against the shark, the foot of the wave leaves the most room to climb to a leap over its jump.
    lowBand = level->CurrentBoss() && dynamic_cast<SharkController*>(level->CurrentBoss().Get());
    // A laser shows its line while it charges: the beam will burn along it.
    for (auto* laser : Engine::FindObjectsOfType<Kiro::Enemies::LaserController>()) {
        auto aim = laser->anticipationObj;
        auto hitObj = laser->collObj;
        if (!hitObj || !((aim && aim->ActiveInHierarchy()) || hitObj->ActiveInHierarchy())) continue;
        auto* box = hitObj->GetComponent<Engine::BoxCollider2D>();
        if (!box) continue;
        glm::vec2 scale = glm::abs(glm::vec2(hitObj->LossyScale()));
        glm::vec2 center = glm::vec2(hitObj->Position()) + box->Offset() * scale;
        glm::vec2 half = box->Size() * scale * 0.5f + glm::vec2(0, 0.3f);
        hazards.push_back({center - half, center + half, {0, 0}, 0});
    }
    // What can be taken, and what it is worth to a player.
    using namespace Kiro::Pickup;
    for (auto* pickup : Engine::FindObjectsOfType<PickupController>()) {
        auto* coll = pickup->object().GetComponent<Engine::Collider2D>();
        if (!coll) coll = pickup->object().GetComponentInChildren<Engine::Collider2D>();
        if (!coll) continue;
        float value = 3;
        if (dynamic_cast<CoinController*>(pickup))
            value = 2;
        else if (dynamic_cast<GemController*>(pickup) || dynamic_cast<ChestController*>(pickup))
            value = 8;
        else if (dynamic_cast<BoosterPickupController*>(pickup))
            value = 6;
        else if (dynamic_cast<FishBucketController*>(pickup))
            value = level->IsBossFight() || level->CurrentBoss() ? 40 : 5;
        else if (dynamic_cast<BirdController*>(pickup))
            value = 2;
        See(*coll, value, pickups);
        auto b = coll->Bounds();
        if (coll->IsActiveAndEnabled() && !taken.contains(&pickup->object()) && b.min.x < riderX + 3 &&
            b.max.x > riderX - 3)
            near.push_back({Engine::Ref<Engine::Object>(&pickup->object()), b.min, b.max});
    }
    // Forget what has gone.
    std::erase_if(
        tracks, [this](const auto& entry) { return !entry.second.object || entry.second.frame < frame - 1; });
    return true;
}

float Autopilot::Score(const std::vector<bool>& slots) const {
    RiderModel m = rider;
    float score = 0;
    std::vector<char> got(pickups.size(), 0);
    bool hit = false;
    for (int slot = 0; slot < Slots; ++slot) {
        const bool hold = slots[static_cast<std::size_t>(slot)];
        for (int s = 0; s < StepsPerSlot; ++s) {
            const float t = (static_cast<float>(slot * StepsPerSlot + s) + 1) * PhysicsStep;
            const float before = m.y;
            m.inWind = false;
            if (m.mode == RiderModel::Mode::Glide) {
                glm::vec2 c{riderX + riderCenterOffset.x, m.y + riderCenterOffset.y};
                for (auto& w : winds) {
                    glm::vec2 shift = Shift(w, t);
                    if (!Overlaps(c - riderHalf, c + riderHalf, w.min + shift, w.max + shift)) continue;
                    m.inWind = true;
                    m.windFloor = w.min.y + shift.y;
                    m.windHeight = std::max(0.1f, w.max.y - w.min.y);
                }
            }
            m.Step(tuning, hold, PhysicsStep);
            glm::vec2 c{riderX + riderCenterOffset.x, m.y + riderCenterOffset.y};
            glm::vec2 lo = c - riderHalf, hi = c + riderHalf;
            // Ground under the rider: running goes on while there is some; one coming down lands on it.
            const bool falling = m.v <= 0 && m.y > tuning.runningThreshold &&
                                 (m.mode == RiderModel::Mode::Air || m.mode == RiderModel::Mode::Glide ||
                                  m.OnWave() || (m.mode == RiderModel::Mode::Jump && m.jumpTime >= 0.2f));
            if (m.mode == RiderModel::Mode::Run || falling) {
                const SeenBox* under = nullptr;
                for (auto& g : grounds) {
                    glm::vec2 shift = Shift(g, t);
                    const float top = g.max.y + shift.y;
                    if (g.min.x + shift.x > hi.x || g.max.x + shift.x < lo.x) continue;
                    const bool on = m.mode == RiderModel::Mode::Run
                                        ? top > m.y - 1.5f && top < m.y + 0.5f
                                        : before >= top - 0.1f && m.y <= top + 0.1f;
                    if (on && (!under || g.max.y > under->max.y)) under = &g;
                }
                if (under && m.mode == RiderModel::Mode::Run)
                    m.y = under->max.y + Shift(*under, t).y;
                else if (under)
                    m.Land(under->max.y + Shift(*under, t).y, under->rail);
                else if (m.mode == RiderModel::Mode::Run)
                    m.LeaveGround(tuning, hold);
            }
            if (!m.Shielded()) {
                for (auto& h : hoops) {
                    glm::vec2 shift = Shift(h, t);
                    if (Overlaps(lo, hi, h.min + shift, h.max + shift)) {
                        m.mode = RiderModel::Mode::HeadJump;
                        score += 3;
                        break;
                    }
                }
            }
            for (auto& g : geysers) {
                glm::vec2 shift = Shift(g, t);
                if (m.mode != RiderModel::Mode::Geyser && m.y < 0 &&
                    Overlaps(lo, hi, g.min + shift, g.max + shift)) {
                    m.EnterGeyser();
                    score -= GeyserCost;
                }
            }
            for (auto& r : ramps) {
                glm::vec2 shift = Shift(r, t);
                if (Overlaps(lo, hi, r.min + shift, r.max + shift)) m.EnterRamp(r.value);
            }
            // Nothing hurts inside a geyser. The first touch costs the most, the sooner the worse; every
            // further step in harm's way costs a little, so that among plans that cannot miss everything
            // the one that gets out soonest wins.
            for (auto& h : hazards) {
                if (m.Shielded()) break;
                glm::vec2 shift = Shift(h, t);
                glm::vec2 hMin = h.min + shift, hMax = h.max + shift;
                if (h.walk > 0) {
                    const float half = (h.max.x - h.min.x) * 0.5f, x = (h.min.x + h.max.x) * 0.5f;
                    const float scroll = -levelSpeed * t;
                    hMin.x = std::max(h.patrolMin, x - h.walk * t) + scroll - half;
                    hMax.x = std::min(h.patrolMax, x + h.walk * t) + scroll + half;
                }
                if (!Overlaps(lo, hi, hMin - HazardMargin, hMax + HazardMargin)) continue;
                score -= hit ? StayCost * (1 - 0.5f * t / Horizon) : HitCost * (2 - t / Horizon);
                hit = true;
                break;
            }
            for (std::size_t i = 0; i < pickups.size(); ++i) {
                if (got[i]) continue;
                auto& p = pickups[i];
                glm::vec2 shift = Shift(p, t);
                if (Overlaps(lo, hi, p.min + shift - PickupMargin, p.max + shift + PickupMargin)) {
                    got[i] = 1;
                    score += p.value * (1 - 0.5f * t / Horizon);
                }
            }
            const float low = lowBand ? -1.0f : 2.0f, high = lowBand ? 1.0f : tuning.waveTop - 3;
            if (m.mode != RiderModel::Mode::Run && m.mode != RiderModel::Mode::Jump)
                score -= RoomCost * (m.y < low ? low - m.y : m.y > high ? m.y - high : 0);
            // In a boss fight the rider shoots from the wave: stay on it, level with the boss.
            if (shooting && m.OnWave()) {
                score += 0.02f;
                if (hasBossBox && m.y + 1 > bossMin.y && m.y + 1 < bossMax.y) score += 0.05f;
            }
        }
    }
    // Keep a little room: ending deep in the air or far under water leaves fewer ways out.
    if (m.mode == RiderModel::Mode::Air && m.v < -12) score -= 0.5f;
    return score;
}

bool Autopilot::ChooseHold() const {
    // Plans: the finger starts down or up, may change once, and may change back once. Off the ground a
    // press jumps and a second press glides: those plans also lift the finger for one slot soon after
    // the press that jumps.
    const bool grounded = rider.mode == RiderModel::Mode::Run || rider.mode == RiderModel::Mode::Jump;
    const int taps[] = {0, 2, 4};
    std::vector<bool> slots(Slots);
    float best = -1e9f;
    bool bestHold = pressed;
    for (int first = 0; first < 2; ++first) {
        const bool start = first == 1;
        for (int a = 1; a <= Slots; ++a) {
            for (int b = a + 1; b <= Slots + 1; ++b) {
                if (a == Slots && b != Slots + 1) continue;
                const int press = start ? b : a;  // where the finger goes down again
                for (int tap : taps) {
                    if (tap && (!grounded || press + tap >= (start ? Slots : b))) continue;
                    for (int i = 0; i < Slots; ++i)
                        slots[static_cast<std::size_t>(i)] = (i >= a && i < b) ? !start : start;
                    if (tap) slots[static_cast<std::size_t>(press + tap)] = false;
                    float score = Score(slots);
                    // Keep doing what the finger does unless something is better: it saves dithering.
                    if (start == pressed) score += 0.25f;
                    if (score > best) {
                        best = score;
                        bestHold = start;
                    }
                }
            }
        }
    }
    return bestHold;
}

void Autopilot::Decide(glm::vec2 point) {
    ++frame;
    bool hold = pressed;
    const bool seen = ReadWorld();
    switch (riding) {
        case Riding::Never:
            hold = false;
            break;
        case Riding::Hold:
            // Down from the first moment on the wave, then never up.
            if (pressed || (seen && rider.OnWave())) hold = true;
            break;
        case Riding::Bot:
            if (seen && controllable)
                hold = ChooseHold();
            else
                hold = false;
            break;
    }
    auto& feed = Engine::InputFeed::Get();
    if (hold && !pressed) feed.PointerDown(0, point);
    if (!hold && pressed) feed.PointerUp(0, point);
    pressed = hold;
}

void Autopilot::Release(glm::vec2 point) {
    if (pressed) Engine::InputFeed::Get().PointerUp(0, point);
    pressed = false;
}

void Autopilot::Observe() {
    tally.seconds += Engine::Time::UnscaledDelta();
    auto* level = Engine::FindObjectOfType<Kiro::Level::LevelController>();
    if (level) {
        tally.distance = level->CurrentTotalDistance();
        if (auto data = level->Data()) {
            const std::string zone(Engine::EnumName(data->zoneType));
            if (tally.sections.empty() || tally.sections.back() != zone) tally.sections.push_back(zone);
        }
    }
    auto* body = CurrentRider();
    if (!body) return;
    if (body->Fsm() && dynamic_cast<Kiro::Player::State_Kiroer_Died*>(body->Fsm()->currentState.Get()))
        tally.died = true;
    // A pickup counts when the rider's body touches it, and when one that was next to it has gone.
    if (!body->Coll()) return;
    auto rb = body->Coll()->Bounds();
    for (auto& n : near) {
        if (n.object && n.object->ActiveInHierarchy()) continue;
        if (Overlaps(rb.min - 0.5f, rb.max + 0.5f, n.min, n.max)) ++tally.pickups;
    }
    near.clear();
    for (auto* pickup : Engine::FindObjectsOfType<Kiro::Pickup::PickupController>()) {
        auto* coll = pickup->object().GetComponent<Engine::Collider2D>();
        if (!coll) coll = pickup->object().GetComponentInChildren<Engine::Collider2D>();
        if (!coll || !coll->IsActiveAndEnabled()) continue;
        auto b = coll->Bounds();
        if (!Overlaps(rb.min, rb.max, b.min, b.max)) continue;
        auto& known = taken[&pickup->object()];
        if (known) continue;
        known = Engine::Ref<Engine::Object>(&pickup->object());
        ++tally.pickups;
    }
    std::erase_if(taken, [](const auto& entry) { return !entry.second; });
}

}  // namespace Playtest
