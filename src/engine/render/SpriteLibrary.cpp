/*
 * Turns references to SVG art into entries with a measured size and a place in a texture atlas.
 * Find registers an entry, Measure reads its bounds, pivot and border on first need, and Request
 * queues a raster at a rounded scale. A worker thread, started by the first request, draws the
 * jobs in Work; Poll collects the results on the caller's side and Pack writes them to the atlas
 * through Allocate and Release. The mutex guards the queues and the running count, while entries,
 * pages and cached handles stay with the calling thread and are used without it.
 */
#include "engine/render/SpriteLibrary.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <unordered_set>
#include <utility>

#include <fmt/format.h>

#include "engine/Runtime.h"
#include "engine/animation/AnimationRef.h"
#include "engine/animation/SkeletonDrawing.h"
#include "engine/assets/Assets.h"
#include "engine/assets/DataNode.h"
#include "engine/device/Log.h"
#include "engine/device/Screen.h"
#include "engine/render/CairoPixels.h"
#include "engine/render/Camera.h"
#include "engine/render/Draw.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {

constexpr int Pad = 1;   // transparent pixels around each raster, so that filtering has an edge
constexpr int Ring = 1;  // cleared pixels round each raster in the atlas: room let go keeps old pixels

// Returns a handle that the caller must release with g_object_unref, or null with the reason in
// error.
RsvgHandle* OpenSvg(const std::string& file, std::string& error) {
    GError* err = nullptr;
    RsvgHandle* h = rsvg_handle_new_from_file(file.c_str(), &err);
    if (!h) {
        error = err ? err->message : "cannot read it";
        if (err) g_error_free(err);
    }
    return h;
}

/// The value of `attribute` on the element whose id is `id` (the root svg element when empty).
/// librsvg measures a path without area (a lone stroked line) as reaching the user space's origin, which
/// stretches the ink of whatever holds one to (0, 0). Such ink holds the origin that the logical bounds
/// stay clear of.
bool InkStretchedToOrigin(const RsvgRectangle& ink, const RsvgRectangle& logical, glm::vec2 origin) {
    // The margin keeps art that merely starts beside the origin from counting as stretched. With
    // the origin at (0, 0), ink from 0 to 60 and logical bounds from 40 to 60 on both axes, the
    // ink holds the origin and the logical bounds, even widened to 39, do not: the result is true.
    auto holds = [&](const RsvgRectangle& r, double margin) {
        return origin.x >= r.x - margin && origin.x <= r.x + r.width + margin && origin.y >= r.y - margin &&
               origin.y <= r.y + r.height + margin;
    };
    return holds(ink, 0) && !holds(logical, 1);
}

