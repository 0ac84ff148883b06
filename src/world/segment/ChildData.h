#pragma once
// What an object spawner creates and how it was placed.

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Fields;
}  // namespace Engine
namespace Kiro::Level {
class LevelObjectData;
}

namespace Kiro::Segment {

struct ChildData {
    ChildData() = default;
    ChildData(Engine::Ref<Level::LevelObjectData> data, Engine::Ref<Engine::Object> origParent, glm::vec3 pos,
              float rot, glm::vec3 scale)
        : data(data), origParent(origParent), pos(pos), rot(rot), scale(scale) {}
    void Describe(Engine::Fields& fields);

    /// The level object to create.
    Engine::Ref<Level::LevelObjectData> data;
    /// The object it was placed under.
    Engine::Ref<Engine::Object> origParent;
    glm::vec3 pos{0};
    float rot = 0;  // degrees about z
    glm::vec3 scale{1};
};

}  // namespace Kiro::Segment
