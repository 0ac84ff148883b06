// Ray queries over the two shared buffers of ten hits: triggers dropped, the caller's own collider
// skipped, nearest first, and the buffers overwritten by the next query.

#include <string>

#include "core/helpers/RaycastHelper.h"
#include "engine/Fixture.h"
#include "engine/physics/BoxCollider2D.h"

using namespace Engine;
using ZUB_Core::Utilities::RaycastHelper;

namespace {

class RaycastHelperTest : public EngineTest::EngineFixture {
protected:
    /// A unit box whose top is at `top`, straight below the origin.
    BoxCollider2D& Floor(const std::string& name, float top, bool trigger = false) {
        auto o = Object::Create(name);
        o->SetPosition({0, top - 0.5f, 0});
        auto& box = o->AddComponent<BoxCollider2D>();
        box.SetTrigger(trigger);
        return box;
    }
    static constexpr glm::vec3 Down{0, -1, 0};
};

TEST_F(RaycastHelperTest, ARayThatMeetsNothingGivesEmptyResults) {
    auto& all = RaycastHelper::GetAllRayHitsNonTrigger({0, 0}, Down, 100);
    EXPECT_EQ(all.size(), 10u);
    for (auto& h : all) EXPECT_FALSE(h);
    EXPECT_EQ(RaycastHelper::GetAllRayHitsNonTriggerSorted(true, {0, 0}, Down, 100), nullptr);
    EXPECT_FALSE(RaycastHelper::GetClosestRayHit({0, 0}, Down, 100));
    auto [found, hit] = RaycastHelper::GetRayHit2D({0, 0}, Down, nullptr);
    EXPECT_FALSE(found);
    EXPECT_FALSE(hit);
    EXPECT_FALSE(RaycastHelper::GetClosestRayHit({0, 0}, glm::vec3(0), 100));  // no direction
}

TEST_F(RaycastHelperTest, TriggersAndTheCallerAreSkippedAndTheNearestComesFirst) {
    auto& self = Floor("Self", -1);
    auto& trigger = Floor("Trigger", -3, true);
    auto& near = Floor("Near", -5);
    auto& far = Floor("Far", -8);
    (void)trigger;

    EXPECT_EQ(RaycastHelper::GetClosestRayHit({0, 0}, Down, 100).collider.Get(), &self);
    auto hit = RaycastHelper::GetClosestRayHit({0, 0}, Down, &self, 100);
    EXPECT_EQ(hit.collider.Get(), &near);
    EXPECT_NEAR(hit.distance, 5, 1e-3);
    EXPECT_NEAR(hit.point.y, -5, 1e-3);

    auto* sorted = RaycastHelper::GetAllRayHitsNonTriggerSorted(false, {0, 0}, Down, &self, 100);
    ASSERT_NE(sorted, nullptr);
    EXPECT_EQ((*sorted)[0].collider.Get(), &far);
    EXPECT_EQ((*sorted)[1].collider.Get(), &near);
    EXPECT_FALSE((*sorted)[2]);

    // The length counts: the far floor lies beyond 6 units.
    auto& shortRay = RaycastHelper::GetAllRayHitsNonTrigger({0, 0}, Down, &self, 6);
    EXPECT_EQ(shortRay[0].collider.Get(), &near);
    EXPECT_FALSE(shortRay[1]);
    // The array handed out is the shared one: the next query overwrites it.
    RaycastHelper::GetAllRayHitsNonTrigger({50, 0}, Down, 100);
    EXPECT_FALSE(shortRay[0]);

    // The look-up of one collider sees triggers too.
    EXPECT_TRUE(RaycastHelper::GetRayHit2D({0, 0}, Down, &trigger).first);
}

TEST_F(RaycastHelperTest, TheLookUpReachesFarButOnlyAmongTheTenNearestHits) {
    auto& veryFar = Floor("VeryFar", -9000);
    EXPECT_TRUE(RaycastHelper::GetRayHit2D({0, 0}, Down, &veryFar).first);
    for (int i = 0; i < 10; ++i) Floor("Step" + std::to_string(i), -2.0f * (i + 1));
    auto [found, hit] = RaycastHelper::GetRayHit2D({0, 0}, Down, &veryFar);
    EXPECT_FALSE(found);
    EXPECT_FALSE(hit);
    int solid = 0;
    for (auto& h : RaycastHelper::GetAllRayHitsNonTrigger({0, 0}, Down, 99999)) solid += h ? 1 : 0;
    EXPECT_EQ(solid, 10);
}

}  // namespace
