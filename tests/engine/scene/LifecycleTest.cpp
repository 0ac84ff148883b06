// The order of callbacks, re-entrant activation and deferred destruction.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Fixture.h"
#include "engine/scene/Component.h"

using namespace Engine;

namespace {

// Recorder components write "label.Callback" to one shared list as the scene calls them, and the
// tests compare it with the full expected order. Hooks on a Recorder let a test act from inside a
// callback, which is how re-entrant activation and destruction are provoked. The fixture empties
// the list for each test, and tests empty it again after their setup so that only the calls under
// study remain.
std::vector<std::string> calls;

class Recorder : public Component {
public:
    std::string label = "r";
    // Each hook is optional and runs after its callback has been recorded, so whatever the hook
    // causes appears later in the list.
    std::function<void(Recorder&)> onEnable, onCreate, onDisable, onUpdate;

    void OnCreate() override {
        calls.push_back(label + ".Create");
        if (onCreate) onCreate(*this);
    }
    void OnEnable() override {
        calls.push_back(label + ".Enable");
        if (onEnable) onEnable(*this);
    }
    void OnStart() override { calls.push_back(label + ".Start"); }
    void OnUpdate() override {
        calls.push_back(label + ".Update");
        if (onUpdate) onUpdate(*this);
    }
    void OnDisable() override {
        calls.push_back(label + ".Disable");
        if (onDisable) onDisable(*this);
    }
    void OnDestroy() override { calls.push_back(label + ".Destroy"); }
};
REGISTER_COMPONENT(Recorder, "Test.Recorder");

class Early : public Recorder {};
// The last argument is the execution order. It outranks the hierarchy: an Early on a child is
// created, started and updated before a plain Recorder on the parent.
REGISTER_COMPONENT(Early, "Test.Early", -100);

class Quiet : public Component {};  // overrides no per-frame callback
REGISTER_COMPONENT(Quiet, "Test.Quiet");

class LifecycleTest : public EngineTest::EngineFixture {
protected:
    LifecycleTest() { calls.clear(); }
    Recorder& Add(Object& o, std::string label) {
        auto& r = o.AddComponent<Recorder>();
        // The label is set only once AddComponent has returned, so a callback run inside that call
        // would be recorded under the default "r". Tests that check Create by label therefore
        // switch the object off before adding.
        r.label = std::move(label);
        return r;
    }
};

TEST_F(LifecycleTest, ActivationRunsParentsFirstAndLowerExecutionOrderFirst) {
    auto root = Object::Create("Root");
    // Switched off before anything is added, so that all callbacks are held back and then come
    // from the single SetActive(true) below.
    root->SetActive(false);
    auto child = Object::Create("Child", root);
    Add(*root, "parent");
    Add(*child, "child");
    auto& early = child->AddComponent<Early>();
    early.label = "early";
    EXPECT_TRUE(calls.empty()) << "nothing runs on an inactive object";

    root->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"early.Create", "early.Enable", "parent.Create",
                                               "parent.Enable", "child.Create", "child.Enable"}));
    calls.clear();
    Frames(1);
    // Every OnStart comes before the first OnUpdate, and both rounds follow the same order.
    EXPECT_EQ(calls, (std::vector<std::string>{"early.Start", "parent.Start", "child.Start", "early.Update",
                                               "parent.Update", "child.Update"}));
    calls.clear();
    root->SetActive(false);
    root->SetActive(true);
    // Execution order puts early first on the way in, but not on the way out: there it comes last,
    // after the plain component on its own object.
    EXPECT_EQ(calls, (std::vector<std::string>{"parent.Disable", "child.Disable", "early.Disable",
                                               "early.Enable", "parent.Enable", "child.Enable"}))
        << "OnCreate and OnStart run once";
}

TEST_F(LifecycleTest, ActivationIsReentrant) {
    auto a = Object::Create("A");
    auto b = Object::Create("B");
    b->SetActive(false);
    auto& ra = Add(*a, "a");
    Add(*b, "b");
    // A's OnEnable switches B on, which must be fully enabled before A's call returns.
    ra.onEnable = [&](Recorder&) {
        // The activation happens inside this call, so b's Create and Enable must be in the list
        // before the next line adds its own entry.
        b->SetActive(true);
        calls.push_back(b->ActiveInHierarchy() ? "b is on" : "b is off");
    };
    // The object was active when its Recorder was added, so OnCreate is already over. Going off
    // and on again leaves just a.Enable to expect, and the clear in between drops the Disable.
    a->SetActive(false);
    calls.clear();
    a->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Enable", "b.Create", "b.Enable", "b is on"}));

    // A component that switches its own object off inside OnEnable leaves it consistently off.
    auto c = Object::Create("C");
    c->SetActive(false);
    auto& rc = Add(*c, "c");
    rc.onEnable = [&](Recorder& self) { self.object().SetActive(false); };
    calls.clear();
    c->SetActive(true);
    // The nested switch-off wins: OnDisable follows within the same activation, and the outer
    // SetActive(true) does not enable the component again when it resumes.
    EXPECT_EQ(calls, (std::vector<std::string>{"c.Create", "c.Enable", "c.Disable"}));
    EXPECT_FALSE(rc.IsActiveAndEnabled());
}

