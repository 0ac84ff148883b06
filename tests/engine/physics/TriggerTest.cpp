// Triggers: our own pass meets what Box2D would not report (no bodies, sleeping bodies, moves by
// transform, fast movers) and reports enabling and vanishing as game code expects.

#include <algorithm>

#include "engine/physics/PhysicsFixture.h"

using namespace Engine;
using namespace PhysicsTest;

namespace {

class TriggerTest : public PhysicsFixture {};

TEST_F(TriggerTest, TriggersMovedOnlyByTransformsMeetEachOtherAndASleepingBody) {
    auto coin = Make("Coin", {-3, 0});
    AddCircle(*coin, 0.5f, true);
    auto& coinLog = Listen(*coin);
    auto gate = Make("Gate", {0, 0});
    AddBox(*gate, {1, 1}, true);
    auto& gateLog = Listen(*gate);

    Steps(2);
    EXPECT_TRUE(coinLog.events.empty());
    coin->SetPosition({-0.8f, 0, 0});  // now overlapping the gate's left side
    Steps(1);
    EXPECT_EQ(coinLog.events, Events{"enter Gate"});
    EXPECT_EQ(gateLog.events, Events{"enter Coin"});
    Steps(3);
    EXPECT_EQ(coinLog.events.size(), 1u) << "staying inside is no new contact";
    coin->SetPosition({3, 0, 0});
    Steps(1);
    EXPECT_EQ(coinLog.events, (Events{"enter Gate", "exit Gate"}));
    EXPECT_EQ(gateLog.events, (Events{"enter Coin", "exit Coin"}));

    // A body asleep on the ground, with a trigger on a child, still meets a trigger moved into it.
    auto ground = Make("Ground", {20, -0.5f});
    AddBox(*ground, {10, 1});
    auto crate = Make("Crate", {20, 0.5f});
    AddBox(*crate, {1, 1});
    auto& rb = AddBody(*crate);
    auto sensor = Make("Sensor", {20, 1}, crate);
    AddBox(*sensor, {1.2f, 0.6f}, true);
    auto& sensorLog = Listen(*sensor);
    auto& crateLog = Listen(*crate);
    Steps(120);
    ASSERT_TRUE(rb.IsSleeping());
    crateLog.events.clear();
    coin->SetPosition({20, 1.5f, 0});
    Steps(1);
    EXPECT_EQ(sensorLog.events, Events{"enter Coin"});
    EXPECT_EQ(crateLog.events, (Events{"enter Coin", "enter Coin"}))
        << "its body's object hears of both its colliders";
    EXPECT_TRUE(rb.IsSleeping()) << "a trigger does not wake what it meets";
}

TEST_F(TriggerTest, AColliderEnabledWhileOverlappingEnters) {
    struct Case {
        const char* name;
        void (*hide)(Object&);  // nullptr: the thing is made where it overlaps
        void (*show)(Object&);
    };
    const Case cases[] = {
        {"component", [](Object& o) { o.GetComponent<Collider2D>()->SetEnabled(false); },
         [](Object& o) { o.GetComponent<Collider2D>()->SetEnabled(true); }},
        {"object", [](Object& o) { o.SetActive(false); }, [](Object& o) { o.SetActive(true); }},
        {"parent", [](Object& o) { o.Parent()->SetActive(false); },
         [](Object& o) { o.Parent()->SetActive(true); }},
        {"made", nullptr, nullptr},
    };
    float x = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        auto zone = Make("Zone", {x, 0});
        AddBox(*zone, {2, 2}, true);
        auto& zoneLog = Listen(*zone);
        auto make = [&] {
            auto thing = Make("Thing", {x + 0.5f, 0}, Make("Holder", {x, 0}));
            AddCircle(*thing, 0.5f);
            return thing;
        };
        Ref<Object> thing;
        if (test.hide) {
            thing = make();
            test.hide(*thing);
        }
        Steps(2);
        EXPECT_TRUE(zoneLog.events.empty());
        if (test.show)
            test.show(*thing);
        else
            thing = make();
        auto& thingLog = Listen(*thing);
        Steps(1);
        EXPECT_EQ(zoneLog.events, Events{"enter Thing"});
        EXPECT_EQ(thingLog.events, Events{"enter Zone"});
        x += 10;
    }
}

