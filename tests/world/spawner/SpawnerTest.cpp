// The segment spawner: the start segments, the tutorial's order, the rhythm of basic, special and chill
// segments, the blocker on the device clock, section switches, and the faults mended in its due logic.

#include <cctype>

#include "world/spawner/SpawnerFixture.h"

namespace Kiro::SpawnerTest {
namespace {

using namespace Kiro::Spawner;

class SpawnerTest : public SpawnerFixture {
protected:
    void Veteran() { gameData->isOnWaveTutorialPlayed = true; }
    /// Initialised, the start segments placed and the mission started.
    void Riding() {
        Veteran();
        spawner->Initialize(*section);
        Step(12);
        events->InvokeLevelMissionStarted();
    }
    /// The pools of the segments created after the first `skip`, basics counted as "basic".
    std::vector<std::string> After(std::size_t skip) const {
        std::vector<std::string> out;
        auto all = Pools();
        for (std::size_t i = skip; i < all.size(); ++i)
            out.push_back(all[i] == "a" || all[i] == "b" || all[i] == "c" ? "basic" : all[i]);
        return out;
    }
    void Clock(double seconds) { Engine::Time::SetLocalNow(Engine::Time::LocalNow().AddSeconds(seconds)); }
};

TEST_F(SpawnerTest, StartSegmentsFillToTheStartMarkerEdgeToEdgeAndKeepComingOnTheBoat) {
    Veteran();
    spawner->Initialize(*section);
    Step(12);
    auto segments = Segments();
    ASSERT_EQ(segments.size(), 5u);  // right edges 20 .. 100
    for (std::size_t i = 0; i < segments.size(); ++i) {
        EXPECT_FLOAT_EQ(segments[i]->Position().x, 20.0f * static_cast<float>(i));
        EXPECT_EQ(segments[i]->Name(), "Seg_start(Clone)" + std::to_string(i));
    }
    EXPECT_TRUE(In<State_GameplaySpawner_SpawnStart>());
    EXPECT_FLOAT_EQ(section->segmentForLevelStart->size, 20);

    Scroll(5);  // the last right edge, 95, has passed the marker
    Step(3);
    ASSERT_EQ(Segments().size(), 6u);
    EXPECT_FLOAT_EQ(Segments().back()->Position().x, 95);
}

TEST_F(SpawnerTest, TheMissionStartLeadsToOneFishSegmentOrWithFastForwardStraightToTheBasics) {
    section->fishCollectSegmentsToSpawn = {Seg("fish")};
    Riding();
    EXPECT_TRUE(In<State_GameplaySpawner_SpawnFishSegments>());
    ScrollUntil(8);
    EXPECT_EQ(After(5), (std::vector<std::string>{"fish", "basic", "basic"}));
    EXPECT_TRUE(In<State_GameplaySpawner_SpawnBasicSegments>());

    section->fishCollectSegmentsToSpawn.clear();  // a section without fish skips the fish state
    fsm->ChangeState<State_GameplaySpawner_SpawnFishSegments>();
    EXPECT_TRUE(In<State_GameplaySpawner_SpawnBasicSegments>());
}

TEST_F(SpawnerTest, FastForwardGoesFromTheBoatStraightToTheBasics) {
    section->fishCollectSegmentsToSpawn = {Seg("fish")};
    collector->SetIsFastForwardBoosterSelected(true);
    Riding();
    EXPECT_TRUE(In<State_GameplaySpawner_SpawnBasicSegments>());
}

TEST_F(SpawnerTest, AnUnplayedTutorialIgnoresTheMissionAndPlaysItsSegmentsInOrderThenWaits) {
    spawner->Initialize(*section);
    Step(12);
    EXPECT_TRUE(In<State_GameplaySpawner_SpawnTutorialSegments>());
    events->InvokeLevelMissionStarted();
    EXPECT_TRUE(In<State_GameplaySpawner_SpawnTutorialSegments>());
    ScrollUntil(9, 300);
    EXPECT_EQ(After(5), (std::vector<std::string>{"basic", "basic", "basic"}));
    EXPECT_EQ(Pools()[5], "a");
    EXPECT_EQ(Pools()[6], "b");
    EXPECT_EQ(Pools()[7], "c");
    EXPECT_EQ(Segments().size(), 8u);  // nothing after the last
    events->InvokePlayerEnteredNewGameplay();
    EXPECT_TRUE(In<State_GameplaySpawner_SpawnBasicSegments>());  // via fish: this section has none
}

TEST_F(SpawnerTest, TheBlockerComesOnTheDeviceClockAndSixtySecondsEarlierWithFastForward) {
    section->blockerSegmentsToSpawn = {Seg("blocker")};
    section->spawnBlockerSegmentAfterEveryNth = {70, 70};
    Riding();
    Engine::Time::SetScale(0);  // a paused run: no physics steps, but the device clock runs on
    Clock(69);
    Step(3);
    Engine::Time::SetScale(1);
    Step(2);
    EXPECT_TRUE(In<State_GameplaySpawner_SpawnBasicSegments>());
    Clock(1);
    Step(2);
    EXPECT_TRUE(In<State_GameplaySpawner_SpawnBlockerSegments>());

    collector->SetIsFastForwardBoosterSelected(true);
    fsm->ChangeState<State_GameplaySpawner_SpawnBasicSegments>();
    spawner->SetSequenceStartTime(Engine::Time::LocalNow());
    Clock(10);  // 10 + 60 reach 70
    Step(2);
    EXPECT_TRUE(In<State_GameplaySpawner_SpawnBlockerSegments>());
}

TEST_F(SpawnerTest, ASectionSwitchInTheTransitionGivesOneFishSegmentOfTheNewSectionAndNamesRunOn) {
    section->blockerSegmentsToSpawn = {Seg("blocker")};
    section->spawnBlockerSegmentAfterEveryNth = {0, 0};
    Riding();
    ScrollUntil(9);
    EXPECT_EQ(After(5), (std::vector<std::string>{"blocker", "transition", "transition", "transition"}));
    EXPECT_TRUE(In<State_GameplaySpawner_SpawnTransitionSegments>());

    auto& next = Make<Gameplay::GameplayData>();
    next.fishCollectSegmentsToSpawn = {Seg("fish")};
    next.basicSegmentsToSpawn = {Seg("special")};  // the next section's basics, told apart by name
    next.transitionSegmentsToSpawn = {Seg("transition")};
    spawner->Initialize(next);
    spawner->SetSequenceStartTime(Engine::Time::LocalNow());
    EXPECT_TRUE(In<State_GameplaySpawner_SpawnTransitionSegments>());  // the machine runs on
    events->InvokePlayerEnteredNewGameplay();
    ScrollUntil(12);
    const auto all = Segments();
    EXPECT_EQ(Pool(*all[9]), "fish");
    EXPECT_EQ(Pool(*all[10]), "special");
    EXPECT_EQ(Pool(*all[11]), "special");
    for (std::size_t i = 0; i < all.size(); ++i)
        EXPECT_TRUE(all[i]->Name().ends_with(")" + std::to_string(i))) << all[i]->Name();
}

TEST_F(SpawnerTest, StartSegmentsThatDoNotAdvanceTheEdgeEndTheFirstLoop) {
    Veteran();
    section->segmentForLevelStart = Seg("flat");
    spawner->Initialize(*section);
    Step(12);  // ends: each later step on the boat places at most one more
    EXPECT_LE(Segments().size(), 13u);
    EXPECT_TRUE(LoggedContaining("do not reach the start marker"));
    auto* start = fsm->currentState.As<State_GameplaySpawner_SpawnStart>().Get();
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->initialSegmentsCreated);
}

TEST_F(SpawnerTest, AReleasedLastSegmentMakesTheNextOneDue) {
    Riding();
    ScrollUntil(6);
    const std::size_t before = Segments().size();
    Engine::Assets::Get().ReleaseInstance(*Segments().back());  // before it reached the marker
    Step(3);
    EXPECT_EQ(Segments().size(), before);  // one gone, one new
    EXPECT_TRUE(spawner->LastSpawnedSegment);
}

TEST_F(SpawnerTest, ASegmentArrivingAfterItsStateWasLeftIsReleasedAndNotRecorded) {
    Riding();
    ScrollUntil(6);
    Scroll(40);
    for (int i = 0;
         i < 10 && !fsm->currentState.As<State_GameplaySpawner_SpawnBase>()->waitForSegmentCreation; ++i)
        Step();
    auto basic = fsm->currentState.As<State_GameplaySpawner_SpawnBasicSegments>();
    ASSERT_TRUE(basic && basic->waitForSegmentCreation) << Current() << " " << Segments().size();
    fsm->ChangeState<State_GameplaySpawner_SpawnTransitionSegments>();
    Step(6);
    // Every instance still there was named, aligned and counted: the orphan was released on arrival.
    EXPECT_EQ(static_cast<int>(Segments().size()), spawner->IndexCounter);
    for (auto* s : Segments())
        EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(s->Name().back()))) << s->Name();
}

