#pragma once
// The urchin's tuning: how it bobs, how often and how long it fires, when it leaves, and its sounds.

#include "core/audio/AudioData.h"
#include "creatures/enemies/EnemyData.h"

namespace Kiro::Enemies {

class UrchinData : public EnemyData {
public:
    void Describe(Engine::Fields& fields) override;

    float ySpeed = 3;           // bobbing speed, units per second
    float shootLaserAfter = 1;  // seconds of bobbing before each attack
    float holdLaserFor = 2;     // seconds from the start of an attack until the beam is stopped
    float moveOutAfter = 5;     // seconds from the first swim until the urchin leaves
    Audio::AudioData sfxSpawnBody;
    Audio::AudioData sfxDespawnBody;
    Audio::AudioData sfxChargeLaser;
    Audio::AudioData sfxIdleLaser;
    Audio::AudioData sfxDespawnLaser;
};

}  // namespace Kiro::Enemies
