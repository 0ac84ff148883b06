#pragma once
// On-screen diagnostics: the build's version, the frame time and the memory in use.

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

namespace ZUB_Core::Utilities {

/// "20.0 ms (50 fps)" for a frame time in seconds.
std::string FormatFrameTime(float deltaTime);
/// "2 MB" for 2.5 million bytes (whole decimal megabytes).
std::string FormatMemory(std::uint64_t bytes);

class BuildVersionDisplay : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    std::string prefix;

protected:
    void OnEnable() override;
};

class FPSDisplay : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    float DeltaTime() const { return deltaTime; }

private:
    void OnUpdate() override;
    void OnLateUpdate() override;
    float deltaTime = 0;  // smoothed, seconds
    Engine::Ref<Engine::Text> text;
};

class MemoryUsageDisplay : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnUpdate() override;
    Engine::Ref<Engine::Text> text;
};

}  // namespace ZUB_Core::Utilities