/// The bounds of what the layer really draws, from its pixels (at most 2048 of them a side).
RsvgRectangle DrawnInk(RsvgHandle* h, const char* id, glm::vec2 document, const RsvgRectangle& ink) {
    // Large ink is scaled down to fit, small ink is not enlarged. The two extra pixels leave a
    // clear one on each side.
    const double s = std::min(1.0, 2048.0 / std::max(ink.width, ink.height));
    const int w = static_cast<int>(std::ceil(ink.width * s)) + 2,
              hgt = static_cast<int>(std::ceil(ink.height * s)) + 2;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, hgt);
    cairo_t* cr = cairo_create(surface);
    // Shifts the layer so that the ink's upper left corner lands on pixel (1, 1), inside the clear
    // edge.
    RsvgRectangle viewport{-ink.x * s + 1, -ink.y * s + 1, document.x * s, document.y * s};
    RsvgRectangle out = ink;
    if (rsvg_handle_render_layer(h, cr, id, &viewport, nullptr)) {
        cairo_surface_flush(surface);
        const std::uint8_t* px = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        int x0 = w, y0 = hgt, x1 = -1, y1 = -1;
        for (int y = 0; y < hgt; ++y)
            for (int x = 0; x < w; ++x)
                if (px[static_cast<std::ptrdiff_t>(y) * stride + x * 4 + 3] != 0) {
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
        // Back to art units, without the one pixel of edge. For ink at x = 0 and 4096 wide, s is
        // 0.5, so a first visible column of 1001 gives x = 1000 / 0.5 = 2000. When nothing was
        // drawn, or drawing failed, the ink passed in is returned unchanged.
        if (x1 >= 0) out = {ink.x + (x0 - 1) / s, ink.y + (y0 - 1) / s, (x1 - x0 + 1) / s, (y1 - y0 + 1) / s};
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return out;
}

// A text search, not an XML parse: it finds the element's opening tag and looks only up to the
// next '>'. The attribute must follow a plain space and use double quotes. Whatever is not found
// gives an empty string, which ParseFloats then reads as no numbers.
std::string ElementAttribute(const std::string& text, const std::string& id, std::string_view attribute) {
    std::size_t at;
    if (id.empty()) {
        at = text.find("<svg");
    } else {
        at = text.find("id=\"" + id + "\"");
        if (at != std::string::npos) at = text.rfind('<', at);
    }
    if (at == std::string::npos) return {};
    std::size_t end = text.find('>', at);
    if (end == std::string::npos) return {};
    std::string_view tag(text.data() + at, end - at);
    std::string key = std::string(" ") + std::string(attribute) + "=\"";
    auto k = tag.find(key);
    if (k == std::string_view::npos) return {};
    auto v = k + key.size();
    auto close = tag.find('"', v);
    if (close == std::string_view::npos) return {};
    return std::string(tag.substr(v, close - v));
}

// Takes numbers separated by blanks or by a comma directly after the number, as in "12,30" or "12
// 30", and returns how many it read. Callers compare that with the count they need, so "1,2,3" for
// a border gives 3 and the border is left as it was.
int ParseFloats(const std::string& text, float* out, int n) {
    std::istringstream in(text);
    int got = 0;
    while (got < n && in >> out[got]) {
        ++got;
        if (in.peek() == ',') in.get();
    }
    return got;
}

std::string ReadText(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

/// The ids of a file's elements, read from its text: enough to check that a named group exists without
/// parsing the whole document.
std::set<std::string, std::less<>> ElementIds(const std::string& text) {
    std::set<std::string, std::less<>> ids;
    for (std::size_t at = text.find("id=\""); at != std::string::npos; at = text.find("id=\"", at + 4)) {
        // Only an id after white space is an attribute of that name; the tail of a longer one such
        // as data-id is passed over.
        if (at == 0 || !std::isspace(static_cast<unsigned char>(text[at - 1]))) continue;
        const std::size_t begin = at + 4, end = text.find('"', begin);
        if (end == std::string::npos) break;
        ids.emplace(text.substr(begin, end - begin));
    }
    return ids;
}

// Find does not return after calling this, so it counts on control not coming back.
void FailAt(const DataNode& at, std::string_view field, const std::string& message) {
    at.Fail(field, message);
}

}  // namespace

SpriteLibrary::SpriteLibrary() {
    // Made when the first template names art, so before any instance of it is asked for. With a window,
    // an instance arrives once the art it shows is rasterised for the main camera; headless at once.
    auto& rt = Runtime::Current();
    if (rt.Options().headless) return;
    rt.GetAssets().SetPreparer([](const Object& prototype) -> std::function<bool()> {
        std::vector<const Sprite*> found;
        std::vector<Sprite> wanted;
        float ppu = 0;
        // The main camera's scale at the plane z = 0, which lies -z of the camera away. Without a
        // usable camera the window height stands in: 1092 pixels / 18.2 gives 60 pixels per unit.
        if (Camera* main = Camera::Main()) ppu = main->PixelsPerUnitAt(-main->object().Position().z);
        if (ppu <= 0) ppu = static_cast<float>(Screen::Height()) / 18.2f;  // the game's camera
        for (Renderer* r : prototype.GetComponentsInChildren<Renderer>(true)) {
            found.clear();
            r->ListSprites(found);
            // A mirrored object has a negative scale but needs just as many pixels. The larger
            // axis is used below, so that a stretched sprite is sharp along both.
            glm::vec3 s = glm::abs(r->object().LossyScale());
            for (const Sprite* sprite : found) {
                if (!sprite->IsSet()) continue;
                sprite->Request(ppu * std::max(s.x, s.y));
                wanted.push_back(*sprite);
            }
        }
        if (wanted.empty()) return {};
        // Holds copies of the sprites, which point at library entries, and so needs nothing from
        // the prototype later. IsReady polls, so asking repeatedly is also what moves finished
        // rasters into the atlas.
        return [wanted = std::move(wanted)] {
            return std::all_of(wanted.begin(), wanted.end(), [](const Sprite& s) { return s.IsReady(); });
        };
    });
}

// The worker has to be joined before members go, since it uses the queues and both condition
// variables. Queued jobs are dropped, but one being drawn is finished first. The worker releases
// the files it parsed itself, so only this thread's handles are left to release here.
SpriteLibrary::~SpriteLibrary() {
    {
        std::lock_guard lock(mutex);
        stop = true;
        jobs.clear();
    }
    wake.notify_all();
    if (worker.joinable()) worker.join();
    if (auto* rt = Runtime::CurrentOrNull(); rt && !rt->Options().headless) rt->GetAssets().SetPreparer({});
    for (auto& [file, h] : handles) g_object_unref(static_cast<RsvgHandle*>(h));
}

SpriteLibrary& SpriteLibrary::Get() { return Runtime::Current().Service<SpriteLibrary>(); }

SpriteLibrary* SpriteLibrary::GetOrNull() {
    auto* rt = Runtime::CurrentOrNull();
    return rt ? rt->FindService<SpriteLibrary>() : nullptr;
}

// Rounds up along 8, 12, 16, 24, 32, 48 and so on, so that small changes of zoom do not each cost
// a new raster. 70 gives 96, since 64 is too small and 64 * 1.5 is enough. The bound ends the loop
// for huge or infinite input.
float SpriteLibrary::Step(float ppu) {
    for (float p = 8;; p *= 2) {
        if (p >= ppu || p > 1e6f) return p;
        if (p * 1.5f >= ppu) return p * 1.5f;
    }
}

// Checks existence only; nothing is parsed or measured yet. "characters/kiro#arm" splits into the
// path "characters/kiro" and the group "arm", and without '#' the group is empty and means the
// whole file.
const SpriteData& SpriteLibrary::Find(std::string_view reference, const DataNode& at,
                                      std::string_view field) {
    if (auto it = sprites.find(reference); it != sprites.end()) return *it->second;
    std::string ref(reference);
    auto hash = ref.find('#');
    std::string path = ref.substr(0, hash);
    std::string group = hash == std::string::npos ? "" : ref.substr(hash + 1);
    Assets& assets = Assets::Get();
    if (path.empty() || !assets.Exists("art", path, ".svg"))
        FailAt(at, field, fmt::format("no art \"{}\" (assets/art/{}.svg)", ref, path));
    std::string file = assets.FilePath("art", path, ".svg");
    if (!group.empty()) {
        auto ids = groupIds.find(file);
        // The ids are kept per file, so that art with many groups is read once for this check and
        // not once for each group.
        if (ids == groupIds.end()) ids = groupIds.emplace(file, ElementIds(ReadText(file))).first;
        if (!ids->second.contains(group))
            FailAt(at, field, fmt::format("art \"{}\" has no group with id \"{}\"", path, group));
    }
    auto data = std::make_unique<SpriteData>();
    data->reference = ref;
    data->file = file;
    data->group = group;
    // Sprites keep the entry's address for good. Each entry is a heap object of its own, which
    // moving the unique_ptr into the map does not relocate, and entries are not erased.
    SpriteData& found = *data;
    sprites.emplace(ref, std::move(data));
    return found;
}

// Fills in an entry once. The flag is set before any work, so art that fails is logged a single
// time and stays empty, with its fault kept for MeasureAll.
void SpriteLibrary::Measure(const SpriteData& sprite) {
    if (sprite.measured) return;
    auto& data = const_cast<SpriteData&>(sprite);
    data.measured = true;
    auto fail = [&](const std::string& message) {
        data.fault = fmt::format("art \"{}\" {}", data.reference, message);
        data.empty = true;
        Log::Error("{}", data.fault);
    };
    RsvgHandle* h = nullptr;
    // Groups of one file share its parsed handle, which stays cached until FreeUnused or the
    // destructor releases it.
    if (auto it = handles.find(data.file); it != handles.end()) {
        h = static_cast<RsvgHandle*>(it->second);
    } else {
        std::string error;
        h = OpenSvg(data.file, error);
        if (!h) return fail(fmt::format("does not read as SVG: {}", error));
        handles.emplace(data.file, h);
    }
    const std::string& group = data.group;
    std::string id = group.empty() ? "" : "#" + group;
    if (!group.empty() && !rsvg_handle_has_sub(h, id.c_str()))
        return fail(fmt::format("has no group with id \"{}\"", group));

    gboolean hasW, hasH, hasBox;
    RsvgLength w, hgt;
    RsvgRectangle box;
    rsvg_handle_get_intrinsic_dimensions(h, &hasW, &w, &hasH, &hgt, &hasBox, &box);
    glm::vec2 origin{0};
    glm::vec2 document;
    // The viewport below has the document's own size, so that bounds come back in art units. They
    // count from the view box's corner, though: a view box of "-50 -20 200 100" puts the user
    // space's origin at (50, 20).
    if (hasBox) {
        document = {box.width, box.height};
        origin = {-box.x, -box.y};
    } else {
        double pw = 0, ph = 0;
        rsvg_handle_get_intrinsic_size_in_pixels(h, &pw, &ph);
        document = {pw, ph};
    }
    RsvgRectangle viewport{0, 0, document.x, document.y};
    RsvgRectangle ink{}, logical{};
    GError* err = nullptr;
    if (!rsvg_handle_get_geometry_for_layer(h, group.empty() ? nullptr : id.c_str(), &viewport, &ink,
                                            &logical, &err)) {
        std::string msg = err ? err->message : "cannot be measured";
        if (err) g_error_free(err);
        return fail(msg);
    }

    if (InkStretchedToOrigin(ink, logical, origin))
        ink = DrawnInk(h, group.empty() ? nullptr : id.c_str(), document, ink);

    data.document = document;
    data.ink = {ink.x, ink.y, ink.width, ink.height};
    data.empty = ink.width <= 0 || ink.height <= 0;
    data.size = glm::vec2(ink.width, ink.height) / 100.0f;

    const std::string text = ReadText(data.file);
    float pivot[2];
    glm::vec2 p = origin;
    // The attribute is written in user space, so the origin is added to reach the coordinates of
    // the ink. Without it the pivot is the user space's origin.
    if (ParseFloats(ElementAttribute(text, group, "data-pivot"), pivot, 2) == 2)
        p = origin + glm::vec2(pivot[0], pivot[1]);
    // A fraction of the ink, with y turned to point up. Ink at (20, 10) of 80 by 40 with the point
    // (60, 50) gives x = 40 / 80 = 0.5 and y = 1 - 40 / 40 = 0, the middle of the lower edge. The
    // result may lie outside 0..1. Empty ink is skipped, as it would divide by zero.
    if (!data.empty) data.pivot = {(p.x - data.ink.x) / data.ink.z, 1 - (p.y - data.ink.y) / data.ink.w};
    float border[4];
    if (ParseFloats(ElementAttribute(text, group, "data-border"), border, 4) == 4)
        data.border = {border[0], border[1], border[2], border[3]};
}

std::vector<std::string> SpriteLibrary::MeasureAll() {
    std::vector<std::string> faults;
    for (auto& [reference, sprite] : sprites) {
        Measure(*sprite);
        if (!sprite->fault.empty()) faults.push_back(sprite->fault);
    }
    return faults;
}

// Queues a raster only when the rounded scale exceeds what was asked before, so asked only grows
// here. Written this way round, the test on pixelsPerUnit also turns away NaN.
void SpriteLibrary::Request(const SpriteData& sprite, float pixelsPerUnit) {
    Measure(sprite);
    if (sprite.empty || !(pixelsPerUnit > 0)) return;
    float step = Step(pixelsPerUnit);
    float longest = std::max(sprite.ink.z, sprite.ink.w) / 100.0f;
    // A large raster (a backdrop) takes much of a page: it is rounded up in eighths of the step below
    // instead, so that it is not made half as large again as it is drawn.
    if (longest * step > LargeRaster) {
        // Walks the steps to find the one just below. For 70 pixels per unit the step is 96 and
        // the one below 64, so an eighth is 4, and 64 + ceil(6 / 4) * 4 gives 72. The factor 1.01
        // pushes past the current step so that the loop advances.
        float below = 0;
        for (float p = Step(0); p < step; p = Step(p * 1.01f)) below = p;
        const float eighth = (step - below) / 8;
        step = std::min(step, below + std::ceil((pixelsPerUnit - below) / eighth) * eighth);
    }
    // A huge sprite is capped at what one atlas page holds.
    if (longest * step > MaxSpritePixels - 2 * Pad) step = (MaxSpritePixels - 2 * Pad) / longest;
    // A capped sprite comes here each time it is asked for beyond the cap, and stops here because
    // its step no longer grows.
    if (step <= sprite.asked) return;
    auto& s = const_cast<SpriteData&>(sprite);
    s.asked = step;
    {
        std::lock_guard lock(mutex);
        // The job carries copies of what drawing needs, so the worker does not read the entry
        // while this thread may change it. The pointer is only handed back with the result.
        jobs.push_back({&sprite, sprite.file, sprite.group, sprite.ink, sprite.document, step,
                        sprite.border == glm::vec4(0)});
        if (!worker.joinable()) worker = std::thread([this] { Work(); });
    }
    wake.notify_one();
}

// Counts finished rasters too until Poll takes them, so zero means that nothing is left to pack.
int SpriteLibrary::Pending() const {
    std::lock_guard lock(mutex);
    return static_cast<int>(jobs.size()) + running + static_cast<int>(done.size());
}

// The worker's loop. It parses files into handles of its own, so no handle is shared with the
// thread that measures, and it leaves textures and entries alone.
void SpriteLibrary::Work() {
    std::map<std::string, RsvgHandle*> open;  // this thread's own parsed files
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stop || !jobs.empty(); });
            if (stop) break;
            job = std::move(jobs.front());
            jobs.pop_front();
            // Counted under the same lock that takes the job out; otherwise WaitUntilIdle could
            // see an empty queue and nothing running while this job is still to be drawn.
            ++running;
        }
        Raster r;
        r.sprite = job.sprite;
        r.pixelsPerUnit = job.pixelsPerUnit;
        // A file that failed to open leaves null here and is tried again by the next job that
        // names it, which is why the releases below test for null.
        RsvgHandle*& h = open[job.file];
        if (!h) h = OpenSvg(job.file, r.error);
        if (h) {
            double s = job.pixelsPerUnit / 100.0;  // pixels per art unit
            double drawW = job.ink.z * s, drawH = job.ink.w * s;
            int w = static_cast<int>(std::ceil(drawW)) + 2 * Pad,
                hgt = static_cast<int>(std::ceil(drawH)) + 2 * Pad;
            cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, hgt);
            cairo_t* cr = cairo_create(surface);
            RsvgRectangle viewport{-job.ink.x * s + Pad, -job.ink.y * s + Pad, job.document.x * s,
                                   job.document.y * s};
            std::string id = job.group.empty() ? "" : "#" + job.group;
            GError* err = nullptr;
            if (!rsvg_handle_render_layer(h, cr, job.group.empty() ? nullptr : id.c_str(), &viewport, &err)) {
                r.error = err ? err->message : "cannot be drawn";
                if (err) g_error_free(err);
            }
            cairo_surface_flush(surface);
            const std::uint8_t* px = cairo_image_surface_get_data(surface);
            int stride = cairo_image_surface_get_stride(surface);
            // Trim by alpha: only the visible part goes into the atlas.
            int x0 = w, y0 = hgt, x1 = -1, y1 = -1;
            for (int y = 0; y < hgt; ++y) {
                const std::uint8_t* row = px + static_cast<std::ptrdiff_t>(y) * stride;
                for (int x = 0; x < w; ++x)
                    if (row[x * 4 + 3]) {
                        x0 = std::min(x0, x);
                        x1 = std::max(x1, x);
                        y0 = std::min(y0, y);
                        y1 = std::max(y1, y);
                    }
            }
            // Nothing visible: Pack sees the zero size and marks the art empty.
            if (x1 < 0) {
                r.width = r.height = 0;
                r.trim = {0, 0, 0, 0};
            } else {
                // Art with a border keeps its whole rectangle, because nine-slice borders are
                // measured from its edges and trimming would shift them.
                if (!job.trim) x0 = 0, y0 = 0, x1 = w - 1, y1 = hgt - 1;
                x0 = std::max(x0 - Pad, 0), y0 = std::max(y0 - Pad, 0);
                x1 = std::min(x1 + Pad, w - 1), y1 = std::min(y1 + Pad, hgt - 1);
                r.width = x1 - x0 + 1;
                r.height = y1 - y0 + 1;
                // With its clear ring, so that it is written to the atlas in one piece.
                const std::size_t rowBytes = static_cast<std::size_t>(r.width + 2 * Ring) * 4;
                r.rgba.assign(rowBytes * static_cast<std::size_t>(r.height + 2 * Ring), 0);
                for (int y = 0; y < r.height; ++y) {
                    const std::uint8_t* src = px + static_cast<std::ptrdiff_t>(y + y0) * stride + x0 * 4;
                    std::uint8_t* dst =
                        r.rgba.data() + static_cast<std::size_t>(y + Ring) * rowBytes + Ring * 4;
                    CairoRowToRGBA(src, dst, r.width);
                }
                // Where the kept pixels lie in the sprite's rectangle, from its lower left.
                auto fx = [&](double x) { return static_cast<float>((x - Pad) / drawW); };
                auto fy = [&](double y) { return static_cast<float>(1 - (y - Pad) / drawH); };
                // Rows run downwards while the rectangle's y runs up, so the last kept row gives
                // the lower edge. For a drawn width of 100 and visible columns 11 to 60, columns
                // 10 to 61 are kept, and x runs from (10 - 1) / 100 = 0.09 to (62 - 1) / 100 =
                // 0.61.
                r.trim = {fx(x0), fy(y1 + 1), fx(x1 + 1), fy(y0)};
            }
            cairo_destroy(cr);
            cairo_surface_destroy(surface);
        }
        bool lastJob;
        {
            std::lock_guard lock(mutex);
            // Result, running count and doneCount change under one lock, so that Pending does not
            // lose or double a job between them. A failed job is handed over as well, for Pack to
            // log.
            done.push_back(std::move(r));
            --running;
            doneCount.store(static_cast<int>(done.size()));
            lastJob = jobs.empty();
        }
        idle.notify_all();
        if (lastJob) {
            // Art is asked for a screen at a time: a parsed file is not kept past the screen's.
            for (auto& [file, h] : open)
                if (h) g_object_unref(h);
            open.clear();
        }
    }
    for (auto& [file, h] : open)
        if (h) g_object_unref(h);
}

