/*
 * Keeps plain pointers to the enabled skeletons and bone followers and runs them from one Animate
 * hook. Nothing here owns an item, so each must be removed before it is destroyed. Removal leaves
 * a null in the list, which the passes skip and Update clears away once both passes are over.
 */
#include "engine/animation/Skeletons.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/animation/BoneFollower.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/device/Log.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

// Only nulls the entry, since erasing it during a pass would shift later items under the index in
// Each and skip one. An item that is not listed is ignored.
template <class T, class L>
void Drop(L& list, T& item) {
    auto it = std::find(list.items.begin(), list.items.end(), &item);
    if (it == list.items.end()) return;
    *it = nullptr;
    list.holes = true;
}

template <class L>
void Compact(L& list) {
    if (!list.holes) return;
    std::erase(list.items, nullptr);
    list.holes = false;
}

// Reads by index because an Add during the pass may reallocate the vector. An exception is logged
// for its item and the rest still run.
template <class T, class F>
void Each(std::vector<T*>& items, F&& f) {
    // Those added during the pass wait for the next frame.
    for (std::size_t i = 0, n = items.size(); i < n; ++i) {
        T* item = items[i];
        if (!item) continue;
        try {
            f(*item);
        } catch (const std::exception& e) {
            Log::Error("{} in {}", e.what(), item->DebugName());
        }
    }
}

}  // namespace

// In the Animate stage after tweens (order 0) and animators (10), which set what skeletons play.
constexpr int SkeletonsHookOrder = 20;

Skeletons::Skeletons() {
    hook = Runtime::Current().AddHook(Stage::Animate, [this] { Update(); }, SkeletonsHookOrder);
    skeletons.items.reserve(64);
}

Skeletons::~Skeletons() {
    // The runtime may already be gone here, and its hook with it.
    if (auto* r = Runtime::CurrentOrNull()) r->RemoveHook(hook);
}

Skeletons& Skeletons::Get() { return Runtime::Current().Service<Skeletons>(); }

Skeletons* Skeletons::GetOrNull() {
    auto* r = Runtime::CurrentOrNull();
    return r ? r->FindService<Skeletons>() : nullptr;
}

void Skeletons::Add(SkeletonAnimation& s) { skeletons.items.push_back(&s); }
void Skeletons::Remove(SkeletonAnimation& s) { Drop(skeletons, s); }
void Skeletons::Add(BoneFollower& f) { followers.items.push_back(&f); }
void Skeletons::Remove(BoneFollower& f) { Drop(followers, f); }

std::size_t Skeletons::Count() const {
    return static_cast<std::size_t>(
        std::count_if(skeletons.items.begin(), skeletons.items.end(), [](auto* s) { return s != nullptr; }));
}

void Skeletons::Update() {
    const float delta = Time::Delta();
    // With a delta of 0.02 and a timeScale of 0.5, the skeleton advances by 0.01. Followers come
    // second so that they read this frame's bones.
    Each(skeletons.items, [delta](SkeletonAnimation& s) { s.Advance(delta * s.timeScale); });
    Each(followers.items, [](BoneFollower& f) { f.Follow(); });
    Compact(skeletons);
    Compact(followers);
}

}  // namespace Engine
