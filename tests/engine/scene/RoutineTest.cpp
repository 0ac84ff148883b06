// Routines: waits, order, ownership, and stopping from inside.

#include <string>
#include <vector>

#include "engine/Fixture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

using namespace Engine;

namespace {

// Each routine here writes marks to its component's log around its waits, so the log shows which
// waits have ended and in what order. A test calls one of these methods to make a routine, hands
// it to StartRoutine, which runs it up to its first wait, and then lets frames or seconds pass.
// The log belongs to the component, so tests need no shared state to clear.
class Runner : public Component {
public:
    std::vector<std::string> log;
    // Set by the test from what StartRoutine returns. StopsItself may read it only after its first
    // wait, because the code before that wait runs before the assignment.
    RoutineHandle self;
    bool flag = false;

    // The name is taken by value so that the routine keeps its own copy; a reference to the
    // caller's temporary would dangle after the first wait.
    Routine Steps(std::string name) {
        log.push_back(name + ":0");
        co_await NextFrame();
        log.push_back(name + ":1");
        co_await Wait(0.5f);
        log.push_back(name + ":2");
    }
    Routine UntilFlag() {
        co_await Until([this] { return flag; });
        log.push_back("flag");
    }
    Routine Outer() {
        log.push_back("outer:0");
        co_await Inner();
        log.push_back("outer:1");
    }
    Routine Inner() {
        log.push_back("inner:0");
        co_await NextFrame();
        log.push_back("inner:1");
    }
    Routine StopsItself() {
        log.push_back("a");
        co_await NextFrame();
        StopRoutine(self);
        log.push_back("b");  // a routine runs on until its next wait
        co_await NextFrame();
        log.push_back("never");
    }
    Routine DeactivatesOwnObject() {
        co_await NextFrame();
        // Switching the object off ends its routines, but the running one still goes on to its
        // next wait, so "after" is logged.
        object().SetActive(false);
        log.push_back("after");
        co_await NextFrame();
        log.push_back("never");
    }
    Routine Realtime() {
        co_await WaitRealtime(0.25f);
        log.push_back("real");
    }
    Routine Throws() {
        co_await NextFrame();
        throw std::runtime_error("boom");
    }
    Routine EverySteps(int n) {
        // Each wait is good for one wake only, so the loop has to ask again for every step.
        for (int i = 0; i < n; ++i) {
            co_await NextFixedStep();
            log.push_back("step");
        }
    }
    Routine FrameEnds(int n) {
        for (int i = 0; i < n; ++i) {
            co_await EndOfFrame();
            log.push_back("end");
        }
    }
};
REGISTER_COMPONENT(Runner, "Test.Runner");

using RoutineTest = EngineTest::EngineFixture;

TEST_F(RoutineTest, RunsToTheFirstWaitInsideStartAndWakesInStartOrder) {
    auto& r = Object::Create("R")->AddComponent<Runner>();
    r.StartRoutine(r.Steps("x"));
    r.StartRoutine(r.Steps("y"));
    EXPECT_EQ(r.log, (std::vector<std::string>{"x:0", "y:0"}));
    Frames(1);
    EXPECT_EQ(r.log, (std::vector<std::string>{"x:0", "y:0", "x:1", "y:1"}));
    // The wait of 0.5 s began in the frame above: 0.45 s falls short of it, and the further 0.1 s
    // passes it at 0.55 s.
    Seconds(0.45f);
    EXPECT_EQ(r.log.size(), 4u);
    Seconds(0.1f);
    EXPECT_EQ(r.log.back(), "y:2");
    EXPECT_EQ(runtime.GetScene().GetRoutines().Count(), 0u);
}

TEST_F(RoutineTest, ScaledWaitsStopAtTimeScaleZeroButRealtimeWaitsDoNot) {
    auto& r = Object::Create("R")->AddComponent<Runner>();
    Time::SetScale(0);
    r.StartRoutine(r.Steps("x"));
    r.StartRoutine(r.Realtime());
    Seconds(1);
    // At scale zero frames still pass, so NextFrame wakes and "x:1" is logged. The scaled 0.5 s
    // wait makes no progress in that second, while the realtime wait of 0.25 s ends.
    EXPECT_EQ(r.log, (std::vector<std::string>{"x:0", "x:1", "real"}));
    Time::SetScale(1);
    Seconds(1);
    EXPECT_EQ(r.log.back(), "x:2");
}

TEST_F(RoutineTest, ConditionsAndNestedRoutines) {
    auto& r = Object::Create("R")->AddComponent<Runner>();
    r.StartRoutine(r.UntilFlag());
    r.StartRoutine(r.Outer());
    // UntilFlag has been waiting since before Outer and must stay silent through these frames, as
    // its condition is still false.
    Frames(3);
    EXPECT_EQ(r.log, (std::vector<std::string>{"outer:0", "inner:0", "inner:1", "outer:1"}))
        << "the outer routine goes on in the frame the inner one ends";
    r.flag = true;
    Frames(1);
    EXPECT_EQ(r.log.back(), "flag");
}

TEST_F(RoutineTest, ARoutineThatStopsItselfOrLosesItsObject) {
    auto& r = Object::Create("R")->AddComponent<Runner>();
    r.self = r.StartRoutine(r.StopsItself());
    auto& d = Object::Create("D")->AddComponent<Runner>();
    auto h = d.StartRoutine(d.DeactivatesOwnObject());
    Frames(3);
    EXPECT_EQ(r.log, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(d.log, (std::vector<std::string>{"after"}));
    EXPECT_FALSE(h.IsRunning());
    d.object().SetActive(true);
    Frames(2);
    EXPECT_EQ(d.log, (std::vector<std::string>{"after"})) << "reactivation does not resume a routine";

    auto obj = Object::Create("Gone");
    auto& g = obj->AddComponent<Runner>();
    auto gh = g.StartRoutine(g.Steps("g"));
    obj->Destroy();
    Frames(2);
    EXPECT_FALSE(gh.IsRunning());
    // Stopped routines must also leave the scene's list, whether they ended by StopRoutine, by
    // deactivation or with their object.
    EXPECT_EQ(runtime.GetScene().GetRoutines().Count(), 0u);
}

TEST_F(RoutineTest, FixedStepAndFrameEndWaitsWakeEachTime) {
    auto& r = Object::Create("R")->AddComponent<Runner>();
    Frames(3);  // nobody waits for either yet
    r.StartRoutine(r.EverySteps(3));
    // Four frames for three waits: the spare one shows that the routine has ended and logs no
    // more.
    for (int i = 0; i < 4; ++i) runtime.FrameWithoutDrawing(Time::FixedStep);  // one step a frame
    EXPECT_EQ(r.log, (std::vector<std::string>{"step", "step", "step"}));
    r.log.clear();
    r.StartRoutine(r.FrameEnds(2));
    Frames(3);
    EXPECT_EQ(r.log, (std::vector<std::string>{"end", "end"}));
}

TEST_F(RoutineTest, AFailingRoutineIsLoggedAndEnds) {
    auto& r = Object::Create("Thrower")->AddComponent<Runner>();
    // The routine waits a frame before it throws, so the error arises while the scene resumes it
    // and not inside this call.
    auto h = r.StartRoutine(r.Throws());
    Frames(2);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(LoggedContaining("boom in a routine of Runner on Thrower"));
}

TEST_F(RoutineTest, AnInactiveObjectCannotStartOne) {
    auto o = Object::Create("Off");
    auto& r = o->AddComponent<Runner>();
    o->SetActive(false);
    auto h = r.StartRoutine(r.Steps("x"));
    EXPECT_FALSE(h.IsRunning());
    // Not even "x:0" is there: calling Steps only makes the routine, and its body begins in
    // StartRoutine, which refuses here.
    EXPECT_TRUE(r.log.empty());
}

}  // namespace
