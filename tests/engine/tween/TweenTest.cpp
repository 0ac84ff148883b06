// Tweens: eases, timing, loops, clocks, sequences, ownership and awaiting.

#include <string>
#include <vector>

#include "engine/Fixture.h"
#include "engine/scene/Component.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

using namespace Engine;

namespace {

// Runs tweens on the fixture's clock and checks where their targets stand after a given time. A
// static call on Tween makes one, chained calls refine it, and the Tweens service plays it; that
// service's Count shows whether finished tweens are gone. Mover supplies routines that await a
// tween and write to a log when they resume. The times rely on a fixed step of sixty frames a
// second, so a tween of 0.5 s takes 30 frames.
class Mover : public Component {
public:
    std::vector<std::string> log;
    Ref<Object> target;
    Tween part;
    // Awaits whatever part holds when the routine gets there, so part has to be set before the
    // routine starts.
    Routine AwaitPart() {
        co_await part;
        log.push_back("part");
    }
    // target must be set first. "done" is written however the tween ends, by completing or by
    // being killed.
    Routine Sink() {
        log.push_back("start");
        co_await Tween::MoveY(*target, -3, 0.5f).Eased(Ease::InBack);
        log.push_back("done");
    }
};
REGISTER_COMPONENT(Mover, "Test.Mover");

using TweenTest = EngineTest::EngineFixture;

TEST_F(TweenTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    // The null pointer only picks the enum by its type. Walking the name table means that an ease
    // added there is tested too.
    for (auto& [name, value] : Detail::EnumTable(KiroEnumNames(static_cast<Ease*>(nullptr)))) {
        auto ease = static_cast<Ease>(value);
        // Exact equality on purpose: a tween can land exactly on its end value only if its ease
        // does.
        EXPECT_EQ(Evaluate(ease, 0), 0) << name;
        EXPECT_EQ(Evaluate(ease, 1), 1) << name;
        EXPECT_EQ(Evaluate(ease, -1), 0) << name << " clamps below";
        EXPECT_EQ(Evaluate(ease, 2), 1) << name << " clamps above";
    }
    EXPECT_FLOAT_EQ(Evaluate(Ease::InQuad, 0.5f), 0.25f);
    // 1 - 0.5 cubed = 0.875.
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutCubic, 0.5f), 0.875f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutQuint, 0.5f), 0.5f);
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0) << "backs up first";
    EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1) << "overshoots";
    EXPECT_GT(Evaluate(Ease::OutElastic, 0.15f), 1);
    // The first arc is 7.5625 t², which reaches 1 at t = 1 / 2.75.
    EXPECT_NEAR(Evaluate(Ease::OutBounce, 1 / 2.75f), 1, 1e-5f) << "the first bounce touches the end";
}

TEST_F(TweenTest, ATweenStartsNextFrameCapturesAfterItsDelayAndLandsExactly) {
    auto o = Object::Create("O");
    bool completed = false;
    auto t =
        Tween::MoveY(*o, 10, 0.5f).Eased(Ease::Linear).Delayed(0.25f).OnComplete([&] { completed = true; });
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(o->Position().y, 0) << "still in its delay";
    o->SetPosition({1, 4, 0});  // moved before the tween starts: it starts from here
    Seconds(0.3f);              // 0.25 s into the move
    // Half of the way from 4 to 10 is 7. A start taken when the tween was made would give 5.
    EXPECT_NEAR(o->Position().y, 7, 1e-3f);
    EXPECT_FLOAT_EQ(o->Position().x, 1) << "MoveY leaves x alone";
    EXPECT_TRUE(t.IsPlaying());
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(o->Position().y, 10);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_EQ(runtime.Service<Tweens>().Count(), 0u);
}