// Cheap enough to call from each sprite query: the atomic count answers the usual case without the
// lock.
void SpriteLibrary::Poll() {
    if (doneCount.load() == 0) return;
    {
        std::lock_guard lock(mutex);
        // Swapped out so that the lock is held briefly, and packing goes on without blocking the
        // worker.
        arrived.swap(done);
        done.clear();
        doneCount.store(0);
    }
    for (auto& r : arrived) Pack(r);
    arrived.clear();
}

void SpriteLibrary::Pack(Raster& r) {
    auto& s = const_cast<SpriteData&>(*r.sprite);
    if (!r.error.empty()) Log::Error("art \"{}\" cannot be drawn: {}", s.reference, r.error);
    if (r.pixelsPerUnit < s.drawn) return;  // a smaller raster that finished after a larger one
    // Set even when the raster turns out empty or failed, so that the request counts as answered.
    s.drawn = r.pixelsPerUnit;
    Release(s);  // the smaller raster's room
    if (r.width <= 0 || r.height <= 0) {
        s.empty = true;
        return;
    }
    const int w = r.width + 2 * Ring, h = r.height + 2 * Ring;
    auto [page, at] = Allocate(w, h);
    page->texture->Write(at.x, at.y, w, h, r.rgba.data(), w * 4);
    const float kx = 1.0f / static_cast<float>(page->texture->Width());
    const float ky = 1.0f / static_cast<float>(page->texture->Height());
    s.texture = page->texture.get();
    // The place includes the ring, because Release must give back exactly what Allocate took,
    // while the uv rectangle below leaves the ring out.
    s.place = {at.x, at.y, w, h};
    s.uv = {static_cast<float>(at.x + Ring) * kx, static_cast<float>(at.y + Ring) * ky,
            static_cast<float>(at.x + Ring + r.width) * kx, static_cast<float>(at.y + Ring + r.height) * ky};
    s.trim = r.trim;
}

