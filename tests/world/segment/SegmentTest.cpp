// Shuffle bags, random sets, difficulty variants and the alignment of segments edge to edge.

#include <map>
#include <set>

#include "world/segment/RandomSet.h"
#include "world/segment/SegmentHelperController.h"
#include "world/segment/ShuffleBag.h"
#include "world/spawner/SpawnerFixture.h"

namespace Kiro::SpawnerTest {
namespace {

using Segment::DrawFromBag;
using Segment::RandomSetContainer;
using Segment::SegmentController;

// Draws count entries from one bag that lives through the whole loop and is refilled from full as
// it runs out. The fixed seed makes a failure repeatable. The result of each draw is dereferenced
// unchecked, so full must not be empty.
std::vector<int> Draws(const std::vector<int>& full, int count, std::uint64_t seed) {
    Engine::RandomSource rng(seed);
    std::vector<int> bag = full, out;
    for (int i = 0; i < count; ++i) out.push_back(*DrawFromBag(bag, full, rng));
    return out;
}

TEST(ShuffleBagTest, OneEntryAlwaysTwoAlternateAndLongerBagsShowEveryEntryPerPassNeverTwiceInARow) {
    EXPECT_EQ(Draws({7}, 4, 1), (std::vector<int>{7, 7, 7, 7}));
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        const auto two = Draws({1, 2}, 9, seed);
        for (std::size_t i = 1; i < two.size(); ++i) EXPECT_NE(two[i], two[i - 1]) << "seed " << seed;

        // 29 draws: a first pass of five, then six passes of four.
        const auto five = Draws({0, 1, 2, 3, 4}, 5 + 4 * 6, seed);
        EXPECT_EQ(std::set<int>(five.begin(), five.begin() + 5).size(), 5u);  // the first pass: all
        for (std::size_t i = 1; i < five.size(); ++i) EXPECT_NE(five[i], five[i - 1]);
        // Each later pass: every entry but the one that ended the pass before, once each.
        for (std::size_t pass = 5; pass < five.size(); pass += 4) {
            std::set<int> seen(five.begin() + static_cast<long>(pass),
                               five.begin() + static_cast<long>(pass) + 4);
            // Four different entries without the one just before them are exactly the other four.
            // If a pass ends with 3, the next is 0, 1, 2 and 4 in some order.
            EXPECT_EQ(seen.size(), 4u);
            EXPECT_FALSE(seen.contains(five[pass - 1]));
        }
    }
    std::vector<int> bag;
    Engine::RandomSource rng(1);
    EXPECT_FALSE(DrawFromBag(bag, std::vector<int>{}, rng).has_value());  // nothing to draw
}

class SegmentTest : public SpawnerFixture {
protected:
    // Instantiates a segment under the level object, whose name is therefore part of the path a
    // random set is filed under.
    Engine::Ref<Engine::Object> Place(const char* name, glm::vec3 at = glm::vec3(0)) {
        return Engine::Assets::Get().InstantiateNow(name, {levelObject, at, 0, true});
    }
};

TEST_F(SegmentTest, RandomSetsShareOneBagPerPathAcrossInstancesAndNeverRepeatAChild) {
    std::vector<int> shown;
    // Each round makes a new instance and destroys it, so what was shown before has to be
    // remembered outside the segment, in randomSets.
    for (int i = 0; i < 9; ++i) {
        auto segment = Place("seg/centred");
        auto* rocks = segment->Find("Content/Rocks");
        int active = -1, count = 0;
        for (std::size_t c = 0; c < rocks->ChildCount(); ++c)
            if (rocks->Child(c).ActiveSelf()) {
                active = static_cast<int>(c);
                ++count;
            }
        // Also catches a round with no rock shown, where active is still -1.
        EXPECT_EQ(count, 1);
        shown.push_back(active);
        segment->Destroy();
        Frames(1);
    }
    EXPECT_EQ(std::set<int>(shown.begin(), shown.begin() + 3).size(), 3u);
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_NE(shown[i], shown[i - 1]);
    // Nine instances share one entry, because they all have the same path.
    ASSERT_EQ(randomSets->AllRandomSets().size(), 1u);
    EXPECT_EQ(randomSets->AllRandomSets()[0].setName, "/Level/Seg_centred/Content/Rocks");
}

TEST_F(SegmentTest, ASetOfOneChildShowsItAndKeepsNoBag) {
    auto set = Engine::Object::Create("Single", levelObject);
    set->SetActive(false);
    // The child starts off, so finding it on below proves that the set switched it on.
    Engine::Object::Create("Only", set)->SetActive(false);
    set->AddComponent<Segment::RandomSet>();
    set->SetActive(true);
    EXPECT_TRUE(set->Child(0).ActiveSelf());
    EXPECT_TRUE(randomSets->AllRandomSets().empty());
}

TEST_F(SegmentTest, TheVariantShownIsTheCountOfRangesTheSpeedHasReachedWithinTheVariants) {
    // A range counts as reached once the speed is at its upper end: 12 has reached 8 and 12, which
    // makes 2, while 11.9 has reached 8 alone.
    EXPECT_EQ(SegmentController::DifficultyIndex({{0, 8}, {0, 12}, {0, 16}}, 12), 2);  // 12 counts
    EXPECT_EQ(SegmentController::DifficultyIndex({{0, 8}, {0, 12}, {0, 16}}, 11.9f), 1);
    EXPECT_EQ(SegmentController::DifficultyIndex({}, 50), 0);

    section->startSpeed = 8;
    section->maxSpeed = 16;
    section->maxOutSpeedAfter = 100;
    section->speedCurve = Engine::Curve::Linear(0, 0, 1, 1);
    // One range more than in the cases above, to go past the last variant. Speed 8 reaches one
    // range and shows index 1, "Medium"; 12 reaches two and shows "Hard"; 16 reaches all four,
    // which is held to the last variant, "Hard" again.
    section->difficultyRanges = {{0, 8}, {0, 12}, {0, 16}, {0, 16}};
    struct Case {
        float time;
        const char* shown;
    };
    for (Case c : {Case{0, "Medium"}, Case{50, "Hard"}, Case{100, "Hard"}}) {  // 8, 12 and 16 units/s
        // Set before the segment is placed, since no frame runs between placing it and looking at
        // its variants.
        level->time = c.time;
        auto segment = Place("seg/centred");
        auto* variants = segment->Find("Content/Variants");
        for (std::size_t v = 0; v < variants->ChildCount(); ++v)
            EXPECT_EQ(variants->Child(v).ActiveSelf(), variants->Child(v).Name() == c.shown) << c.time;
        segment->Destroy();
    }
}

TEST_F(SegmentTest, AlignmentPutsTheLeftEdgeOnThePreviousRightEdgeWhereverThePivotIs) {
    auto first = Place("seg/centred", {37, 3, 0});
    auto* a = first->GetComponent<SegmentController>();
    // The left edge moves to 0 from wherever x 37 had put it, and the height of 3 is kept.
    a->AlignToSegment(nullptr);  // the first: its left edge at x 0
    EXPECT_FLOAT_EQ(a->Coll()->Bounds().min.x, 0);
    EXPECT_FLOAT_EQ(first->Position().y, 3);
    auto second = Place("seg/centred", {500, 0, 0});
    auto* b = second->GetComponent<SegmentController>();
    b->AlignToSegment(*a);
    EXPECT_FLOAT_EQ(b->Coll()->Bounds().min.x, a->Coll()->Bounds().max.x);
    b->SetSegmentData(Seg("centred"), 0, false);
    EXPECT_FLOAT_EQ(Seg("centred")->size, 12);
}

TEST_F(SegmentTest, TheRiderEnteringASegmentTellsTheLevelAndTheRunTally) {
    auto segment = Place("seg/centred");
    auto* ctrl = segment->GetComponent<SegmentController>();
    ctrl->currentSequenceIndex = 4;
    auto rider = Engine::Object::Create("Rider");
    // An ordinary object with this tag and a trigger collider is enough to count as the rider. It
    // is created at the origin, where the segment was placed.
    rider->SetTag("Player");
    auto& body = rider->AddComponent<Engine::BoxCollider2D>();
    body.SetTrigger(true);
    Step(3);
    EXPECT_EQ(level->sequenceIndex, 4);
    EXPECT_EQ(collector->CurrentSegment(), "Seg_centred");
}

TEST_F(SegmentTest, ASegmentScrollsLeftByTheLevelSpeedTimesItsOwnFactor) {
    auto segment = Place("seg/centred", {40, 0, 0});
    segment->GetComponent<SegmentController>()->speedMultiplier = 2;
    level->speed->value = 10;
    Step(4);  // 0.1 s
    // 10 units/s times 2 over 0.1 s is 2 units, so 40 becomes 38.
    EXPECT_NEAR(segment->Position().x, 38, 1e-3);
}

TEST_F(SegmentTest, TheEditModeContainerIsMadeOnceUnderTheSegmentAtItsOrigin) {
    auto segment = Place("seg/centred", {40, 2, 0});
    auto* ctrl = segment->GetComponent<SegmentController>();
    ctrl->CreateEditModeContainer();
    ASSERT_TRUE(ctrl->editModeContainer);
    auto first = ctrl->editModeContainer;
    EXPECT_EQ(first->Name(), "EditModeContainer");
    EXPECT_EQ(first->Parent(), segment.Get());
    EXPECT_EQ(first->Position(), segment->Position());
    // Counted after the first container is made, so the second call must add no child. That call
    // goes through the helper directly, which has to find the container the controller already
    // holds.
    const std::size_t children = segment->ChildCount();
    Segment::SegmentHelperController::CreateEditMode(*ctrl);  // a second time: the same container
    EXPECT_EQ(ctrl->editModeContainer.Get(), first.Get());
    EXPECT_EQ(segment->ChildCount(), children);
}

}  // namespace
}  // namespace Kiro::SpawnerTest
