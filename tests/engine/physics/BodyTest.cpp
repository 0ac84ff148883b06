// Bodies and transforms: each follows the other, a frozen rider rests on scrolling ground, contacts are
// reported once per pair, and what moves in fixed steps is drawn interpolated.

#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/PhysicsFixture.h"

using namespace Engine;
using namespace PhysicsTest;

namespace {

class BodyTest : public PhysicsFixture {};

/// Moves its object left by `speed` units each fixed step, as the level's scrollers do.
class Scroller : public Component {
public:
    float speed = 0;
    void OnFixedUpdate() override { transform().Translate({-speed, 0, 0}, true); }
};
REGISTER_COMPONENT(Scroller, "Test.Scroller");

/// Notes how far, inside fixed steps, the transform ever was from where its body truly is.
class Probe : public Component {
public:
    Rigidbody2D* rb = nullptr;
    float worst = 0;
    void OnFixedUpdate() override {
        worst = std::max(worst, std::abs(transform().Position().x - rb->Position().x));
    }
};
REGISTER_COMPONENT(Probe, "Test.Probe");

TEST_F(BodyTest, AFrozenRiderRestsOnScrollingGroundWithoutBeingDraggedOrJittering) {
    enum class Scroll { Transform, Velocity };
    struct Case {
        const char* name;
        Scroll scroll;
        int body;  // -1: ground without a body
        BodyType type;
        float speed;  // units per step
    };
    const Case cases[] = {
        {"static collider, slow", Scroll::Transform, -1, BodyType::Static, 0.1f},
        {"static collider, fast", Scroll::Transform, -1, BodyType::Static, 2.0f},
        {"static body", Scroll::Transform, 1, BodyType::Static, 0.5f},
        {"kinematic body by transform", Scroll::Transform, 1, BodyType::Kinematic, 0.5f},
        {"kinematic body by velocity", Scroll::Velocity, 1, BodyType::Kinematic, 0.5f},
    };
    float y0 = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Ground of several segments (seams pass under the rider), top at y0.
        auto level = Make("Level", {0, y0});
        if (test.scroll == Scroll::Transform) level->AddComponent<Scroller>().speed = test.speed;
        Ref<Object> first;
        for (int i = 0; i < 12; ++i) {
            auto segment = Make("Ground", {-10.0f + 50.0f * static_cast<float>(i), y0 - 0.5f}, level);
            AddBox(*segment, {50, 1});
            if (test.body >= 0) AddBody(*segment, test.type);
            if (test.scroll == Scroll::Velocity)
                segment->GetComponent<Rigidbody2D>()->SetVelocity({-test.speed / Time::FixedStep, 0});
            if (!first) first = segment;
        }
        auto rider = Make("Rider", {0.25f, y0 + 1});
        AddBox(*rider, {1, 1});
        auto& rb = AddBody(*rider);
        rb.SetConstraints({.freezePositionX = true, .freezeRotation = true});
        auto& log = Listen(*rider);
        Steps(50);
        float restY = rb.Position().y;
        EXPECT_NEAR(restY, y0 + 0.5f, 0.03f) << "on top of the ground";
        float low = restY, high = restY;
        for (int i = 0; i < 200; ++i) {
            Steps(1);
            ASSERT_EQ(At(*rider).x, 0.25f) << "not dragged, step " << i;
            ASSERT_EQ(rider->Rotation(), 0);
            low = std::min(low, rb.Position().y);
            high = std::max(high, rb.Position().y);
            // Segments come and go under it; it always touches one.
            auto touching = std::count(log.events.begin(), log.events.end(), "hit Ground") -
                            std::count(log.events.begin(), log.events.end(), "left Ground");
            ASSERT_GE(touching, 1) << "step " << i;
        }
        EXPECT_LT(high - low, 2e-3f) << "resting, not jittering";
        EXPECT_NEAR(rb.Velocity().x, 0, 1e-6f);
        EXPECT_GT(log.events.size(), 1u) << "a seam has passed under it";
        EXPECT_LT(first->Position().x, -29) << "the ground did scroll";
        level->Destroy();
        rider->Destroy();
        y0 += 20;
    }
}

