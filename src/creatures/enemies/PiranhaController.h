#pragma once
// A piranha: it swims left at a random multiple of the level speed, fixed for its life, and takes a
// random size half a second after its state machine has started.

#include "creatures/enemies/EnemyController.h"

namespace Engine {
class SkeletonAnimation;
}
namespace ZUB_Core::FSM {
class FSM_StateManager;
}

namespace Kiro::Enemies {

class PiranhaController : public EnemyController {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> Fsm() const { return fsm; }
    Engine::Ref<Engine::SkeletonAnimation> MainAnim() const { return mainAnim; }

    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> fsm;
    Engine::Ref<Engine::SkeletonAnimation> mainAnim;

protected:
    void OnEnable() override;

private:
    Engine::Routine StartMachine();
};

}  // namespace Kiro::Enemies
