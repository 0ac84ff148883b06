#pragma once
// Answers of the local back ends arrive as a platform's would: on a later frame, never inside the call.

#include <functional>
#include <memory>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/assets/Request.h"

namespace Backends::Local {

/// A request whose answer is worked out in the routine phase of a later frame.
template <class T>
Engine::Request<T> AnswerLater(std::function<T()> answer) {
    auto state = std::make_shared<typename Engine::Request<T>::State>();
    Engine::Assets::Get().AddPending(
        [] { return true; }, [state, answer = std::move(answer)] { state->Complete(true, answer()); });
    return Engine::Request<T>(state);
}

/// A request that never completes: a platform that does not answer.
template <class T>
Engine::Request<T> NeverAnswered() {
    return Engine::Request<T>();
}

}  // namespace Backends::Local
