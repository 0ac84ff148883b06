#pragma once
// The rider as the rest of the game sees it: creatures, pickups, ride mechanics, the camera and the run
// screens take it from IGame::CurrentPlayer. The player controller implements it; until a class overrides
// a member it describes a rider standing still at the origin, with no body, that nothing can hurt.

#include "core/services/IGameService.h"
#include "engine/scene/Event.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Collider2D;
class Object;
class Rigidbody2D;
class SortingGroup;
}  // namespace Engine
namespace ZUB_Core::FSM {
class FSM_StateManager;
}
namespace Kiro::Audio {
class AudioController;
}
namespace Kiro::Wave {
class IWave;
}
namespace Kiro::Mechanics {
class WindController;
class GeysirController;
class TriggerHeadJump;
}  // namespace Kiro::Mechanics

namespace Kiro::Player {

class PlayerBoosterController;
class PlayerData;
enum class PlayerHitType : int;

class IPlayer : public virtual ZUB::Common::ServiceLocator::IGameService {
public:
    /// Raised by AddHealth with the amount asked for (not the amount actually added).
    Engine::Event<int> PlayerAddHealth;

    /// The rider's tuning.
    virtual Engine::Ref<PlayerData> Data() { return {}; }
    /// The rider's state machine; callers compare the class of its current state.
    virtual Engine::Ref<ZUB_Core::FSM::FSM_StateManager> Fsm() { return {}; }
    virtual int CurrentHealth() { return 0; }
    /// The body's collider: contact code compares other colliders with it.
    virtual Engine::Ref<Engine::Collider2D> Coll() { return {}; }
    /// The body's own rigid body.
    virtual Engine::Ref<Engine::Rigidbody2D> Rb() { return {}; }
    /// The wave the rider rides, kept when it was initialised.
    virtual Engine::Ref<Wave::IWave> WaveCtrl() { return {}; }
    /// The wind channel the body is inside, or none.
    virtual Engine::Ref<Mechanics::WindController> CurrentWindCtrl() { return {}; }
    /// Orders the body among the sprites.
    virtual Engine::Ref<Engine::SortingGroup> SortingGroupCtrl() { return {}; }
    /// The one-shot sound source.
    virtual Engine::Ref<Audio::AudioController> AudioCtrl() { return {}; }
    virtual Engine::Ref<PlayerBoosterController> BoosterController() { return {}; }
    /// The rigid body's position, world units.
    virtual glm::vec2 PlayerPos() { return glm::vec2(0); }
    /// World height over the wave's height at the rider's x: 0 at sea level, 1 on the wave's top line.
    /// Refreshed once a frame, so the physics steps of a frame see the previous frame's value.
    virtual float HeightOnWave() { return 0; }

    /// A bird was bounced on: the rider states take over.
    virtual void BounceOnBird() {}
    /// Takes exactly one health point while the rider is hittable, whatever hitValue says.
    virtual void RemoveHealth(int /*hitValue*/, PlayerHitType /*hitType*/) {}
    /// Adds health, kept within 0..2.
    virtual void AddHealth(int /*value*/) {}
    /// Launches the rider upwards at `force` units/s unless it is moving down.
    virtual void EnteredRamp(float /*force*/) {}
    virtual void ExitedRamp() {}
    virtual void EnteredWindChannel(Engine::Ref<Mechanics::WindController> /*windCtrl*/) {}
    /// Forgets the wind channel, whichever is passed.
    virtual void ExitedWindChannel(Engine::Ref<Mechanics::WindController> /*windCtrl*/) {}
    virtual void EnteredGeysir(Engine::Ref<Mechanics::GeysirController> /*geysirCtrl*/) {}
    virtual void ExitedGeysir(Engine::Ref<Mechanics::GeysirController> /*geysirCtrl*/) {}
    /// A head-first dive; aimed at diveGoalTrans when there is one.
    virtual void EnteredHeadJump(Engine::Ref<Mechanics::TriggerHeadJump> /*triggerHeadJump*/,
                                 Engine::Ref<Engine::Object> /*diveGoalTrans*/) {}
    /// Pays XP to the run tally and shows the amount floating at spawnPos.
    virtual void SpawnXPScoreEffect(glm::vec3 /*spawnPos*/, int /*value*/) {}
    /// Arms (ammunition touched) or disarms (the boss is gone) the rider's shots; they fly only while a
    /// boss fight is on.
    virtual void EnableShooting(bool /*enable*/) {}
};

}  // namespace Kiro::Player
