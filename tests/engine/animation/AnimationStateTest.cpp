// Tracks: completion and events in time, crossfades, speed, queues and clearing.

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/Fixture.h"
#include "engine/animation/AnimationState.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonData.h"

using namespace Engine;

namespace {

// Plays the animations of a small stick figure in fixed steps and checks two outcomes: what the
// track entries raise, kept as text in log, and the bone values that Apply writes to the skeleton.
// Watch subscribes to an entry right after it is made, so nothing it raises is missed, and Play
// alternates Update, which moves time and raises events, with Apply, which poses the bones. The
// expected numbers rest on the figure: "step" lasts 0.5 s and moves the body to x 1, and "raise"
// lasts 1 s and turns the arm from 90 to 0.
class AnimationStateTest : public EngineTest::EngineFixture {
protected:
    // Must stay ahead of skeleton and state: members are initialised in the order they are
    // declared, and both are built from it.
    const SkeletonData& figure = SkeletonData::Load("animation-test/stick");
    Skeleton skeleton{figure};
    AnimationState state{figure};
    // The object all subscriptions are made for. It is created in the fixture's runtime, which the
    // base class sets up before these members.
    Object& owner = *Object::Create("Owner");
    std::vector<std::string> log;

    /// Records what an entry raises, with the track time it was raised at.
    TrackEntry& Watch(TrackEntry& e) {
        e.Complete.Subscribe(
            &owner, 0, [this](TrackEntry& t) { log.push_back(fmt::format("complete {}", t.trackTime)); });
        e.End.Subscribe(&owner, 0, [this](TrackEntry& t) { log.push_back("end " + t.AnimationName()); });
        e.Event.Subscribe(&owner, 0, [this](TrackEntry& t, const AnimationEvent& ev) {
            log.push_back(fmt::format("{} {} {} {}", ev.name, t.trackTime, ev.intValue, ev.stringValue));
        });
        return e;
    }
    void Play(float seconds, float step = 0.125f) {
        // A step of 0.125 is exact in binary, so track times print as "0.25" and the texts in log
        // can be compared whole. The small margin keeps rounding in t from adding one step too
        // many.
        for (float t = 0; t < seconds - 1e-6f; t += step) {
            state.Update(step);
            state.Apply(skeleton);
        }
    }
};

TEST_F(AnimationStateTest, APlayOnceCompletesOnceAndALoopEachTimeItWrapsWithEventsInOrder) {
    Watch(state.SetAnimation(0, "step", false));
    Play(1);
    // "lift" sits at time 0 and is raised by the first step, so it carries 0.125. It has no
    // string, which leaves the blank at the end of its text. The play runs on to 1 s, yet there is
    // just one completion.
    EXPECT_EQ(log, (std::vector<std::string>{"lift 0.125 0 ", "footfall 0.25 3 left", "complete 0.5"}));
    EXPECT_TRUE(state.GetCurrent(0)->IsComplete());
    EXPECT_NEAR(skeleton.FindBone("body")->x, 1, 1e-5f) << "holds its last pose";

    log.clear();
    // Replaces the finished entry, which is still watched. With no crossfade it ends at the next
    // update, so "end step" opens the new log.
    Watch(state.SetAnimation(0, "step", true)).mixDuration = 0;
    Play(1.25f);
    // At 0.5 s and 1 s one step both closes a loop and opens the next, and the completion must
    // come before the new loop's "lift".
    EXPECT_EQ(log, (std::vector<std::string>{"end step", "lift 0.125 0 ", "footfall 0.25 3 left",
                                             "complete 0.5", "lift 0.5 0 ", "footfall 0.75 3 left",
                                             "complete 1", "lift 1 0 ", "footfall 1.25 3 left"}));
}

TEST_F(AnimationStateTest, TheStateRaisesEveryEntrysEventsWhateverPlays) {
    std::vector<std::string> heard;
    state.Event.Subscribe(&owner, 0, [&](TrackEntry& t, const AnimationEvent& ev) {
        heard.push_back(t.AnimationName() + " " + ev.name);
    });
    state.SetAnimation(0, "step", false);
    Play(0.25f);
    // A second entry of the same animation that nobody subscribes to. Its "lift" reaches heard
    // only through the state's own Event.
    state.SetAnimation(0, "step", false).mixDuration = 0;
    Play(0.125f);
    EXPECT_EQ(heard, (std::vector<std::string>{"step lift", "step footfall", "step lift"}))
        << "entries made later are heard without subscribing to each";
}

TEST_F(AnimationStateTest, ATrackAtSpeedTwoTakesHalfTheTime) {
    auto& e = Watch(state.SetAnimation(0, "step", false));
    e.timeScale = 2;
    Play(0.125f);
    // At speed 2 one step of 0.125 s covers 0.25 s of the animation, so both events fall into it
    // and both carry track time 0.25.
    EXPECT_TRUE(log.size() == 2 && log.back() == "footfall 0.25 3 left") << log.size();
    Play(0.125f);
    EXPECT_EQ(log.back(), "complete 0.5") << "0.5 s of animation in 0.25 s";
    EXPECT_NEAR(skeleton.FindBone("body")->x, 1, 1e-5f);
    state.timeScale = 0;
    Play(1);
    EXPECT_FLOAT_EQ(e.trackTime, 0.5f) << "the state's own scale stops every track";
}

TEST_F(AnimationStateTest, ACrossfadeBlendsThePosesAndEndsTheOldEntryWhenDone) {
    Watch(state.SetAnimation(0, "raise", false));
    Play(1);
    EXPECT_NEAR(skeleton.FindBone("arm")->rotation, 0, 1e-4f);
    log.clear();
    auto& step = state.SetAnimation(0, "step", false);
    step.mixDuration = 0.5f;
    Play(0.25f);
    // Half of the 0.5 s mix has passed, so the arm is midway between the raised 0 and the 90 it
    // has at rest.
    EXPECT_NEAR(skeleton.FindBone("arm")->rotation, 45, 1e-3f) << "half-way back from the raised arm";
    // The step alone would have the body at 0.5 by now, and the mix lets through half of that,
    // 0.25.
    EXPECT_NEAR(skeleton.FindBone("body")->x, 0.25f, 1e-3f) << "half of the step's pose at 0.25 s";
    // The old entry is still mixed in, so its End must not be raised before the crossfade is over.
    EXPECT_TRUE(log.empty());
    Play(0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"end raise"}));
    EXPECT_NEAR(skeleton.FindBone("arm")->rotation, 90, 1e-4f);
    EXPECT_NEAR(skeleton.FindBone("body")->x, 1, 1e-4f);

    // Track 1 plays over track 0, and fading it out leaves track 0's pose.
    state.SetAnimation(1, "raise", false).trackTime = 1;
    // Track 1 was moved straight to the end of its raise, so one step shows the arm fully up over
    // track 0.
    Play(0.125f);
    EXPECT_NEAR(skeleton.FindBone("arm")->rotation, 0, 1e-4f);
    // The empty animation fades the track out over 0.5 s: at 0.25 s the arm is back to 45, and at
    // 0.5 s track 0 alone sets it, at 90.
    state.SetEmptyAnimation(1, 0.5f);
    Play(0.25f);
    EXPECT_NEAR(skeleton.FindBone("arm")->rotation, 45, 1e-3f);
    Play(0.25f);
    EXPECT_NEAR(skeleton.FindBone("arm")->rotation, 90, 1e-4f);
    EXPECT_TRUE(logged.empty());
}

