#pragma once
// Routines are coroutines that belong to a component. A routine runs to its first wait inside the call
// that starts it, wakes in start order, and ends when its component's object is deactivated or the
// component stops it. Write one as a member function returning Routine; never a capturing lambda.
//
//     Routine Sink() {
//         co_await Wait(0.5f);                       // scaled seconds
//         co_await Until([this] { return ready; });  // tested once a frame
//         co_await FlashTwice();                     // another routine, run to its end
//     }

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

class Component;
struct RoutineState;

class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle) handle.destroy();  // never started
    }
    Handle Release() { return std::exchange(handle, {}); }

    // Awaiting a routine starts it on the same component and waits for its end.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle waiter);
    void await_resume() const noexcept {}

private:
    explicit Routine(Handle h) : handle(h) {}
    Handle handle;
};

/// A started routine, seen from outside. Empty once it has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state(std::move(s)) {}
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    void Stop();

    bool await_ready() const { return !IsRunning(); }
    bool await_suspend(Routine::Handle waiter);
    void await_resume() const noexcept {}

private:
    std::weak_ptr<RoutineState> state;
};

namespace Detail {
enum class WaitKind : std::uint8_t {
    None,
    ScaledTime,
    RealTime,
    NextFrame,
    EndOfFrame,
    FixedStep,
    Condition,
    Routine,
    Signal
};
}

/// Waits `seconds` of scaled time (at least to the next frame).
struct Wait {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
/// Waits `seconds` of real time, which runs on at time scale 0.
struct WaitRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
/// Waits for the routine phase of the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
/// Waits for the end of this frame, after the late updates.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
/// Waits for the end of the next fixed step.
struct NextFixedStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
/// Waits until the condition holds; tested at once and then once a frame.
struct Until {
    std::function<bool()> condition;
    bool await_ready() const;
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
/// Waits while the condition holds.
inline Until While(std::function<bool()> condition) {
    return Until{[c = std::move(condition)] { return !c(); }};
}

/// Something a routine can wait for that another part of the engine completes: a load, a request.
/// Completing it resumes the waiting routine at once.
class Signal {
public:
    bool IsDone() const { return done; }
    void Complete();
    /// A routine waited for it and has ended without it.
    bool Abandoned() const;
    bool await_ready() const noexcept { return done; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}

private:
    bool done = false;
    bool awaited = false;
    std::weak_ptr<RoutineState> waiter;
};

/// The scheduler. One per scene.
class Routines {
public:
    Routines();
    ~Routines();
    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAllOf(Component& owner);
    /// Resumes whatever is due: time, frame and condition waits.
    void RunFrame();
    void RunEndOfFrame();
    void RunFixedStep();
    std::size_t Count() const;
    /// Frees every routine (the scene is closing).
    void Clear();

private:
    friend struct RoutineState;
    friend class Signal;
    friend struct NextFixedStep;
    friend struct EndOfFrame;
    void Resume(RoutineState& s);
    void Compact();
    std::vector<std::shared_ptr<RoutineState>> all;
    std::uint64_t nextSequence = 1;
    std::uint64_t fixedSteps = 0;
    int depth = 0;
    // Whether any routine may wait for a fixed step or the frame's end: without one, those passes
    // need not visit every routine.
    bool fixedWaiting = false;
    bool endWaiting = false;
};

}  // namespace Engine