TEST_F(LifecycleTest, DestructionIsDeferredAndDisablesTheWholeSubtreeFirst) {
    auto root = Object::Create("Root");
    auto child = Object::Create("Child", root);
    auto& r = Add(*root, "root");
    Add(*child, "child");
    Frames(1);
    calls.clear();
    // Asked for twice, from inside a callback.
    r.onUpdate = [&](Recorder& self) {
        self.object().Destroy();
        // The second request must add nothing; each Disable and Destroy is expected once.
        self.object().Destroy();
        calls.push_back(self.object().ActiveInHierarchy() ? "still here" : "gone");
    };
    Ref<Object> childRef = child;
    Frames(1);
    // The object stays active for the rest of the frame, so the child still updates after its
    // parent asked to be destroyed. At the end the whole subtree is disabled before the first
    // OnDestroy, so no component is destroyed while another is still enabled.
    EXPECT_EQ(calls, (std::vector<std::string>{"root.Update", "still here", "child.Update", "root.Disable",
                                               "child.Disable", "root.Destroy", "child.Destroy"}));
    Frames(2);  // the freed components' places in the frame are dropped safely
    EXPECT_FALSE(root) << "a reference to a destroyed object reads as empty";
    EXPECT_FALSE(childRef);
    EXPECT_THROW((void)root->Name(), NullRefError);
}

TEST_F(LifecycleTest, AnErrorInACallbackIsLoggedWithThePathAndTheFrameGoesOn) {
    auto root = Object::Create("Root");
    auto child = Object::Create("Broken", root);
    auto& bad = Add(*child, "bad");
    Add(*root, "good");
    Ref<Object> gone = Object::Create("Gone");
    gone->Destroy();
    // Completes the destruction, so that the reference is empty by the time the hook uses it and
    // Name() throws inside OnUpdate.
    Frames(1);
    bad.onUpdate = [&](Recorder&) { (void)gone->Name(); };
    calls.clear();
    Frames(1);
    EXPECT_TRUE(LoggedContaining("Recorder on Root/Broken"));
    // bad was added first and updates first, although it sits on the child. The entry from good
    // shows that the frame went on after the throw.
    EXPECT_EQ(calls, (std::vector<std::string>{"bad.Update", "good.Update"}));
}

TEST_F(LifecycleTest, AComponentWithoutPerFrameWorkIsNotCalled) {
    for (int i = 0; i < 10; ++i) Object::Create("Q")->AddComponent<Quiet>();
    Frames(2);
    // skipPhases is a set of bits. A non-zero result means that Update is marked as skipped for
    // the type as a whole, not for single instances.
    EXPECT_NE(ComponentTypes::Of<Quiet>().skipPhases & static_cast<unsigned>(Phase::Update), 0u);
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldPositionUnlessTold) {
    auto a = Object::Create("A");
    a->SetLocalPosition({10, 0, 0});
    a->SetLocalScale({2, 2, 1});
    auto b = Object::Create("B");
    b->SetLocalPosition({4, 6, 0});
    b->SetParent(a);
    EXPECT_FLOAT_EQ(b->Position().x, 4);
    EXPECT_FLOAT_EQ(b->Position().y, 6);
    // The world x of 4 is kept under a parent at 10 with scale 2, so the local x becomes (4 - 10)
    // / 2 = -3.
    EXPECT_FLOAT_EQ(b->LocalPosition().x, -3);
    b->SetParent(Ref<Object>{}, false);
    // With false the local position is kept instead: without a parent, the local -3 is now the
    // world x.
    EXPECT_FLOAT_EQ(b->Position().x, -3);
    EXPECT_EQ(b->Path(), "B");
}

}  // namespace

TEST_F(LifecycleTest, AnObjectSwitchedOffAndOnWithinAFrameIsUpdatedOnce) {
    // A state machine leaves a state and comes back to it in one frame.
    auto o = Object::Create("State");
    Add(*o, "s");
    Frames(1);
    calls.clear();
    o->SetActive(false);
    o->SetActive(true);
    o->SetActive(false);
    o->SetActive(true);
    Frames(1);
    // Only updates are counted, since the list also holds the Disable and Enable entries of the
    // switching. A place in the frame left over from an earlier activation would show up as a
    // second update.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "s.Update"), 1);
}