TEST_F(TweenTest, LoopsRestartGoBackOrBuildOn) {
    struct Case {
        LoopType type;
        float afterOneAndAHalf, atEnd;
    };
    // Two passes of one second each. After 1.5 s the second is half done: Restart is at 5 again,
    // Yoyo is coming back from 10 through 5, and Incremental has added 5 to the first 10.
    for (auto c :
         {Case{LoopType::Restart, 5, 10}, Case{LoopType::Yoyo, 5, 0}, Case{LoopType::Incremental, 15, 20}}) {
        auto o = Object::Create("O");
        Tween::LocalMove(*o, {10, 0, 0}, 1).Eased(Ease::Linear).Looped(2, c.type);
        Seconds(1.5f);
        EXPECT_NEAR(o->LocalPosition().x, c.afterOneAndAHalf, 1e-3f) << static_cast<int>(c.type);
        Seconds(0.5f);
        EXPECT_NEAR(o->LocalPosition().x, c.atEnd, 1e-4f) << static_cast<int>(c.type);
    }
    auto forever = Object::Create("Forever");
    auto t = Tween::Rotate(*forever, 90, 0.5f).Looped(-1);
    Seconds(10);
    // A count of -1 never runs out: 10 s are twenty passes of this tween.
    EXPECT_TRUE(t.IsPlaying());
}

TEST_F(TweenTest, UnscaledTweensRunAtTimeScaleZero) {
    auto a = Object::Create("Scaled");
    auto b = Object::Create("Unscaled");
    Time::SetScale(0);
    Tween::Scale(*a, 2.0f, 0.5f);
    Tween::Scale(*b, 2.0f, 0.5f).Unscaled();
    Seconds(1);
    EXPECT_FLOAT_EQ(a->LocalScale().x, 1);
    EXPECT_FLOAT_EQ(b->LocalScale().x, 2);
    Time::SetScale(2);
    // A quarter of a second at scale 2 is the full 0.5 s that the scaled tween still had to run.
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(a->LocalScale().x, 2) << "twice the speed at scale 2";
}

TEST_F(TweenTest, ASequencePlacesItsPartsInTime) {
    auto o = Object::Create("O");
    auto p = Object::Create("P");
    std::vector<std::pair<std::string, float>> calls;
    // Times are compared with Time::Now as it stands, so the checks count on a clock that starts
    // at zero with the test.
    auto when = [&](std::string what) {
        calls.emplace_back(std::move(what), static_cast<float>(Time::Now()));
    };
    Sequence seq(*o);
    // On the timeline: the first move from 0 to 0.5 with the joined one from 0 to 0.25, the
    // interval to 1.0, the callback there, and the last move to 1.5. The inserted part runs from
    // 0.1 to 0.2 and does not lengthen the whole.
    seq.Append(Tween::MoveY(*o, 1, 0.5f).Eased(Ease::Linear))
        .Join(Tween::MoveY(*p, 2, 0.25f).Eased(Ease::Linear).OnComplete([&] { when("joined"); }))
        .AppendInterval(0.5f)
        .AppendCallback([&] { when("callback"); })
        .Append(Tween::MoveY(*o, 0, 0.5f).Eased(Ease::Linear))
        .Insert(0.1f, Tween::Scale(*p, 3.0f, 0.1f))
        .OnComplete([&] { when("sequence"); });
    EXPECT_FLOAT_EQ(seq.Duration(), 1.5f);
    Seconds(0.25f);
    EXPECT_NEAR(o->Position().y, 0.5f, 1e-4f);
    EXPECT_NEAR(p->Position().y, 2, 1e-4f);
    EXPECT_NEAR(p->LocalScale().x, 3, 1e-4f) << "the inserted part has run";
    Seconds(0.75f);
    EXPECT_NEAR(o->Position().y, 1, 1e-4f) << "held through the interval";
    Seconds(0.25f);
    EXPECT_NEAR(o->Position().y, 0.5f, 1e-4f);
    // Runs on to 1.75 s, past the end, so the sequence's own callback has fired.
    Seconds(0.5f);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].first, "joined");
    EXPECT_NEAR(calls[0].second, 0.25f, 1e-3f);
    EXPECT_EQ(calls[1].first, "callback");
    EXPECT_NEAR(calls[1].second, 1.0f, 1e-3f);
    EXPECT_EQ(calls[2].first, "sequence");
    EXPECT_NEAR(calls[2].second, 1.5f, 1e-3f);
    EXPECT_FALSE(seq.IsPlaying());
    EXPECT_EQ(runtime.Service<Tweens>().Count(), 0u) << "the parts end with the sequence";
}

