// The state animator: triggers, conditions, exit times, normalised time, events and property clips.

#include <string>
#include <vector>

#include "engine/Fixture.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/assets/DataNode.h"

using namespace Engine;

namespace {

/// Anything with a colour, as a clip sees it.
class Tinted : public Component {
public:
    Color color;
    void Describe(Fields& f) override { f.Optional(FIELD(color)); }
};
// Gives the type the name under which content can refer to it.
REGISTER_COMPONENT(Tinted, "Test.Tinted");

// Builds a stick figure with a skeleton, an animator and a tinted child, and drives it through the
// animator's parameters and frames of 1/60 s. State and Playing read the two sides that must
// agree, the animator's current state and the animation on the skeleton's track 0, while events
// collects what the animator raises.
class AnimatorTest : public EngineTest::EngineFixture {
protected:
    AnimatorTest() {
        auto o = Object::Create("Stick");
        // The object is kept inactive while it is put together. Active, its components could start
        // before the figure, the controller and the subscription are in place.
        o->SetActive(false);
        marker = Object::Create("Marker", o);
        tint = &marker->AddComponent<Tinted>();
        skeleton = &o->AddComponent<SkeletonAnimation>();
        skeleton->figure = FigureRef("animation-test/stick");
        animator = &o->AddComponent<Animator>();
        animator->controller = &runtime.GetAssets().Data<AnimatorController>("animation-test/stick-animator");
        animator->Event.Subscribe(animator, 0, [this](const std::string& e) { events.push_back(e); });
        // Starts the animator with everything set, so the tests find the entry state playing
        // before they run a frame.
        o->SetActive(true);
    }
    std::string State() const { return std::string(animator->GetCurrentState().name); }
    // Reads track 0 unchecked, so it may be called only while something plays there.
    std::string Playing() const { return skeleton->AnimationState().GetCurrent(0)->AnimationName(); }

