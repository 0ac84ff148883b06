#pragma once
// The frame's drawing, at the Draw stage: cameras that draw into render textures, then the world
// cameras in increasing depth, the debug-draw layer, post-processing, and last the overlays (the
// interface's canvases). Renderers, cameras and volumes register themselves while enabled, so a frame
// collects them without walking the scene.
//
// Nothing draws without a window unless a picture is asked for:
//
//     Screen::SetSize(1280, 720);
//     Graphics::Get().Screenshot("boat.png");          // waits for the art, draws offscreen, writes PNG
//     FrameImage frame;
//     Graphics::Get().RenderFrame(frame);              // the same frame's pixels, for a test
//
// The interface adds its draw lists after the world:
//
//     int id = Graphics::Get().AddOverlayDrawer([](OverlayContext& ctx) {
//         ctx.Draw(canvasList, glm::ortho(0.0f, float(ctx.width), 0.0f, float(ctx.height)));
//     });

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Draw.h"
#include "engine/render/Gpu.h"

namespace Engine {

class Camera;
class PostProcessVolume;
class Renderer;
class SortingGroup;

/// A frame read back: RGBA8 straight from the target, rows from the top.
struct FrameImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    /// The pixel at x from the left and y from the top.
    glm::u8vec4 At(int x, int y) const;
};

/// Handed to an overlay drawer: the screen's size, and a way to draw a sorted list on top.
class OverlayContext {
public:
    int width = 0;
    int height = 0;
    /// Draws `list` (sorted by the caller) with this projection, over everything drawn so far.
    void Draw(const DrawList& list, const glm::mat4& viewProjection);

private:
    friend class Graphics;
    GpuDevice* device = nullptr;
    FrameStats* stats = nullptr;
};

class Graphics {
public:
    Graphics();
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    /// The runtime's drawing; made on first use.
    static Graphics& Get();
    static Graphics* GetOrNull();

    // Registration, done by the components themselves while enabled.
    void Register(Renderer& renderer);
    void Unregister(Renderer& renderer);
    void Register(Camera& camera);
    void Unregister(Camera& camera);
    void Register(PostProcessVolume& volume);
    void Unregister(PostProcessVolume& volume);
    void SortingGroupEnabled(bool enabled) { sortingGroups += enabled ? 1 : -1; }
    bool AnySortingGroup() const { return sortingGroups > 0; }

    /// Enabled cameras, in the order they were enabled.
    const std::vector<Camera*>& Cameras() const { return cameras; }

    /// Drawn after the world and post-processing, in increasing order. Returns an id for removal.
    using OverlayDrawer = std::function<void(OverlayContext&)>;
    int AddOverlayDrawer(OverlayDrawer drawer, int order = 0);
    void RemoveOverlayDrawer(int id);

    /// What one camera draws this frame, sorted and cut to what shows: for tests of order and culling (no
    /// GL needed).
    void Collect(const Camera& camera, DrawList& out);
    /// The volumes' blend of colour grading and vignette.
    PostSettings BlendedPost() const;

    /// Draw calls and overdraw of the last frame drawn.
    const FrameStats& LastFrameStats() const { return stats; }

    /// Whether a GL context exists or can be made (an offscreen one when there is no window).
    static bool EnsureContext(std::string* error = nullptr);
    /// Draws the current frame offscreen at the screen's size and reads it back; by default it first
    /// waits until every sprite in view is rasterised. False (with a logged reason) without GL.
    bool RenderFrame(FrameImage& out, bool waitForArt = true);
    /// The same frame as a PNG file.
    bool Screenshot(const std::string& path, bool waitForArt = true);
    /// Asks for the art of everything in view, and waits until it is all ready, drawn-whole textures too.
    bool WaitForArt(double seconds = 20);

private:
    void DrawToWindow();
    void DrawFrame(GpuDevice& gpu, int width, int height, bool toScreen);
    void CompactRenderers();
    void PrepareShaders(GpuDevice& gpu);

    struct Overlay {
        int id;
        int order;
        OverlayDrawer draw;
    };
    std::vector<Renderer*> renderers;  // nullptr where one was unregistered, until the next frame
    std::size_t holes = 0;
    std::vector<Camera*> cameras;
    std::vector<PostProcessVolume*> volumes;
    std::vector<Overlay> overlays;
    int nextOverlay = 1;
    int sortingGroups = 0;
    int hook = 0;
    FrameStats stats;
    DrawList list;                     // reused for every camera: no allocation once warm
    std::vector<Camera*> cameraOrder;  // likewise
    std::string shaderRoot;
    const GpuDevice* preparedDevice = nullptr;
};

/// Writes RGBA8 rows from the top as a PNG; false when the file cannot be written.
bool WritePng(const std::string& path, const FrameImage& image);

}  // namespace Engine
