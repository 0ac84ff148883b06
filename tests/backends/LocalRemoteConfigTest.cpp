// The local remote configuration outlived by its answers.

#include <memory>

#include "backends/local/LocalRemoteConfig.h"
#include "engine/Fixture.h"
#include "online/OnlineFixture.h"

namespace Kiro::BackendsTest {
namespace {

using Backends::Local::LocalRemoteConfig;

// Starts three requests on a LocalRemoteConfig, destroys it before a frame has passed, and checks
// that each request still finishes, as cancelled. A caller waiting on an answer is therefore not
// left waiting.
class LocalRemoteConfigTest : public EngineTest::EngineFixture {
protected:
    OnlineTest::TemporaryDataFolder folder;
};

TEST_F(LocalRemoteConfigTest, AnswersDueAfterTheBackEndHasGoneAreCancelled) {
    auto backend = std::make_unique<LocalRemoteConfig>();
    auto defaults = backend->SetDefaults({{"Chest_01_UnlockTime", 60}});
    auto fetch = backend->Fetch();
    auto activate = backend->Activate();
    // No frame may run before this, or the answers could arrive normally.
    backend.reset();
    Frames(2);
    for (auto* r : {&defaults, &fetch, &activate}) {
        ASSERT_TRUE(r->IsDone());
        EXPECT_EQ(r->Result(), Backends::TaskOutcome::Cancelled);
    }
}

}  // namespace
}  // namespace Kiro::BackendsTest