// Pages are cut into horizontal shelves, and a shelf's free list holds (start x, width) stretches.
// Returns the page and the upper left corner of the w by h area, already counted as used.
std::pair<SpriteLibrary::Page*, glm::ivec2> SpriteLibrary::Allocate(int w, int h) {
    // The lowest shelf that holds it without wasting much of its height, or an empty one cut to it;
    // else a new shelf; else, before a new page, any shelf with room.
    Page* bestPage = nullptr;
    std::size_t bestShelf = 0, bestSpan = 0;
    auto findShelf = [&](bool loose) {
        for (Page& page : pages)
            for (std::size_t i = 0; i < page.shelves.size(); ++i) {
                const Shelf& shelf = page.shelves[i];
                // A raster 20 high accepts a used shelf of up to 20 + 10 + 4 = 34. An empty one
                // may be any height, since it is cut to fit below, and the loose search drops the
                // limit.
                const bool fits =
                    shelf.height >= h && (loose || shelf.used == 0 || shelf.height <= h + h / 2 + 4);
                if (!fits || (bestPage && shelf.height >= bestPage->shelves[bestShelf].height)) continue;
                for (std::size_t j = 0; j < shelf.free.size(); ++j)
                    if (shelf.free[j].y >= w) {
                        bestPage = &page, bestShelf = i, bestSpan = j;
                        break;
                    }
            }
    };
    findShelf(false);
    if (!bestPage) {
        Page* below = nullptr;
        for (Page& page : pages)
            if (page.top + h <= page.texture->Height()) {
                below = &page;
                break;
            }
        if (!below) findShelf(true);
        if (!bestPage) {
            if (!below) {
                below = &pages.emplace_back();
                // The usual page is PageHeight tall; only a raster that would not fit gets a
                // square one.
                below->texture = std::make_unique<Texture>(PageSize, h <= PageHeight ? PageHeight : PageSize);
                Log::Debug("art: atlas page {} opened for {} x {} pixels", pages.size(), w, h);
            }
            below->shelves.push_back({below->top, h, 0, {{0, PageSize}}});
            below->top += h;
            bestPage = below;
            bestShelf = below->shelves.size() - 1;
            bestSpan = 0;
        }
    }
    Page& page = *bestPage;
    if (Shelf& shelf = page.shelves[bestShelf]; shelf.used == 0 && shelf.height > h) {
        // An empty shelf taller than the raster: the rest of its height stays an empty shelf.
        Shelf rest{shelf.y + h, shelf.height - h, 0, {{0, PageSize}}};
        shelf.height = h;
        page.shelves.insert(page.shelves.begin() + static_cast<std::ptrdiff_t>(bestShelf) + 1, rest);
    }
    // Looked up again by index, as the insertion may have moved the shelves in memory.
    Shelf& shelf = page.shelves[bestShelf];
    glm::ivec2& span = shelf.free[bestSpan];
    const glm::ivec2 at{span.x, shelf.y};
    // Taken from the left end: {100, 60} less a width of 20 leaves {120, 40}. A stretch used up
    // entirely is removed.
    span.x += w;
    span.y -= w;
    if (span.y == 0) shelf.free.erase(shelf.free.begin() + static_cast<std::ptrdiff_t>(bestSpan));
    ++shelf.used;
    ++page.used;
    return {&page, at};
}

