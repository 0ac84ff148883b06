/*
 * Draws debug boxes around objects and colliders through one shared helper, which takes a centre
 * and a full size.
 */
#include "core/helpers/DebugTools.h"

#include "engine/assets/Fields.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/DebugDraw.h"

namespace ZUB::Utilities {

REGISTER_COMPONENT(DrawDebugCube, "ZUB.Utilities.DrawDebugCube");
REGISTER_COMPONENT(DrawDebugCube3D, "ZUB.Utilities.DrawDebugCube3D");
REGISTER_COMPONENT(DrawCollider2DBounds, "ZUB.Utilities.DrawCollider2DBounds");
REGISTER_COMPONENT(AlignMainCamToSceneView, "ZUB.Utilities.AlignMainCamToSceneView");

namespace {
// Turns centre and size into two opposite corners: centre 0 with size 2 runs from -1 to 1 on each
// axis.
void Box(glm::vec3 centre, glm::vec3 size, Engine::Color color) {
    Engine::DebugDraw::Rect(centre - size * 0.5f, centre + size * 0.5f, color);
}
}  // namespace

void DrawDebugCube::Describe(Engine::Fields& fields) {
    fields.Optional(FIELD(useBoxCollider));
    fields.Optional(FIELD(size));
    fields.Optional(FIELD(offset));
    fields.Optional(FIELD(color));
    fields.Optional(FIELD(boxColl));
}

void DrawDebugCube::Draw() const {
    glm::vec3 at = object().Position();
    Box(at + offset, size, color);
    // The collider's box comes on top of the first one, not in its place. It is placed by the
    // collider's own offset, not by the offset field, and gets a depth of 1 because the bounds are
    // flat.
    if (useBoxCollider && boxColl) {
        auto bounds = boxColl->Bounds();
        glm::vec2 o = boxColl->Offset();
        Box(at + glm::vec3(o, 0), {bounds.Size(), 1}, color);
    }
}

void DrawCollider2DBounds::Describe(Engine::Fields& fields) { fields.Optional(FIELD(coll)); }

void DrawCollider2DBounds::Draw() const {
    if (!coll) return;
    auto bounds = coll->Bounds();
    // Marks the two corners with unit boxes instead of outlining the bounds: a minimum at x -3 is
    // marked from -3.5 to -2.5.
    Box({bounds.min, 0}, glm::vec3(1), Engine::Color::Hex(0xFF0000));
    Box({bounds.max, 0}, glm::vec3(1), Engine::Color::Hex(0xFF0000));
}

void AlignMainCamToSceneView::Describe(Engine::Fields& fields) {
    fields.Optional(FIELD(matchMainCamToSceneView));
}

}  // namespace ZUB::Utilities
