#pragma once
// The octopus boss: it waits hidden under the sea, rises near the right edge, fires a few shots while it
// follows the rider's height, moves in close and attacks with two arms, backs off and sinks again,
// launching three curved bullets that mark where they will land; then the cycle starts over. It
// flashes when hit and is removed at once when its health is gone.

#include <string_view>

#include "creatures/enemies/BossController.h"
#include "engine/assets/Assets.h"

namespace Engine {
class Animator;
}
namespace ZUB_Core::FSM {
class FSM_StateManager;
}

namespace Kiro::Enemies {

class OctobossData;

class OctobossController : public BossController {
public:
    void Describe(Engine::Fields& fields) override;

    void Hit(float hitValue) override;
    /// Launches the three curved bullets, 0.3 s apart, each aimed when it leaves.
    void SpawnOctoBullets();

    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> Fsm() const { return fsm; }
    Engine::Ref<Engine::Animator> HandAnimA() const { return handAnimA; }
    Engine::Ref<Engine::Animator> HandAnimB() const { return handAnimB; }
    Engine::Ref<Engine::Object> OctoMainObj() const { return octoMainObj; }
    Engine::Ref<Engine::Object> OctoShootingObj() const { return octoShootingObj; }
    /// Data as the octopus's, or none.
    Engine::Ref<OctobossData> Settings() const;

    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> fsm;
    Engine::Ref<Engine::Animator> handAnimA;
    Engine::Ref<Engine::Animator> handAnimB;
    Engine::Ref<Engine::Object> octoMainObj;
    Engine::Ref<Engine::Object> octoShootingObj;
    Engine::TemplateRef octoBulletPrefab;

protected:
    void OnEnable() override;

private:
    Engine::Routine StartStateMachineDelayed();
    Engine::Routine LaunchOctoBullet(float delay);
};

}  // namespace Kiro::Enemies