// Gives an entry's area back to its shelf; an entry without a texture is left as it is. The page
// stays even when it becomes empty, until FreeUnused drops it.
void SpriteLibrary::Release(SpriteData& s) {
    const Texture* texture = std::exchange(s.texture, nullptr);
    const glm::ivec4 place = std::exchange(s.place, glm::ivec4(0));
    if (!texture) return;
    auto page =
        std::find_if(pages.begin(), pages.end(), [&](const Page& p) { return p.texture.get() == texture; });
    if (page == pages.end()) return;
    auto shelf = std::find_if(page->shelves.begin(), page->shelves.end(),
                              [&](const Shelf& sh) { return sh.y == place.y; });
    if (shelf == page->shelves.end()) return;
    --page->used;
    if (--shelf->used > 0) {
        // Back into the shelf's free stretches, joined to those it touches.
        auto& free = shelf->free;
        // The list stays sorted by x, so only the two neighbours can touch the returned stretch.
        // With {0, 10} and {30, 50} free, returning x = 10 and width 20 first joins the right one
        // to {10, 70}, then the left one to {0, 80}.
        auto next =
            std::find_if(free.begin(), free.end(), [&](const glm::ivec2& f) { return f.x > place.x; });
        next = free.insert(next, {place.x, place.z});
        if (next + 1 != free.end() && next->x + next->y == (next + 1)->x) {
            next->y += (next + 1)->y;
            free.erase(next + 1);
        }
        if (next != free.begin() && (next - 1)->x + (next - 1)->y == next->x) {
            (next - 1)->y += next->y;
            free.erase(next);
        }
        return;
    }
    shelf->free = {{0, PageSize}};
    // An empty shelf joins the empty ones beside it; empty shelves at the bottom give their room back.
    if (auto after = shelf + 1; after != page->shelves.end() && after->used == 0) {
        shelf->height += after->height;
        shelf = page->shelves.erase(after) - 1;
    }
    if (shelf != page->shelves.begin() && (shelf - 1)->used == 0) {
        (shelf - 1)->height += shelf->height;
        shelf = page->shelves.erase(shelf) - 1;
    }
    // With shelves at 0 and 30 and the top at 50, emptying the second puts the top back to 30, and
    // a shelf of any height that fits can start there.
    if (shelf + 1 == page->shelves.end()) {
        page->top = shelf->y;
        page->shelves.erase(shelf);
    }
}