TEST_F(TweenTest, AwaitingAPartOfASequenceResumesWhenThePartIsPlayedOrTheSequenceKilled) {
    auto o = Object::Create("O");
    auto& m = Object::Create("M")->AddComponent<Mover>();
    Sequence seq(*o);
    m.part = Tween::MoveY(*o, 1, 0.25f);
    // The handle in part stays good for awaiting after the sequence has taken the tween in.
    seq.Append(m.part).AppendInterval(1);
    m.StartRoutine(m.AwaitPart());
    Seconds(0.25f);
    EXPECT_EQ(m.log, (std::vector<std::string>{"part"}));

    Sequence other(*o);
    m.part = Tween::MoveY(*o, 1, 0.25f);
    // Placed after an interval of one second, so the part has not begun when the sequence is
    // killed.
    other.AppendInterval(1).Append(m.part);
    m.StartRoutine(m.AwaitPart());
    // Gives the routine time to reach its await before the kill.
    Frames(2);
    other.Kill();
    Frames(1);
    EXPECT_EQ(m.log, (std::vector<std::string>{"part", "part"}));
}

TEST_F(TweenTest, AYoyoSequencePlaysBackAndItsCallbacksFireOnEachForwardPass) {
    auto o = Object::Create("O");
    int calls = 0;
    Sequence seq(*o);
    seq.AppendCallback([&] { ++calls; })
        .Append(Tween::MoveY(*o, 4, 1).Eased(Ease::Linear))
        .Looped(4, LoopType::Yoyo);
    Seconds(1.5f);
    EXPECT_NEAR(o->Position().y, 2, 1e-3f) << "half-way back";
    Seconds(2.5f);
    EXPECT_NEAR(o->Position().y, 0, 1e-4f);
    // The passes go forward, back, forward, back. The callback sits at the start and fires at 0 s
    // and 2 s, not on the way back.
    EXPECT_EQ(calls, 2);
}

