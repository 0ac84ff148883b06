#pragma once
// The urchin: it scrolls in hidden, pops out of the water nine tenths across the screen and holds that
// place, bobbing inside the wave and firing its beam, until its time is up or the rider enters a boss
// zone. In a boss fight the mother urchin drives two urchins as her arms, and hits on them count
// against her.

#include <string_view>
#include <vector>

#include "creatures/enemies/EnemyController.h"
#include "engine/animation/AnimationRef.h"

namespace Engine {
class Material;
class SkeletonAnimation;
}  // namespace Engine
namespace ZUB_Core::FSM {
class FSM_StateManager;
}
namespace Kiro::Audio {
class AudioController;
}

namespace Kiro::Enemies {

class LaserController;
class MotherUrchinController;
class UrchinData;
class UrchinDataOverride;

class UrchinController : public EnemyController {
public:
    static constexpr std::string_view HitShaderProperty = "_FillPhase";

    void Describe(Engine::Fields& fields) override;

    /// Raised when the move-out time has run out.
    Engine::Event<> MoveOutTimerTriggered;

    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> Fsm() const { return fsm; }
    Engine::Ref<Engine::SkeletonAnimation> MainAnim() const { return mainAnim; }
    Engine::Ref<LaserController> LaserCtrl() const { return laserCtrl; }
    Engine::Ref<Audio::AudioController> AudioCtrl() const { return audioCtrl; }
    Engine::Ref<UrchinDataOverride> OverrideCtrl() const { return overrideCtrl; }
    /// Data as the urchin's, or none.
    Engine::Ref<UrchinData> UrchinSettings() const;
    /// The move-out and beam times in force: the override's while it is on, else the data's.
    float MoveOutAfter() const;
    float HoldLaserFor() const;

    /// Hits go to the mother urchin when there is one; the urchin itself never loses health.
    void Hit(float hitValue) override;

    // What the mother urchin drives.
    void CallAttackState();
    void CallMoveOutState();
    void CallIdleAnim();
    void CallFlash();
    void CallLaserStop();
    void ActivateMoveOutTimer() { isTimerActivated = true; }
    /// The mother urchin whose arm this urchin is, found when it is enabled; cleared by her death.
    Engine::Ref<MotherUrchinController> MotherUrchinCtrl() const { return motherUrchinCtrl; }
    void SetMother(Engine::Ref<MotherUrchinController> mother) { motherUrchinCtrl = mother; }

    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> fsm;
    Engine::Ref<Engine::SkeletonAnimation> mainAnim;
    Engine::AnimationRef idleAnimRef;
    Engine::Ref<LaserController> laserCtrl;
    Engine::Ref<Audio::AudioController> audioCtrl;
    Engine::Ref<UrchinDataOverride> overrideCtrl;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    Engine::Routine StartMachine();
    Engine::Routine Flash();
    void SetFlash(float value);

    float timer = 0;         // seconds of move-out time elapsed
    float moveOutAfter = 0;  // the move-out time in force, read anew each frame
    bool isTimerActivated = false;
    std::vector<Engine::Ref<Engine::Material>> allMaterials;
    Engine::Ref<Engine::SkeletonAnimation> meshRenderer;
    Engine::Ref<MotherUrchinController> motherUrchinCtrl;
};

}  // namespace Kiro::Enemies