std::vector<const Texture*> SpriteLibrary::Pages() const {
    std::vector<const Texture*> out;
    for (const Page& page : pages) out.push_back(page.texture.get());
    return out;
}

// Keeps the rasters of sprites that the current scene, the held prototypes or the loaded data
// assets still name, and returns how many others it let go.
int SpriteLibrary::FreeUnused() {
    if (pages.empty()) return 0;  // nothing rasterised (no window)
    std::unordered_set<const SpriteData*> named;
    std::vector<const Referable*> roots;
    if (Scene* scene = Scene::CurrentOrNull()) roots.push_back(&scene->Top());
    Assets& assets = Assets::Get();
    for (const Object* prototype : assets.HeldPrototypes()) roots.push_back(prototype);
    for (const DataAsset* asset : assets.LoadedData()) roots.push_back(asset);
    Assets::VisitFields(roots, TraitsOf<Sprite>(), [&](const void* value) {
        if (const SpriteData* data = static_cast<const Sprite*>(value)->Data()) named.insert(data);
    });
    // Figures name their art indirectly, so the walk over Sprite fields misses it and their
    // sprites are listed separately.
    std::vector<const Sprite*> figureSprites;
    Assets::VisitFields(roots, TraitsOf<FigureRef>(), [&](const void* value) {
        const auto& figure = *static_cast<const FigureRef*>(value);
        if (!figure.IsSet()) return;
        try {
            ListFigureSprites(figure.Get(), figureSprites);
        } catch (const ContentError&) {
            // reported where the figure is built
        }
    });
    for (const Sprite* sprite : figureSprites) named.insert(sprite->Data());
    int freed = 0;
    for (auto& [reference, sprite] : sprites) {
        if (!sprite->texture || named.contains(sprite.get())) continue;
        Release(*sprite);
        // The entry and its measurements stay, so sprites pointing at it remain valid. With asked
        // back at 0, the next Request draws it anew.
        sprite->asked = sprite->drawn = 0;
        sprite->uv = glm::vec4(0);
        sprite->trim = {0, 0, 1, 1};
        ++freed;
    }
    // Runs after the releases, which look up their page by its texture and bring the used counts
    // down.
    std::erase_if(pages, [](const Page& page) { return page.used == 0; });
    // The parsed files are kept for measuring what a screen names; the next screen names others.
    for (auto& [file, h] : handles) g_object_unref(static_cast<RsvgHandle*>(h));
    handles.clear();
    Log::Debug("art: let go of {} rasters, {} atlas pages in use", freed, pages.size());
    return freed;
}

// Returns false when the time runs out, without packing what has finished by then. Otherwise the
// final Poll puts the finished rasters in the atlas before it returns.
bool SpriteLibrary::WaitUntilIdle(double seconds) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    {
        std::unique_lock lock(mutex);
        if (!idle.wait_until(lock, until, [this] { return jobs.empty() && running == 0; })) return false;
    }
    Poll();
    return true;
}

}  // namespace Engine
