#pragma once
// The runtime's sound clips, by recipe path below assets/audio. Each recipe is synthesised once, on a
// worker thread, and shared by everything that plays it; loads hold it, and UnloadUnused frees what no
// load holds any more (a voice still playing keeps its own share of the samples).
//
// A load completes in the routine phase of a later frame. With a window no frame waits for synthesis:
// a load completes on the first frame after its clip is ready. Without one (tests, the scripted player)
// it completes on the next frame, waiting for the worker if need be, so that a run is the same every time.

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "engine/assets/Request.h"
#include "engine/audio/AudioClip.h"

namespace Engine {

class ClipLibrary {
public:
    ClipLibrary() = default;
    ~ClipLibrary();
    ClipLibrary(const ClipLibrary&) = delete;
    ClipLibrary& operator=(const ClipLibrary&) = delete;

    /// The current runtime's library.
    static ClipLibrary& Current();

    /// Takes a hold and completes on a later frame; fails (and logs the recipe's fault) when the recipe
    /// is missing or wrong.
    Request<ClipPtr> Load(std::string_view path);
    void Release(std::string_view path);
    ClipRef::LoadState State(std::string_view path) const;
    /// The clip once synthesised, else nullptr.
    ClipPtr Find(std::string_view path) const;
    int Holds(std::string_view path) const;
    /// Forgets the clips that no load holds; returns how many.
    int UnloadUnused();
    /// Forgets the clips that no load holds and that nothing has loaded or looked up since the call
    /// before this one: what a screen or a run played stays for the next one, what neither played goes
    /// (a voice still playing keeps its own share). Returns how many.
    int UnloadIdle();

    /// Reads and synthesises a recipe file on the calling thread; throws ContentError on a fault.
    static ClipPtr SynthesizeFile(const std::string& file, std::string name);

private:
    struct Entry;
    void Work();

    std::map<std::string, std::shared_ptr<Entry>, std::less<>> entries;
    int period = 0;  // counts the calls of UnloadIdle
    std::mutex jobsMutex;
    std::condition_variable jobsReady;
    std::deque<std::shared_ptr<Entry>> jobs;
    bool stopping = false;
    std::thread worker;
};

}  // namespace Engine
