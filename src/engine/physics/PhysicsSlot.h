#pragma once
// A component's place in the physics world. A copy starts outside it: instantiating a template makes a
// new body or collider, never a second owner of the prototype's.

namespace Engine {

struct PhysicsSlot {
    int index = -1;

    PhysicsSlot() = default;
    PhysicsSlot(const PhysicsSlot&) {}
    PhysicsSlot& operator=(const PhysicsSlot&) { return *this; }
    bool InWorld() const { return index >= 0; }
};

}  // namespace Engine
