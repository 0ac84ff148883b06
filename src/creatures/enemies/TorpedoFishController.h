#pragma once
// The torpedo fish crosses the screen right to left in one dash. Where it enters depends on the height
// it was placed at: from the sky it drops into the water and dashes; inside the wave it waits hidden
// until it is well into the screen, shows itself, winds up and dashes; under the sea it swims left along
// a height curve. The level's despawners remove it once it has gone.

#include "creatures/enemies/EnemyController.h"

namespace Engine {
class LineRenderer;
class ParticleSystem;
class Renderer;
class SkeletonAnimation;
}  // namespace Engine
namespace ZUB_Core::FSM {
class FSM_StateManager;
}
namespace Kiro::Audio {
class AudioController;
}

namespace Kiro::Enemies {

class TorpedoFishData;

class TorpedoFishController : public EnemyController {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> Fsm() const { return fsm; }
    Engine::Ref<Engine::Renderer> MainMesh() const { return mainMesh; }
    Engine::Ref<Engine::SkeletonAnimation> MainAnim() const { return mainAnim; }
    Engine::Ref<Engine::ParticleSystem> DiveAttackParticles() const { return diveAttackParticles; }
    Engine::Ref<Engine::LineRenderer> LaserLine() const { return laserLine; }
    Engine::Ref<Audio::AudioController> AudioCtrl() const { return audioCtrl; }
    /// Data as the torpedo fish's, or none.
    Engine::Ref<TorpedoFishData> TorpedoSettings() const;

    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> fsm;
    Engine::Ref<Engine::Renderer> mainMesh;  // drawn or not: hides the fish while its clips run on
    Engine::Ref<Engine::SkeletonAnimation> mainAnim;
    Engine::Ref<Engine::ParticleSystem> diveAttackParticles;
    Engine::Ref<Engine::LineRenderer> laserLine;
    Engine::Ref<Audio::AudioController> audioCtrl;

protected:
    void OnEnable() override;

private:
    Engine::Routine StartMachine();
};

}  // namespace Kiro::Enemies
