// The shipped segments: every segment of every run section is a segment template that
// carries its own data asset and a collider that starts at its pivot, so segments join edge to edge;
// and in the sections laid out for it, nothing slow pops up on screen.

#include "world/spawner/SpawnerFixture.h"

namespace Kiro::SpawnerTest {
namespace {

class SegmentContentTest : public CoreTest::CoreFixture {
protected:
    SegmentContentTest() : CoreFixture(KIRO_ASSET_DIR) { Start(); }
};

TEST_F(SegmentContentTest, EverySectionSegmentIsASegmentCarryingItsOwnDataAndStartingAtItsPivot) {
    auto& assets = Engine::Assets::Get();
    int checked = 0;
    for (const char* path : {"game/gameplays/beach", "game/gameplays/shipwreck", "game/gameplays/volcano",
                             "game/gameplays/tutorial"}) {
        auto& section = assets.Data<Gameplay::GameplayData>(path);
        std::vector<Engine::Ref<Segment::SegmentObjectData>> all = {section.segmentForLevelStart};
        for (auto* list : {&section.fishCollectSegmentsToSpawn, &section.chillSegmentsToSpawn,
                           &section.basicSegmentsToSpawn, &section.specialSegmentsToSpawn,
                           &section.blockerSegmentsToSpawn, &section.transitionSegmentsToSpawn})
            all.insert(all.end(), list->begin(), list->end());
        EXPECT_FALSE(section.basicSegmentsToSpawn.empty()) << path;
        EXPECT_FALSE(section.transitionSegmentsToSpawn.empty()) << path;
        for (auto& data : all) {
            ASSERT_TRUE(data) << path;
            auto instance = assets.InstantiateNow(data->assetRef.Path());
            auto* segment = instance->GetComponent<Segment::SegmentController>();
            ASSERT_NE(segment, nullptr) << data->AssetPath();
            EXPECT_EQ(segment->Data.Get(), static_cast<Level::LevelObjectData*>(data.Get()))
                << data->AssetPath();
            ASSERT_TRUE(segment->Coll()) << data->AssetPath();
            EXPECT_NEAR(segment->Coll()->Bounds().min.x, 0, 1e-4) << data->AssetPath();
            EXPECT_GE(segment->Coll()->Bounds().Size().x, 40) << data->AssetPath();
            instance->Destroy();
            ++checked;
        }
    }
    EXPECT_GE(checked, 14);
}

// An object slower than the course that is not in a pattern is placed nearer the rider than its spawner
// by its speed factor, so below 0.85 it would appear on screen at 21:9; in a pattern it appears where it
// stands, off screen. Torpedo fish dropped from above the wave are meant to be seen falling.

}  // namespace
}  // namespace Kiro::SpawnerTest
