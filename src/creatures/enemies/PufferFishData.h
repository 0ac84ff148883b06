#pragma once
// The puffer fish's tuning: how it bobs, how often it shoots and with what, when it leaves, and its
// sounds.

#include "core/audio/AudioData.h"
#include "creatures/enemies/EnemyData.h"
#include "engine/assets/Assets.h"
#include "engine/tween/Curve.h"

namespace Kiro::Enemies {

class PufferFishData : public EnemyData {
public:
    void Describe(Engine::Fields& fields) override;

    Audio::AudioData sfxPufferSpawn;
    Audio::AudioData sfxPufferAttack;
    Audio::AudioData sfxPufferDespawn;
    Engine::Curve yCurve;      // downward offset of the bobbing, by phase 0..1
    float yCurveSpeed = 0.5f;  // bobbing cycles per second
    float shootAfter = 2;      // seconds between shots
    Engine::TemplateRef bulletPrefab;
    float moveOutAfter = 10;  // seconds of shooting before it leaves
};

}  // namespace Kiro::Enemies