    Ref<Object> marker;
    Tinted* tint = nullptr;
    SkeletonAnimation* skeleton = nullptr;
    Animator* animator = nullptr;
    std::vector<std::string> events;
};

TEST_F(AnimatorTest, ATriggerTakesItsTransitionOnceAndAnExitTimeLeadsBack) {
    EXPECT_EQ(State(), "Idle");
    EXPECT_EQ(Playing(), "curves") << "the entry state plays at once";
    Frames(1);
    animator->SetTrigger("Raise");
    Frames(1);
    EXPECT_EQ(State(), "Raise");
    EXPECT_EQ(Playing(), "raise");
    EXPECT_FLOAT_EQ(skeleton->AnimationState().GetCurrent(0)->mixDuration, 0.25f)
        << "the transition's crossfade";
    EXPECT_TRUE(animator->IsInTransition());
    // The frame that took the transition already counted towards the raise, so 59 more make 60,
    // the full second and a normalised time of 1. The exit is taken on the frame after that.
    Frames(59);
    EXPECT_EQ(State(), "Raise");
    EXPECT_NEAR(animator->GetCurrentState().normalizedTime, 1, 1e-3f);
    Frames(1);
    EXPECT_EQ(State(), "Idle") << "back once the raise has played through";
    // A trigger left set would start the raise again within these frames.
    Frames(5);
    EXPECT_EQ(State(), "Idle") << "the trigger was used up";
    EXPECT_EQ(events, (std::vector<std::string>{"top"}));
}

TEST_F(AnimatorTest, BoolConditionsHoldTheStateAndSpeedScalesNormalisedTime) {
    animator->SetBool("Walking", true);
    EXPECT_TRUE(animator->GetBool("Walking"));
    Frames(1);
    EXPECT_EQ(State(), "Walk");
    Frames(8);
    // The frame of the transition counts here as well: 9 / 60 s at speed 2 is 0.3 s of animation,
    // and 0.3 of 0.5 s is 0.6.
    EXPECT_NEAR(animator->GetCurrentState().normalizedTime, 0.6f, 1e-3f)
        << "9 frames of a 0.5 s step at speed 2";
    EXPECT_NEAR(skeleton->AnimationState().GetCurrent(0)->trackTime, 0.3f, 1e-3f)
        << "the skeleton keeps pace";
    // The step loops several times in this second, and the state may change only when the bool
    // does.
    Seconds(1);
    EXPECT_EQ(State(), "Walk");
    animator->SetBool("Walking", false);
    Frames(1);
    EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorTest, EventsFireOncePerLoopAtTheirNormalisedTime) {
    // Stops short of the event, and the next 0.1 s carry the time over it, from 0.45 to 0.55.
    Seconds(0.45f);
    EXPECT_TRUE(events.empty());
    Seconds(0.1f);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_NEAR(animator->GetCurrentState().normalizedTime, 0.55f, 0.02f);
    Seconds(2);
    EXPECT_EQ(events, (std::vector<std::string>{"tick", "tick", "tick"}));
    // Normalised time is not wrapped: the whole part counts the loops done, two here, and the
    // event came once in each of the three begun.
    EXPECT_NEAR(animator->GetCurrentState().normalizedTime, 2.55f, 0.02f);

    events.clear();
    // The second argument is a normalised start. The raise lasts 1 s, so 0.5 puts the track at 0.5
    // s, and the change is there at once, with no frame in between.
    animator->Play("Raise", 0.5f);
    EXPECT_EQ(State(), "Raise");
    EXPECT_NEAR(skeleton->AnimationState().GetCurrent(0)->trackTime, 0.5f, 1e-5f);
    Seconds(0.25f);
    EXPECT_NEAR(animator->GetCurrentState().normalizedTime, 0.75f, 1e-3f);
}

TEST_F(AnimatorTest, AClipAnimatesPropertiesOfTheObjectAndItsChildren) {
    animator->SetFloat("Height", 3);
    Frames(1);
    EXPECT_EQ(State(), "Pop") << "from any state, once every condition holds";
    Seconds(0.2f);
    // One frame for the transition and twelve for the 0.2 s make 13 / 60 s. The scale grows by 2 a
    // second, so it is 1 + 2 × 0.2167 = 1.433.
    EXPECT_NEAR(animator->object().LocalScale().x, 1.4f + 2.0f / 60, 0.02f);
    EXPECT_TRUE(marker->ActiveSelf());
    // The child's alpha falls by 2 a second over the same 13 frames: 1 - 0.433 = 0.567.
    EXPECT_NEAR(tint->color.a, 0.6f - 1.0f / 30, 0.02f);
    Seconds(0.1f);
    EXPECT_FALSE(marker->ActiveSelf());
    // The conditions still hold all this time. A transition from any state must not enter the
    // state it is already in, or the clip would begin again and the scale would not rest at 2.
    Seconds(1);
    EXPECT_EQ(State(), "Pop") << "it does not restart itself";
    EXPECT_FLOAT_EQ(animator->object().LocalScale().x, 2);
    EXPECT_FLOAT_EQ(animator->object().LocalScale().z, 1);
}

TEST_F(AnimatorTest, ADisabledAnimatorHoldsAndStartsAgainWhenEnabled) {
    animator->SetBool("Walking", true);
    Frames(2);
    animator->SetEnabled(false);
    Seconds(1);
    // Disabling keeps the current state. It is the enabling that goes back to the entry state and
    // resets the parameters.
    EXPECT_EQ(State(), "Walk");
    animator->SetEnabled(true);
    EXPECT_EQ(State(), "Idle");
    EXPECT_FALSE(animator->GetBool("Walking")) << "parameters start from their defaults";
    // Level is not set in this test, so 2 is the default from the controller.
    EXPECT_EQ(animator->GetInteger("Level"), 2);

    // "Walking" exists but is a bool, so setting it as a float draws a warning like an unknown
    // name does. "Jump" is set twice and warned about once, which makes two in all.
    animator->SetFloat("Walking", 1);
    animator->SetTrigger("Jump");
    animator->SetTrigger("Jump");
    EXPECT_EQ(logged.size(), 2u) << "one warning per name";
    EXPECT_TRUE(LoggedContaining("no float parameter \"Walking\""));
    EXPECT_TRUE(LoggedContaining("no trigger parameter \"Jump\""));
}

TEST_F(AnimatorTest, FaultsInAControllerNameTheLine) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Each expected text begins with the line of the fault in the YAML: in the first case the
    // transition to B stands on the third line, hence "3:".
    for (auto c : {
             Case{"states: [{name: A}]\ntransitions:\n  - {from: A, to: B}\n", "3: to: no state \"B\""},
             Case{"states: [{name: A}]\ntransitions:\n  - {to: A, conditions: [{parameter: X}]}\n",
                  "3: parameter: no parameter \"X\""},
             Case{"parameters: [{name: X, type: Float}]\nstates: [{name: A}]\ntransitions:\n"
                  "  - {to: A, conditions: [{parameter: X}]}\n",
                  "4: mode: \"X\" cannot be tested that way"},
             Case{"states: [{name: A, moton: a}]\n", "1: moton: is not a field here"},
             Case{"entry: Z\nstates: [{name: A}]\n", "1: entry: no state \"Z\""},
         }) {
        try {
            AnimatorController controller;
            LoadContext ctx;
            LoadFields(controller, DataNode::ParseText(c.text, "controller.yaml"), ctx);
            // Reading the fields and this check afterwards share one try block, so the test does
            // not depend on which of them finds the fault.
            controller.OnLoaded();
            // Reached only if nothing was thrown, so a controller that loads in spite of its fault
            // fails the test.
            ADD_FAILURE() << c.text << " loaded";
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
}

}  // namespace
