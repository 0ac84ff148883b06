#pragma once
// The base of everything the run places in the level (segments, creatures, pickups, ramps, obstacles,
// patterns, markers): the same cached services and the same hooks. Level objects leave the play area by
// releasing their instance, which a despawner at the level's edge does for them.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Camera;
class Collider2D;
}  // namespace Engine
namespace Kiro::Game {
class IGame;
}
namespace Kiro::Audio {
class ISfx;
}
namespace Kiro::Events {
class IEvent;
}
namespace Kiro::Wave {
class IWave;
}

namespace Kiro::Level {

class ILevel;
class LevelObjectData;

class LevelObject : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    virtual Engine::Ref<Engine::Collider2D> Coll() const { return coll; }
    virtual void SetColl(Engine::Ref<Engine::Collider2D> collider) { coll = collider; }
    /// Called by an object spawner right after it has set Data on a fresh instance.
    virtual void DataUpdated() {}

    Engine::Ref<Engine::Camera> MainCam() const { return mainCam; }
    /// The run's level, or empty outside a run.
    Engine::Ref<ILevel> LevelCtrl() const { return levelCtrl; }
    Engine::Ref<Kiro::Game::IGame> GameCtrl() const { return gameCtrl; }
    /// The run's wave, or empty outside a run.
    Engine::Ref<Kiro::Wave::IWave> WaveCtrl() const { return waveCtrl; }
    Engine::Ref<Kiro::Audio::ISfx> SfxCtrl() const { return sfxCtrl; }
    Engine::Ref<Kiro::Events::IEvent> EventCtrl() const { return eventCtrl; }

    Engine::Ref<LevelObjectData> Data;

protected:
    // Subclasses that override a hook call the base first where they need the cached services.
    void OnCreate() override;
    void OnStart() override {}
    void OnEnable() override;
    void OnDisable() override {}

    void SetMainCam(Engine::Ref<Engine::Camera> cam) { mainCam = cam; }
    void SetLevelCtrl(Engine::Ref<ILevel> level) { levelCtrl = level; }
    void SetGameCtrl(Engine::Ref<Kiro::Game::IGame> game) { gameCtrl = game; }
    void SetWaveCtrl(Engine::Ref<Kiro::Wave::IWave> wave) { waveCtrl = wave; }
    void SetSfxCtrl(Engine::Ref<Kiro::Audio::ISfx> sfx) { sfxCtrl = sfx; }
    void SetEventCtrl(Engine::Ref<Kiro::Events::IEvent> events) { eventCtrl = events; }

private:
    Engine::Ref<Engine::Collider2D> coll;
    Engine::Ref<Engine::Camera> mainCam;
    Engine::Ref<ILevel> levelCtrl;
    Engine::Ref<Kiro::Game::IGame> gameCtrl;
    Engine::Ref<Kiro::Wave::IWave> waveCtrl;
    Engine::Ref<Kiro::Audio::ISfx> sfxCtrl;
    Engine::Ref<Kiro::Events::IEvent> eventCtrl;
};

}  // namespace Kiro::Level