TEST_F(TriggerTest, AVanishingColliderReportsItsExit) {
    struct Case {
        const char* name;
        void (*vanish)(Object&);
    };
    const Case cases[] = {
        {"destroyed", [](Object& o) { o.Destroy(); }},
        {"deactivated", [](Object& o) { o.SetActive(false); }},
        {"parent deactivated", [](Object& o) { o.Parent()->SetActive(false); }},
        {"collider disabled", [](Object& o) { o.GetComponent<Collider2D>()->SetEnabled(false); }},
    };
    float x = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        auto zone = Make("Zone", {x, 0});
        AddBox(*zone, {2, 2}, true);
        auto& zoneLog = Listen(*zone);
        auto holder = Make("Holder", {x, 0});
        auto coin = Make("Coin", {x + 0.5f, 0}, holder);
        AddCircle(*coin, 0.5f, true);
        // A solid resting on solid ground reports its exit the same way.
        auto floor = Make("Floor", {x, -3});
        AddBox(*floor, {4, 1});
        auto& floorLog = Listen(*floor);
        auto box = Make("Box", {x, -2}, coin);
        AddBox(*box, {1, 1});
        AddBody(*box).SetConstraints({true, false, true});
        Steps(30);
        ASSERT_EQ(zoneLog.events, Events{"enter Coin"});
        ASSERT_EQ(floorLog.events, Events{"hit Box"});
        test.vanish(*coin);  // the box on it goes too, unless only the coin's collider is switched off
        Steps(1);
        EXPECT_EQ(zoneLog.events, (Events{"enter Coin", "exit Coin"}));
        if (std::string(test.name) != "collider disabled")
            EXPECT_EQ(floorLog.events, (Events{"hit Box", "left Box"}));
        Steps(2);
        EXPECT_EQ(zoneLog.events.size(), 2u) << "told once";
        x += 10;
    }
}

TEST_F(TriggerTest, AZoneScrollingWithWhatItHoldsKeepsEachInsideOrOut) {
    // A segment's turned zone and what it holds move together every step. What lies well inside is met
    // once and stays; what only nears the zone's edge, within its bounding box, stays out; a thin overlap
    // still counts.
    struct Case {
        const char* name;
        glm::vec2 at;  // in the zone's unturned frame: a 10 x 4 box, turned 30 degrees
        bool box;      // a 0.6 square, else a circle of 0.3
        bool inside;
    };
    const Case cases[] = {
        {"circle deep inside", {2, 0.5f}, false, true},
        {"box deep inside", {-3, -1}, true, true},
        {"circle overlapping the long side by a hair", {4, 2.28f}, false, true},
        {"circle just beyond the short side", {5.33f, 0}, false, false},
        {"box just beyond the long side", {0, -2.35f}, true, false},
    };
    auto segment = Make("Segment", {0, 0});
    auto zone = Make("Zone", {0, 0}, segment);
    zone->SetRotation(30);
    AddBox(*zone, {10, 4}, true);
    auto& zoneLog = Listen(*zone);
    Events expected;
    for (const Case& test : cases) {
        auto thing = Make(test.name, zone->TransformPoint({test.at, 0}), zone);
        if (test.box)
            AddBox(*thing, {0.6f, 0.6f}, true);
        else
            AddCircle(*thing, 0.3f, true);
        if (test.inside) expected.push_back(std::string("enter ") + test.name);
    }
    for (int i = 0; i < 20; ++i) {
        segment->SetPosition({-0.37f * static_cast<float>(i), 0.05f * static_cast<float>(i), 0});
        Steps(1);
    }
    std::ranges::sort(expected);
    Events met = zoneLog.events;
    std::ranges::sort(met);
    EXPECT_EQ(met, expected);
}

TEST_F(TriggerTest, NothingTunnelsAt150UnitsPerSecond) {
    // A 0.5-unit trigger; the mover covers 3 units a step and is never inside it at a step's end.
    struct Case {
        const char* name;
        bool trigger;
        int body;  // -1: none, moved by its transform
        BodyType type;
    };
    const Case cases[] = {
        {"trigger by transform", true, -1, BodyType::Dynamic},
        {"solid by transform", false, -1, BodyType::Dynamic},
        {"dynamic body", false, 1, BodyType::Dynamic},
        {"kinematic body", true, 1, BodyType::Kinematic},
    };
    float y = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        auto gate = Make("Gate", {0, y});
        AddBox(*gate, {0.5f, 2}, true);
        auto& gateLog = Listen(*gate);
        auto mover = Make("Mover", {-10, y});
        AddCircle(*mover, 0.1f, test.trigger);
        Rigidbody2D* rb = nullptr;
        if (test.body >= 0) {
            rb = &AddBody(*mover, test.type);
            rb->SetGravityScale(0);
            rb->SetVelocity({150, 0});
        }
        for (int i = 0; i < 8; ++i) {
            if (!rb) mover->Translate({3, 0, 0}, true);
            Steps(1);
        }
        EXPECT_NEAR(rb ? rb->Position().x : At(*mover).x, 14, 1e-3f)
            << "3 units a step, faster than Box2D alone allows";
        EXPECT_EQ(gateLog.events, (Events{"enter Mover", "exit Mover"}));
        mover->Destroy();
        gate->Destroy();
        y += 10;
    }
}

