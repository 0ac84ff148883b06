// Rays and point queries: nearest first, triggers and the collider a ray starts in included, current
// transforms, caller buffers; and the shapes that are not boxes or circles.

#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/Draw.h"

using namespace Engine;
using namespace PhysicsTest;

namespace {

class QueryTest : public PhysicsFixture {
protected:
    static std::vector<std::string> Names(std::span<const RaycastHit> hits) {
        std::vector<std::string> out;
        for (auto& h : hits) out.push_back(h.collider->object().Name());
        return out;
    }
};

TEST_F(QueryTest, RaysListHitsNearestFirstWithTriggersAndTheColliderTheyStartIn) {
    // Along +x from the origin: a box around it, a trigger, a two-sided edge and a wall.
    AddBox(*Make("Start", {0, 0}), {2, 2});
    AddCircle(*Make("Trigger", {4, 0}), 0.5f, true);
    Make("Edge", {6, 0})->AddComponent<EdgeCollider2D>().SetPoints({{0, -1}, {0, 1}});
    auto wall = Make("Wall", {8, 0});
    wall->SetLayer(3);
    AddBox(*wall, {1, 4});
    Steps(1);

    RaycastHit hits[8];
    int n = Physics2D::RaycastAll({0, 0}, {2, 0}, 20, hits);
    ASSERT_EQ(n, 4);
    EXPECT_EQ(Names({hits, 4}), (std::vector<std::string>{"Start", "Trigger", "Edge", "Wall"}));
    const float distances[] = {0, 3.5f, 6, 7.5f};
    for (int i = 0; i < n; ++i) {
        EXPECT_NEAR(hits[i].distance, distances[i], 1e-4f) << i;
        EXPECT_NEAR(hits[i].fraction, distances[i] / 20, 1e-5f) << i;
        EXPECT_NEAR(hits[i].normal.x, -1, 1e-4f) << i << ": facing the ray";
        EXPECT_NEAR(hits[i].point.x, distances[i], 1e-4f) << i;
    }
    EXPECT_FALSE(hits[4]) << "the rest of the buffer is left alone";

    // A small buffer keeps the nearest; a single ray is the nearest; masks leave layers out.
    RaycastHit two[2];
    EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}, 20, two), 2);
    EXPECT_EQ(Names(two), (std::vector<std::string>{"Start", "Trigger"}));
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider->object().Name(), "Start");
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, Physics2D::Endless, 1 << 3).collider->object().Name(),
              "Wall");
    EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}, 3, hits), 1) << "only the one it starts in";
    EXPECT_EQ(Physics2D::RaycastAll({0.5f, 5}, {1, 0}, 20, hits), 0);

    // From the far side: the edge meets rays on both sides; a moved wall is met where it is now.
    EXPECT_EQ(Physics2D::RaycastAll({20, 0}, {-1, 0}, 17, hits), 3);
    EXPECT_EQ(Names({hits, 3}), (std::vector<std::string>{"Wall", "Edge", "Trigger"}));
    wall->SetPosition({12, 0, 0});
    EXPECT_NEAR(Physics2D::Raycast({20, 0}, {-1, 0}).distance, 7.5f, 1e-4f);

    // Far away, the hit is still where it should be.
    RaycastHit far = Physics2D::Raycast({-5000, 0.5f}, {1, 0});
    EXPECT_EQ(far.collider->object().Name(), "Start");
    EXPECT_NEAR(far.point.x, -1, 1e-3f);
    EXPECT_EQ(far.fraction, 0) << "an endless ray has no length to be a fraction of";
}

TEST_F(QueryTest, PointQueriesFillTheCallersBuffer) {
    // A solid circle and a trigger box that overlap around x 0.7; a box on layer 5 further on.
    AddCircle(*Make("A", {0, 0}), 1);
    AddBox(*Make("B", {1, 0}), {1, 1}, true);
    auto c = Make("C", {4, 0});
    c->SetLayer(5);
    AddBox(*c, {1, 1});
    Ref<Collider2D> found[4];
    EXPECT_EQ(Physics2D::OverlapPoint({0.7f, 0}, found), 2) << "a solid and a trigger";
    EXPECT_EQ(Physics2D::OverlapPoint({0.7f, 0}, {found, 1}), 1) << "no more than the buffer holds";
    ASSERT_EQ(Physics2D::OverlapPoint({4.4f, 0.4f}, found), 1);
    EXPECT_EQ(found[0]->object().Name(), "C");
    EXPECT_EQ(Physics2D::OverlapPoint({4.4f, 0.4f}, found, ~(1 << 5)), 0) << "its layer is masked out";
    EXPECT_EQ(Physics2D::OverlapPoint({3, 0}, found), 0);
}

TEST_F(QueryTest, ShapesFollowTheirObjectsScaleAndOutline) {
    // An L: the notch is outside, the arms inside; mirrored and scaled with its object.
    auto l = Make("L", {0, 0});
    auto& poly = l->AddComponent<PolygonCollider2D>();
    poly.SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    EXPECT_TRUE(poly.OverlapPoint({0.5f, 1.5f}));
    EXPECT_TRUE(poly.OverlapPoint({1.5f, 0.5f}));
    EXPECT_FALSE(poly.OverlapPoint({1.5f, 1.5f}));
    l->SetLocalScale({-2, 1, 1});
    EXPECT_TRUE(poly.OverlapPoint({-3, 0.5f}));
    EXPECT_FALSE(poly.OverlapPoint({3, 0.5f}));
    EXPECT_FALSE(poly.OverlapPoint({-3, 1.5f}));
    Bounds2D b = poly.Bounds();
    EXPECT_EQ(b.min, glm::vec2(-4, 0));
    EXPECT_EQ(b.max, glm::vec2(0, 2));

    // A circle under a parent's scale grows; a collider out of play overlaps nothing.
    auto parent = Make("Parent", {10, 0});
    parent->SetLocalScale({3, 3, 1});
    auto ball = Make("Ball", {10, 0}, parent);
    auto& circle = AddCircle(*ball, 0.5f);
    EXPECT_TRUE(circle.OverlapPoint({11.4f, 0}));
    EXPECT_NEAR(circle.Bounds().Size().x, 3, 1e-4f);
    circle.SetEnabled(false);
    EXPECT_FALSE(circle.OverlapPoint({10, 0}));
    Ref<Collider2D> found[2];
    EXPECT_EQ(Physics2D::OverlapPoint({10, 0}, found), 0);
}

TEST_F(QueryTest, CollidersAreOutlinedOnTheDebugLayerOnlyWhenItIsOn) {
    AddBox(*Make("Box", {0, 0}), {1, 1});
    AddCircle(*Make("Coin", {3, 0}), 0.5f, true);
    Make("Edge", {6, 0})->AddComponent<EdgeCollider2D>();
    auto cam = Make("Camera", {0, 0});
    cam->SetPosition({0, 0, -20});
    auto& camera = cam->AddComponent<Camera>();
    DrawList list;
    DebugDraw::Collect(list, camera);
    EXPECT_EQ(DebugDraw::ShapeCount(), 0);
    DebugDraw::SetEnabled(true);
    DebugDraw::Collect(list, camera);
    EXPECT_EQ(DebugDraw::ShapeCount(), 4 + 32 + 1) << "a box's sides, a circle's segments, an edge";
}

}  // namespace
