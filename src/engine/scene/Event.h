#pragma once
// Event<Args...>: a raise calls the handlers that were subscribed when it began, in subscription order,
// skipping handlers whose owner is gone. A handler may be added twice; Unsubscribe removes the last
// equal one. Handlers added or removed during a raise count from the next raise.

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Ref.h"

namespace Engine {

namespace Detail {
void ReportHandlerError(const Referable* owner, const char* what);
}

template <class... Args>
class Event {
public:
    Event() = default;
    // An event belongs to its holder: copying the holder (instantiating a template) copies no handlers.
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    /// Calls owner->method(args...) while the owner lives.
    template <class C, class... P>
    void Subscribe(C* owner, void (C::*method)(P...)) {
        Handler h = MakeOwner(owner);
        h.key = KeyOf(method);
        h.call = [owner, method](Args... args) { (owner->*method)(args...); };
        Add(std::move(h));
    }
    template <class C, class... P>
    void Unsubscribe(C* owner, void (C::*method)(P...)) {
        RemoveLast(static_cast<const void*>(static_cast<const Referable*>(owner)), KeyOf(method));
    }

    /// A free handler tied to an owner; `id` names it for Unsubscribe (several may share one id).
    void Subscribe(const Referable* owner, int id, std::function<void(Args...)> fn) {
        Handler h = MakeOwner(owner);
        h.key = {};
        std::memcpy(h.key.data(), &id, sizeof id);
        h.call = std::move(fn);
        Add(std::move(h));
    }
    void Unsubscribe(const Referable* owner, int id) {
        Key key{};
        std::memcpy(key.data(), &id, sizeof id);
        RemoveLast(owner, key);
    }

    /// Removes every handler of this owner.
    void UnsubscribeAll(const Referable* owner) {
        if (!handlers) return;
        Detach();
        std::erase_if(*handlers, [owner](const Handler& h) { return h.owner == owner; });
    }
    void Clear() { handlers.reset(); }
    std::size_t Count() const { return handlers ? handlers->size() : 0; }

    void Invoke(Args... args) const {
        if (!handlers || handlers->empty()) return;
        auto snapshot = handlers;  // the list as it was when the raise began
        for (const Handler& h : *snapshot) {
            if (h.owner && Detail::HandleGenerationOf(h.ownerIndex) != h.ownerGeneration) continue;
            try {
                h.call(args...);
            } catch (const std::exception& e) {
                Detail::ReportHandlerError(
                    h.ownerGeneration ? static_cast<const Referable*>(h.owner) : nullptr, e.what());
            }
        }
    }

private:
    using Key = std::array<unsigned char, 2 * sizeof(void*)>;
    struct Handler {
        const void* owner = nullptr;
        std::uint32_t ownerIndex = 0;
        std::uint32_t ownerGeneration = 0;
        Key key{};
        std::function<void(Args...)> call;
    };

    static Handler MakeOwner(const Referable* owner) {
        Handler h;
        h.owner = owner;
        if (owner) {
            h.ownerIndex = owner->HandleIndex();
            h.ownerGeneration = owner->HandleGeneration();
        }
        return h;
    }
    template <class M>
    static Key KeyOf(M method) {
        static_assert(sizeof(M) <= sizeof(Key));
        Key key{};
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }
    // Copy-on-write, so that a raise in progress keeps the list it started with.
    void Detach() {
        if (!handlers) {
            handlers = std::make_shared<std::vector<Handler>>();
        } else if (handlers.use_count() > 1) {
            handlers = std::make_shared<std::vector<Handler>>(*handlers);
        }
    }
    void Add(Handler h) {
        Detach();
        handlers->push_back(std::move(h));
    }
    void RemoveLast(const void* owner, const Key& key) {
        if (!handlers) return;
        for (auto i = handlers->size(); i-- > 0;) {
            auto& h = (*handlers)[i];
            if (h.owner == owner && h.key == key) {
                Detach();
                handlers->erase(handlers->begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }

    std::shared_ptr<std::vector<Handler>> handlers;
};

}  // namespace Engine