TEST_F(TriggerTest, ProbesJustInsideEachSideOfAShapeMeetIt) {
    // Its box is worked out one way while it stands square and another once it is turned: both must hold
    // the whole shape, rounded edges and offset included.
    struct Case {
        const char* name;
        float turn;  // degrees
        bool circle;
    };
    const Case cases[] = {
        {"circle", 0, true}, {"box", 0, false}, {"turned circle", 30, true}, {"turned box", 30, false}};
    float x = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        auto shape = Make("Shape", {x, 0});
        shape->SetRotation(test.turn);
        Collider2D& c = test.circle ? static_cast<Collider2D&>(AddCircle(*shape, 0.5f))
                                    : static_cast<Collider2D&>(AddBox(*shape, {1, 1}));
        c.SetOffset({0.25f, -0.5f});
        auto& log = Listen(*shape);
        glm::vec3 center = shape->TransformPoint({0.25f, -0.5f, 0});
        for (glm::vec2 side : {glm::vec2(1, 0), glm::vec2(-1, 0), glm::vec2(0, 1), glm::vec2(0, -1)}) {
            auto probe = Make("Probe", glm::vec2(center) + 0.46f * side);
            AddCircle(*probe, 0.02f, true);
        }
        Steps(1);
        EXPECT_EQ(log.events, Events(4, "enter Probe"));
        x += 10;
    }
}

TEST_F(TriggerTest, TwoMoversMeetWhenOnePassesTheOtherWithinAStep) {
    // Both move by their transforms, apart at every step's end; only their motion relative to each other
    // decides whether they met.
    struct Case {
        const char* name;
        glm::vec2 from[2];  // a's and b's first positions
        glm::vec2 step[2];  // what each moves in a step
        float turn;         // degrees a turns in a step
        bool meet;
    };
    const Case cases[] = {
        {"head on", {{-2, 0}, {2, 0}}, {{3, 0}, {-3, 0}}, 0, true},
        {"overtaking", {{-2, 0}, {0.5f, 0}}, {{4, 0}, {1, 0}}, 0, true},
        {"side by side", {{0, 0}, {0, 0.6f}}, {{3, 0.2f}, {3, 0.2f}}, 0, false},
        {"side by side, one turning", {{0, 0}, {0, 0.6f}}, {{3, 0}, {3, 0}}, 10, false},
        {"crossing paths", {{-1.5f, 0}, {0, 1.5f}}, {{3, 0}, {0, -3}}, 0, true},
    };
    float y = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Ref<Object> movers[2];
        for (int i = 0; i < 2; ++i) {
            movers[i] = Make(i ? "B" : "A", test.from[i] + glm::vec2(0, y));
            AddBox(*movers[i], {0.2f, 0.2f}, true);
        }
        auto& log = Listen(*movers[0]);
        Steps(2);
        for (int i = 0; i < 2; ++i) movers[i]->Translate({test.step[i], 0}, true);
        movers[0]->SetRotation(movers[0]->Rotation() + test.turn);
        Steps(1);
        EXPECT_EQ(log.events, test.meet ? (Events{"enter B", "exit B"}) : Events{});
        for (auto& m : movers) m->Destroy();
        y += 10;
    }
}

TEST_F(TriggerTest, CallbacksMayDestroyAndDisableAnything) {
    // A pickup destroys the rider that touched it and itself, switches off a neighbour's collider and
    // makes a new trigger where it stood; a falling crate destroys the ground it lands on and itself.
    auto neighbour = Make("Neighbour", {0.5f, 0});
    auto& neighbourCollider = AddCircle(*neighbour, 0.5f, true);
    auto& neighbourLog = Listen(*neighbour);
    auto pickup = Make("Pickup", {0, 0});
    AddCircle(*pickup, 0.5f, true);
    auto& pickupLog = Listen(*pickup);
    Ref<Object> spawned;
    pickupLog.onEnter = [&](ContactLog& self, Collider2D& other) {
        if (other.object().Name() != "Rider") return;
        other.object().Destroy();
        self.object().Destroy();
        neighbourCollider.SetEnabled(false);
        spawned = Make("Spawned", {0, 0});
        AddCircle(*spawned, 0.5f, true);
        RaycastHit hits[4];
        Physics2D::RaycastAll({-5, 0}, {1, 0}, 10, hits);
    };
    Steps(1);
    auto rider = Make("Rider", {-3.2f, 0});
    AddCircle(*rider, 0.5f);
    AddBody(*rider, BodyType::Kinematic).SetVelocity({100, 0});

    auto ground = Make("Ground", {10, -1});
    AddBox(*ground, {4, 1});
    auto crate = Make("Crate", {10, 1});
    AddBox(*crate, {1, 1});
    AddBody(*crate);
    auto& crateLog = Listen(*crate);
    crateLog.onHit = [](ContactLog& self, const Collision& hit) {
        hit.collider->object().Destroy();
        self.object().Destroy();
    };
    Steps(40);
    EXPECT_FALSE(rider);
    EXPECT_FALSE(pickup);
    EXPECT_FALSE(ground);
    EXPECT_FALSE(crate);
    EXPECT_EQ(neighbourLog.events, (Events{"enter Pickup", "enter Rider", "exit Pickup", "exit Rider"}));
    ASSERT_TRUE(spawned);
    EXPECT_TRUE(logged.empty()) << logged.front();
}

}  // namespace
