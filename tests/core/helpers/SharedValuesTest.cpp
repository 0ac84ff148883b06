// The shared value assets and the small utilities: grid counting, the diagnostics' texts, the routine
// host, self-removal and the batch-mode scene cleaner.

#include "core/helpers/CleanSceneController.h"
#include "core/helpers/CoroutineHelper.h"
#include "core/helpers/Diagnostics.h"
#include "core/helpers/FloatVariable.h"
#include "core/helpers/IntVariable.h"
#include "core/helpers/LevelObjectScatterer.h"
#include "core/helpers/Lifetime.h"
#include "core/helpers/UiExtensions.h"
#include "engine/Fixture.h"
#include "engine/assets/Assets.h"
#include "engine/device/Application.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "meta/flow/MetaUIController.h"
#include "world/level/ILevel.h"

using namespace Engine;

namespace {

// Exercises small shared helpers against a running engine whose assets come from the test content
// folder. Tests create objects, add the component under test and step Frames or Seconds where
// starting, smoothing or a delayed removal needs time to pass. Removed objects are detected
// through their handles, which turn false. The bare level component gives the scene cleaner an
// ILevel to find.
class TestLevelController : public Component, public Kiro::Level::ILevel {
public:
    float CurrentTotalDistance() override { return 0; }
};
REGISTER_COMPONENT(TestLevelController, "Test.TestLevelController");

class SharedValuesTest : public EngineTest::EngineFixture {
protected:
    SharedValuesTest() : EngineFixture(KIRO_TEST_DIR "/core/assets/content") {}
};

TEST_F(SharedValuesTest, ValueAssetsAreSharedByEveryoneWhoLoadsThem) {
    auto& speed = Assets::Get().Data<ZUB_Core::Types::FloatVariable>("values/speed");
    EXPECT_FLOAT_EQ(speed.value, 4.5f);
    // Written through the reference: the second lookup has to return the same object and read 9,
    // where a fresh copy would still hold 4.5.
    speed.value = 9;
    EXPECT_FLOAT_EQ(Assets::Get().Data<ZUB_Core::Types::FloatVariable>("values/speed").value, 9);
    EXPECT_EQ(Assets::Get().Data<ZUB_Core::Types::IntVariable>("values/count").value, 7);
}

TEST_F(SharedValuesTest, GridCountsColumnsInTheFirstRowAndRowsInTheFirstColumn) {
    // Places the cells by hand, left to right and then downwards, so y falls with each row. With
    // perRow 3, child 4 lands in column 1, row 1, at (100, -100).
    auto count = [](int children, int perRow) {
        auto grid = Object::Create("Grid");
        grid->AddComponent<RectTransform>();
        auto& layout = grid->AddComponent<GridLayoutGroup>();
        for (int i = 0; i < children; ++i) {
            auto cell = Object::Create("Cell", grid);
            cell->AddComponent<RectTransform>().SetAnchoredPosition(
                {100.0f * static_cast<float>(i % perRow), -100.0f * static_cast<float>(i / perRow)});
        }
        return ZUB_Core::Extensions::UiExtenstions::GetColumnAndRowCount(layout);
    };
    // Seven cells make rows of 3, 3 and 1; the partly filled last row still counts.
    EXPECT_EQ(count(7, 3), std::make_pair(3, 3));
    EXPECT_EQ(count(1, 3), std::make_pair(1, 1));
    EXPECT_EQ(count(4, 1), std::make_pair(1, 4));
    EXPECT_EQ(count(0, 1), std::make_pair(0, 0));
}

TEST_F(SharedValuesTest, DiagnosticsTexts) {
    EXPECT_EQ(ZUB_Core::Utilities::FormatFrameTime(0.02f), "20.0 ms (50 fps)");
    // Whole megabytes only: the fraction is dropped, not rounded up to 3.
    EXPECT_EQ(ZUB_Core::Utilities::FormatMemory(2500000), "2 MB");
    auto& fps = Object::Create("Fps")->AddComponent<ZUB_Core::Utilities::FPSDisplay>();
    Frames(200);
    EXPECT_NEAR(fps.DeltaTime(), 1.0f / 60, 1e-4);  // converges on the steady frame time
}

TEST_F(SharedValuesTest, TheRoutineHostIsTheLastOneStarted) {
    auto& first = Object::Create("First")->AddComponent<ZUB_Core::Utilities::CoroutineHelper>();
    Frames(1);
    EXPECT_EQ(ZUB_Core::Utilities::CoroutineHelper::instance.Get(), &first);
    auto& second = Object::Create("Second")->AddComponent<ZUB_Core::Utilities::CoroutineHelper>();
    Frames(1);
    EXPECT_EQ(ZUB_Core::Utilities::CoroutineHelper::instance.Get(), &second);
}

TEST_F(SharedValuesTest, DestroyAfterTimeStartsANewWaitAtEachEnable) {
    auto o = Object::Create("Splash");
    o->AddComponent<ZUB_Core::Utilities::DestroyAfterTime>().destroyAfter = 0.5f;
    Seconds(0.3f);
    o->SetActive(false);  // drops the pending wait
    o->SetActive(true);
    // 0.6 s have now passed since creation, so a surviving first wait of 0.5 s would have removed
    // the object. The new wait has run for 0.3 s, and the next step takes it to 0.6 s.
    Seconds(0.3f);
    EXPECT_TRUE(o);
    Seconds(0.3f);
    EXPECT_FALSE(o);
}

TEST_F(SharedValuesTest, TheSceneCleanerRemovesTheLevelAndTheMetaScreenInBatchMode) {
    ASSERT_TRUE(Application::IsBatchMode());
    auto level = Object::Create("Level");
    level->AddComponent<TestLevelController>();
    auto meta = Object::Create("Meta");
    meta->AddComponent<Kiro::Meta::MetaUIController>();
    Object::Create("Cleaner")->AddComponent<CleanSceneController>();
    Frames(1);
    EXPECT_FALSE(level);
    EXPECT_FALSE(meta);
}

TEST_F(SharedValuesTest, TheScattererFindsTheFirstPointOnTopOfItsPredecessor) {
    auto& edge = Object::Create("Edge")->AddComponent<EdgeCollider2D>();
    struct Case {
        std::vector<glm::vec2> points;
        int index;
    };
    // -1 means no overlap. A gap of 0.0005 counts as one, and the first point is measured against
    // the origin, hence index 0 in the second case. In the third, points 2 and 3 both overlap
    // their predecessors and the earlier index wins.
    for (const Case& c : {Case{{{1, 0}, {2, 0}, {3, 0}}, -1}, Case{{{0, 0.0005f}, {2, 0}}, 0},
                          Case{{{1, 0}, {2, 0}, {2.0005f, 0}, {2.0005f, 0}}, 2}}) {
        edge.SetPoints(c.points);
        EXPECT_EQ(Kiro::Utils::LevelObjectScatterer::HasOverlappingPoints(edge), c.index);
    }
}

}  // namespace
