#pragma once
// A runtime with one fixed step per frame, helpers that build bodies and colliders, and a component
// that writes down every contact its object hears of.

#include <functional>
#include <string>
#include <vector>

#include "engine/Fixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"

namespace PhysicsTest {

/// "enter Coin" and "exit Coin" for triggers, "hit Ground" and "left Ground" for solid contacts.
class ContactLog : public Engine::Component {
public:
    std::vector<std::string> events;
    Engine::Collision lastHit;
    std::function<void(ContactLog&, Engine::Collider2D&)> onEnter;
    std::function<void(ContactLog&, const Engine::Collision&)> onHit;

    void OnTriggerEnter(Engine::Collider2D& other) override;
    void OnTriggerExit(Engine::Collider2D& other) override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnCollisionExit(const Engine::Collision& collision) override;
};

using Events = std::vector<std::string>;

class PhysicsFixture : public EngineTest::EngineFixture {
protected:
    /// Frames of exactly one fixed step each.
    void Steps(int n = 1) {
        for (int i = 0; i < n; ++i) runtime.FrameWithoutDrawing(Engine::Time::FixedStep);
    }
    static Engine::Ref<Engine::Object> Make(std::string name, glm::vec2 at,
                                            Engine::Ref<Engine::Object> parent = {}) {
        auto o = Engine::Object::Create(std::move(name), parent);
        o->SetPosition({at, 0});
        return o;
    }
    static Engine::BoxCollider2D& AddBox(Engine::Object& o, glm::vec2 size, bool trigger = false) {
        auto& c = o.AddComponent<Engine::BoxCollider2D>();
        c.SetSize(size);
        c.SetTrigger(trigger);
        return c;
    }
    static Engine::CircleCollider2D& AddCircle(Engine::Object& o, float radius, bool trigger = false) {
        auto& c = o.AddComponent<Engine::CircleCollider2D>();
        c.SetRadius(radius);
        c.SetTrigger(trigger);
        return c;
    }
    static Engine::Rigidbody2D& AddBody(Engine::Object& o,
                                        Engine::BodyType type = Engine::BodyType::Dynamic) {
        auto& rb = o.AddComponent<Engine::Rigidbody2D>();
        rb.SetBodyType(type);
        return rb;
    }
    static ContactLog& Listen(Engine::Object& o) { return o.AddComponent<ContactLog>(); }
    static glm::vec2 At(const Engine::Object& o) { return glm::vec2(o.Position()); }
};

}  // namespace PhysicsTest
