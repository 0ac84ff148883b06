#pragma once
// The base of everything the run places in the level: it caches the services its subclasses use.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Camera;
class Collider2D;
}  // namespace Engine
namespace Kiro::Audio {
class ISfx;
}
namespace Kiro::Events {
class IEvent;
}
namespace Kiro::Game {
class IGame;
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

    Engine::Ref<LevelObjectData> Data;

    Engine::Ref<Engine::Collider2D> Coll() const { return coll; }
    Engine::Ref<ILevel> LevelCtrl() const { return levelCtrl; }
    Engine::Ref<Wave::IWave> WaveCtrl() const { return waveCtrl; }
    Engine::Ref<Game::IGame> GameCtrl() const { return gameCtrl; }
    Engine::Ref<Audio::ISfx> SfxCtrl() const { return sfxCtrl; }
    Engine::Ref<Events::IEvent> EventCtrl() const { return eventCtrl; }
    Engine::Camera* MainCam() const { return mainCam; }

    /// Called by the spawner right after it has set Data.
    virtual void DataUpdated() {}

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Engine::Ref<Engine::Collider2D> coll;
    Engine::Camera* mainCam = nullptr;
    Engine::Ref<ILevel> levelCtrl;
    Engine::Ref<Game::IGame> gameCtrl;
    Engine::Ref<Wave::IWave> waveCtrl;
    Engine::Ref<Audio::ISfx> sfxCtrl;
    Engine::Ref<Events::IEvent> eventCtrl;
};

}  // namespace Kiro::Level
