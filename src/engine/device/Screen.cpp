/*
 * Holds the screen's size, safe area, requested resolution and graphics memory in one static
 * State. The setters only store, some after clamping, and the readers work out their answers on
 * each call, so the setters can come in any order. RenderSize rests on RenderScale, which compares
 * the request with the current size.
 */
#include "engine/device/Screen.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {
struct State {
    int width = 1280;
    int height = 720;
    glm::vec4 safe{0};
    glm::ivec2 requested{0};
    int memoryMB = 0;
};
State& S() {
    static State s;
    return s;
}
constexpr int PlentyOfMemoryMB = 8192;
}  // namespace

int Screen::Width() { return S().width; }
int Screen::Height() { return S().height; }

glm::vec4 Screen::SafeArea() {
    const State& s = S();
    if (s.safe.z <= 0 || s.safe.w <= 0) return {0, 0, s.width, s.height};
    return s.safe;
}

void Screen::SetResolution(int w, int h) { S().requested = {std::max(w, 0), std::max(h, 0)}; }
glm::ivec2 Screen::RequestedResolution() { return S().requested; }

float Screen::RenderScale() {
    const State& s = S();
    if (s.requested.x <= 0 || s.requested.y <= 0 || s.width <= 0 || s.height <= 0) return 1;
    // The smaller ratio wins, so the picture keeps the screen's shape and fits the request: 960 x
    // 360 asked on 1280 x 720 gives min(0.75, 0.5) = 0.5, which RenderSize turns into 640 x 360.
    float k = std::min(static_cast<float>(s.requested.x) / static_cast<float>(s.width),
                       static_cast<float>(s.requested.y) / static_cast<float>(s.height));
    return std::clamp(k, 0.1f, 1.0f);
}

glm::ivec2 Screen::RenderSize() {
    const State& s = S();
    float k = RenderScale();
    if (k >= 1) return {s.width, s.height};
    return {std::max(1, static_cast<int>(std::lround(s.width * k))),
            std::max(1, static_cast<int>(std::lround(s.height * k)))};
}

int Screen::GraphicsMemoryMB() { return S().memoryMB > 0 ? S().memoryMB : PlentyOfMemoryMB; }

void Screen::SetSize(int w, int h) {
    // At least 1, so a size reported as 0 x 0 does not bring a zero to code that divides by it.
    S().width = std::max(w, 1);
    S().height = std::max(h, 1);
}

void Screen::SetSafeArea(glm::vec4 area) { S().safe = area; }
void Screen::SetReportedGraphicsMemoryMB(int mb) { S().memoryMB = std::max(mb, 0); }
void Screen::Reset() { S() = State{}; }

}  // namespace Engine
