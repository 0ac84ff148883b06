// Start-up registration: the container runs before every other component and files what the scene has.

#include "core/events/EventController.h"
#include "core/game/LevelCollector.h"
#include "core/services/ServiceLocator.h"
#include "core/services/ServicesContainer.h"
#include "engine/Fixture.h"

namespace Kiro::Test {

using ZUB::Common::ServiceLocator::ServiceLocator;

class EarlyReader : public Engine::Component {
public:
    bool sawHub = false;

private:
    // Looks once, at creation, so sawHub stays false if the hub is registered any later.
    void OnCreate() override { sawHub = ServiceLocator::Find<Events::IEvent>().Get() != nullptr; }
};
REGISTER_COMPONENT(EarlyReader, "Kiro.Test.EarlyReader");

using ServicesContainerTest = EngineTest::EngineFixture;

TEST_F(ServicesContainerTest, FilesTheSceneServicesBeforeAnyOtherComponentIsCreated) {
    auto scene = Engine::Object::Create("Scene");
    // Holds back OnCreate while the objects are put together; activating the scene then creates
    // the components in their set order. The reader is added first and the container last, so the
    // order of adding can't make the test pass.
    scene->SetActive(false);
    auto& reader = Engine::Object::Create("Reader", scene)->AddComponent<EarlyReader>();
    auto& hub = Engine::Object::Create("Hub", scene)->AddComponent<Events::EventController>();
    Engine::Object::Create("Services", scene)->AddComponent<Game::ServicesContainer>();
    scene->SetActive(true);
    EXPECT_TRUE(reader.sawHub) << "the container's order of -300 puts it first";
    EXPECT_EQ(ServiceLocator::Current()->Get<Events::IEvent>().Get(), &hub);
    // The scene has no level collector, so the container registers a null one: the key is present,
    // Get returns empty and nothing is logged as missing.
    EXPECT_TRUE(ServiceLocator::Current()->HasService<Game::ILevelCollector>()) << "filed as none";
    EXPECT_FALSE(ServiceLocator::Current()->Get<Game::ILevelCollector>());
    EXPECT_FALSE(LoggedContaining("not registered"));
}

}  // namespace Kiro::Test
