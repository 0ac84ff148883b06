// The hub: raises reach the subscribers of the named event, the three short raise names included.

#include "core/events/EventController.h"
#include "engine/Fixture.h"

namespace Kiro::Test {

class HubListener : public Engine::Component {
public:
    int entered = 0, boosters = 0, letters = 0;
    char lastLetter = 0;
    void OnEntered() { ++entered; }
    void OnBooster(Meta::BoosterType) { ++boosters; }
    void OnLetter(char c) {
        ++letters;
        lastLetter = c;
    }
};
REGISTER_COMPONENT(HubListener, "Kiro.Test.HubListener");

using EventHubTest = EngineTest::EngineFixture;

TEST_F(EventHubTest, RaisesReachTheirEventsThroughTheInterface) {
    auto& hub = Engine::Object::Create("Hub")->AddComponent<Events::EventController>();
    auto& listener = Engine::Object::Create("L")->AddComponent<HubListener>();
    Events::IEvent& events = hub;
    events.LevelFastForwardEntered().Subscribe(&listener, &HubListener::OnEntered);
    events.PlayerBoosterSelected().Subscribe(&listener, &HubListener::OnBooster);
    events.PlayerPickedLetter().Subscribe(&listener, &HubListener::OnLetter);
    events.InvokeFastForwardEntered();
    events.InvokeBoosterSelected(static_cast<Meta::BoosterType>(3));
    events.InvokePlayerPickedLetter('K');
    events.InvokeGoKiroPressed();  // no listeners: nothing happens
    hub.InvokeMetaLoaded({});      // the class alone offers it
    EXPECT_EQ(listener.entered, 1);
    EXPECT_EQ(listener.boosters, 1);
    EXPECT_EQ(listener.lastLetter, 'K');
}

}  // namespace Kiro::Test
