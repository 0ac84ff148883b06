#pragma once
// The mother urchin's tuning: her health, how she moves between attacks, her two bullet attacks and her
// sounds.

#include "core/audio/AudioData.h"
#include "engine/tween/Curve.h"
#include "world/level/LevelObjectData.h"

namespace Kiro::Enemies {

class MotherUrchinData : public Level::LevelObjectData {
public:
    void Describe(Engine::Fields& fields) override;

    float totalHealth = 10;
    Engine::Curve moveUpDownCurve;  // offset from mid-wave height over one move, progress 0..1
    float moveUpDownSpeed = 0.5f;   // move progress per second
    Engine::TemplateRef bigBulletPrefab;
    float bigBulletFireRate = 0.4f;  // seconds between big shots
    int bigBulletAmount = 8;
    Engine::TemplateRef smallBulletPrefab;  // carries a TargetedBulletController
    int smallBulletAmount = 8;
    float smallBulletSpread = 20;  // degrees between neighbouring bullets of the fan
    Audio::AudioData sfxSpawn;
    Audio::AudioData sfxHit;
    Audio::AudioData sfxDeath;
    Audio::AudioData sfxChargeLaser;
    Audio::AudioData sfxSpawnLaser;
    Audio::AudioData sfxIdleLaser;
    Audio::AudioData sfxDespawnLaser;
    Audio::AudioData sfxBigBulletsFire;
    Audio::AudioData sfxSmallBulletsFire;
};

}  // namespace Kiro::Enemies
