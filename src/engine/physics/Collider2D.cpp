/*
 * Links a collider component to the physics world: enabling adds it, disabling removes it, and
 * changes to its shape ask for a rebuild. While its slot is in the world, the body and point
 * queries use the world's records. Bounds needs no world: it runs BuildShapes into a sink that
 * measures the pieces.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace Engine {

namespace {

/// The world box around a collider's pieces, through its object's matrix.
class BoundsSink final : public ShapeSink {
public:
    explicit BoundsSink(const glm::mat4& m) : m(m) {
        // The matrix columns are the object's scaled axes. A scale of (2, 3) gives 3, so a radius
        // of 0.5 counts as 1.5.
        scale = std::max(glm::length(glm::vec2(m[0])), glm::length(glm::vec2(m[1])));
    }

    void Circle(glm::vec2 center, float radius) override { Add(At(center), radius * scale); }
    void Polygon(std::span<const glm::vec2> points, float radius) override {
        for (glm::vec2 p : points) Add(At(p), radius * scale);
    }
    void Edge(glm::vec2 a, glm::vec2 b) override {
        Add(At(a), 0);
        Add(At(b), 0);
    }

    Bounds2D Result() const {
        // A collider with no pieces gets an empty box at its object's origin, not at the world's.
        if (any) return box;
        glm::vec2 origin = At({0, 0});
        return {origin, origin};
    }

private:
    glm::vec2 At(glm::vec2 p) const { return glm::vec2(m * glm::vec4(p, 0, 1)); }
    void Add(glm::vec2 p, float r) {
        glm::vec2 lo = p - glm::vec2(std::abs(r)), hi = p + glm::vec2(std::abs(r));
        // The first piece replaces the default box; merging with it would always pull (0, 0) into
        // the result.
        box = any ? Bounds2D{glm::min(box.min, lo), glm::max(box.max, hi)} : Bounds2D{lo, hi};
        any = true;
    }

    glm::mat4 m;
    float scale = 1;
    Bounds2D box;
    bool any = false;
};

}  // namespace

void Collider2D::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(isTrigger));
    fields.Optional(FIELD(oneWay));
    fields.Optional(FIELD(offset));
}

void Collider2D::SetTrigger(bool trigger) {
    // Setting the same value again costs no rebuild.
    if (trigger == isTrigger) return;
    isTrigger = trigger;
    if (PhysicsWorld* w = slot.InWorld() ? PhysicsWorld::Find() : nullptr) w->RebuildCollider(*this, true);
}

void Collider2D::SetOffset(glm::vec2 newOffset) {
    offset = newOffset;
    ShapeChanged();
}

void Collider2D::ShapeChanged() {
    // Outside the world there is nothing to rebuild: the changed field is read when BuildShapes
    // next runs.
    if (PhysicsWorld* w = slot.InWorld() ? PhysicsWorld::Find() : nullptr) w->RebuildCollider(*this, false);
}

Bounds2D Collider2D::Bounds() const {
    BoundsSink sink(object().LocalToWorld());
    BuildShapes(sink);
    return sink.Result();
}

bool Collider2D::OverlapPoint(glm::vec2 point) const {
    PhysicsWorld* w = slot.InWorld() ? PhysicsWorld::Find() : nullptr;
    return w && w->ShapeContains(w->FollowedCollider(*this), point);
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    // In the world, the body recorded there is the answer, and a negative index means none.
    // Otherwise the search climbs from the own object and takes the first active, enabled body.
    if (PhysicsWorld* w = slot.InWorld() ? PhysicsWorld::Find() : nullptr) {
        int body = w->Colliders()[slot.index].body;
        return body >= 0 ? w->Bodies()[body].component : nullptr;
    }
    for (Object* o = &object(); o; o = o->Parent())
        for (auto& c : o->Components())
            if (auto* rb = dynamic_cast<Rigidbody2D*>(c.get()); rb && rb->IsActiveAndEnabled()) return rb;
    return nullptr;
}

int Collider2D::Layer() const { return object().Layer(); }

void Collider2D::OnEnable() { PhysicsWorld::Get().AddCollider(*this); }

void Collider2D::OnDisable() {
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->RemoveCollider(*this);
}

REGISTER_COMPONENT(Collider2D, "Engine.Collider2D");

}  // namespace Engine
