/*
 * Keeps the lists of renderers, cameras, post-processing volumes and overlay drawers, and turns
 * them into one finished frame. At the draw stage a runtime hook runs the frame for the window,
 * while pictures and screenshots take the same path into an offscreen buffer and read it back. In
 * both cases each camera in depth order fills a shared draw list, which is sorted, trimmed and
 * handed to the GPU device; grading and then overlays follow. The list and the frame statistics
 * are reused members, so one frame or wait for art must end before another begins.
 */
#include "engine/render/Graphics.h"

#include <algorithm>
#include <chrono>
#include <thread>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

#include "engine/Runtime.h"
#include "engine/device/Log.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"

namespace Engine {

// Pixels are row by row, four bytes each: with width 10, (3, 2) starts at byte (2 * 10 + 3) * 4 =
// 92. Coordinates outside the image give transparent black.
glm::u8vec4 FrameImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return glm::u8vec4(0);
    const std::uint8_t* p =
        rgba.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

void OverlayContext::Draw(const DrawList& l, const glm::mat4& viewProjection) {
    if (device && stats) device->Draw(l, viewProjection, *stats);
}

Graphics::Graphics() {
    auto& rt = Runtime::Current();
    // The hook captures `this`, so the destructor has to remove it.
    hook = rt.AddHook(Stage::Draw, [this] { DrawToWindow(); });
}

Graphics::~Graphics() {
    if (auto* rt = Runtime::CurrentOrNull()) rt->RemoveHook(hook);
    // Renderers that outlive this object are marked unregistered, so a later Unregister returns at
    // once instead of using a stale index.
    for (Renderer* r : renderers)
        if (r) r->slot.index = -1;
}

Graphics& Graphics::Get() { return Runtime::Current().Service<Graphics>(); }

Graphics* Graphics::GetOrNull() {
    auto* rt = Runtime::CurrentOrNull();
    return rt ? rt->FindService<Graphics>() : nullptr;
}

void Graphics::Register(Renderer& r) {
    if (r.slot.index >= 0) return;
    r.slot.index = static_cast<int>(renderers.size());
    renderers.push_back(&r);
}

// Leaves a null hole instead of erasing, so the indices stored in the other renderers stay right
// and removal costs the same at any list length. CompactRenderers closes the holes later.
void Graphics::Unregister(Renderer& r) {
    if (r.slot.index < 0 || static_cast<std::size_t>(r.slot.index) >= renderers.size()) return;
    renderers[static_cast<std::size_t>(r.slot.index)] = nullptr;
    r.slot.index = -1;
    ++holes;
}

void Graphics::CompactRenderers() {
    if (!holes) return;
    // Keeps the order of enabling, which is the order of submission among equal keys.
    std::size_t to = 0;
    for (Renderer* r : renderers) {
        if (!r) continue;
        // The write position never passes the read position, so this works in place: [A, null, C]
        // becomes [A, C], with C's index going from 2 to 1.
        r->slot.index = static_cast<int>(to);
        renderers[to++] = r;
    }
    renderers.resize(to);
    holes = 0;
}

void Graphics::Register(Camera& c) {
    if (std::find(cameras.begin(), cameras.end(), &c) == cameras.end()) cameras.push_back(&c);
}
void Graphics::Unregister(Camera& c) { std::erase(cameras, &c); }
void Graphics::Register(PostProcessVolume& v) {
    if (std::find(volumes.begin(), volumes.end(), &v) == volumes.end()) volumes.push_back(&v);
}
void Graphics::Unregister(PostProcessVolume& v) { std::erase(volumes, &v); }

int Graphics::AddOverlayDrawer(OverlayDrawer drawer, int order) {
    Overlay o{nextOverlay++, order, std::move(drawer)};
    // upper_bound places a newcomer after drawers of equal order: adding order 0 to orders 0 and
    // 10 puts it between them.
    auto at = std::upper_bound(overlays.begin(), overlays.end(), o,
                               [](auto& a, auto& b) { return a.order < b.order; });
    overlays.insert(at, std::move(o));
    return nextOverlay - 1;
}

void Graphics::RemoveOverlayDrawer(int id) {
    std::erase_if(overlays, [id](auto& o) { return o.id == id; });
}

void Graphics::Collect(const Camera& camera, DrawList& out) {
    CompactRenderers();
    out.Clear();
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        Renderer* r = renderers[i];
        if (!r || !r->visible) continue;
        if (!camera.SeesLayer(r->object().Layer())) continue;
        // A renderer that throws is logged and the rest still get collected; commands it added
        // before throwing stay in the list.
        try {
            auto [lo, hi] = r->Bounds();
            if (!camera.SeesBounds(lo, hi)) continue;
            r->Collect(out, camera);
        } catch (const std::exception& e) {
            Log::Error("{}: {}", r->DebugName(), e.what());
        }
    }
    out.Sort();
    // Normalized device coordinates span 2 units, so this is the size of one pixel in them: 0.002
    // for a target 1000 pixels wide. The clamp to 1 prevents division by zero.
    out.CutHidden(camera.ViewProjection(), 2.0f / glm::max(camera.TargetSize(), glm::vec2(1)));
}

