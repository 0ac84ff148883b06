#pragma once
// The GL back end: one context (a window's, or an offscreen one for pictures), shaders from
// assets/shaders, textures uploaded when their version moves, and the batcher that turns a sorted
// DrawList into as few draw calls as it can. Only Graphics and Window talk to it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Color.h"

namespace Engine {

class DrawList;
class RenderTexture;
class Texture;

/// What one frame cost the GPU: draw calls, and the fraction of the target's pixels drawn (summed,
/// so 2.5 means every pixel was drawn two and a half times on average).
struct FrameStats {
    int drawCalls = 0;
    float overdraw = 0;
    int commands = 0;
};

/// Colour grading and vignette, as the post-processing volumes blend to.
struct PostSettings {
    float saturation = 1;
    float contrast = 1;
    glm::vec4 tint{1};
    float vignette = 0;  // 0: none, 1: black corners
    float vignetteSmoothness = 0.5f;
    glm::vec4 vignetteColor{0, 0, 0, 1};
    bool IsIdentity() const {
        return saturation == 1 && contrast == 1 && tint == glm::vec4(1) && vignette <= 0;
    }
};

class GpuDevice {
public:
    /// The device, or nullptr when there is no context.
    static GpuDevice* Get();
    /// Makes the offscreen context (no window needed); false with a reason when none can be had.
    static bool CreateOffscreen(std::string& error);
    /// Adopts a window's context (SDL_Window*, SDL_GLContext).
    static GpuDevice& CreateForWindow(void* sdlWindow, void* glContext);
    /// Frees everything; the window closing, or the end of the process.
    static void Destroy();

    ~GpuDevice();
    bool HasWindow() const { return window != nullptr; }
    /// Where shaders are looked for, in order.
    void SetShaderFolders(std::vector<std::string> folders);
    /// Graphics memory the driver reports, in MB; 0 when it says nothing.
    int ReportedMemoryMB() const;

    // Targets. Sizes are in pixels.
    void BindScreen(int width, int height);
    void BindTexture(RenderTexture& target);
    /// The offscreen colour buffer at this size (the scene before post-processing, or a screenshot).
    void BindOffscreen(int slot, int width, int height);
    void Clear(Color color);

    /// Draws a sorted list. Counts into `stats`.
    void Draw(const DrawList& list, const glm::mat4& viewProjection, FrameStats& stats);
    /// Draws offscreen slot `slot` over the whole of the current target, graded.
    void Composite(int slot, const PostSettings& post, FrameStats& stats);
    /// The current target's pixels: RGBA8, rows from the top.
    void ReadPixels(int width, int height, std::vector<std::uint8_t>& rgba);
    /// Shows the frame in the window.
    void Present();

    struct Impl;

private:
    GpuDevice();
    std::unique_ptr<Impl> impl;
    void* window = nullptr;   // the window frames are shown in; nullptr offscreen
    void* surface = nullptr;  // what the context is made current with
    void* context = nullptr;
    bool ownsContext = false;
};

}  // namespace Engine
