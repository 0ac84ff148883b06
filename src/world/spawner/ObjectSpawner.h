#pragma once
// A placeholder inside a segment for one level object (a creature, pickup, ramp or obstacle). When it
// touches the level's object activator it creates the real object under the gameplay container, its
// distance from the drop-off point stretched by the object's own speed.

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Routine.h"
#include "world/segment/ChildData.h"

namespace Kiro::Game {
class IGame;
}
namespace Kiro::Events {
class IEvent;
}
namespace Kiro::Level {
class ILevel;
}
namespace Kiro::Segment {
class SegmentController;
}

namespace Kiro::Spawner {

class ObjectSpawner : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Raised after a placement; nothing listens.
    Engine::Event<Engine::Ref<Engine::Object>> TransformSpawned;

    /// Chooses what to create when it fires; nothing here.
    virtual void SetSpawnerData() {}
    void SpawnObject(Engine::Ref<Engine::Object> parent);
    Engine::Routine SpawnObjectAsync(Engine::Ref<Engine::Object> parent);
    void SetFishSpriteOrder(Engine::Object& newTrans);
    void SetOverrideData(Engine::Object& newTrans);
    static bool IsPattern(const Engine::Object* trans);
    void OffsetChild(const Segment::ChildData& childData, Engine::Object& trans);
    /// The booster roll: true when this booster spawner would be dropped.
    bool CanPruneBooster();
    /// How far right of the drop-off point a placed object ends, per unit placed: its speed setting.
    static float OffsetFactor(const Level::LevelObjectData& data);
    /// The sorting order of a fish by its collider's width + height.
    static int FishSortingOrder(float size);

    Engine::Ref<Level::ILevel> LevelCtrl() const { return levelCtrl; }
    void SetLevelCtrl(Engine::Ref<Level::ILevel> value) { levelCtrl = value; }
    Engine::Ref<Events::IEvent> EventCtrl() const { return eventCtrl; }
    Engine::Ref<Game::IGame> GameCtrl() const { return gameCtrl; }
    bool ObjectSpawned() const { return objectSpawned; }

    Engine::Ref<Segment::SegmentController> segCtrl;
    Segment::ChildData childData;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnTriggerEnter(Engine::Collider2D& other) override;
    /// The scene's level when none is known yet.
    void FindLevel();

private:
    Engine::Ref<Level::ILevel> levelCtrl;
    Engine::Ref<Game::IGame> gameCtrl;
    Engine::Ref<Events::IEvent> eventCtrl;
    bool objectSpawned = false;
};

}  // namespace Kiro::Spawner