PostSettings Graphics::BlendedPost() const {
    PostSettings p;
    for (PostProcessVolume* v : volumes) v->BlendInto(p);
    return p;
}

bool Graphics::EnsureContext(std::string* error) {
    if (GpuDevice::Get()) return true;
    std::string why;
    if (GpuDevice::CreateOffscreen(why)) return true;
    if (error) *error = why;
    return false;
}

void Graphics::PrepareShaders(GpuDevice& gpu) {
    auto* assets = Assets::GetOrNull();
    std::string root = assets ? assets->Root() : std::string();
    // Repeats the setup only when the asset root or the device differs from the last call, as this
    // runs every frame.
    if (root == shaderRoot && preparedDevice == &gpu) return;
    shaderRoot = root;
    preparedDevice = &gpu;
    std::vector<std::string> folders;
    // Goes first because folders are searched in order, so the content's shaders win over the
    // engine's.
    if (!root.empty()) folders.push_back(root + "/shaders");
    // The engine's own shaders, for a content folder (a test's) that has none.
    folders.push_back(KIRO_ASSET_DIR "/shaders");
    gpu.SetShaderFolders(std::move(folders));
    if (int mb = gpu.ReportedMemoryMB(); mb > 0) Screen::SetReportedGraphicsMemoryMB(mb);
}

void Graphics::DrawToWindow() {
    GpuDevice* gpu = GpuDevice::Get();
    if (!gpu || !gpu->HasWindow()) return;  // nothing draws without a window unless a picture is asked for
    DrawFrame(*gpu, Screen::Width(), Screen::Height(), true);
    gpu->Present();
}

void Graphics::DrawFrame(GpuDevice& gpu, int width, int height, bool toScreen) {
    PrepareShaders(gpu);
    if (auto* lib = SpriteLibrary::GetOrNull()) lib->Poll();
    CompactRenderers();
    stats = {};

    cameraOrder.assign(cameras.begin(), cameras.end());
    std::sort(cameraOrder.begin(), cameraOrder.end(), [this](Camera* a, Camera* b) {
        // Lower depth draws first. Equal depths fall back to registration order, which std::sort
        // would not keep by itself.
        if (a->depth != b->depth) return a->depth < b->depth;
        return std::find(cameras.begin(), cameras.end(), a) < std::find(cameras.begin(), cameras.end(), b);
    });

    // Render textures first, so that the screen's cameras can show them this frame.
    for (Camera* c : cameraOrder) {
        RenderTexture* target = c->targetTexture.Get();
        if (!target) continue;
        gpu.BindTexture(*target);
        if (c->clearFlags == ClearFlags::Color) gpu.Clear(c->backgroundColor);
        Collect(*c, list);
        gpu.Draw(list, c->ViewProjection(), stats);
    }

    PostSettings post = BlendedPost();
    glm::ivec2 sceneSize{width, height};
    // The separate render size applies only when the output matches the screen size. Rendering at
    // 960x540 for a 1920x1080 output, for example, forces the offscreen route below even with no
    // grading.
    if (Screen::Width() == width && Screen::Height() == height) sceneSize = Screen::RenderSize();
    bool offscreenScene = !post.IsIdentity() || sceneSize != glm::ivec2(width, height);
    // Pictures end in slot 1 because slot 0 may hold the ungraded scene that Composite reads while
    // writing the result.
    auto bindFinal = [&] {
        if (toScreen)
            gpu.BindScreen(width, height);
        else
            gpu.BindOffscreen(1, width, height);
    };
    if (offscreenScene)
        gpu.BindOffscreen(0, sceneSize.x, sceneSize.y);
    else
        bindFinal();

    bool cleared = false;
    Camera* main = Camera::Main();
    for (Camera* c : cameraOrder) {
        if (c->targetTexture.Get()) continue;
        // The first camera clears whatever its flags say, since the target may still hold an
        // earlier frame. Later ones without the Color flag draw over what is there.
        if (c->clearFlags == ClearFlags::Color || !cleared) gpu.Clear(c->backgroundColor);
        cleared = true;
        Collect(*c, list);
        gpu.Draw(list, c->ViewProjection(), stats);
    }
    if (!cleared) gpu.Clear(Color::Black());
    if (main && !main->targetTexture.Get() && DebugDraw::Enabled()) {
        list.Clear();
        DebugDraw::Collect(list, *main);
        gpu.Draw(list, main->ViewProjection(), stats);
    }
    DebugDraw::EndFrame();

    if (offscreenScene) {
        // Composite writes to the current target, so the final one must be bound first. Overlays
        // come afterwards and are therefore neither graded nor scaled.
        bindFinal();
        gpu.Composite(0, post, stats);
    }
    OverlayContext ctx;
    ctx.width = width;
    ctx.height = height;
    ctx.device = &gpu;
    ctx.stats = &stats;
    for (std::size_t i = 0; i < overlays.size(); ++i) {
        try {
            overlays[i].draw(ctx);
        } catch (const std::exception& e) {
            Log::Error("{} while drawing an overlay", e.what());
        }
    }
}

