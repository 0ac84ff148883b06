#include "playtest/Forecast.h"

#include <algorithm>
#include <cmath>

#include "core/fsm/FSM_StateManager.h"
#include "creatures/enemies/BossController.h"
#include "creatures/enemies/CrabController.h"
#include "creatures/enemies/CrabDataOverride.h"
#include "creatures/enemies/CrabInvisbleWall.h"
#include "creatures/enemies/LaserController.h"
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
#include "engine/assets/Fields.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/tween/Curve.h"
#include "rider/player/PlayerHit.h"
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
    if (box.straight) return box.velocity * t;
    return {box.velocity.x * t, std::clamp(box.velocity.y * t, -VerticalReach, VerticalReach)};
}

bool Overlaps(glm::vec2 aMin, glm::vec2 aMax, glm::vec2 bMin, glm::vec2 bMax) {
    return aMin.x <= bMax.x && aMax.x >= bMin.x && aMin.y <= bMax.y && aMax.y >= bMin.y;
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
}

}  // namespace Playtest
