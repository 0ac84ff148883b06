/*
 * Loads sound recipes on one worker thread and shares the finished clips by path. Load finds or
 * creates an Entry, queues it for Work and leaves a pending pair with Assets, which polls the
 * entry and then completes the request. The map, the holds and the periods are used without a lock
 * and so belong to the main thread; jobsMutex guards the queue and the stopping flag, and each
 * entry's own mutex guards its result. Clips stay in the map until UnloadUnused or UnloadIdle
 * drops them.
 */
#include "engine/audio/ClipLibrary.h"

#include <fmt/format.h>

#include "engine/Runtime.h"
#include "engine/assets/DataNode.h"
#include "engine/audio/Recipe.h"
#include "engine/audio/Synth.h"
#include "engine/device/Log.h"

namespace Engine {

// Shared by the map, the job queue, the worker and the pending loads, so an entry dropped from the
// map lives on until the last of them lets go.
struct ClipLibrary::Entry {
    std::string path;
    std::string file;
    int holds = 0;
    int used = 0;         // the period of UnloadIdle in which it was last loaded or looked up
    bool logged = false;  // main thread only
    // Written by the worker.
    std::mutex mutex;
    std::condition_variable doneSignal;
    bool done = false;
    ClipPtr clip;
    std::string error;

    bool Done() {
        std::lock_guard lock(mutex);
        return done;
    }
    void WaitDone() {
        std::unique_lock lock(mutex);
        doneSignal.wait(lock, [this] { return done; });
    }
};

// Entries still in the queue are marked done, which wakes a WaitDone that would otherwise never
// return. A recipe already being synthesised is not cut short: join waits for it.
ClipLibrary::~ClipLibrary() {
    {
        std::lock_guard lock(jobsMutex);
        stopping = true;
        for (auto& job : jobs) {  // nothing may wait for these any more
            std::lock_guard entry(job->mutex);
            job->done = true;
            job->error = "the game closed first";
            job->doneSignal.notify_all();
        }
        jobs.clear();
    }
    jobsReady.notify_all();
    if (worker.joinable()) worker.join();
}

ClipLibrary& ClipLibrary::Current() { return Runtime::Current().Service<ClipLibrary>(); }

ClipPtr ClipLibrary::SynthesizeFile(const std::string& file, std::string name) {
    return Audio::Synthesize(Audio::Recipe::Read(file), std::move(name));
}

void ClipLibrary::Work() {
    for (;;) {
        std::shared_ptr<Entry> job;
        {
            std::unique_lock lock(jobsMutex);
            jobsReady.wait(lock, [this] { return stopping || !jobs.empty(); });
            if (stopping) return;
            job = std::move(jobs.front());
            jobs.pop_front();
        }
        // Synthesis runs with no lock held, so the main thread can go on queueing and asking for
        // states. An exception becomes the entry's error text; if it left Work, it would end the
        // program.
        ClipPtr clip;
        std::string error;
        try {
            clip = SynthesizeFile(job->file, job->path);
        } catch (const std::exception& e) {
            error = e.what();
        }
        {
            std::lock_guard lock(job->mutex);
            job->clip = std::move(clip);
            job->error = std::move(error);
            job->done = true;
        }
        job->doneSignal.notify_all();
    }
}

// Each call takes a hold, even when the recipe fails, so each needs its own Release. A failed
// entry stays in the map with a null clip, and later loads get the same failure without another
// try until the entry is unloaded.
Request<ClipPtr> ClipLibrary::Load(std::string_view path) {
    Request<ClipPtr> request;
    Runtime& runtime = Runtime::Current();
    Assets& assets = runtime.GetAssets();
    auto it = entries.find(path);
    if (it == entries.end()) {
        auto e = std::make_shared<Entry>();
        e->path = std::string(path);
        e->file = assets.FilePath("audio", path, ".yaml");
        if (path.empty() || !assets.Exists("audio", path, ".yaml")) {
            std::lock_guard lock(e->mutex);
            e->done = true;
            e->error = fmt::format("{}:0: no sound recipe \"{}\"", e->file, path);
        } else {
            {
                std::lock_guard lock(jobsMutex);
                jobs.push_back(e);
                // The thread starts with the first job, so a run without sound clips never has
                // one.
                if (!worker.joinable()) worker = std::thread([this] { Work(); });
            }
            jobsReady.notify_one();
        }
        it = entries.emplace(std::string(path), std::move(e)).first;
    }
    std::shared_ptr<Entry> entry = it->second;
    ++entry->holds;
    entry->used = period;
    bool wait = runtime.Options().headless;
    auto state = request.Shared();
    assets.AddPending(
        [entry, wait] {
            // Without a window the first poll blocks until the worker is done, so the frame on
            // which a load completes does not depend on the speed of synthesis.
            if (wait) entry->WaitDone();
            return entry->Done();
        },
        [entry, state] {
            ClipPtr clip;
            std::string error;
            {
                // The result is copied out and the lock released before Complete, since a
                // completion may call back into State or Find, which lock the same mutex.
                std::lock_guard lock(entry->mutex);
                clip = entry->clip;
                error = entry->error;
            }
            if (!clip && !entry->logged) {
                entry->logged = true;
                Log::Error("cannot load the sound \"{}\": {}", entry->path, error);
            }
            state->Complete(clip != nullptr, clip);
        });
    return request;
}

void ClipLibrary::Release(std::string_view path) {
    if (auto it = entries.find(path); it != entries.end() && it->second->holds > 0) --it->second->holds;
}

ClipRef::LoadState ClipLibrary::State(std::string_view path) const {
    auto it = entries.find(path);
    if (it == entries.end()) return ClipRef::LoadState::None;
    std::lock_guard lock(it->second->mutex);
    if (!it->second->done) return ClipRef::LoadState::Loading;
    return it->second->clip ? ClipRef::LoadState::Ready : ClipRef::LoadState::Failed;
}

ClipPtr ClipLibrary::Find(std::string_view path) const {
    auto it = entries.find(path);
    if (it == entries.end()) return nullptr;
    // Looking a clip up counts as use and keeps it from the next UnloadIdle, even though nothing
    // holds it.
    it->second->used = period;
    std::lock_guard lock(it->second->mutex);
    return it->second->clip;
}

int ClipLibrary::Holds(std::string_view path) const {
    auto it = entries.find(path);
    return it == entries.end() ? 0 : it->second->holds;
}

int ClipLibrary::UnloadUnused() {
    int freed = 0;
    for (auto it = entries.begin(); it != entries.end();) {
        // An entry still being synthesised stays, so that a new load of the same path joins it and
        // does not queue the work twice.
        if (it->second->holds <= 0 && it->second->Done()) {
            it = entries.erase(it);
            ++freed;
        } else {
            ++it;
        }
    }
    return freed;
}

int ClipLibrary::UnloadIdle() {
    const int freed = static_cast<int>(std::erase_if(entries, [this](const auto& item) {
        const Entry& e = *item.second;
        // In period 5 a clip last used in period 4 or 5 stays, and one last used in period 3 goes.
        return e.holds <= 0 && e.used < period - 1 && item.second->Done();
    }));
    ++period;
    return freed;
}

}  // namespace Engine
