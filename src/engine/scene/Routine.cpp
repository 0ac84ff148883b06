/*
 * Runs coroutines on behalf of components, resuming each when what it waits for has come. Start
 * takes over a coroutine's frame, records it in a RoutineState and resumes it to its first wait.
 * There an awaiter's await_suspend writes the kind of wait into that state, which the Run passes
 * and Signal::Complete read to decide whom to resume. Stopping just sets a flag; Compact later
 * drops ended states and destroys their frames, and only while no routine is executing.
 */
#include "engine/scene/Routine.h"

#include <algorithm>

#include "engine/device/Log.h"
#include "engine/scene/Component.h"
#include "engine/time/Time.h"

namespace Engine {

using Detail::WaitKind;

// The scheduler holds this by shared_ptr and handles by weak_ptr, so a handle that outlives its
// routine finds nothing. The owner pointer may dangle once the component is destroyed: OwnerAlive
// compares the generation taken at the start and must hold before owner is dereferenced.
struct RoutineState {
    Routines* scheduler = nullptr;
    Routine::Handle handle;
    Component* owner = nullptr;
    std::uint32_t ownerIndex = 0;
    std::uint32_t ownerGeneration = 0;
    std::uint64_t sequence = 0;

    WaitKind kind = WaitKind::None;
    // A time for the timed waits, but a count of fixed steps for WaitKind::FixedStep.
    double wakeAt = 0;
    std::uint64_t waitFrame = 0;
    std::function<bool()> condition;
    std::weak_ptr<RoutineState> awaited;
    std::vector<std::weak_ptr<RoutineState>> waiters;
    std::weak_ptr<RoutineState> child;  // a routine started by co_await on this one's behalf
    std::weak_ptr<RoutineState> self;

    bool running = false;
    bool done = false;
    bool stopped = false;

