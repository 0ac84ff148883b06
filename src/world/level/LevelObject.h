#pragma once
// The base of everything the run places in the level (segments, pickups, creatures, ramps, markers) and
// of their tuning assets. Level objects are created by reference and released, not destroyed.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "world/level/LevelObjectData.h"

namespace Engine {
class Collider2D;
}
namespace Kiro::Game {
class IGame;
}
namespace Kiro::Events {
class IEvent;
}
namespace Kiro::Audio {
class ISfx;
}
namespace Kiro::Wave {
class IWave;
}

namespace Kiro::Level {

class ILevel;

class LevelObject : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    virtual Engine::Ref<Engine::Collider2D> Coll() const { return coll; }
    virtual void SetColl(Engine::Ref<Engine::Collider2D> value) { coll = value; }
    Engine::Ref<ILevel> LevelCtrl() const { return levelCtrl; }
    Engine::Ref<Game::IGame> GameCtrl() const { return gameCtrl; }
    Engine::Ref<Wave::IWave> WaveCtrl() const { return waveCtrl; }
    Engine::Ref<Audio::ISfx> SfxCtrl() const { return sfxCtrl; }
    Engine::Ref<Events::IEvent> EventCtrl() const { return eventCtrl; }

    /// The object spawner has just set `Data` on a freshly placed object.
    virtual void DataUpdated() {}
    /// Hands the object back to the asset system, which destroys it.
    void ReleaseInstance();

    Engine::Ref<LevelObjectData> Data;

protected:
    void OnCreate() override;
    void OnEnable() override;

    void SetLevelCtrl(Engine::Ref<ILevel> value) { levelCtrl = value; }

private:
    Engine::Ref<Engine::Collider2D> coll;
    Engine::Ref<ILevel> levelCtrl;
    Engine::Ref<Game::IGame> gameCtrl;
    Engine::Ref<Wave::IWave> waveCtrl;
    Engine::Ref<Audio::ISfx> sfxCtrl;
    Engine::Ref<Events::IEvent> eventCtrl;
};

}  // namespace Kiro::Level