bool Graphics::WaitForArt(double seconds) {
    // Collecting asks every sprite in view for its art at the size it is drawn; the textures that are
    // drawn whole in the background (art wrapped over meshes) are waited for here.
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // All the waits share one deadline: if the first uses 3 of 5 seconds, 2 remain for the others.
    // Callers clamp negative results to 0.
    auto left = [&] {
        return std::chrono::duration<double>(until - std::chrono::steady_clock::now()).count();
    };
    bool done = true;
    for (Camera* c : cameras) {
        Collect(*c, list);
        for (const DrawCommand& command : list.Commands())
            if (command.texture && !command.texture->WaitUntilMade(std::max(0.0, left()))) done = false;
        list.Clear();
    }
    // The library call stands before `&& done` so that it still runs when a texture has already
    // timed out.
    if (auto* lib = SpriteLibrary::GetOrNull()) done = lib->WaitUntilIdle(std::max(0.0, left())) && done;
    if (!done) Log::Warning("art is still being drawn after {} s", seconds);
    return done;
}

bool Graphics::RenderFrame(FrameImage& out, bool waitForArt) {
    std::string why;
    if (!EnsureContext(&why)) {
        Log::Error("cannot draw a picture: {}", why);
        return false;
    }
    if (waitForArt) WaitForArt();
    GpuDevice& gpu = *GpuDevice::Get();
    int w = Screen::Width(), h = Screen::Height();
    DrawFrame(gpu, w, h, false);
    out.width = w;
    out.height = h;
    // Reads the current target, so it must come before the window is bound again below.
    gpu.ReadPixels(w, h, out.rgba);
    if (gpu.HasWindow()) gpu.BindScreen(w, h);
    return true;
}

bool Graphics::Screenshot(const std::string& path, bool waitForArt) {
    FrameImage image;
    if (!RenderFrame(image, waitForArt)) return false;
    if (!WritePng(path, image)) {
        Log::Error("cannot write the screenshot {}", path);
        return false;
    }
    return true;
}

bool WritePng(const std::string& path, const FrameImage& image) {
    if (image.width <= 0 || image.height <= 0) return false;
    // A picture of the screen is opaque, whatever alpha the blending left behind.
    std::vector<std::uint8_t> opaque = image.rgba;
    // Alpha is every fourth byte, at 3, 7, 11 and so on. The change is made on a copy, leaving the
    // caller's image as it was.
    for (std::size_t i = 3; i < opaque.size(); i += 4) opaque[i] = 255;
    return stbi_write_png(path.c_str(), image.width, image.height, 4, opaque.data(), image.width * 4) != 0;
}

}  // namespace Engine