TEST_F(BodyTest, TransformsAndBodiesFollowEachOther) {
    auto ground = Make("Ground", {0, -0.5f});
    AddBox(*ground, {20, 1});
    auto ball = Make("Ball", {0, 3});
    AddCircle(*ball, 0.5f);
    auto& rb = AddBody(*ball);
    Steps(10);
    EXPECT_LT(rb.Position().y, 3) << "falling";
    EXPECT_LT(rb.Velocity().y, 0);

    // Game code moves the transform: the body is there at once, and falls on from there.
    ball->SetPosition({5, 6, 2});
    EXPECT_EQ(rb.Position(), glm::vec2(5, 6));
    Steps(1);
    EXPECT_NEAR(rb.Position().x, 5, 1e-4f);
    EXPECT_LT(rb.Position().y, 6);
    EXPECT_EQ(ball->Position().z, 2) << "depth is the transform's own";

    // Bounds are current after a move, before any step.
    auto crate = Make("Crate", {0, 0});
    auto& box = AddBox(*crate, {2, 1});
    crate->SetPosition({10, 10, 0});
    crate->SetRotation(90);
    Bounds2D b = box.Bounds();
    EXPECT_NEAR(b.min.x, 9.5f, 1e-4f);
    EXPECT_NEAR(b.max.y, 11, 1e-4f);
    EXPECT_TRUE(box.OverlapPoint({10, 10.9f}));
    EXPECT_FALSE(box.OverlapPoint({10.9f, 10}));

    // A kinematic body follows its transform, a child collider its body; MovePosition gets there in
    // one step however far, and meets what lies on the way.
    auto lift = Make("Lift", {-10, 0});
    auto& liftRb = AddBody(*lift, BodyType::Kinematic);
    auto deck = Make("Deck", {-10, 1}, lift);
    auto& deckBox = AddBox(*deck, {1, 0.2f}, true);
    EXPECT_EQ(deckBox.AttachedRigidbody(), &liftRb);
    auto gate = Make("Gate", {-10, 4});
    AddBox(*gate, {1, 0.5f}, true);
    auto& gateLog = Listen(*gate);
    lift->SetPosition({-10, 1, 0});
    Steps(1);
    EXPECT_NEAR(deckBox.Bounds().Center().y, 2, 1e-4f);
    liftRb.MovePosition({-10, 7});
    Steps(1);
    EXPECT_EQ(liftRb.Position(), glm::vec2(-10, 7));
    EXPECT_EQ(liftRb.Velocity(), glm::vec2(0)) << "the move leaves no speed behind";
    EXPECT_EQ(gateLog.events, (Events{"enter Deck", "exit Deck"}));
}

TEST_F(BodyTest, SolidContactsEnterAndLeaveOncePerPair) {
    auto ground = Make("Ground", {0, -0.5f});
    AddBox(*ground, {20, 1});
    auto& groundLog = Listen(*ground);
    auto rider = Make("Rider", {0, 2});
    auto& capsule = rider->AddComponent<CapsuleCollider2D>();  // three pieces, one collider
    capsule.SetSize({0.6f, 1.6f});
    auto& rb = AddBody(*rider);
    rb.SetConstraints({.freezeRotation = true});
    auto& log = Listen(*rider);
    Steps(60);
    ASSERT_EQ(log.events, Events{"hit Ground"});
    EXPECT_EQ(groundLog.events, Events{"hit Rider"});
    EXPECT_NEAR(log.lastHit.normal.y, 1, 1e-4f) << "from the ground toward the rider";
    EXPECT_GT(log.lastHit.relativeVelocity.y, 1) << "the ground came up at the falling rider";
    EXPECT_EQ(log.lastHit.ownCollider.Get(), &capsule);
    EXPECT_EQ(groundLog.lastHit.rigidbody.Get(), &rb);

    rb.SetVelocity({0, 8});
    Steps(10);
    EXPECT_EQ(log.events, (Events{"hit Ground", "left Ground"}));
    rb.SetSimulated(false);
    EXPECT_TRUE(log.events.size() == 2u);
}

