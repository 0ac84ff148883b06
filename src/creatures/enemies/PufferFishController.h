#pragma once
// The puffer fish: it scrolls in hidden at sea level, pops up near the right edge a little below the
// wave top, then holds that place, bobbing and shooting at the rider, until its time is up and it lets
// the air out and goes. Its bullets fly by themselves.

#include "creatures/enemies/EnemyController.h"

namespace Engine {
class SkeletonAnimation;
}
namespace ZUB_Core::FSM {
class FSM_StateManager;
}
namespace Kiro::Audio {
class AudioController;
}

namespace Kiro::Enemies {

class PufferFishData;
class PufferFishDataOverride;

class PufferFishController : public EnemyController {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> Fsm() const { return fsm; }
    Engine::Ref<Engine::SkeletonAnimation> MainAnim() const { return mainAnim; }
    Engine::Ref<PufferFishDataOverride> OverrideCtrl() const { return overrideCtrl; }
    Engine::Ref<Engine::Object> BulletSpawnPos() const { return bulletSpawnPos; }
    Engine::Ref<Audio::AudioController> AudioCtrl() const { return audioController; }
    /// Data as the puffer's, or none.
    Engine::Ref<PufferFishData> PufferSettings() const;
    /// The times in force: the override's while it is on, else the data's.
    float ShootAfter() const;
    float MoveOutAfter() const;

    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> fsm;
    Engine::Ref<Engine::SkeletonAnimation> mainAnim;
    Engine::Ref<PufferFishDataOverride> overrideCtrl;
    Engine::Ref<Engine::Object> bulletSpawnPos;
    Engine::Ref<Audio::AudioController> audioController;

protected:
    void OnEnable() override;

private:
    Engine::Routine StartMachine();
};

}  // namespace Kiro::Enemies