TEST_F(AnimationStateTest, QueuedEntriesFollowOnAndClearingEndsThem) {
    Watch(state.SetAnimation(0, "step", false));
    auto& raise = Watch(state.AddAnimation(0, "raise", false, 0));
    raise.mixDuration = 0;
    // 0.375 s is still inside the step. The next 0.25 s reach 0.625 s, which is 0.125 s past its
    // end, and the queued entry must begin with that remainder, not at 0.
    Play(0.375f);
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "step");
    Play(0.25f);
    EXPECT_EQ(state.GetCurrent(0), &raise);
    EXPECT_NEAR(raise.trackTime, 0.125f, 1e-5f) << "starts where the step ended";
    // A Ref turns null when its entry is released, so it can be tested after the clearing. The
    // plain reference raise must not be used from then on.
    Ref<TrackEntry> held = &raise;
    state.ClearTrack(0);
    EXPECT_EQ(log.back(), "end raise");
    EXPECT_EQ(state.GetCurrent(0), nullptr);
    EXPECT_FALSE(held) << "an ended entry is gone";
    state.Apply(skeleton);
    EXPECT_FLOAT_EQ(skeleton.FindBone("arm")->rotation, 90) << "a cleared track leaves the set-up pose";
}

TEST_F(AnimationStateTest, ACompletionHandlerMayPlayTheNextAnimation) {
    auto& appear = state.SetAnimation(0, "step", false);
    appear.mixDuration = 0;
    // The handler replaces the current entry from inside the update that raised the completion, so
    // the state has to allow a change of its tracks at that point.
    appear.Complete.Subscribe(&owner, 0, [this](TrackEntry&) { state.SetAnimation(0, "raise", true); });
    Play(0.5f);
    ASSERT_NE(state.GetCurrent(0), nullptr);
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "raise");
    EXPECT_TRUE(state.GetCurrent(0)->loop);
    EXPECT_TRUE(logged.empty());

    // An unknown name still returns a usable entry, with an empty name and no length, so it
    // completes at the first step, at 0.125.
    auto& missing = Watch(state.SetAnimation(0, "fly", false));
    EXPECT_TRUE(LoggedContaining("has no animation \"fly\""));
    Play(0.125f);
    EXPECT_EQ(missing.AnimationName(), "");
    EXPECT_EQ(log.back(), "complete 0.125") << "an unknown animation completes at once, so waiters go on";
}

}  // namespace
