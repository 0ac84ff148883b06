#pragma once
// The shark boss: it scrolls in unseen; at the right edge its fin cuts along the wave across the whole
// screen; then it loops a dash from the right, a dash from the left, a jump from below the rider and a
// volley of bouncing bombs, each dash and the jump announced by an arrow at the screen's edge. It
// flashes when hit and is removed at once when its health is gone.

#include <string_view>

#include "creatures/enemies/BossController.h"
#include "engine/assets/Assets.h"

namespace Engine {
class Renderer;
class SortingGroup;
}  // namespace Engine
namespace ZUB_Core::FSM {
class FSM_StateManager;
}

namespace Kiro::Enemies {

class SharkData;

class SharkController : public BossController {
public:
    static constexpr float WarningTime = 1;  // seconds the edge arrow is shown

    void Describe(Engine::Fields& fields) override;

    void Hit(float hitValue) override;
    /// Places an edge arrow that points at the shark waiting at spawnPos.
    void ShowWarning(glm::vec3 spawnPos);

    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> Fsm() const { return fsm; }
    Engine::Ref<Engine::Renderer> AnticipationSprite() const { return anticipationSprite; }
    Engine::Ref<Engine::Renderer> AttackSprite() const { return attackSprite; }
    Engine::Ref<Engine::Collider2D> FullBodyColl() const { return fullBodyColl; }
    Engine::Ref<Engine::Collider2D> FinColl() const { return finColl; }
    const Engine::TemplateRef& SplashPrefab() const { return splashPrefab; }
    Engine::Ref<Engine::SortingGroup> SortGroup() const { return sortGroup; }
    Engine::Ref<Engine::Object> BombSpawnPos() const { return bombSpawnPos; }
    /// Data as the shark's, or none.
    Engine::Ref<SharkData> Settings() const;

    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> fsm;
    Engine::Ref<Engine::Renderer> anticipationSprite;
    Engine::Ref<Engine::Renderer> attackSprite;
    Engine::TemplateRef warningPrefab;
    Engine::TemplateRef splashPrefab;
    Engine::Ref<Engine::Collider2D> fullBodyColl;
    Engine::Ref<Engine::Collider2D> finColl;
    Engine::Ref<Engine::SortingGroup> sortGroup;
    Engine::Ref<Engine::Object> bombSpawnPos;

protected:
    void OnEnable() override;

private:
    Engine::Routine StartStateMachineDelayed();
    Engine::Routine PlaceWarning(glm::vec3 spawnPos);
};

}  // namespace Kiro::Enemies
