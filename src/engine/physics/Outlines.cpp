// Collider outlines for the debug layer (the scripted player's `gizmos on`): solids in green, triggers
// in yellow, where they are drawn.

#include <box2d/box2d.h>

#include "engine/physics/PhysicsWorld.h"
#include "engine/render/DebugDraw.h"

namespace Engine {

using namespace PhysicsDetail;

// Syncing first matters because poses and shapes are read straight from the records, which lag
// behind objects moved since the last sync.
void PhysicsWorld::Outline() {
    SyncTransforms(false);
    for (const ColliderRecord& rec : colliders) {
        // Passes over free slots and colliders that are out of play, such as those of a body that
        // is not simulated.
        if (!rec.component || rec.proxy < 0) continue;
        // A body's colliders go with its drawn (interpolated) transform.
        b2Transform xf = Xf(rec.body >= 0 ? BodyDrawnPose(bodies[rec.body]) : rec.pose);
        float z = rec.object->Position().z;
        Color color = rec.trigger ? Color::Hex(0xFFD84A) : Color::Hex(0x3CFF6E);
        auto at = [&](const b2Vec2& local) {
            b2Vec2 p = b2Mul(xf, local);
            return glm::vec3(p.x, p.y, z);
        };
        for (const auto& shape : rec.shapes) {
            switch (shape->GetType()) {
                case b2Shape::e_circle: {
                    auto& c = static_cast<const b2CircleShape&>(*shape);
                    // The radius needs no scaling here: the shape was built with the object's
                    // scale already in it, and xf only turns and moves.
                    DebugDraw::Circle(at(c.m_p), c.m_radius, color);
                    break;
                }
                case b2Shape::e_polygon: {
                    auto& p = static_cast<const b2PolygonShape&>(*shape);
                    // The modulo closes the loop: with 4 vertices the last line runs from 3 back
                    // to 0.
                    for (int i = 0; i < p.m_count; ++i)
                        DebugDraw::Line(at(p.m_vertices[i]), at(p.m_vertices[(i + 1) % p.m_count]), color);
                    break;
                }
                case b2Shape::e_edge: {
                    auto& e = static_cast<const b2EdgeShape&>(*shape);
                    DebugDraw::Line(at(e.m_vertex1), at(e.m_vertex2), color);
                    break;
                }
                // ShapeBuilder makes circles, polygons and edges only, so nothing it built ends up
                // here.
                default:
                    break;
            }
        }
    }
}

}  // namespace Engine