TEST_F(SpawnerTest, TheEndOfAMissionBringsTheBoatOnceWithTheFirstStartSegment) {
    Riding();
    int arrivals = 0;
    events->PlayerBoatArrived().Subscribe(levelObject.Get(), 1, [&] { ++arrivals; });
    fsm->ChangeState<State_GameplaySpawner_SpawnEndMission>();
    ScrollUntil(Segments().size() + 4);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(Pool(*Segments().back()), "start");
}

struct Rhythm {
    glm::vec2 special, chill;
    std::vector<std::string> expected;
};

void PrintTo(const Rhythm& r, std::ostream* os) {
    *os << "special " << r.special.x << ", chill " << r.chill.x;
}

class RhythmTest : public SpawnerTest, public ::testing::WithParamInterface<Rhythm> {};

TEST_P(RhythmTest, SpecialAndChillSegmentsFollowTheirCountsAndSpecialWinsATie) {
    section->specialSegmentsToSpawn = {Seg("special")};
    section->chillSegmentsToSpawn = {Seg("chill")};
    section->spawnSpecialSegmentEveryNth = GetParam().special;
    section->spawnChillSegmentEveryNth = GetParam().chill;
    Riding();
    ScrollUntil(5 + GetParam().expected.size(), 600);
    EXPECT_EQ(After(5), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, RhythmTest,
    ::testing::Values(
        Rhythm{{2, 2}, {3, 3}, {"basic", "basic", "special", "basic", "basic", "special"}},
        // Both counts reached by one basic: only the special one, and the chill count restarts.
        Rhythm{{3, 3}, {3, 3}, {"basic", "basic", "basic", "special", "basic", "basic", "basic", "special"}},
        Rhythm{{4, 4}, {2, 2}, {"basic", "basic", "chill", "basic", "basic", "special"}},
        // A chill count of 0 follows the special one at once.
        Rhythm{{2, 2}, {0, 0}, {"basic", "chill", "basic", "chill"}}),
    [](const ::testing::TestParamInfo<Rhythm>& info) {
        return "Special" + std::to_string(static_cast<int>(info.param.special.x)) + "Chill" +
               std::to_string(static_cast<int>(info.param.chill.x));
    });

}  // namespace
}  // namespace Kiro::SpawnerTest
