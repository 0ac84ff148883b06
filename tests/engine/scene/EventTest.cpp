// Events call the handlers subscribed when the raise began, in order, and skip owners that are gone.

#include <string>
#include <vector>

#include "engine/Fixture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

using namespace Engine;

namespace {

// Listeners append their name and the raised value to one shared list, and each test compares that
// list with the exact calls it expects. The event and the list are globals that outlive a test, so
// the fixture's constructor empties both before each one.
Event<int> hub;
std::vector<std::string> heard;

class Listener : public Component {
public:
    std::string name;
    // Runs after the entry is recorded, so a listener that throws or changes subscriptions here
    // has already been heard.
    std::function<void()> extra;
    void OnValue(int v) {
        heard.push_back(name + std::to_string(v));
        if (extra) extra();
    }
};
REGISTER_COMPONENT(Listener, "Test.Listener");

class EventTest : public EngineTest::EngineFixture {
protected:
    EventTest() {
        heard.clear();
        hub.Clear();
    }
    Listener& Make(std::string name) {
        // The object takes its name first; moving the string before this call would leave Create
        // with a moved-from name.
        auto& l = Object::Create(name)->AddComponent<Listener>();
        l.name = std::move(name);
        return l;
    }
};

TEST_F(EventTest, ChangesDuringARaiseCountFromTheNextRaise) {
    auto& a = Make("a");
    auto& b = Make("b");
    auto& c = Make("c");
    hub.Subscribe(&a, &Listener::OnValue);
    hub.Subscribe(&b, &Listener::OnValue);
    a.extra = [&] {
        hub.Unsubscribe(&b, &Listener::OnValue);
        hub.Subscribe(&c, &Listener::OnValue);
    };
    hub.Invoke(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1"}));
    // Left in place, the hook would subscribe c once more on the second raise.
    a.extra = nullptr;
    hub.Invoke(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1", "a2", "c2"}));
}

TEST_F(EventTest, TwiceSubscribedIsCalledTwiceAndUnsubscribeRemovesOne) {
    auto& a = Make("a");
    hub.Subscribe(&a, &Listener::OnValue);
    hub.Subscribe(&a, &Listener::OnValue);
    hub.Invoke(1);
    hub.Unsubscribe(&a, &Listener::OnValue);
    hub.Invoke(2);
    hub.Unsubscribe(&a, &Listener::OnValue);
    hub.Unsubscribe(&a, &Listener::OnValue);  // nothing left: harmless
    hub.Invoke(3);
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "a1", "a2"}));
}

TEST_F(EventTest, AHandlerWhoseOwnerIsGoneIsSkipped) {
    auto& a = Make("a");
    auto& b = Make("b");
    hub.Subscribe(&a, &Listener::OnValue);
    hub.Subscribe(&b, &Listener::OnValue);
    // a destroys b's object during the raise; b is still called this frame, since it lives until the end.
    a.object().Destroy();
    // Destroy only takes effect at the end of a frame, so one must pass before the raise. Nobody
    // unsubscribes a: its entry is still in the event when the owner is gone.
    Frames(1);
    hub.Invoke(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"b1"}));
}

TEST_F(EventTest, AFailingHandlerDoesNotStopTheOthers) {
    auto& a = Make("a");
    auto& b = Make("b");
    a.extra = [] { throw std::runtime_error("bad handler"); };
    hub.Subscribe(&a, &Listener::OnValue);
    hub.Subscribe(&b, &Listener::OnValue);
    hub.Invoke(5);
    EXPECT_EQ(heard, (std::vector<std::string>{"a5", "b5"}));
    // The raise catches the exception itself and logs its text, so Invoke returns normally.
    EXPECT_TRUE(LoggedContaining("bad handler"));
}

}  // namespace
