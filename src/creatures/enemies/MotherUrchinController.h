#pragma once
// The mother urchin boss: hidden below the sea until she is near the right edge and the fight is on,
// then up to mid-wave, where she moves up and down between her attacks: a volley of big bullets, a fan
// of small targeted ones, and lasers fired with two child urchins that she raises beside her. Hits on
// her body and on her children count against her; at zero she plays her death and is released.

#include <string_view>
#include <vector>

#include "creatures/enemies/BossController.h"
#include "engine/assets/Assets.h"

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
class MotherUrchinData;
class UrchinController;

class MotherUrchinController : public BossController {
public:
    static constexpr std::string_view HitShaderProperty = "_FillPhase";

    void Describe(Engine::Fields& fields) override;

    void Hit(float hitValue) override;
    void KillEnemy() override;

    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> Fsm() const { return fsm; }
    const Engine::TemplateRef& UrchinPrefab() const { return urchinPrefab; }
    Engine::Ref<Engine::SkeletonAnimation> MainAnim() const { return mainAnim; }
    Engine::Ref<Engine::Object> MouthSpawnPos() const { return mouthSpawnPos; }
    Engine::Ref<LaserController> MainLaserCtrl() const { return mainLaserCtrl; }
    Engine::Ref<Audio::AudioController> AudioCtrl() const { return audioCtrl; }
    /// Data as the mother urchin's, or none.
    Engine::Ref<MotherUrchinData> Settings() const;

    /// The laser sequence of the next laser attack: 0 A, 1 B, 2 C.
    int LaserPatternIndex = 0;
    Engine::Ref<UrchinController> TopUrchinCtrl;
    Engine::Ref<UrchinController> BottomUrchinCtrl;
    /// The next attack: 0 big bullets, 1 the fan, 2 lasers.
    int CurrentAttackIndex() const { return currentAttackIndex; }
    /// 0, 1, 2, 0, ...
    void UpdateAttackIndex() { currentAttackIndex = currentAttackIndex + 1 > 2 ? 0 : currentAttackIndex + 1; }
    void SetChildUrchinTop(Engine::Ref<UrchinController> urchin) { TopUrchinCtrl = urchin; }
    void SetChildUrchinBottom(Engine::Ref<UrchinController> urchin) { BottomUrchinCtrl = urchin; }

    void SetFlash(float value);

    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> fsm;
    Engine::Ref<Engine::SkeletonAnimation> mainAnim;
    Engine::Ref<Engine::Object> mouthSpawnPos;
    Engine::Ref<LaserController> mainLaserCtrl;
    Engine::TemplateRef urchinPrefab;
    Engine::Ref<Audio::AudioController> audioCtrl;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Engine::Routine HoldFlashFor();
    Engine::Routine StartStateMachineDelayed();

    int currentAttackIndex = 0;
    std::vector<Engine::Ref<Engine::Material>> allMaterials;
    Engine::Ref<Engine::SkeletonAnimation> meshRenderer;
};

}  // namespace Kiro::Enemies
