// While paused no game frame runs, yet a back end's own screen still gets the pointer and its hooks.

#include <gtest/gtest.h>

#include "engine/Fixture.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"

namespace EngineTest {
namespace {

using PauseTest = EngineFixture;

TEST_F(PauseTest, OnlyTheWhilePausedHooksRunAndTheySeeThisFramesInput) {
    int frames = 0, paused = 0, pressed = 0;
    runtime.AddHook(Engine::Stage::Input, [&] { ++frames; });
    runtime.AddHook(Engine::Stage::WhilePaused, [&] {
        ++paused;
        if (Engine::Input::GetMouseButtonDown(0)) ++pressed;
    });
    Frames(2);
    runtime.Pause("video");
    double gameTime = Engine::Time::Now();
    auto local = Engine::Time::LocalNow();
    Engine::InputFeed::Get().PointerDown(0, {10, 10});
    Frames(3);
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(paused, 3);
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(Engine::Time::Now(), gameTime);
    EXPECT_NEAR(Engine::Time::LocalNow().SecondsSince(local), 3.0 / 60, 1e-6);
    runtime.Resume("video");
    Frames(1);
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(paused, 3);
}

}  // namespace
}  // namespace EngineTest
