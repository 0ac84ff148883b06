// Loading once per template, the loading service's progress, byte sizes as text, and the pools: the
// two-phase preload and its progress, one pool per template, spawning, returning and the test keys.

#include <string>
#include <vector>

#include "core/assets/AddressableExtension.h"
#include "core/assets/AddressablesLoadController.h"
#include "core/assets/LongExtenstions.h"
#include "core/assets/PoolManager.h"
#include "core/assets/PoolTester.h"
#include "engine/Fixture.h"
#include "engine/input/Input.h"

using namespace Engine;
using namespace ZUB::Pool;
namespace AE = ZUB_Core::Extensions::AddressableExtension;

namespace {

// Runs template loading, the object pools, the pool tester and the loading service on small test
// templates, and checks byte sizes as text. The fixture puts a PoolManager on host and records
// each percentage it reports in progress. Loads finish on later frames, so the tests step frames
// between asking for a template and relying on it. Free copies wait as inactive children of host,
// which is why Children() can count them by name and state.
class PoolAndLoadingTest : public EngineTest::EngineFixture {
protected:
    PoolAndLoadingTest() : EngineFixture(KIRO_TEST_DIR "/core/assets/content") {
        host = Object::Create("Pools");
        pools = &host->AddComponent<PoolManager>();
        pools->LoadedPercentChanged.Subscribe(pools, 1, [this](float p) { progress.push_back(p); });
        Frames(1);
    }
    static ObjectPoolData Entry(const std::string& path, int initSize = 1) {
        ObjectPoolData d;
        d.prefabReference = TemplateRef("pool/" + path);
        d.initSize = initSize;
        return d;
    }
    int Children(const std::string& name, bool active) const {
        int n = 0;
        for (auto& c : host->Children()) n += c->Name() == name && c->ActiveSelf() == active ? 1 : 0;
        return n;
    }

