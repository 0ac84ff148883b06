// How states are found, entered, left and remembered.

#include <string>
#include <vector>

#include "core/fsm/FSM_StateManager.h"
#include "engine/Fixture.h"

using namespace Engine;
using namespace ZUB_Core::FSM;

namespace Kiro::Test {

// The states write here and the tests compare the whole list, so an extra, missing or misplaced
// call fails a test. It is a global and outlives a test, which is why the fixture's constructor
// clears it.
std::vector<std::string> trail;

// Each entry also carries the state of the object at the time of the call: " (inactive!)" if it is
// not yet switched on when OnActivate() runs, " (still active!)" if it is not yet switched off
// when OnDeactivate() runs. Comparing plain entries such as "leave A" therefore checks the order
// of switching and calling too.
class State_Test_Base : public FSM_GameState {
public:
    FSM_StateManager* Fsm() const { return object().GetComponentInParent<FSM_StateManager>(); }
    std::string Name() const { return object().Name(); }
    void OnActivate() override {
        // Read during the call, so "from A" appears only if the machine has recorded the previous
        // state before it tells the new one.
        auto last = Fsm()->LastState();
        trail.push_back("enter " + Name() + " from " + (last ? last->object().Name() : "-") +
                        (object().ActiveInHierarchy() ? "" : " (inactive!)"));
    }
    void OnDeactivate() override {
        trail.push_back("leave " + Name() + (object().ActiveSelf() ? " (still active!)" : ""));
    }
};
class State_Test_A : public State_Test_Base {};
class State_Test_B : public State_Test_Base {};
class State_Test_PassOn : public State_Test_Base {
public:
    // The entry is logged first, then a second change is asked for while the machine is still
    // inside the ChangeState() that entered this state.
    void OnActivate() override {
        State_Test_Base::OnActivate();
        Fsm()->ChangeState<State_Test_A>();
    }
};
// Registered but never added under the machine, so a search for it has to fail.
class State_Test_Missing : public State_Test_Base {};

REGISTER_COMPONENT(State_Test_Base, "Kiro.Test.State_Test_Base");
REGISTER_COMPONENT(State_Test_A, "Kiro.Test.State_Test_A");
REGISTER_COMPONENT(State_Test_B, "Kiro.Test.State_Test_B");
REGISTER_COMPONENT(State_Test_PassOn, "Kiro.Test.State_Test_PassOn");
REGISTER_COMPONENT(State_Test_Missing, "Kiro.Test.State_Test_Missing");

class StateMachineTest : public EngineTest::EngineFixture {
protected:
    StateMachineTest() {
        trail.clear();
        host = Object::Create("Machine");
        // Switched off before the machine is added, so nothing is entered until a test has set
        // initialState and switches the host on. The children are made in the order A, B, PassOn,
        // which the base class search relies on.
        host->SetActive(false);
        fsm = &host->AddComponent<FSM_StateManager>();
        a = &Object::Create("A", host)->AddComponent<State_Test_A>();
        b = &Object::Create("B", host)->AddComponent<State_Test_B>();
        passOn = &Object::Create("PassOn", host)->AddComponent<State_Test_PassOn>();
    }
    Ref<Object> host;
    FSM_StateManager* fsm;
    State_Test_A* a;
    State_Test_B* b;
    State_Test_PassOn* passOn;
};

TEST_F(StateMachineTest, EnablingEntersTheInitialStateWithOnlyItsObjectActive) {
    fsm->initialState = b;
    host->SetActive(true);
    EXPECT_EQ(fsm->currentState.Get(), b);
    EXPECT_FALSE(a->object().ActiveSelf());
    EXPECT_TRUE(b->object().ActiveSelf());
    EXPECT_EQ(trail, (std::vector<std::string>{"enter B from -"}));
    EXPECT_EQ(fsm->AllStates().size(), 3u);
}

TEST_F(StateMachineTest, WithoutAnInitialStateItLogsAndALaterChangeCallsNoDeactivate) {
    host->SetActive(true);
    EXPECT_TRUE(LoggedContaining("FSM_StateManager PLEASE set initial state"));
    EXPECT_FALSE(fsm->currentState);
    fsm->ChangeState<State_Test_A>();
    // No "leave" entry comes first, as there was no current state to tell, and "-" shows that none
    // was remembered either.
    EXPECT_EQ(trail, (std::vector<std::string>{"enter A from -"}));
}

TEST_F(StateMachineTest, ChangesRememberTheLastStateAndReenterTheCurrentOne) {
    fsm->initialState = a;
    host->SetActive(true);
    fsm->ChangeState<State_Test_B>();
    // Asking for the current state again is not skipped: B is left and entered once more, and
    // becomes its own last state.
    fsm->ChangeState<State_Test_B>();
    EXPECT_EQ(trail, (std::vector<std::string>{"enter A from -", "leave A", "enter B from A", "leave B",
                                               "enter B from B"}));
    EXPECT_EQ(fsm->LastState().Get(), b);
}

TEST_F(StateMachineTest, ABaseClassFindsTheFirstStateDerivedFromIt) {
    fsm->initialState = b;
    host->SetActive(true);
    fsm->ChangeState<State_Test_Base>();
    // A, B and PassOn all derive from the base. A is the first child, so it is chosen although B
    // is the current state.
    EXPECT_EQ(fsm->currentState.Get(), a);
}

TEST_F(StateMachineTest, AStateThatChangesInOnActivateHandsOverAtOnce) {
    fsm->initialState = b;
    host->SetActive(true);
    // Two changes are nested here: B to PassOn, then PassOn to A from within its OnActivate().
    // When the outer call returns it must not put PassOn back as the current state.
    fsm->ChangeState<State_Test_PassOn>();
    EXPECT_EQ(fsm->currentState.Get(), a);
    EXPECT_EQ(fsm->LastState().Get(), passOn);
    EXPECT_FALSE(passOn->object().ActiveSelf());
}

TEST_F(StateMachineTest, AMissingStateLeavesNoneActiveAndWarnsWithTheFullName) {
    fsm->initialState = a;
    host->SetActive(true);
    // The old state is left although the search fails: A's object goes off and A is remembered,
    // but nothing takes its place.
    fsm->ChangeState<State_Test_Missing>();
    EXPECT_FALSE(fsm->currentState);
    EXPECT_FALSE(a->object().ActiveSelf());
    EXPECT_TRUE(
        LoggedContaining("FSM_StateManager:: WARNING could not find State Kiro.Test.State_Test_Missing"));
    EXPECT_EQ(fsm->LastState().Get(), a);
}

TEST_F(StateMachineTest, DisablingTellsTheCurrentStateUnlessQuitting) {
    fsm->initialState = a;
    host->SetActive(true);
    host->SetActive(false);
    // Disabling the machine calls OnDeactivate() without switching off the state's own object, so
    // here the mark is the expected result.
    EXPECT_EQ(trail.back(), "leave A (still active!)") << "its object stays switched on";
    EXPECT_EQ(fsm->currentState.Get(), a);
    host->SetActive(true);
    // Cleared with the machine running and A current, so an entry found afterwards could only come
    // from quitting.
    trail.clear();
    runtime.Quit();
    EXPECT_TRUE(trail.empty());
}

}  // namespace Kiro::Test
