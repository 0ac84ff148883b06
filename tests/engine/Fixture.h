#pragma once
// A runtime without a window over the real assets folder, and a log that tests can read.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/device/Log.h"

namespace EngineTest {

class EngineFixture : public ::testing::Test {
protected:
    EngineFixture() : EngineFixture(KIRO_TEST_DIR "/engine/assets") {}
    /// Over another assets folder (a game area's test content, or the real assets/).
    explicit EngineFixture(std::string assetRoot) : runtime(Options(std::move(assetRoot))) {
        listener = Engine::Log::AddListener([this](Engine::LogLevel level, std::string_view text) {
            if (level >= Engine::LogLevel::Warning) logged.emplace_back(text);
        });
    }
    ~EngineFixture() override { Engine::Log::RemoveListener(listener); }

    static Engine::RuntimeOptions Options(std::string assetRoot) {
        Engine::RuntimeOptions o;
        o.assetRoot = std::move(assetRoot);
        return o;
    }
    /// Runs frames of 1/60 s.
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) runtime.FrameWithoutDrawing(1.0f / 60);
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    bool LoggedContaining(std::string_view part) const {
        for (auto& l : logged)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    Engine::Runtime runtime;
    std::vector<std::string> logged;
    int listener = 0;
};

}  // namespace EngineTest
