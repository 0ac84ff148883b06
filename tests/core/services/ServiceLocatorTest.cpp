// The registry: one service per interface name, and loud failures.

#include "core/services/ServiceLocator.h"
#include "engine/Fixture.h"
#include "engine/scene/Component.h"

using namespace ZUB::Common::ServiceLocator;

namespace Kiro::Test {

class ITestLevel : public IGameService {
public:
    virtual int Speed() const = 0;
};
class TestLevel : public Engine::Component, public ITestLevel {
public:
    int speed = 3;
    int Speed() const override { return speed; }
};
REGISTER_COMPONENT(TestLevel, "Kiro.Test.TestLevel");

class ServiceLocatorTest : public EngineTest::EngineFixture {
protected:
    // GoogleTest builds a new fixture for each test, so Initialize gives every test an empty
    // registry and no test sees what another one registered.
    ServiceLocatorTest() { ServiceLocator::Initialize(); }
    // Asks for the current registry on each call instead of keeping a reference, because a test
    // may call Initialize again halfway through.
    ServiceLocator& Registry() { return *ServiceLocator::Current(); }
};

TEST_F(ServiceLocatorTest, FilesAServiceUnderItsInterfaceName) {
    // The key is the bare class name without Kiro::Test, the same name that the log messages below
    // quote.
    EXPECT_EQ(ServiceLocator::KeyOf(typeid(ITestLevel)), "ITestLevel");
    auto& level = Engine::Object::Create("Level")->AddComponent<TestLevel>();
    Registry().Register<ITestLevel>(&level);
    EXPECT_TRUE(Registry().HasService<ITestLevel>());
    EXPECT_EQ(Registry().Get<ITestLevel>()->Speed(), 3);
}

TEST_F(ServiceLocatorTest, ASecondRegistrationKeepsTheFirst) {
    auto& first = Engine::Object::Create("A")->AddComponent<TestLevel>();
    auto& second = Engine::Object::Create("B")->AddComponent<TestLevel>();
    // Gives the two levels different speeds, so the 3 read at the end can only come from the
    // first.
    second.speed = 9;
    Registry().Register<ITestLevel>(&first);
    Registry().Register<ITestLevel>(&second);
    EXPECT_TRUE(
        LoggedContaining("Attempted to register service of type ITestLevel which is already registered with "
                         "the ServiceLocator."));
    EXPECT_EQ(Registry().Get<ITestLevel>()->Speed(), 3);
}

TEST_F(ServiceLocatorTest, GetOfAMissingServiceLogsAndThrowsAndHasServiceDoesNot) {
    EXPECT_FALSE(Registry().HasService<ITestLevel>());
    // Has to come before Get, which logs on a miss and would hide whether HasService had logged
    // too.
    EXPECT_TRUE(logged.empty());
    EXPECT_THROW(Registry().Get<ITestLevel>(), std::logic_error);
    EXPECT_TRUE(LoggedContaining("ITestLevel not registered with ServiceLocator"));
    Registry().Unregister<ITestLevel>();
    EXPECT_TRUE(
        LoggedContaining("Attempted to unregister service of type ITestLevel which is not registered"));
}

TEST_F(ServiceLocatorTest, AServiceFiledAsNoneIsThereButEmpty) {
    // The cast gives the null pointer a component type for Register. A null entry still counts as
    // registered: HasService returns true and Get returns an empty result instead of throwing.
    Registry().Register<ITestLevel>(static_cast<TestLevel*>(nullptr));
    EXPECT_TRUE(Registry().HasService<ITestLevel>());
    EXPECT_FALSE(Registry().Get<ITestLevel>());
    EXPECT_TRUE(logged.empty());
}

TEST_F(ServiceLocatorTest, InitializeDropsEverything) {
    auto& level = Engine::Object::Create("Level")->AddComponent<TestLevel>();
    Registry().Register<ITestLevel>(&level);
    ServiceLocator::Initialize();
    EXPECT_FALSE(Registry().HasService<ITestLevel>());
    EXPECT_THROW(Registry().Get<ITestLevel>(), std::logic_error);
}

}  // namespace Kiro::Test
