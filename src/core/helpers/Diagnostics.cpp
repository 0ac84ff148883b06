/*
 * Formats version, frame time and memory and writes them to text components. The version is
 * written on enable, while the other two are refreshed every frame.
 */
#include "core/helpers/Diagnostics.h"

#include "engine/device/Log.h"  // brings the formatter

#include "engine/assets/Fields.h"
#include "engine/device/Application.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

namespace ZUB_Core::Utilities {

REGISTER_COMPONENT(BuildVersionDisplay, "ZUB_Core.Utilities.BuildVersionDisplay");
REGISTER_COMPONENT(FPSDisplay, "ZUB_Core.Utilities.FPSDisplay");
REGISTER_COMPONENT(MemoryUsageDisplay, "ZUB_Core.Utilities.MemoryUsageDisplay");

std::string FormatFrameTime(float deltaTime) {
    // A zero or negative time gives 0 fps instead of a division by zero, as before the first
    // update.
    float fps = deltaTime > 0 ? 1.0f / deltaTime : 0.0f;
    return fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000.0f, fps);
}

// Integer division drops the remainder, so 999,999 bytes show as "0 MB".
std::string FormatMemory(std::uint64_t bytes) { return std::to_string(bytes / 1000000) + " MB"; }

void BuildVersionDisplay::Describe(Engine::Fields& fields) { fields.Optional(FIELD(prefix)); }

void BuildVersionDisplay::OnEnable() {
    if (auto* text = GetComponent<Engine::Text>())
        text->SetText(prefix + " " + Engine::Application::Version());
}

void FPSDisplay::Describe(Engine::Fields& fields) {
    fields.Optional(FIELD(text));
    fields.State(FIELD(deltaTime));
}

// Moves a tenth of the way to the newest frame time: from 0 with steady 20 ms frames it reads 2
// ms, then 3.8 ms. Unscaled time keeps slow motion out of the figure.
void FPSDisplay::OnUpdate() { deltaTime += (Engine::Time::UnscaledDelta() - deltaTime) * 0.1f; }

void FPSDisplay::OnLateUpdate() {
    if (text) text->SetText(FormatFrameTime(deltaTime));
}

void MemoryUsageDisplay::Describe(Engine::Fields& fields) { fields.Optional(FIELD(text)); }

void MemoryUsageDisplay::OnUpdate() {
    if (!text) return;
    // Goes back to bytes because the display counts decimal megabytes: 100 MiB is 104,857,600
    // bytes, shown as "104 MB".
    auto bytes = static_cast<std::uint64_t>(Engine::Application::ResidentMiB() * 1024 * 1024);
    text->SetText(FormatMemory(bytes));
}

}  // namespace ZUB_Core::Utilities
