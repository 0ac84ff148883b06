// The rules every shipped section keeps, read off its segments as they are instantiated: the pools a run
// draws from are full, basic segments vary, section switches stand where a run crosses them once, zones
// cannot be passed above or below, nothing pops into a wide screen and the sea floor has no hole.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/game/GameplayData.h"
#include "creatures/enemies/TorpedoFishData.h"
#include "world/mechanics/BossTrigger.h"
#include "world/mechanics/TriggerPlayerBase.h"
#include "world/mechanics/TriggerPlayerChangeGameplay.h"
#include "world/mechanics/TriggerPlayerTutorialFinished.h"
#include "world/segment/RandomSet.h"
#include "world/segment/SegmentDifficultyContainer.h"
#include "world/spawner/FishAutoSpawnerController.h"
#include "world/spawner/ObjectSpawner.h"
#include "world/spawner/SpawnerFixture.h"

namespace Kiro::SpawnerTest {
namespace {

using Pool = std::vector<Engine::Ref<Segment::SegmentObjectData>>;

// One run section as the tests walk it: Sections() builds these from the data assets, and Each()
// takes a pool by its key and instantiates its segments one by one. The pools are copies of the
// asset's lists, while data points to the asset itself and does not own it. Keys are looked up
// with at(), which throws on a misspelled name instead of adding an empty pool.
struct Section {
    std::string name;  // the file name of its data, and the folder of its segments
    Gameplay::GameplayData* data = nullptr;
    std::map<std::string, Pool> pools;  // the six lists, and "start"
};

// Runs on the real asset folder, so a change to a shipped section or segment can fail these tests
// without any change to code.
class CourseRulesTest : public CoreTest::CoreFixture {
protected:
    CourseRulesTest() : CoreFixture(KIRO_ASSET_DIR) { Start(); }

    static std::vector<Section> Sections() {
        std::vector<Section> all;
        for (const char* name : {"beach", "shipwreck", "volcano", "tutorial"}) {
            auto& data =
                Engine::Assets::Get().Data<Gameplay::GameplayData>(std::string("game/gameplays/") + name);
            Section s{name, &data, {}};
            // The single start segment becomes a pool of one, so that loops over the pools cover
            // it too. The entry is there even when its reference is empty, so a size check alone
            // would not notice.
            s.pools["start"] = {data.segmentForLevelStart};
            s.pools["fish"] = data.fishCollectSegmentsToSpawn;
            s.pools["chill"] = data.chillSegmentsToSpawn;
            s.pools["basic"] = data.basicSegmentsToSpawn;
            s.pools["special"] = data.specialSegmentsToSpawn;
            s.pools["blocker"] = data.blockerSegmentsToSpawn;
            s.pools["transition"] = data.transitionSegmentsToSpawn;
            all.push_back(std::move(s));
        }
        return all;
    }

    // Goes by the zone type in the data, not by the section's name. Tests skip the tutorial with
    // it where a rule concerns just the sections a run draws from.
    static bool Endless(const Section& s) { return s.data->zoneType != Gameplay::GameplayZoneType::Tutorial; }

    /// Instantiates a segment and hands it to the check, then destroys it.
    template <class Check>
    void Each(const Section& section, const std::string& pool, Check check) {
        // A failed ASSERT inside the check returns from the check alone: the instance is still
        // destroyed and the loop goes on with the next segment. Pointers into the segment must not
        // be kept after the check, since the instance is gone by then.
        for (const auto& data : section.pools.at(pool)) {
            if (!data) continue;
            auto instance = Engine::Assets::Get().InstantiateNow(data->assetRef.Path());
            auto* segment = instance->GetComponent<Segment::SegmentController>();
            // An instance without a controller or a collider is passed over here without a
            // failure; SegmentContentTest asserts that both are there.
            if (segment && segment->Coll()) check(*data, *segment, segment->Coll()->Bounds());
            instance->Destroy();
            Frames(1);
        }
    }

