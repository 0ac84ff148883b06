/*
 * Rides the game by pressing and lifting one pointer, and keeps a tally of how the ride went.
 * Decide rebuilds the planner's picture of the rider and its surroundings from the live scene,
 * settles whether to hold according to the riding, and feeds the pointer only when that changes.
 * Hits arrive separately, through an event subscription that lasts as long as the autopilot.
 * ReadWorld also notes the pickups close to the rider, and Observe uses up that list to count
 * those that have since gone, so the two calls belong in turn, frame by frame.
 */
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
#include "creatures/pickups/BirdController.h"
#include "creatures/pickups/BoosterPickupController.h"
#include "creatures/pickups/ChestController.h"
#include "creatures/pickups/CoinController.h"
#include "creatures/pickups/FishBucketController.h"
#include "creatures/pickups/GemController.h"
#include "creatures/pickups/PickupController.h"
#include "engine/assets/Fields.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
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
#include "world/segment/SegmentController.h"
#include "world/wave/IWave.h"

namespace Playtest {
namespace {

constexpr int HitListenerBase = 0xa070;
// The lead is measured for a picture at least this wide, so a ride in a narrow window still
// reports a course that would end too early on a wide one.
constexpr float WidestAspect = 21.0f / 9.0f;
// Each autopilot takes the next number above the base. Several can then listen at once, and each
// removes only its own subscription.
int nextListener = 0;

// Gives null when there is no game, no current player, or a player of another class, so callers
// have to test the result.
Kiro::Player::PlayerController* CurrentRider() {
    auto* game = Engine::FindObjectOfType<Kiro::Game::GameController>();
    if (!game) return nullptr;
    return dynamic_cast<Kiro::Player::PlayerController*>(game->CurrentPlayer().Get());
}

}  // namespace

// How far the course already laid out reaches beyond the right edge of the picture; negative when
// the edge has overtaken it. Without a camera or any segment it returns NoLead, which stands for
// no measurement.
float CourseLead() {
    auto* camera = Engine::Camera::Main();
    auto segments = Engine::FindObjectsOfType<Kiro::Segment::SegmentController>();
    if (!camera || segments.empty()) return RideTally::NoLead;
    // Starts from the negative end so that the first segment with a collider replaces it. Segments
    // without one are passed over.
    float end = -RideTally::NoLead;
    for (auto* segment : segments)
        if (auto coll = segment->Coll()) end = std::max(end, coll->Bounds().max.x);
    const glm::vec3 lens = camera->object().Position();
    // The half height is taken at the camera's distance from the plane z 0, then widened by the
    // aspect. A half height of 9 at 16:9 is treated as 21:9 and gives 21, so with the lens at x 50
    // and the course ending at x 100 the lead is 29.
    const float halfWidth = camera->HalfHeightAt(std::abs(lens.z)) * std::max(camera->Aspect(), WidestAspect);
    return end - (lens.x + halfWidth);
}

// Leaves out untouched and returns false for an unknown name, so a default set by the caller
// survives. The match is exact, including case.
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

// The reverse of ParseRiding. The names in both must stay the same for a printed riding to be read
// back.
const char* NameOf(Riding riding) {
    switch (riding) {
        case Riding::Bot:
            return "bot";
        case Riding::Never:
            return "never";
        case Riding::Hold:
            return "hold";
    }
    // Reached only by a value outside the three enumerators.
    return "?";
}

// Subscribes only if the event service is already filed, so an autopilot made before it counts no
// hits.
Autopilot::Autopilot(Riding r) : riding(r), hitListener(HitListenerBase + nextListener++) {
    if (auto events = ZUB::Common::ServiceLocator::ServiceLocator::Find<Kiro::Events::IEvent>())
        events->PlayerHit().Subscribe(
            nullptr, hitListener,
            [this](Engine::Ref<Kiro::Player::IPlayer>, int, Kiro::Player::PlayerHitType) {
                // Counted before the naming, which may give up early when there is no rider to
                // look at.
                ++tally.hits;
                NoteHit();
            });
}

// The handler holds a pointer to this object, so it has to be removed before the object goes.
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
    // Stays as the answer when no box overlaps the rider's, for instance when the hazard has
    // already been switched off. With several overlaps the last one found is kept, and obstacles
    // are looked at after the hazards.
    tally.lastHit = "nothing seen";
    auto name = [](const Engine::Object& o) {
        // Climbs to the nearest parent that is a clone, or to the root if there is none, so that
        // the report names the whole creature and then its part: a Fin under Shark(Clone) becomes
        // Shark(Clone)/Fin.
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
    const glm::vec2 at = body->Rb()->Position();
    tally.lastHit += fmt::format(" at y {:.1f} ({})", at.y, state);
    // Where in its segment, to find it in the segment's file.
    for (auto* segment : Engine::FindObjectsOfType<Kiro::Segment::SegmentController>()) {
        auto coll = segment->Coll();
        if (!coll) continue;
        auto b = coll->Bounds();
        // The right end is left out, so a rider on the border of two segments is placed in one
        // only: with 0 to 40 and 40 to 80, x 40 belongs to the second.
        if (b.min.x <= at.x && at.x < b.max.x)
            tally.lastHit +=
                fmt::format(", x {:.1f} into the segment", at.x - segment->object().Position().x);
    }
}

// Appends the collider's box with an estimate of its velocity, or appends nothing if the collider
// is off or too far away. Callers that mark the new entry must therefore check that the list has
// grown.
void Autopilot::See(Engine::Collider2D& coll, float value, std::vector<SeenBox>& into) {
    if (!coll.IsActiveAndEnabled()) return;
    auto bounds = coll.Bounds();
    // Only what is near enough to matter within the horizon.
    const float reach = planner.riderX + (planner.levelSpeed + 6) * Horizon + 4;
    if (bounds.min.x > reach || bounds.max.x < planner.riderX - 6) return;
    const Engine::Object* key = &coll.object();
    glm::vec2 center = (bounds.min + bounds.max) * 0.5f;
    // Creates an empty track for an object seen for the first time; its missing object sends it
    // into the branch below.
    auto& track = tracks[key];
    const float dt = Engine::Time::Delta();
    // A velocity needs the position from the frame just before. A new object, or one that was out
    // of sight for a while, starts afresh as if it stood still in the course, moving left at the
    // level's speed. The check on the object also catches a new one placed at the address of one
    // that is gone.
    if (!track.object || track.frame != frame - 1) {
        track = {Engine::Ref<Engine::Object>(const_cast<Engine::Object*>(key)),
                 center,
                 {-planner.levelSpeed, 0},
                 false,
                 frame};
    } else {
        glm::vec2 step = center - track.center;
        // A jump of several units in one frame is a placement, not motion.
        if (dt > 0 && glm::length(step) < 4) {
            glm::vec2 measured = step / dt;
            // The first measured step replaces the assumed velocity outright; later ones are
            // averaged with it to smooth out jitter. An assumed -10 followed by a measured -14
            // gives -14, and a measured -12 after that gives -13.
            track.velocity = track.moved ? glm::mix(track.velocity, measured, 0.5f) : measured;
            track.moved = true;
        }
        // Updated even after a leap, so that the next step is measured from the new place. The
        // velocity from before the leap is kept.
        track.center = center;
        track.frame = frame;
    }
    into.push_back({bounds.min, bounds.max, track.velocity, value});
}

// Returns false when the rider, its data, body or collider, or the level is missing. The lists are
// emptied and controllable is cleared before that test, so a failed read leaves no boxes from the
// frame before.
bool Autopilot::ReadWorld() {
    planner.hazards.clear();
    planner.pickups.clear();
    planner.geysers.clear();
    planner.ramps.clear();
    planner.grounds.clear();
    planner.winds.clear();
    planner.hoops.clear();
    controllable = false;
    auto* body = CurrentRider();
    auto* level = Engine::FindObjectOfType<Kiro::Level::LevelController>();
    if (!body || !level || !body->data || !body->Rb() || !body->Coll()) return false;
    auto& data = *body->data;
    auto wave = body->WaveCtrl();
    glm::vec2 pos = body->Rb()->Position();
    // The rider's x and the level's speed must be set before the first call to See, which works
    // out its reach and the assumed velocity from them.
    planner.riderX = pos.x;
    auto bounds = body->Coll()->Bounds();
    planner.riderHalf = (bounds.max - bounds.min) * 0.5f;
    // The collider's centre need not lie on the body's position, so the difference is kept for
    // turning a position into a box.
    planner.riderCenterOffset = (bounds.min + bounds.max) * 0.5f - pos;
    planner.levelSpeed = level->CurrentLevelSpeed() ? level->CurrentLevelSpeed()->value : 0;

    planner.tuning.downForce = data.downForce;
    planner.tuning.topTurnSpeed = data.topTurnSpeed;
    planner.tuning.downForceIncreaseMult = data.downForceIncreaseMult;
    planner.tuning.upForce = data.upForce;
    planner.tuning.bottomTurnSpeed = data.bottomTurnSpeed;
    planner.tuning.upForceIncreaseMult = data.upForceIncreaseMult;
    planner.tuning.inAirGravity = data.inAirGravity;
    planner.tuning.glidingGravity = data.glidingGravity;
    planner.tuning.glidingGravityIncrease = data.glidingGravityIncrease;
    planner.tuning.hitWaterMultiplier = data.hitWaterMultiplier;
    planner.tuning.divingThreshold = data.divingThreshold;
    planner.tuning.diveUpForce = data.diveUpForce;
    planner.tuning.diveDownForce = data.diveDownForce;
    planner.tuning.diveTurnTopSpeed = data.diveTurnCurveTopSpeed;
    planner.tuning.diveTurnBottomSpeed = data.diveTurnCurveBottomSpeed;
    // Pointers into the rider's data, not copies, so they hold only while that data lives. They
    // are set again at each read.
    planner.tuning.curveTop = &data.diveTurnCurveTop;
    planner.tuning.curveBottom = &data.diveTurnCurveBottom;
    // The crest at the rider's own x, or 9 when there is no wave to ask.
    planner.tuning.waveTop = wave ? wave->GetWaveHeightAtPos(pos.x) : 9;
    planner.tuning.geyserForce = data.geysirMaxForce;
    planner.tuning.groundJumpForce = data.onGroundJumpForce;
    planner.tuning.railJumpForce = data.onRailJumpForce;
    planner.tuning.jumpGravity = data.onRailJumpGravity;
    planner.tuning.runningThreshold = data.runningThreshold;
    planner.tuning.headJumpGravity = data.inAirGravity * data.headjumpGravityMultiplier;
    planner.tuning.headJumpWater = data.headjumpHitWaterSpeedMultiplier;
    planner.tuning.windUpForce = data.insideWindUpForce;
    planner.tuning.windMin = data.insideWindMinMaxGravity.x;
    planner.tuning.windMax = data.insideWindMinMaxGravity.y;

    // The rider's state, as far as the model knows it.
    using namespace Kiro::Player;
    using Mode = RiderModel::Mode;
    // With no state all the casts below fail, the model keeps its default mode and the rider
    // counts as not controllable.
    auto* state = body->Fsm() ? body->Fsm()->currentState.Get() : nullptr;
    RiderModel m;
    m.y = pos.y;
    m.v = body->Rb()->Velocity().y;
    // The base class picks out the wave states, and the upward one is then told apart; the rest of
    // them count as going down. Diving is split the same way.
    if (auto* onWave = dynamic_cast<State_Kiroer_OnWaveBase*>(state)) {
        m.mode = dynamic_cast<State_Kiroer_OnWaveGoingUp*>(state) ? Mode::WaveUp : Mode::WaveDown;
        // Replaces the physics body's velocity, set above as the fallback, with the one the rider
        // itself keeps for this state.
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
        m.thumbReleased = !pressed || (planner.rider.mode == Mode::Run && planner.rider.thumbReleased);
        controllable = true;
    } else if (dynamic_cast<State_Kiroer_RunningJump*>(state) ||
               dynamic_cast<State_Kiroer_OnRailJump*>(state)) {
        m.mode = Mode::Jump;
        m.v = body->CurrentVelocityY();
        m.onRail = dynamic_cast<State_Kiroer_OnRailJump*>(state) != nullptr;
        // The scene does not tell where or when a jump began, so both are carried over from the
        // previous read, with the time advanced by a frame. A thumb once seen up also stays
        // counted as released until the jump ends.
        if (planner.rider.mode == Mode::Jump) {
            m.jumpStart = planner.rider.jumpStart;
            m.jumpTime = planner.rider.jumpTime + Engine::Time::Delta();
            m.thumbReleased = !pressed || planner.rider.thumbReleased;
        } else {
            // First read of a jump: the last known height serves as the start, one unit lower
            // unless it began on a rail. A jump from y 3 starts at 2 off the ground and at 3 off a
            // rail.
            m.jumpStart = m.onRail ? planner.rider.y : planner.rider.y - 1;
            m.jumpTime = 0;
            m.thumbReleased = !pressed;
        }
        controllable = true;
    } else if (dynamic_cast<State_Kiroer_HeadJump*>(state) ||
               dynamic_cast<State_Kiroer_HeadJumpTargeted*>(state)) {
        // The one recognised mode that leaves controllable false, so the bot keeps its thumb up
        // throughout a head jump.
        m.mode = Mode::HeadJump;
        m.v = body->Rb()->Velocity().y;
    } else if (dynamic_cast<State_Kiroer_InAir*>(state) || dynamic_cast<State_Kiroer_InAirBirdie*>(state)) {
        m.mode = Mode::Air;
        m.v = body->CurrentVelocityY();
        // The air state counts a press only after it has seen the thumb up.
        m.thumbReleased = !pressed || (planner.rider.mode == Mode::Air && planner.rider.thumbReleased);
        controllable = true;
    }
    // Stored only now, because the branches above still read the previous frame's model for the
    // thumb and the jump.
    planner.rider = m;
    planner.shooting = body->IsShooting() && level->IsBossFight();
    // Cleared at each read, so a boss that has gone or whose collider is off leaves no box behind.
    planner.hasBossBox = false;
    if (auto boss = level->CurrentBoss()) {
        if (auto* coll = boss->object().GetComponent<Engine::Collider2D>();
            coll && coll->IsActiveAndEnabled()) {
            auto b = coll->Bounds();
            planner.bossMin = b.min, planner.bossMax = b.max;
            planner.hasBossBox = true;
        }
    }

    // What hurts: hazards and obstacles with their colliders on.
    for (auto* hit : Engine::FindObjectsOfType<PlayerHit>()) {
        auto* coll = hit->object().GetComponent<Engine::Collider2D>();
        if (!coll) continue;
        // See may pass the collider over. Without comparing sizes, the mark would land on the
        // hazard added before it, or on the back of an empty list.
        const std::size_t before = planner.hazards.size();
        See(*coll, 0, planner.hazards);
        if (planner.hazards.size() > before)
            planner.hazards.back().straight =
                hit->object().GetComponent<Kiro::Player::PlayerAimedBulletController>() ||
                hit->object().GetComponent<Kiro::Player::TargetedBulletController>();
    }
    ForecastCrabs(planner.hazards);
    ForecastBombs(planner.hazards);
    ForecastShots(planner.hazards, *level);
    for (auto* obstacle : Engine::FindObjectsOfType<Kiro::Obstacles::ObstacleController>())
        if (auto* coll = obstacle->object().GetComponent<Engine::Collider2D>())
            See(*coll, 0, planner.hazards);
    // What carries the rider: geysers and ramps.
    for (auto* geyser : Engine::FindObjectsOfType<Kiro::Mechanics::GeysirController>())
        if (auto coll = geyser->Coll()) See(*coll, 0, planner.geysers);
    // The ramp's force travels as the box's value. A ramp whose data is of another type has no
    // force to give and is left out.
    for (auto* ramp : Engine::FindObjectsOfType<Kiro::Mechanics::RampController>()) {
        auto* data = dynamic_cast<Kiro::Mechanics::RampData*>(ramp->Data.Get());
        if (auto coll = ramp->Coll(); coll && data) See(*coll, data->rampForce, planner.ramps);
    }
    // What can be run on: sand bars, decks and rails, solid from above.
    for (auto* coll : Engine::FindObjectsOfType<Engine::Collider2D>()) {
        // Only solid one-way colliders count as ground, and the rider's own is excluded so that it
        // is not taken for something to stand on.
        if (!coll->OneWay() || coll->IsTrigger() || coll == body->Coll().Get()) continue;
        const std::size_t before = planner.grounds.size();
        See(*coll, 0, planner.grounds);
        if (planner.grounds.size() > before)
            planner.grounds.back().rail =
                coll->object().GetComponent<Kiro::Mechanics::RailController>() != nullptr;
    }
    // What lifts a glide, and the hoops that send the rider diving head first.
    for (auto* wind : Engine::FindObjectsOfType<Kiro::Mechanics::WindController>())
        if (auto coll = wind->Coll()) See(*coll, 0, planner.winds);
    for (auto* hoop : Engine::FindObjectsOfType<Kiro::Mechanics::TriggerHeadJump>())
        if (auto* coll = hoop->object().GetComponent<Engine::Collider2D>()) See(*coll, 0, planner.hoops);
    // Comes after the last hazard has been added, since it reads the finished list. KeepLow is
    // asked only after this.
    forecast.Read(planner.hazards, planner.riderX, (planner.levelSpeed + 6) * Horizon, planner.levelSpeed,
                  *level);
    planner.lowBand = forecast.KeepLow();
    // What can be taken, and what it is worth to a player.
    using namespace Kiro::Pickup;
    for (auto* pickup : Engine::FindObjectsOfType<PickupController>()) {
        auto* coll = pickup->object().GetComponent<Engine::Collider2D>();
        if (!coll) coll = pickup->object().GetComponentInChildren<Engine::Collider2D>();
        if (!coll) continue;
        // The worth of a pickup that none of the kinds below matches.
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
        See(*coll, value, planner.pickups);
        auto b = coll->Bounds();
        // Keeps a reference and the box of each pickup within 3 units to either side, since by the
        // time Observe looks the object may be gone. Those already counted are left out, or they
        // would be counted again on vanishing.
        if (coll->IsActiveAndEnabled() && !taken.contains(&pickup->object()) &&
            b.min.x < planner.riderX + 3 && b.max.x > planner.riderX - 3)
            near.push_back({Engine::Ref<Engine::Object>(&pickup->object()), b.min, b.max});
    }
    // Forget what has gone.
    std::erase_if(
        tracks, [this](const auto& entry) { return !entry.second.object || entry.second.frame < frame - 1; });
    return true;
}

void Autopilot::Decide(glm::vec2 point) {
    // Advanced before the read, so that frame - 1 in See means the previous decision.
    ++frame;
    bool hold = pressed;
    // The world is read whatever the riding, because Observe needs the pickups noted here even
    // when the planner is not asked.
    const bool seen = ReadWorld();
    switch (riding) {
        case Riding::Never:
            hold = false;
            break;
        // The press begins once the model is on the wave. After that it no longer depends on the
        // read, so a frame without a rider does not lift the thumb.
        case Riding::Hold:
            // Down from the first moment on the wave, then never up.
            if (pressed || (seen && planner.rider.OnWave())) hold = true;
            break;
        case Riding::Bot:
            // The planner is asked only about a state it can steer. In any other the thumb goes
            // up, so that a fresh press is possible afterwards.
            if (seen && controllable)
                hold = planner.ChooseHold(pressed);
            else
                hold = false;
            break;
    }
    auto& feed = Engine::InputFeed::Get();
    // Only changes are fed: hold, hold, lift over three frames sends one down, nothing, then one
    // up.
    if (hold && !pressed) feed.PointerDown(0, point);
    if (!hold && pressed) feed.PointerUp(0, point);
    pressed = hold;
}

// Ends a press still under way, so that the pointer is not left down when the riding stops. A
// second call sends nothing.
void Autopilot::Release(glm::vec2 point) {
    if (pressed) Engine::InputFeed::Get().PointerUp(0, point);
    pressed = false;
}

void Autopilot::Observe() {
    // Unscaled time, so slowed or paused play still counts in full.
    tally.seconds += Engine::Time::UnscaledDelta();
    // Keeps the smallest lead of the whole ride, the moment when the course came closest to
    // running out.
    tally.lead = std::min(tally.lead, CourseLead());
    auto* level = Engine::FindObjectOfType<Kiro::Level::LevelController>();
    if (level) {
        tally.distance = level->CurrentTotalDistance();
        if (auto data = level->Data()) {
            const std::string zone(Engine::EnumName(data->zoneType));
            // Only a change of zone is added, so A, A, B, A is recorded as A, B, A.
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
        // Still there, so it is left to the touch test below, which counts it if the rider reaches
        // it.
        if (n.object && n.object->ActiveInHierarchy()) continue;
        // The rider's box is grown by 0.5 on each side, because the pickup's box dates from the
        // last read and both may have moved since.
        if (Overlaps(rb.min - 0.5f, rb.max + 0.5f, n.min, n.max)) ++tally.pickups;
    }
    near.clear();
    for (auto* pickup : Engine::FindObjectsOfType<Kiro::Pickup::PickupController>()) {
        auto* coll = pickup->object().GetComponent<Engine::Collider2D>();
        if (!coll) coll = pickup->object().GetComponentInChildren<Engine::Collider2D>();
        if (!coll || !coll->IsActiveAndEnabled()) continue;
        auto b = coll->Bounds();
        if (!Overlaps(rb.min, rb.max, b.min, b.max)) continue;
        // A pickup touched for several frames counts once: the first touch stores a reference here
        // and later ones find it. When the object is destroyed the reference empties, so another
        // pickup at the same address counts anew.
        auto& known = taken[&pickup->object()];
        if (known) continue;
        known = Engine::Ref<Engine::Object>(&pickup->object());
        ++tally.pickups;
    }
    std::erase_if(taken, [](const auto& entry) { return !entry.second; });
}

}  // namespace Playtest
