#pragma once
// The walking crab: it takes hold of the solid ground it touches and is carried with it, keeps its feet
// on that ground's top, and stands and walks by turns, turning back at the ground's ends, in front of
// steep slopes and walls, and at invisible walls of its segment.

#include "creatures/enemies/EnemyController.h"

namespace Engine {
class Rigidbody2D;
class SkeletonAnimation;
}  // namespace Engine
namespace ZUB_Core::FSM {
class FSM_StateManager;
}

namespace Kiro::Enemies {

class CrabDataOverride;

class CrabController : public EnemyController {
public:
    /// Seconds to smooth the ground alignment over; none, so the crab takes the ground's angle at once.
    static constexpr float SmoothTime = 0;

    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::SkeletonAnimation> MainAnim() const { return mainAnim; }
    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> Fsm() const { return fsm; }
    Engine::Ref<CrabDataOverride> OverrideCtrl() const { return overrideCtrl; }
    Engine::Ref<Engine::Collider2D> CurrentColl() const { return currentColl; }
    void SetCurrentColl(Engine::Ref<Engine::Collider2D> value) { currentColl = value; }
    /// Exactly the left or the right axis once set.
    glm::vec3 CurrentWalkDir() const { return currentWalkDir; }
    void SetCurrentWalkDir(glm::vec3 value) { currentWalkDir = value; }
    Engine::Ref<Engine::Rigidbody2D> Rb() const { return rb; }
    void SetRb(Engine::Ref<Engine::Rigidbody2D> value) { rb = value; }

    /// Stands the crab on the ground under it: on its own ground once it has one, else on the nearest
    /// solid below.
    void AlignToColl();
    /// Puts a crab wall two units to the crab's left.
    void CreateInvisibleWall();

    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> fsm;
    Engine::Ref<Engine::SkeletonAnimation> mainAnim;
    Engine::Ref<CrabDataOverride> overrideCtrl;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnTriggerEnter(Engine::Collider2D& other) override;

private:
    Engine::Routine StartMachine();

    Engine::Ref<Engine::Collider2D> currentColl;
    glm::vec3 currentWalkDir{0};
    Engine::Ref<Engine::Rigidbody2D> rb;
};

}  // namespace Kiro::Enemies
