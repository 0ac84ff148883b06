#pragma once
// A request that completes on a later frame: a load or an instantiation. A routine can co_await it
// (and receives the result), or a component can ask to be called back; either way the continuation runs
// in the routine phase of the frame in which it completes, before any fixed step.

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace Engine {

template <class T>
class Request {
public:
    struct State {
        Signal signal;
        bool succeeded = false;
        T result{};
        struct Callback {
            const Referable* owner;
            std::uint32_t index, generation;
            std::function<void(const T&)> call;
        };
        std::vector<Callback> callbacks;

        void Complete(bool ok, T value) {
            succeeded = ok;
            result = std::move(value);
            auto calls = std::move(callbacks);
            callbacks.clear();
            signal.Complete();
            for (auto& c : calls)
                if (!c.owner || Detail::HandleGenerationOf(c.index) == c.generation) c.call(result);
        }
    };

    Request() : state(std::make_shared<State>()) {}
    explicit Request(std::shared_ptr<State> s) : state(std::move(s)) {}

    bool IsDone() const { return state->signal.IsDone(); }
    bool Succeeded() const { return state->succeeded; }
    const T& Result() const { return state->result; }
    /// Calls back when done (at once if it is), unless the owner is gone by then.
    void OnComplete(const Referable* owner, std::function<void(const T&)> fn) const {
        if (IsDone()) {
            fn(state->result);
            return;
        }
        state->callbacks.push_back({owner, owner ? owner->HandleIndex() : 0u,
                                    owner ? owner->HandleGeneration() : 0u, std::move(fn)});
    }
    /// A routine waited for it and has ended since: what it asked for is not wanted any more.
    bool Abandoned() const { return state->signal.Abandoned(); }
    const std::shared_ptr<State>& Shared() const { return state; }

    bool await_ready() const noexcept { return state->signal.IsDone(); }
    void await_suspend(Routine::Handle h) { state->signal.await_suspend(h); }
    const T& await_resume() const noexcept { return state->result; }

private:
    std::shared_ptr<State> state;
};

}  // namespace Engine