    Ref<Object> host;
    PoolManager* pools;
    std::vector<float> progress;
};

TEST_F(PoolAndLoadingTest, ATemplateLoadsOnceAndEveryCallHoldsItAndHearsOnce) {
    int calls = 0;
    auto count = [&calls](Template* t) { calls += t ? 1 : 0; };
    auto first = AE::LoadAssetAsyncIfValid(TemplateRef("pool/crate"), count);
    auto second = AE::LoadAssetAsyncIfValid(TemplateRef("pool/crate"), count);
    EXPECT_EQ(calls, 0);  // loads complete on a later frame
    Frames(2);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(first.Result(), second.Result());
    AE::LoadAssetAsyncIfValid(TemplateRef("pool/crate"), count);
    EXPECT_EQ(calls, 3);  // loaded already: called at once
    // Each of the three calls counts as a hold, even the last, whose returned handle is dropped.
    EXPECT_EQ(Assets::Get().Holds("pool/crate"), 3);

    // A reference to nothing is skipped.
    auto missing = AE::LoadAssetAsyncIfValid(TemplateRef("pool/nothing"), count);
    Frames(1);
    EXPECT_TRUE(missing.IsDone());
    EXPECT_FALSE(missing.Succeeded());
    EXPECT_EQ(calls, 3);
}

TEST_F(PoolAndLoadingTest, ThePreloadReportsLoadsThenPoolsAndMakesOnePoolPerTemplate) {
    // Loading the buoy beforehand makes the preload deal with a loaded template among unloaded
    // ones.
    AE::LoadAssetAsyncIfValid(TemplateRef("pool/buoy"), nullptr);
    Frames(2);
    auto crate = Entry("crate", 3);
    // The crate is listed twice but makes one pool of 3 copies, not 6, so four entries give three
    // pools.
    pools->InitializePool({crate, Entry("barrel", 2), crate, Entry("buoy")});
    EXPECT_EQ(pools->AllObjectsToPool().size(), 3u);
    Frames(12);

    // Loading counts for 0.9, shared by three templates at 0.3 each; building the pools counts for
    // the last 0.1, a third each. That gives 0.3, 0.6, 0.9333, 0.9667 and 1. No separate 0.9 is
    // expected, and 1 is expected twice.
    std::vector<float> expected{0.3f, 0.6f, 0.9f + 0.1f / 3, 0.9f + 0.2f / 3, 1, 1};
    ASSERT_EQ(progress.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(progress[i], expected[i], 1e-4) << i;
    EXPECT_FLOAT_EQ(pools->LoadedPercent(), 1);

    EXPECT_EQ(Children("Crate(Clone)", false), 3);
    EXPECT_EQ(Children("Barrel(Clone)", false), 2);
    EXPECT_EQ(Children("Buoy(Clone)", false), 1);
    EXPECT_EQ(pools->AllObjectsToPool()[0].tag, "pool/crate");
    ASSERT_NE(pools->FindPool("pool/crate"), nullptr);
    EXPECT_EQ(pools->FindPool("pool/crate")->CountInactive(), 3u);
}

TEST_F(PoolAndLoadingTest, SpawnTakesFromThePoolAndDespawnReturnsByTheTemplatesName) {
    EXPECT_FALSE(pools->Spawn(TemplateRef("pool/crate"), {1, 2, 0}, 0));  // not loaded: none
    pools->InitializePool({Entry("crate", 2)});
    Frames(6);
    auto parent = Object::Create("Parent");
    parent->SetPosition({10, 0, 0});
    auto a = pools->Spawn(TemplateRef("pool/crate"), {1, 2, 0}, 0, parent);
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_EQ(a->Parent(), parent.Get());
    // The parent stands at x = 10, so a position taken as local would read 11 here.
    EXPECT_FLOAT_EQ(a->Position().x, 1);  // keeps its world position under the parent
    // Of the two copies made, one has moved to the parent, which leaves one waiting under host.
    EXPECT_EQ(Children("Crate(Clone)", false), 1);

    pools->Despawn(a);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_EQ(pools->FindPool("pool/crate")->CountInactive(), 2u);
    pools->Despawn(a);  // already free: refused, not kept twice
    EXPECT_EQ(pools->FindPool("pool/crate")->CountInactive(), 2u);

    auto stranger = Object::Create("Stranger");
    // An object that came from no pool is left alone and stays active.
    pools->Despawn(stranger);
    EXPECT_TRUE(stranger->ActiveSelf());

    // A template without a pool yet gets one on its first spawn once it is loaded.
    AE::LoadAssetAsyncIfValid(TemplateRef("pool/buoy"), nullptr);
    Frames(2);
    EXPECT_TRUE(pools->Spawn(TemplateRef("pool/buoy"), {0, 0, 0}, 0));
}

TEST_F(PoolAndLoadingTest, TheTesterSpawnsOnSAndReturnsOnD) {
    pools->InitializePool({Entry("crate")});
    Frames(6);
    auto& tester = Object::Create("Tester")->AddComponent<PoolTester>();
    tester.assetToLoad = TemplateRef("pool/crate");
    // Both fields are set before the next frame, so the tester has them when the key arrives.
    tester.poolManager = Ref<PoolManager>(pools);
    auto& feed = InputFeed::Get();
    feed.KeyDown(Key::S);
    Frames(1);
    // S is let go only after a frame has seen it, and before D is pressed, so the two actions stay
    // apart.
    feed.KeyUp(Key::S);
    ASSERT_TRUE(tester.spawnedObj);
    EXPECT_TRUE(tester.spawnedObj->ActiveSelf());
    feed.KeyDown(Key::D);
    Frames(1);
    // The tester still refers to the object after returning it: it is switched off, not destroyed.
    EXPECT_FALSE(tester.spawnedObj->ActiveSelf());
}

TEST_F(PoolAndLoadingTest, TheLoadingServiceFinishesAtOnceWithNothingToDownload) {
    auto& loading =
        Object::Create("Loading")->AddComponent<Kiro::AddressablesUtils::AddressablesLoadController>();
    Frames(1);
    // Starting from 0.25 shows that the final 1 comes from Initialize() and was not there before.
    loading.SetPercentageDone(0.25f);
    loading.Initialize();
    Frames(2);
    EXPECT_FLOAT_EQ(loading.PercentageDone(), 1);
    EXPECT_TRUE(loading.DownloadSize().IsDone());
    EXPECT_EQ(loading.DownloadSize().Result(), 0);
}

TEST(ByteSizeTest, CountsInStepsOf1024WithAtMostTwoDecimals) {
    using ZUB_Core::Extensions::LongExtenstions::GetByteSize;
    EXPECT_EQ(GetByteSize(0), "0 B");
    EXPECT_EQ(GetByteSize(1023), "1023 B");
    // 1536 / 1024 = 1.5, written without a trailing zero.
    EXPECT_EQ(GetByteSize(1536), "1.5 KB");
    EXPECT_EQ(GetByteSize(1048576), "1 MB");
    // 1234567 / 1048576 is about 1.177, rounded to 1.18.
    EXPECT_EQ(GetByteSize(1234567), "1.18 MB");
    // 2^52 bytes divided by 2^40 is 4096, so the number grows past 1024 once the units run out.
    EXPECT_EQ(GetByteSize(1LL << 52), "4096 TB");  // no unit beyond TB
}

}  // namespace
