#pragma once
// A level-editing aid for placing objects over an area. Placing is left to the editor, so the scatter
// operations place nothing in the game; the polygon pass clears the area's old children.

#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/scene/Component.h"

namespace Engine {
class EdgeCollider2D;
}

namespace Kiro::Utils {

class LevelObjectScatterer : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Scatter() {}
    void ScatterObjectsOnCircle() {}
    void ScatterObjectsOnEdge() {}
    void SpawnObject(glm::vec3 /*spawnPos*/) {}
    /// The first point closer than 0.001 to the one before it (the first to the origin), or -1.
    static int HasOverlappingPoints(const Engine::EdgeCollider2D& coll);
    void ScatterObjectsInsidePolygon();

    std::vector<Engine::Ref<Engine::DataAsset>> objectToScatter;  // level object data
    float gridDensity = 1.5f;
    glm::vec2 randomize{0};
};

}  // namespace Kiro::Utils
