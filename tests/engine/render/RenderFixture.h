#pragma once
// A headless runtime for drawing tests, with the screen put back afterwards, and the offscreen GL
// context for the tests that take pictures.

#include "engine/Fixture.h"
#include "engine/device/Screen.h"
#include "engine/render/Graphics.h"

namespace EngineTest {

class RenderFixture : public EngineFixture {
protected:
    RenderFixture() { Engine::Screen::Reset(); }
    ~RenderFixture() override { Engine::Screen::Reset(); }

    /// Pictures need GL; where none can be had the test is skipped with the reason.
    static bool NoGl(std::string& why) { return !Engine::Graphics::EnsureContext(&why); }
};

#define REQUIRE_GL()                                \
    do {                                            \
        std::string whyNoGl;                        \
        if (NoGl(whyNoGl)) GTEST_SKIP() << whyNoGl; \
    } while (false)

}  // namespace EngineTest