TEST_F(TweenTest, ATweenEndsWithItsTargetAndNotWithDeactivation) {
    auto o = Object::Create("O");
    // The watcher lives on an object of its own, so its routine outlives the target that is
    // destroyed.
    auto& watcher = Object::Create("Watcher")->AddComponent<Mover>();
    watcher.target = o;
    watcher.StartRoutine(watcher.Sink());
    int completed = 0;
    Tween::Scale(*o, 2.0f, 1).OnComplete([&] { ++completed; });
    o->SetActive(false);
    Seconds(0.25f);
    EXPECT_NE(o->Position().y, 0) << "an inactive target still moves";
    o->Destroy();
    Frames(2);
    EXPECT_EQ(runtime.Service<Tweens>().Count(), 0u);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(watcher.log, (std::vector<std::string>{"start", "done"}))
        << "a killed tween releases its waiter";
    // gtest evaluates the message only on failure, so front is not called on an empty log.
    EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(TweenTest, AwaitingResumesTheRoutineInTheFrameTheTweenCompletes) {
    auto& m = Object::Create("M")->AddComponent<Mover>();
    m.target = Object::Create("T");
    m.StartRoutine(m.Sink());
    // One frame short of 0.5 s; the next frame must both finish the tween and resume the routine.
    Frames(29);
    EXPECT_EQ(m.log, (std::vector<std::string>{"start"}));
    Frames(1);
    EXPECT_EQ(m.log, (std::vector<std::string>{"start", "done"}));
    EXPECT_FLOAT_EQ(m.target->Position().y, -3);
}

TEST_F(TweenTest, KillStopsEveryTweenOfATargetOrCompletesThem) {
    auto o = Object::Create("O");
    auto other = Object::Create("Other");
    int completed = 0;
    Tween::MoveY(*o, 5, 1);
    Tween::Scale(*o, 2.0f, 1).OnComplete([&] { ++completed; });
    auto kept = Tween::MoveY(*other, 5, 1);
    Seconds(0.5f);
    // Kill returns how many tweens it stopped: the move and the scale, but not the one on the
    // other object.
    EXPECT_EQ(Tween::Kill(*o), 2);
    float y = o->Position().y;
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(o->Position().y, y);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(kept.IsPlaying());

    Tween::Scale(*o, 3.0f, 1).OnComplete([&] { ++completed; });
    Frames(1);
    // With true the tween jumps to its end value and fires its completion callback, where a plain
    // kill leaves the value as it is.
    EXPECT_EQ(Tween::Kill(*o, true), 1);
    EXPECT_FLOAT_EQ(o->LocalScale().x, 3);
    EXPECT_EQ(completed, 1);
    // Only kept is left; it lasts 1 s and has run a little over 0.75 s.
    EXPECT_EQ(Tween::KillAll(), 1);
    EXPECT_FALSE(kept.IsPlaying());
}

TEST_F(TweenTest, PunchesAndShakesReturnToWhereTheyStarted) {
    auto o = Object::Create("O");
    o->SetLocalScale({2, 2, 1});
    Tween::PunchScale(*o, {1, 1, 0}, 0.5f, 0, 0);
    Seconds(0.25f);
    EXPECT_NEAR(o->LocalScale().x, 3, 1e-3f) << "one swing out, at its peak half-way";
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(o->LocalScale().x, 2);

    auto s = Object::Create("S");
    s->SetLocalPosition({5, 5, 0});
    Tween::ShakePosition(*s, 0.5f, {0.3f, 0.3f, 0});
    float farthest = 0;
    // Thirty frames are the whole 0.5 s, so the last one must put the object back exactly.
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        farthest = std::max(farthest, glm::length(s->LocalPosition() - glm::vec3(5, 5, 0)));
    }
    EXPECT_GT(farthest, 0.05f);
    // The limit is 0.45. A full swing on both axes at once reaches 0.3 times the root of 2, about
    // 0.42.
    EXPECT_LE(farthest, 0.3f * 1.5f);
    EXPECT_EQ(s->LocalPosition(), glm::vec3(5, 5, 0));
}

TEST_F(TweenTest, AnyValueOfAnOwnerEndsAndCurveEases) {
    auto owner = Object::Create("Owner");
    Color seen;
    Tween::Value(*owner, Color::White(), Color::Clear(), 1, [&](Color c) { seen = c; }).Eased(Ease::Linear);
    float level = 1;
    // The getter supplies the start value, so only the end, 3, and the duration, 1, are given.
    Tween::To<float>(
        *owner, [&] { return level; }, [&](float v) { level = v; }, 3, 1)
        .Eased(Curve::Linear(0, 0, 1, 1));
    Seconds(0.5f);
    EXPECT_NEAR(seen.a, 0.5f, 1e-3f);
    EXPECT_NEAR(level, 2, 1e-3f) << "from 1 to 3, half-way";
    Seconds(0.5f);
    EXPECT_EQ(seen, Color::Clear());
    EXPECT_FLOAT_EQ(level, 3);
}

TEST_F(TweenTest, AFailingSetterIsLoggedAndEndsItsTween) {
    auto o = Object::Create("Thrower");
    Tween::Value(*o, 0.0f, 1.0f, 1, [](float) { throw std::runtime_error("bad setter"); });
    // The exception must stop inside the tween update. If it escaped, it would end the test here
    // instead of reaching the log.
    Frames(2);
    EXPECT_TRUE(LoggedContaining("bad setter in a tween of Thrower"));
    EXPECT_EQ(runtime.Service<Tweens>().Count(), 0u);
}

}  // namespace