    bool OwnerAlive() const { return Detail::HandleGenerationOf(ownerIndex) == ownerGeneration; }
    bool Ended() const { return done || stopped; }
    void Wait(WaitKind k) {
        kind = k;
        waitFrame = Time::FrameCount();
    }
};

namespace {
RoutineState& StateOf(Routine::Handle h) { return *h.promise().state; }
}  // namespace

void Routine::promise_type::unhandled_exception() noexcept {
    // Rethrown to catch it by type. The failure is logged instead of reaching whoever resumed the
    // routine, and setting done lets Resume wake the waiters as after a normal return.
    try {
        throw;
    } catch (const std::exception& e) {
        if (state && state->OwnerAlive())
            Log::Error("{} in a routine of {}", e.what(), state->owner->DebugName());
        else
            Log::Error("{} in a routine", e.what());
    } catch (...) {
        Log::Error("unknown failure in a routine");
    }
    if (state) state->done = true;
}

Routines::Routines() = default;
Routines::~Routines() { Clear(); }

RoutineHandle Routines::Start(Component& owner, Routine routine) {
    // The state owns the frame from here on; the emptied Routine no longer destroys it.
    auto handle = routine.Release();
    if (!handle) return {};
    auto s = std::make_shared<RoutineState>();
    s->scheduler = this;
    s->handle = handle;
    s->owner = &owner;
    s->ownerIndex = owner.HandleIndex();
    s->ownerGeneration = owner.HandleGeneration();
    s->sequence = nextSequence++;
    s->self = s;
    handle.promise().state = s.get();
    all.push_back(s);
    ++owner.routineCount;
    RoutineHandle result{std::weak_ptr<RoutineState>(s)};
    Resume(*s);  // runs to its first wait inside this call
    return result;
}

void Routines::Resume(RoutineState& s) {
    if (s.Ended() || s.running) return;
    if (!s.OwnerAlive()) {
        s.stopped = true;
        return;
    }
    s.kind = WaitKind::None;
    s.condition = nullptr;
    s.running = true;
    // While depth is above 0, Compact leaves the list alone, so frames on the call stack and the
    // indexes of the Run loops stay valid.
    ++depth;
    s.handle.resume();
    --depth;
    s.running = false;
    if (s.handle.done()) s.done = true;
    if (s.Ended() && !s.waiters.empty()) {
        // Whoever waited for this routine goes on at once, as after a call.
        auto waiters = std::move(s.waiters);
        for (auto& w : waiters)
            if (auto ws = w.lock(); ws && ws->kind == WaitKind::Routine) Resume(*ws);
    }
}

void Routines::Stop(const RoutineHandle& handle) { const_cast<RoutineHandle&>(handle).Stop(); }

void Routines::StopAllOf(Component& owner) {
    // Only marks them, since the caller may be one of these very routines: it then runs on to its
    // next wait and is not resumed. Outside any routine, the Compact below frees them at once.
    for (auto& s : all)
        if (s->owner == &owner && !s->Ended()) {
            s->stopped = true;
            if (auto c = s->child.lock()) c->stopped = true;
        }
    if (depth == 0) Compact();
}

void Routines::RunFrame() {
    auto frame = Time::FrameCount();
    double now = Time::Now();
    double real = Time::RealNow();
    // States started during this pass are appended and visited too; their waits keep them from running.
    for (std::size_t i = 0; i < all.size(); ++i) {
        RoutineState& s = *all[i];
        if (s.Ended() || s.running) continue;
        bool due = false;
        switch (s.kind) {
            // Wait(0.5) called in frame 10 at time 2.0 sets wakeAt to 2.5: frame 11 at 2.4 is too
            // early, frame 12 at 2.6 resumes it. Wait(0) has its time at once, yet the frame test
            // holds it until frame 11.
            case WaitKind::ScaledTime:
                due = frame > s.waitFrame && now >= s.wakeAt;
                break;
            case WaitKind::RealTime:
                due = frame > s.waitFrame && real >= s.wakeAt;
                break;
            case WaitKind::NextFrame:
                due = frame > s.waitFrame;
                break;
            case WaitKind::Condition:
                if (frame > s.waitFrame) {
                    try {
                        due = s.condition();
                    } catch (const std::exception& e) {
                        Log::Error("{} in a routine's condition of {}", e.what(),
                                   s.OwnerAlive() ? s.owner->DebugName() : std::string("a gone component"));
                        s.stopped = true;
                    }
                }
                break;
            // Resume wakes the waiters of a routine that returns, but Stop and StopAllOf wake
            // nobody; this test lets those waiters go on.
            case WaitKind::Routine: {
                auto a = s.awaited.lock();
                due = !a || a->Ended();
                break;
            }
            default:
                break;
        }
        if (due) Resume(s);
    }
    Compact();
}

void Routines::RunEndOfFrame() {
    if (endWaiting) {
        // Cleared before the loop, since a resumed routine may wait for the end of a frame again
        // and must find its flag kept.
        endWaiting = false;
        for (std::size_t i = 0; i < all.size(); ++i) {
            RoutineState& s = *all[i];
            if (!s.Ended() && !s.running && s.kind == WaitKind::EndOfFrame) Resume(s);
        }
    }
    Compact();
}

void Routines::RunFixedStep() {
    ++fixedSteps;
    if (!fixedWaiting) return;
    fixedWaiting = false;
    for (std::size_t i = 0; i < all.size(); ++i) {
        RoutineState& s = *all[i];
        if (s.Ended() || s.running || s.kind != WaitKind::FixedStep) continue;
        // A wait made when fixedSteps is 7 has wakeAt 7 and is resumed in step 8. If it waits
        // again there, wakeAt is 8, and 8 < 8 fails, so it stays until step 9.
        if (s.wakeAt < static_cast<double>(fixedSteps))
            Resume(s);  // waiting again sets the flag again
        else
            fixedWaiting = true;
    }
}

std::size_t Routines::Count() const {
    return static_cast<std::size_t>(
        std::count_if(all.begin(), all.end(), [](auto& s) { return !s->Ended(); }));
}

void Routines::Compact() {
    if (depth > 0) return;
    std::vector<std::shared_ptr<RoutineState>> dead;
    std::erase_if(all, [&](auto& s) {
        if (!s->Ended() || s->running) return false;
        dead.push_back(s);
        return true;
    });
    // The ended states have left the list before any frame is destroyed, so destructors that start
    // or stop routines find it whole.
    for (auto& s : dead) {
        if (s->OwnerAlive() && s->owner->routineCount > 0) --s->owner->routineCount;
        s->owner = nullptr;
        if (s->handle) {
            auto h = std::exchange(s->handle, {});
            h.destroy();  // may run destructors that start or stop routines
        }
    }
}

void Routines::Clear() {
    for (auto& s : all) s->stopped = true;
    // Keeps destructors that reach StopAllOf from setting off a Compact in the middle of this.
    ++depth;
    auto states = std::move(all);
    all.clear();
    for (auto& s : states)
        if (s->handle && !s->running) std::exchange(s->handle, {}).destroy();
    --depth;
}

// Awaiting.

bool Routine::await_suspend(Handle waiter) {
    RoutineState& w = StateOf(waiter);
    if (!w.OwnerAlive()) return false;
    // Start runs the child to its first wait right here. If it ends within that, returning false
    // lets the waiter carry on without suspending.
    RoutineHandle child = w.scheduler->Start(*w.owner, std::move(*this));
    if (!child.IsRunning()) return false;  // finished at once
    return child.await_suspend(waiter);
}

bool RoutineHandle::IsRunning() const {
    auto s = state.lock();
    return s && !s->Ended();
}

void RoutineHandle::Stop() {
    if (auto s = state.lock()) {
        s->stopped = true;
        if (auto c = s->child.lock()) c->stopped = true;
    }
}

bool RoutineHandle::await_suspend(Routine::Handle waiter) {
    auto target = state.lock();
    if (!target || target->Ended()) return false;
    RoutineState& w = StateOf(waiter);
    w.Wait(WaitKind::Routine);
    w.awaited = target;
    // Recorded so that stopping the waiter stops the awaited routine too.
    w.child = target;
    target->waiters.push_back(w.self);
    return true;
}

void Wait::await_suspend(Routine::Handle h) const {
    RoutineState& s = StateOf(h);
    s.Wait(WaitKind::ScaledTime);
    s.wakeAt = Time::Now() + seconds;
}

void WaitRealtime::await_suspend(Routine::Handle h) const {
    RoutineState& s = StateOf(h);
    s.Wait(WaitKind::RealTime);
    s.wakeAt = Time::RealNow() + seconds;
}

void NextFrame::await_suspend(Routine::Handle h) const { StateOf(h).Wait(WaitKind::NextFrame); }
void EndOfFrame::await_suspend(Routine::Handle h) const {
    RoutineState& s = StateOf(h);
    s.Wait(WaitKind::EndOfFrame);
    s.scheduler->endWaiting = true;
}
void NextFixedStep::await_suspend(Routine::Handle h) const {
    RoutineState& s = StateOf(h);
    s.Wait(WaitKind::FixedStep);
    s.wakeAt = static_cast<double>(s.scheduler->fixedSteps);
    s.scheduler->fixedWaiting = true;
}

bool Until::await_ready() const { return condition && condition(); }

void Until::await_suspend(Routine::Handle h) {
    RoutineState& s = StateOf(h);
    s.Wait(WaitKind::Condition);
    s.condition = std::move(condition);
}

void Signal::Complete() {
    if (done) return;
    // Set before resuming, because the waiter runs inside this call and may look at the signal.
    done = true;
    if (auto w = waiter.lock(); w && w->kind == WaitKind::Signal) w->scheduler->Resume(*w);
}

bool Signal::Abandoned() const {
    // With no waiter so far the answer is false. After that, a waiter that is freed, ended or
    // waiting for something else counts as gone.
    if (!awaited) return false;
    auto w = waiter.lock();
    return !w || w->Ended() || w->kind != WaitKind::Signal;
}

void Signal::await_suspend(Routine::Handle h) {
    RoutineState& s = StateOf(h);
    s.Wait(WaitKind::Signal);
    // There is room for one waiter, so a signal serves one routine at a time.
    waiter = s.self;
    awaited = true;
}

}  // namespace Engine
