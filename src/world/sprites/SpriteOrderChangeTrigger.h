#pragma once
// A zone around an object: a listener inside it whose bottom is above the object's base is drawn just
// behind the object.

#include "engine/scene/Component.h"

namespace Engine {
class Collider2D;
class SortingGroup;
}  // namespace Engine

namespace Kiro::Sprites {

class SpriteOrderChangeTrigger : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::SortingGroup> sortingGroup;

protected:
    void OnCreate() override;
    void OnTriggerEnter(Engine::Collider2D& other) override;
    void OnTriggerExit(Engine::Collider2D& other) override;

private:
    Engine::Ref<Engine::Collider2D> coll;
};

}  // namespace Kiro::Sprites
