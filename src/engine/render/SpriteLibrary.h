#pragma once
// Where sprites come from: SVG files below assets/art, checked when first named, measured when first
// used (on the main thread, parsing each file once), rasterised by a background thread at the size they are
// drawn, trimmed by alpha and packed into atlas pages. Nothing on the frame's path waits: a sprite draws
// nothing until its art arrives, and Poll (called by the frame and by IsReady) packs what has arrived.
//
// Art conventions: 100 SVG user units are one world unit. A sprite's rectangle is the ink of its file
// or group; its pivot is the point (0, 0) of the file's user space, unless the element says otherwise
// with data-pivot="x y" (user units). A nine-slice border is data-border="left bottom right top".

#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"

namespace Engine {

class DataNode;

struct SpriteData {
    std::string reference;  // "characters/kiro#arm"
    std::string file;       // the SVG file's full path
    std::string group;      // "arm"; empty for the whole file
    glm::vec2 size{0};      // world units
    glm::vec2 pivot{0.5f};  // 0..1 from the lower left
    glm::vec4 border{0};    // art units: left, bottom, right, top
    glm::vec4 ink{0};       // the drawn area in the document's units: x, y (from the top), width, height
    glm::vec2 document{0};  // the document's size in its units
    bool empty = false;     // nothing visible: always ready, never drawn
    bool measured = false;  // the fields above (but the names) are known
    std::string fault;      // why the art could not be measured (it is then empty)

    // Main thread only.
    float asked = 0;  // pixels per unit of the largest raster asked for
    float drawn = 0;  // pixels per unit of the raster in the atlas
    const Texture* texture = nullptr;
    glm::ivec4 place{0};  // its room on the page, with the clear ring round it: x, y (from the top), w, h
    glm::vec4 uv{0};
    glm::vec4 trim{0, 0, 1, 1};  // the part in the atlas, as fractions of the rectangle from the lower left
};

class SpriteLibrary {
public:
    /// A page's width, and the height of a page opened for a raster taller than PageHeight allows.
    static constexpr int PageSize = 2048;
    /// The height of the other pages: half a square page, so that art for a screen or two does not keep a
    /// whole square page for a few shelves.
    static constexpr int PageHeight = 1024;
    static constexpr int MaxSpritePixels = 2040;
    static constexpr int LargeRaster = 1024;  // pixels along its longest side

    SpriteLibrary();
    ~SpriteLibrary();
    SpriteLibrary(const SpriteLibrary&) = delete;
    SpriteLibrary& operator=(const SpriteLibrary&) = delete;

    static SpriteLibrary& Get();
    static SpriteLibrary* GetOrNull();

    /// The sprite for "world/buoy" or "characters/kiro#arm"; a ContentError at `at` when there is none.
    const SpriteData& Find(std::string_view reference, const DataNode& at, std::string_view field);
    /// Measures the sprite's art once: its size, pivot and border. A fault is logged and leaves it empty.
    void Measure(const SpriteData& sprite);
    /// Measures every sprite named so far; the faults found (for the content check).
    std::vector<std::string> MeasureAll();
    /// Queues a raster when `pixelsPerUnit` (rounded up to a step) is more than was asked before.
    void Request(const SpriteData& sprite, float pixelsPerUnit);
    /// Packs finished rasters into the atlas. Main thread.
    void Poll();
    /// Waits until every raster asked for is packed; false on time-out.
    bool WaitUntilIdle(double seconds);
    /// Rasters queued or running.
    int Pending() const;
    /// Lets go of the rasters of sprites that nothing loaded names any more (no object in the scene, no
    /// template and no data asset), so that their room in the atlas serves other art, and frees the pages
    /// left empty. Such a sprite is rasterised again if it is asked for. Returns how many were let go.
    int FreeUnused();
    /// The atlas pages, in the order they were opened.
    std::vector<const Texture*> Pages() const;

    /// The raster size used for a wanted density: the next of 8, 12, 16, 24, 32, 48 ... at or above it.
    static float Step(float pixelsPerUnit);

    struct Job {
        const SpriteData* sprite;
        std::string file, group;
        glm::vec4 ink;
        glm::vec2 document;
        float pixelsPerUnit;
        bool trim;
    };
    struct Raster {
        const SpriteData* sprite = nullptr;
        float pixelsPerUnit = 0;
        int width = 0, height = 0;
        std::vector<std::uint8_t> rgba;
        glm::vec4 trim{0, 0, 1, 1};
        std::string error;
    };

private:
    // A page is filled in shelves: rows of rasters, each row as tall as the first raster placed in it.
    // What is let go goes back to its shelf; a shelf left empty joins the empty ones beside it.
    struct Shelf {
        int y = 0, height = 0;
        int used = 0;                  // rasters on it
        std::vector<glm::ivec2> free;  // x, width of each free stretch, from the left
    };
    struct Page {
        std::unique_ptr<Texture> texture;
        std::vector<Shelf> shelves;  // from the top
        int top = 0;                 // below the last shelf
        int used = 0;
    };

    void Work();
    void Pack(Raster& r);
    /// Room for w x h pixels; opens a page if none has it.
    std::pair<Page*, glm::ivec2> Allocate(int w, int h);
    void Release(SpriteData& sprite);

    std::map<std::string, std::unique_ptr<SpriteData>, std::less<>> sprites;
    std::map<std::string, void*, std::less<>> handles;  // parsed files, for measuring
    std::map<std::string, std::set<std::string, std::less<>>, std::less<>> groupIds;  // by file
    std::vector<Page> pages;

    mutable std::mutex mutex;
    std::condition_variable wake, idle;
    std::deque<Job> jobs;
    std::vector<Raster> done;
    std::vector<Raster> arrived;  // Poll's own, reused
    std::atomic<int> doneCount{0};
    int running = 0;
    bool stop = false;
    std::thread worker;
};

}  // namespace Engine
