#include "playtest/Forecast.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "core/fsm/FSM_StateManager.h"
#include "creatures/enemies/BossController.h"
#include "creatures/enemies/CrabController.h"
#include "creatures/enemies/CrabDataOverride.h"
#include "creatures/enemies/CrabInvisbleWall.h"
#include "creatures/enemies/LaserController.h"
#include "creatures/enemies/PufferFishController.h"
#include "creatures/enemies/PufferFishData.h"
#include "creatures/enemies/PufferFishStates.h"
#include "creatures/enemies/SharkBombController.h"
#include "creatures/enemies/SharkController.h"
#include "creatures/enemies/SharkData.h"
#include "creatures/enemies/SharkStates.h"
#include "creatures/enemies/TorpedoFishController.h"
#include "creatures/enemies/TorpedoFishData.h"
#include "creatures/enemies/TorpedoFishStates.h"
#include "creatures/enemies/UrchinController.h"
#include "creatures/enemies/UrchinData.h"
#include "creatures/enemies/UrchinStates.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/tween/Curve.h"
#include "rider/player/PlayerHit.h"
#include "rider/projectiles/PlayerAimedBulletController.h"
#include "world/level/LevelController.h"
#include "world/wave/IWave.h"

namespace Playtest {
namespace {

constexpr float VerticalReach = 1.5f;  // units a box is expected to rise or sink at most
// A crab's walking pace when its segment does not set one (the crab's data walks at most 1.8), and how
// much quicker than its pace it is feared to go.
constexpr float CrabWalk = 1.8f;
constexpr float CrabWalkMargin = 1.3f;
// An urchin's beam, as its template draws it: 28.6 units left of its centre, 0.3 below it; where it
// turns in its swim; and how far above and below its line the beam is feared, for the turns missed.
constexpr float UrchinBeam = 28.6f, UrchinBeamDrop = -0.3f, UrchinBeamReach = 0.8f;
constexpr float UrchinTurnAbove = 0.5f, UrchinTurnBelowTop = 1.5f;

// What an aimed shot's template makes of it: its size and its speed along its path.
struct ShotShape {
    float radius = 0.5f, speed = 0.5f;
};

const ShotShape* ShotTemplate(const Engine::TemplateRef& ref) {
    static std::map<std::string, ShotShape, std::less<>> known;
    if (auto it = known.find(ref.Path()); it != known.end()) return &it->second;
    if (!ref.IsValid()) return nullptr;
    const Engine::Object& prototype = Engine::Assets::Get().LoadTemplateNow(ref.Path()).Prototype();
    ShotShape shape;
    if (auto* circle = prototype.GetComponent<Engine::CircleCollider2D>()) shape.radius = circle->Radius();
    if (auto* aimed = prototype.GetComponent<Kiro::Player::PlayerAimedBulletController>())
        shape.speed = aimed->bulletSpeed;
    return &known.emplace(ref.Path(), shape).first->second;
}

}  // namespace

glm::vec2 Shift(const SeenBox& box, float t) {
    if (box.rise) {
        const float centre = (box.min.y + box.max.y) * 0.5f;
        const float y =
            t < box.riseAt ? box.base : box.base + box.rise->Evaluate((t - box.riseAt) * box.riseSpeed);
        return {0, y - centre};
    }
    if (box.hop) {
        if (t > box.endsIn) return {0, 1000};  // burst and gone
        const float at = box.hopAt + t * box.hopSpeed;
        return {box.velocity.x * t, box.hop->Evaluate(at - std::floor(at)) - box.hop->Evaluate(box.hopAt)};
    }
    if (box.shot && !box.aimsOnFire) {
        glm::vec2 now{0}, then{0};
        if (!ShotCentre(box, box.shotTo, 0, now) || !ShotCentre(box, box.shotTo, t, then)) return {0, 1000};
        return then - now;
    }
    if (box.straight) return box.velocity * t;
    return {box.velocity.x * t, std::clamp(box.velocity.y * t, -VerticalReach, VerticalReach)};
}

bool Overlaps(glm::vec2 aMin, glm::vec2 aMax, glm::vec2 bMin, glm::vec2 bMax) {
    return aMin.x <= bMax.x && aMax.x >= bMin.x && aMin.y <= bMax.y && aMax.y >= bMin.y;
}

bool ShotCentre(const SeenBox& shot, glm::vec2 to, float t, glm::vec2& centre) {
    if (t < shot.from) return false;
    const float along = shot.shotAt + shot.shotRate * (t - shot.from);
    if (along >= shot.shotEnds) return false;
    centre = shot.shotFrom + (to - shot.shotFrom) * along;
    return true;
}

void ForecastCrabs(std::vector<SeenBox>& hazards) {
    for (auto* hit : Engine::FindObjectsOfType<Kiro::Player::PlayerHit>()) {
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
}

void ForecastBombs(std::vector<SeenBox>& hazards) {
    for (auto* bomb : Engine::FindObjectsOfType<Kiro::Enemies::SharkBombController>()) {
        auto* coll = bomb->object().GetComponent<Engine::Collider2D>();
        auto across = Engine::FindField(*bomb, "lerpValueX"), bounce = Engine::FindField(*bomb, "lerpValueY");
        if (!coll || !coll->IsActiveAndEnabled() || !across || !bounce || bomb->xSpeed <= 0) continue;
        auto b = coll->Bounds();
        for (auto& h : hazards) {
            if (h.min != b.min || h.max != b.max) continue;
            h.hop = &bomb->yCurve;
            h.hopAt = *static_cast<float*>(bounce.value);
            h.hopSpeed = bomb->ySpeed;
            h.endsIn = (1 - *static_cast<float*>(across.value)) / bomb->xSpeed;
        }
    }
}

void ForecastShots(std::vector<SeenBox>& hazards, Kiro::Level::LevelController& level) {
    using Kiro::Player::PlayerAimedBulletController;
    for (auto* bullet : Engine::FindObjectsOfType<PlayerAimedBulletController>()) {
        auto* coll = bullet->object().GetComponent<Engine::Collider2D>();
        if (!coll || !coll->IsActiveAndEnabled()) continue;
        auto b = coll->Bounds();
        for (auto& h : hazards) {
            if (h.min != b.min || h.max != b.max) continue;
            h.shot = true;
            h.shotFrom = glm::vec2(bullet->SpawnPos());
            h.shotTo = glm::vec2(bullet->TargetPos());
            h.shotAt = bullet->PathFraction();
            h.shotRate = bullet->bulletSpeed * level.CurrentSpeedMultiplier();
            h.shotEnds = PlayerAimedBulletController::ReleaseAtPathFraction;
        }
    }
}

void AttackForecast::Read(std::vector<SeenBox>& hazards, float riderX, float ahead, float levelSpeed,
                          Kiro::Level::LevelController& level) {
    // A torpedo fish dashes left along its own height: its whole lane is a hazard until it has gone by.
    // One dropping in from the sky lands at one of its data's heights, at or below where it is now.
    using namespace Kiro::Enemies;
    for (auto* fish : Engine::FindObjectsOfType<TorpedoFishController>()) {
        auto* coll = fish->object().GetComponent<Engine::Collider2D>();
        auto* state = fish->Fsm() ? fish->Fsm()->currentState.Get() : nullptr;
        if (!coll || !coll->IsActiveAndEnabled() || !state) continue;
        auto b = coll->Bounds();
        if (b.max.x < riderX - 2 || b.min.x > riderX + ahead + 20) continue;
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
    keepLow = level.CurrentBoss() && dynamic_cast<SharkController*>(level.CurrentBoss().Get());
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
    // An urchin swims up and down before it fires, and fires where its swim has taken it: that line is
    // feared from then on, a little wider for where a turn may put it.
    auto wave = level.WaveCtrl();
    for (auto* urchin : Engine::FindObjectsOfType<UrchinController>()) {
        auto* swim =
            dynamic_cast<State_Urchin_Swimming*>(urchin->Fsm() ? urchin->Fsm()->currentState.Get() : nullptr);
        auto data = urchin->UrchinSettings();
        if (!swim || !data) continue;
        auto timer = Engine::FindField(*swim, "attackTimer"), dir = Engine::FindField(*swim, "moveDir");
        if (!timer || !dir) continue;
        const glm::vec2 at = urchin->object().Position();
        if (at.x < riderX - 2 || at.x - UrchinBeam > riderX + ahead) continue;
        const float in = std::max(0.0f, data->shootLaserAfter - *static_cast<float*>(timer.value));
        const float top = wave ? wave->GetWaveHeightAtPos(at.x) - UrchinTurnBelowTop : at.y;
        const float y = std::clamp(at.y + *static_cast<float*>(dir.value) * data->ySpeed * in,
                                   UrchinTurnAbove, std::max(UrchinTurnAbove, top)) +
                        UrchinBeamDrop;
        SeenBox beam{{at.x - UrchinBeam, y - UrchinBeamReach}, {at.x, y + UrchinBeamReach}, {-levelSpeed, 0}};
        beam.straight = true;
        beam.from = in;
        hazards.push_back(beam);
    }
    // A puffer fish bobs in place and starts a shot every so often, which leaves it a moment into the
    // clip, aimed at where the rider is then; one not out when the puffer leaves is never fired.
    for (auto* puffer : Engine::FindObjectsOfType<PufferFishController>()) {
        auto* attack =
            dynamic_cast<State_Puffer_Attack*>(puffer->Fsm() ? puffer->Fsm()->currentState.Get() : nullptr);
        auto data = puffer->PufferSettings();
        auto spawn = puffer->BulletSpawnPos();
        if (!attack || !data || !spawn) continue;
        auto timer = Engine::FindField(*attack, "attackTimer"),
             out = Engine::FindField(*attack, "moveOutTimer");
        if (!timer || !out) continue;
        const glm::vec2 at = spawn->Position();
        if (at.x < riderX - 2 || at.x > riderX + ahead + 20) continue;
        const auto* bullet = ShotTemplate(data->bulletPrefab);
        if (!bullet) continue;
        const float sinceShot = *static_cast<float*>(timer.value), sinceIn = *static_cast<float*>(out.value);
        const float leaves = puffer->MoveOutAfter() - sinceIn;
        // Seconds from now to each shot: the one under way, if the timer has started again since, and the
        // next.
        std::vector<float> shots;
        if (sinceIn > sinceShot + 1e-4f && sinceShot < State_Puffer_Attack::ShotDelay)
            shots.push_back(State_Puffer_Attack::ShotDelay - sinceShot);
        shots.push_back(std::max(0.0f, puffer->ShootAfter() - sinceShot) + State_Puffer_Attack::ShotDelay);
        for (float in : shots) {
            if (in - State_Puffer_Attack::ShotDelay >= leaves) continue;
            SeenBox shot{at - bullet->radius, at + bullet->radius};
            shot.straight = shot.shot = shot.aimsOnFire = true;
            shot.from = in + Engine::Time::Delta();  // it appears on the frame after it is fired
            shot.shotFrom = at;
            shot.shotRate = bullet->speed * level.CurrentSpeedMultiplier();
            shot.shotEnds = Kiro::Player::PlayerAimedBulletController::ReleaseAtPathFraction;
            hazards.push_back(shot);
        }
    }
}

}  // namespace Playtest
