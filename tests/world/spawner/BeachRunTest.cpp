// The shipped beach section through the segment spawner at the section's start speed: what comes when,
// printed as a table, and the rhythm it must keep.

#include <cstdio>

#include "world/spawner/SpawnerFixture.h"

namespace Kiro::SpawnerTest {
namespace {

class BeachRunTest : public SpawnerFixture {
protected:
    BeachRunTest() : SpawnerFixture(KIRO_ASSET_DIR) {}
};

TEST_F(BeachRunTest,
       ARunOnTheBeachOpensWithAShoalThenBasicsWithSpecialAndChillThenABlockerOnTimeThenTheWayOut) {
    auto& beach = Engine::Assets::Get().Data<Gameplay::GameplayData>("game/gameplays/beach");
    level->data = beach;
    gameData->isOnWaveTutorialPlayed = true;
    spawner->Initialize(beach);
    Step(20);
    const Engine::DateTime started = Engine::Time::LocalNow();
    events->InvokeLevelMissionStarted();
    struct Row {
        double second;
        std::string segment;
        float x;
    };
    std::vector<Row> rows;
    std::size_t seen = Segments().size();
    const float speed = beach.startSpeed;
    for (int step = 0; step < 130 * 40; ++step) {  // 130 s in steps of 0.025 s
        Scroll(speed * 0.025f);
        Step();
        for (auto all = Segments(); seen < all.size(); ++seen)
            rows.push_back(
                {Engine::Time::LocalNow().SecondsSince(started), all[seen]->Name(), all[seen]->Position().x});
    }
    std::printf("  second  segment                         x\n");
    for (const auto& r : rows) std::printf("  %6.1f  %-30s %6.1f\n", r.second, r.segment.c_str(), r.x);

    auto kind = [](const std::string& name) { return name.substr(0, name.find('(')); };
    int blockerAt = -1, firstTransition = -1, specials = 0, chills = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto k = kind(rows[i].segment);
        // The beach's blockers: the reef, or the mother urchin's stretch.
        const bool blocker = k == "Beach_Reef_01" || k == "Boss_MotherUrchin";
        if (blocker && blockerAt < 0) blockerAt = static_cast<int>(i);
        if (k == "Beach_Transition_01" && firstTransition < 0) firstTransition = static_cast<int>(i);
        specials += k == "Beach_Combo_01" || k == "Beach_Fisher_01" || k == "Beach_Treasure_01";
        chills += k == "Beach_Calm_01" || k == "Beach_Calm_02";
        if (i > 0 && firstTransition < 0)
            EXPECT_NE(k, kind(rows[i - 1].segment)) << "a segment followed itself at " << i;
    }
    ASSERT_GE(blockerAt, 0);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(kind(rows[0].segment).rfind("Beach_Fish_", 0), 0u) << rows[0].segment;
    // The blocker is drawn within the section's time range, which lies beyond the minute that the
    // fast-forward takes off; the segment due then may still be on its way.
    const glm::vec2 window = beach.spawnBlockerSegmentAfterEveryNth;
    EXPECT_GT(window.x, 60);
    EXPECT_GE(rows[static_cast<std::size_t>(blockerAt)].second, window.x);
    EXPECT_LE(rows[static_cast<std::size_t>(blockerAt)].second, window.y + 48 / speed);
    EXPECT_EQ(firstTransition, blockerAt + 1);
    for (std::size_t i = static_cast<std::size_t>(firstTransition); i < rows.size(); ++i)
        EXPECT_EQ(kind(rows[i].segment), "Beach_Transition_01");
    EXPECT_GE(specials + chills, 1);
    const auto all = Segments();  // edge to edge, however far they have scrolled
    for (std::size_t i = 1; i < all.size(); ++i)
        EXPECT_NEAR(all[i]->GetComponent<Segment::SegmentController>()->Coll()->Bounds().min.x,
                    all[i - 1]->GetComponent<Segment::SegmentController>()->Coll()->Bounds().max.x, 0.01)
            << all[i]->Name();
}

}  // namespace
}  // namespace Kiro::SpawnerTest