TEST_F(BodyTest, AOneWaySolidLetsARiderThroughFromBelowAndTheSideAndHoldsItOnTop) {
    auto rail = Make("Rail", {0, 5});
    AddBox(*rail, {10, 0.4f}).SetOneWay(true);
    auto rider = Make("Rider", {0, 2});
    AddBox(*rider, {1, 2});
    auto& rb = AddBody(*rider);
    rb.SetConstraints({.freezePositionX = true, .freezeRotation = true});
    rb.SetGravityScale(0);
    auto& log = Listen(*rider);

    // Up through it from below: nothing stops it, and nothing is reported.
    rb.SetVelocity({0, 6});
    for (int i = 0; i < 50 && rb.Position().y < 7; ++i) Steps(1);
    EXPECT_GT(rb.Position().y, 7) << "passed through the underside";
    EXPECT_TRUE(log.events.empty());

    // Down onto its top: it lands and stays.
    rb.SetGravityScale(1);
    rb.SetVelocity({0, -2});
    Steps(80);
    EXPECT_NEAR(rb.Position().y, 6.2f, 0.05f) << "resting on the top";
    EXPECT_EQ(log.events, Events{"hit Rail"});

    // A rail that scrolls in at the rider's height passes through it from the side.
    rider->SetPosition({0, 0, 0});
    rb.SetVelocity({0, 0});
    rb.SetGravityScale(0);
    Steps(2);
    log.events.clear();
    rail->SetPosition({8, 0.5f, 0});
    for (int i = 0; i < 60; ++i) {
        rail->SetPosition(rail->Position() - glm::vec3(0.3f, 0, 0));
        Steps(1);
    }
    EXPECT_NEAR(rb.Position().y, 0, 1e-3f) << "neither pushed up nor down";
    EXPECT_LT(rail->Position().x, -8) << "it has gone by";
    EXPECT_TRUE(log.events.empty());
}

TEST_F(BodyTest, BodiesAreDrawnInterpolatedBetweenSteps) {
    // 50 steps a second drawn at 60 frames: each frame must move the same distance.
    auto run = [&](bool interpolate) {
        auto boat = Make("Boat", {0, 0});
        auto& rb = AddBody(*boat, BodyType::Kinematic);
        rb.SetInterpolated(interpolate);
        rb.SetVelocity({3, 0});
        std::vector<float> drawn;
        for (int i = 0; i < 40; ++i) {
            Frames(1);
            drawn.push_back(boat->Position().x);
        }
        boat->Destroy();
        Frames(1);
        std::vector<float> moves;
        for (std::size_t i = 4; i < drawn.size(); ++i) moves.push_back(drawn[i] - drawn[i - 1]);
        return moves;
    };
    for (float move : run(true)) EXPECT_NEAR(move, 3.0f / 60, 1e-4f);
    auto judder = run(false);
    EXPECT_GT(
        *std::max_element(judder.begin(), judder.end()) - *std::min_element(judder.begin(), judder.end()),
        0.05f)
        << "without interpolation some frames move a whole step and some none";

    // Inside a step the transform is where the body truly is.
    auto boat = Make("Boat", {0, 0});
    auto& rb = AddBody(*boat, BodyType::Kinematic);
    rb.SetVelocity({3, 0});
    auto& probe = boat->AddComponent<Probe>();
    probe.rb = &rb;
    Frames(30);
    EXPECT_EQ(probe.worst, 0);
}

TEST_F(BodyTest, ContentSetsBodiesAndCollidersAndEachCopyIsItsOwn) {
    Placement at;
    at.position = {5, 0, 0};
    auto first = runtime.GetAssets().InstantiateNow("engine-test/buoy", at);
    at.position = {-5, 0, 0};
    auto second = runtime.GetAssets().InstantiateNow("engine-test/buoy", at);
    auto* rb = first->GetComponent<Rigidbody2D>();
    ASSERT_TRUE(rb);
    EXPECT_EQ(rb->GetBodyType(), BodyType::Kinematic);
    EXPECT_TRUE(rb->Constraints().freezeRotation);
    EXPECT_FALSE(rb->Interpolated());
    auto* ring = first->Find("Ring")->GetComponent<CircleCollider2D>();
    EXPECT_TRUE(ring->IsTrigger());
    EXPECT_EQ(ring->AttachedRigidbody(), rb);
    EXPECT_EQ(ring->Layer(), 0);
    EXPECT_EQ(first->GetComponent<Collider2D>()->Layer(), 4);

    // Each copy moves on its own.
    rb->SetVelocity({1, 0});
    Steps(10);
    EXPECT_NEAR(rb->Position().x, 5.2f, 1e-4f);
    EXPECT_EQ(second->GetComponent<Rigidbody2D>()->Position(), glm::vec2(-5, 0));
    EXPECT_TRUE(ring->OverlapPoint({5.2f, 2.2f}));
    Ref<Collider2D> found[4];
    EXPECT_EQ(Physics2D::OverlapPoint({-5, 1.5f}, found), 1);
    EXPECT_EQ(found[0]->object().Name(), "Ring");
}

}  // namespace