    // The true takes in inactive children, so variants and random choices that happen to be
    // switched off in this instance are checked as well.
    template <class T>
    static std::vector<T*> All(const Segment::SegmentController& segment) {
        return segment.object().GetComponentsInChildren<T>(true);
    }
};

TEST_F(CourseRulesTest, EachSectionFillsItsPoolsFromItsOwnFolderWithABossAmongItsBlockers) {
    const std::map<std::string, std::size_t> least = {{"start", 1},     {"fish", 2},    {"basic", 10},
                                                      {"chill", 2},     {"special", 3}, {"blocker", 2},
                                                      {"transition", 1}};
    for (const auto& section : Sections()) {
        if (!Endless(section)) continue;
        for (const auto& [pool, count] : least) {
            EXPECT_GE(section.pools.at(pool).size(), count) << section.name << " " << pool;
            // The size counts empty references too, so each entry must also be set.
            for (const auto& data : section.pools.at(pool)) EXPECT_TRUE(data) << section.name << " " << pool;
        }
        // The fast forward takes 60 s off the blocker's time: it must still come after a real stretch.
        EXPECT_GT(section.data->spawnBlockerSegmentAfterEveryNth.x, 60) << section.name;
        // Whether a segment is a boss is asked of its controller, so the blockers have to be
        // instantiated for the count. At least two blockers with exactly one boss leave room for
        // an ordinary blocker in each section.
        int bosses = 0;
        Each(section, "blocker", [&](auto&, const Segment::SegmentController& segment, auto) {
            bosses += segment.IsBossSegment() ? 1 : 0;
        });
        EXPECT_EQ(bosses, 1) << section.name;
        for (const auto& [pool, list] : section.pools)
            for (const auto& data : list) {
                // Empty entries have been reported above; here they would be dereferenced.
                if (!data) continue;
                const std::string path = data->assetRef.Path();
                // Boss segments lie beside the section folders, so they are let through by their
                // prefix. For the beach, "world/segments/beach/rail-01" passes and a path under
                // "world/segments/volcano/" fails. The slash after the section name keeps out a
                // folder whose name merely begins the same way.
                const bool boss = path.starts_with("world/segments/boss-");
                EXPECT_TRUE(boss || path.starts_with("world/segments/" + section.name + "/"))
                    << section.name << " borrows " << path;
            }
    }
}

TEST_F(CourseRulesTest, BasicSegmentsComeInThreeDifficultiesAndDrawFromRandomSets) {
    for (const auto& section : Sections()) {
        if (!Endless(section)) continue;
        Each(section, "basic",
             [&](const Segment::SegmentObjectData& data, const Segment::SegmentController& segment, auto) {
                 const auto containers = All<Segment::SegmentDifficultyContainer>(segment);
                 // Must hold before containers[0] is read, hence ASSERT.
                 ASSERT_EQ(containers.size(), 1u) << data.AssetPath();
                 EXPECT_EQ(containers[0]->object().ChildCount(), 3u) << data.AssetPath();
                 // One set with two or more children is enough. A set of one child shows the same
                 // thing each time, and a segment with no sets fails, since any_of is false for an
                 // empty list.
                 const auto sets = All<Segment::RandomSet>(segment);
                 EXPECT_TRUE(
                     std::ranges::any_of(sets, [](auto* set) { return set->object().ChildCount() >= 2u; }))
                     << data.AssetPath() << " has no random set to choose from";
             });
    }
}

TEST_F(CourseRulesTest, SectionSwitchesStandAtTheEndOfBlockersAndOfTheTutorialOnly) {
    for (const auto& section : Sections()) {
        for (const auto& [pool, list] : section.pools) {
            Each(section, pool,
                 [&](const Segment::SegmentObjectData& data, const Segment::SegmentController& segment,
                     Engine::Bounds2D bounds) {
                     const auto switches = All<Level::TriggerPlayerChangeGameplay>(segment);
                     // Compares addresses: the data handed to the check must be the very asset
                     // that ends the tutorial's basic list. back() is reached for the basic pool
                     // alone, and the check runs just for entries of the list, so it is not empty.
                     const bool tutorialEnd = !Endless(section) && pool == "basic" &&
                                              &data == section.pools.at("basic").back().Get();
                     // For example, a beach blocker needs one switch and a beach basic segment
                     // none; in the tutorial the last basic segment needs one and the others none.
                     const bool wanted = (Endless(section) && pool == "blocker") || tutorialEnd;
                     ASSERT_EQ(switches.size(), wanted ? 1u : 0u) << data.AssetPath();
                     if (!wanted) return;
                     // With bounds from x 0 to 100, the switch of a blocker must stand at 75 or
                     // further right.
                     const float at = switches[0]->object().Position().x;
                     // The tutorial's last stretch switches early, so that the beach is in place before
                     // its end comes into view; a blocker switches at its end.
                     if (!tutorialEnd)
                         EXPECT_GE(at, bounds.min.x + 0.75f * bounds.Size().x)
                             << data.AssetPath() << " switches early";
                     // The course scrolls left, so a smaller x is met first: no zone of the
                     // segment may come after the switch. One at the same x passes.
                     for (auto* zone : All<Level::TriggerPlayerBase>(segment))
                         EXPECT_LE(zone->object().Position().x, at)
                             << data.AssetPath() << ": " << zone->object().Name();
                     // The finishing zone stands strictly before the switch, so the tutorial is
                     // marked as played by the time the section changes.
                     if (tutorialEnd) {
                         const auto finished = All<Level::TriggerPlayerTutorialFinished>(segment);
                         ASSERT_EQ(finished.size(), 1u) << data.AssetPath();
                         EXPECT_LT(finished[0]->object().Position().x, at);
                     }
                 });
        }
    }
}

TEST_F(CourseRulesTest, ZonesSpanTheWholeHeightOfTheirSegment) {
    for (const auto& section : Sections())
        for (const auto& [pool, list] : section.pools)
            Each(section, pool,
                 [&](const Segment::SegmentObjectData& data, const Segment::SegmentController& segment,
                     Engine::Bounds2D bounds) {
                     // Both kinds of zone go into one list of plain objects, so that the same
                     // height rule is applied to each.
                     std::vector<Engine::Object*> zones;
                     for (auto* zone : All<Level::TriggerPlayerBase>(segment))
                         zones.push_back(&zone->object());
                     for (auto* trigger : All<Zone::BossTrigger>(segment))
                         zones.push_back(&trigger->object());
                     for (auto* zone : zones) {
                         auto* coll = zone->GetComponent<Engine::Collider2D>();
                         ASSERT_NE(coll, nullptr) << data.AssetPath() << ": " << zone->Name();
                         const auto b = coll->Bounds();
                         // A zone may reach beyond the segment but fall short by no more than
                         // 0.01. In a segment from y -10 to 20 it must begin at -9.99 or lower and
                         // end at 19.99 or higher.
                         EXPECT_LE(b.min.y, bounds.min.y + 0.01f) << data.AssetPath() << ": " << zone->Name();
                         EXPECT_GE(b.max.y, bounds.max.y - 0.01f) << data.AssetPath() << ": " << zone->Name();
                     }
                 });
}

// An object whose data moves it nearer the rider than placed (factor under 0.85) would appear inside a
// 21:9 view; in a pattern group it keeps its place. Torpedo fish that drop from the sky fall into view.
TEST_F(CourseRulesTest, ObjectsThatWouldLandOnScreenStandInPatterns) {
    for (const auto& section : Sections())
        for (const auto& [pool, list] : section.pools)
            Each(
                section, pool,
                [&](const Segment::SegmentObjectData& data, const Segment::SegmentController& segment, auto) {
                    for (auto* spawner : All<Spawner::ObjectSpawner>(segment)) {
                        // A fish is chosen when it comes, under the spawner's parent, and every fish is
                        // slower than the course.
                        if (dynamic_cast<Spawner::FishAutoSpawnerController*>(spawner)) {
                            EXPECT_TRUE(Spawner::ObjectSpawner::IsPattern(spawner->object().Parent()))
                                << data.AssetPath() << ": " << spawner->object().Name()
                                << " is not in a pattern_ group";
                            // The rest of the loop judges childData, which says nothing about a
                            // fish that is chosen later.
                            continue;
                        }
                        const auto& what = spawner->childData;
                        // A spawner without data has nothing to judge. A factor of 0.9 passes
                        // wherever the spawner stands; 0.6 needs a pattern group or a drop from
                        // the sky.
                        if (!what.data || Spawner::ObjectSpawner::OffsetFactor(*what.data) >= 0.85f) continue;
                        // The cast gives null for data of another kind. A torpedo fish counts as
                        // dropped when its spawner stands above the section's own wave height.
                        const bool drops = dynamic_cast<const Enemies::TorpedoFishData*>(what.data.Get()) &&
                                           spawner->object().Position().y > section.data->levelWaveHeight;
                        // The group asked here is the origParent kept in childData, not the
                        // present parent as for the fish above.
                        EXPECT_TRUE(drops || Spawner::ObjectSpawner::IsPattern(what.origParent.Get()))
                            << data.AssetPath() << ": " << spawner->object().Name()
                            << " is not in a pattern_ group";
                    }
                });
}

TEST_F(CourseRulesTest, TheSeaFloorRunsUnbrokenUnderEverySegment) {
    for (const auto& section : Sections())
        for (const auto& [pool, list] : section.pools)
            Each(section, pool,
                 [&](const Segment::SegmentObjectData& data, const Segment::SegmentController& segment,
                     Engine::Bounds2D bounds) {
                     // Solid colliders whose top lies below y -5 count as floor: a top at -6 is
                     // taken, one at -4 is not.
                     std::vector<Engine::Bounds2D> floor;
                     for (auto* coll : All<Engine::Collider2D>(segment))
                         if (!coll->IsTrigger() && coll->Bounds().max.y < -5) floor.push_back(coll->Bounds());
                     // The sweep below goes through the pieces once, so they must come in order of
                     // their left edges; otherwise a piece could be passed over before the one
                     // that leads up to it.
                     std::ranges::sort(floor, {}, [](const auto& b) { return b.min.x; });
                     // Holds how far the floor runs without a break. In a segment from 0 to 40
                     // with pieces 0 to 15, 10 to 25 and 26 to 40, it goes to 15, then 25, and
                     // stays there because 26 is beyond 25.01: the hole is reported at 25. The max
                     // keeps a short piece lying within a longer one from pulling it back. With no
                     // floor at all it stays at the left edge.
                     float reached = bounds.min.x;
                     for (const auto& b : floor)
                         if (b.min.x <= reached + 0.01f) reached = std::max(reached, b.max.x);
                     EXPECT_GE(reached, bounds.max.x - 0.01f)
                         << data.AssetPath() << ": a hole at x " << reached;
                 });
}

}  // namespace
}  // namespace Kiro::SpawnerTest
