#pragma once
// A pool of reusable things: what is returned is kept (up to a maximum) and handed out again instead of
// making a new one. The callbacks say how one is made, taken, returned and finally destroyed:
//
//     ObjectPool<Ref<Object>> pool({
//         .create = [&] { return MakeInactiveCopy(); },
//         .onTake = [](Ref<Object>& o) { o->SetActive(true); },
//         .onReturn = [](Ref<Object>& o) { o->SetActive(false); },
//         .onDestroy = [](Ref<Object>& o) { o->Destroy(); },
//         .initialCapacity = 10, .maxSize = 10000});

#include <algorithm>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <vector>

namespace Engine {

template <class T>
class ObjectPool {
public:
    struct Callbacks {
        std::function<T()> create;
        std::function<void(T&)> onTake;
        std::function<void(T&)> onReturn;
        std::function<void(T&)> onDestroy;
        /// Room reserved for free items at the start (nothing is made in advance).
        std::size_t initialCapacity = 10;
        /// Free items kept at most; one returned beyond that is destroyed.
        std::size_t maxSize = 10000;
        /// Refuses an item returned twice (costs a search of the free items).
        bool collectionCheck = true;
    };

    explicit ObjectPool(Callbacks callbacks) : cb(std::move(callbacks)) {
        if (!cb.create) throw std::invalid_argument("an object pool needs a create callback");
        if (cb.maxSize == 0) throw std::invalid_argument("an object pool's maximum size must be above 0");
        free.reserve(std::min(cb.initialCapacity, cb.maxSize));
    }
    ~ObjectPool() { Clear(); }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    /// A free item, or a new one.
    T Take() {
        T item;
        if (free.empty()) {
            item = cb.create();
            ++all;
        } else {
            item = std::move(free.back());
            free.pop_back();
        }
        if (cb.onTake) cb.onTake(item);
        return item;
    }

    /// Gives an item back. Throws std::logic_error when it is already free (with the collection check).
    void Return(T item) {
        if (cb.collectionCheck && std::find(free.begin(), free.end(), item) != free.end())
            throw std::logic_error("an item was returned to its pool twice");
        if (cb.onReturn) cb.onReturn(item);
        if (free.size() < cb.maxSize) {
            free.push_back(std::move(item));
        } else {
            if (cb.onDestroy) cb.onDestroy(item);
            --all;
        }
    }

    /// Destroys every free item; items still taken stay counted as active.
    void Clear() {
        if (cb.onDestroy)
            for (auto& item : free) cb.onDestroy(item);
        all -= free.size();
        free.clear();
    }

    std::size_t CountAll() const { return all; }
    std::size_t CountActive() const { return all - free.size(); }
    std::size_t CountInactive() const { return free.size(); }

private:
    Callbacks cb;
    std::vector<T> free;
    std::size_t all = 0;
};

}  // namespace Engine
