#pragma once
// Something that passes in front of and behind scenery (the rider): inside a trigger zone its sorting
// group goes one order behind the zone's object while its bottom is above the object's base.

#include "engine/scene/Component.h"

namespace Engine {
class Collider2D;
class SortingGroup;
}  // namespace Engine
namespace Kiro::Events {
class IEvent;
}
namespace Kiro::Player {
class IPlayer;
}

namespace Kiro::Sprites {

class SpriteOrderChangeListener : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void EnteredOrderChange(Engine::Ref<Engine::Collider2D> zone, int newSortOrder);
    void ExitedOrderChange();
    void UpdateSortingOrder();
    void ChangeBackToOriginalOrder();
    void OnPlayerSpawned(Engine::Ref<Kiro::Player::IPlayer> player);

    /// Stands for the rider: takes the rider's sorting group when it spawns.
    bool isPlayer = false;
    Engine::Ref<Engine::SortingGroup> sortingGroupToChange;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    friend class SpriteOrderChangeTrigger;  // writes the zone and the order itself

    Engine::Ref<Kiro::Events::IEvent> eventCtrl;
    Engine::Ref<Engine::Collider2D> otherColl;
    Engine::Ref<Engine::Collider2D> thisColl;
    int origOrder = 0;
    int newOrder = 0;
};

}  // namespace Kiro::Sprites
