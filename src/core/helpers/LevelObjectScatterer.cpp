#include "core/helpers/LevelObjectScatterer.h"

#include "engine/assets/Fields.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"

namespace Kiro::Utils {

REGISTER_COMPONENT(LevelObjectScatterer, "Kiro.Utils.LevelObjectScatterer");

void LevelObjectScatterer::Describe(Engine::Fields& fields) {
    fields.Optional(FIELD(objectToScatter));
    fields.Optional(FIELD(gridDensity));
    fields.Optional(FIELD(randomize));
}

int LevelObjectScatterer::HasOverlappingPoints(const Engine::EdgeCollider2D& coll) {
    glm::vec2 before{0};
    const auto& points = coll.Points();
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (glm::distance(points[i], before) < 0.001f) return static_cast<int>(i);
        before = points[i];
    }
    return -1;
}

void LevelObjectScatterer::ScatterObjectsInsidePolygon() {
    if (objectToScatter.empty()) return;
    if (auto* polygon = GetComponent<Engine::PolygonCollider2D>()) polygon->SetTrigger(true);
    for (std::size_t i = object().ChildCount(); i-- > 0;) object().Child(i).Destroy();
    // The grid of test points over the polygon (spacing gridDensity) would place through SpawnObject,
    // which the editor provides; in the game nothing is placed.
}

}  // namespace Kiro::Utils
