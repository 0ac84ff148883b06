#pragma once
// The torpedo fish's tuning: where a dropping fish lands, how its dash runs, how a deep one swims, and
// its sounds.

#include <vector>

#include "core/audio/AudioData.h"
#include "creatures/enemies/EnemyData.h"
#include "engine/tween/Curve.h"

namespace Kiro::Enemies {

class TorpedoFishData : public EnemyData {
public:
    void Describe(Engine::Fields& fields) override;

    std::vector<float> dropPositions;        // heights at which a fish from the sky lands in the water
    float attackSpeed = 1.5f;                // growth of the dash curve's parameter, per second
    Engine::Curve attackCurve;               // share of the dash path covered, by parameter
    float divingSwimSpeedMultiplier = 0.6f;  // on the level speed; also the rate of its height curve
    Engine::Curve divingSwimCurve;           // height above the start height, by parameter
    float divingAttackSpeed = 2;             // units per second
    Audio::AudioData sfxSpawn;
    Audio::AudioData sfxAttackOnWave;
    Audio::AudioData sfxAttackUnderwater;
};

}  // namespace Kiro::Enemies
