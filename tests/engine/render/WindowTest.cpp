// Without a display the game must not quietly draw into memory: opening a window says why it cannot.

#include "engine/device/Window.h"
#include "engine/render/RenderFixture.h"

using namespace Engine;

namespace {

using WindowTest = EngineTest::RenderFixture;

TEST_F(WindowTest, RefusesTheOffscreenDriver) {
    // The offscreen context for pictures puts SDL on its offscreen driver, as a machine without a
    // display would.
    REQUIRE_GL();
    std::string error;
    auto window = Window::Open({}, error);
    EXPECT_EQ(window, nullptr);
    EXPECT_NE(error.find("no display"), std::string::npos) << error;
    // Pictures still work afterwards.
    FrameImage frame;
    EXPECT_TRUE(Graphics::Get().RenderFrame(frame, false));
}

}  // namespace
