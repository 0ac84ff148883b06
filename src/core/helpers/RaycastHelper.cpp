/*
 * Runs 2D ray queries through two static buffers: a cast refills the raw one, the filter copies
 * solid hits into the output one, and the sort works there in place. The public queries are layers
 * over that path, so the closest-hit calls filter and sort before they copy the first entry out.
 * GetRayHit2D searches the raw buffer instead and leaves the output as it was. Nothing locks the
 * buffers, so queries must not overlap between threads.
 */
#include "core/helpers/RaycastHelper.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"

namespace ZUB_Core::Utilities {

namespace {
constexpr float FarRay = 9999;
}

RaycastHelper::Hits& RaycastHelper::RawHits() {
    static Hits hits{};
    return hits;
}

RaycastHelper::Hits& RaycastHelper::Output() {
    static Hits hits{};
    return hits;
}

void RaycastHelper::Cast(glm::vec2 source, glm::vec3 dir, float rayLength) {
    Hits& raw = RawHits();
    // Cleared before the early return: readers walk all ten entries and take an empty collider as
    // no hit, so leftovers of an earlier ray would count as hits.
    raw.fill(Engine::RaycastHit{});
    // Only x and y matter: a dir of (0, 0, 1) becomes zero here and leaves the buffer empty.
    glm::vec2 direction(dir.x, dir.y);
    // A ray without a direction, or of no length, meets nothing.
    if (direction == glm::vec2(0) || !(rayLength > 0)) return;
    Engine::Physics2D::RaycastAll(source, direction, rayLength, std::span(raw));
}

std::pair<bool, Engine::RaycastHit> RaycastHelper::GetRayHit2D(glm::vec2 source, glm::vec3 dir,
                                                               const Engine::Collider2D* collToHit) {
    Cast(source, dir, FarRay);
    // A null target matches nothing and gives false.
    if (collToHit)
        for (auto& hit : RawHits())
            if (hit.collider && hit.collider.Get() == collToHit) return {true, hit};
    return {false, Engine::RaycastHit{}};
}

RaycastHelper::Hits& RaycastHelper::GetAllRayHitsNonTrigger(glm::vec2 source, glm::vec3 dir,
                                                            float rayLength) {
    return GetAllRayHitsNonTrigger(source, dir, nullptr, rayLength);
}

RaycastHelper::Hits& RaycastHelper::GetAllRayHitsNonTrigger(glm::vec2 source, glm::vec3 dir,
                                                            const Engine::Collider2D* ignoredSelf,
                                                            float rayLength) {
    Hits& out = Output();
    out.fill(Engine::RaycastHit{});
    Cast(source, dir, rayLength);
    std::size_t next = 0;
    // Packs the kept hits to the front: trigger, A, ignoredSelf, B becomes A, B and eight empty
    // entries. Both buffers have the same size, so next cannot run past the end.
    for (auto& hit : RawHits()) {
        if (!hit.collider || hit.collider->IsTrigger()) continue;
        if (ignoredSelf && hit.collider.Get() == ignoredSelf) continue;
        out[next++] = hit;
    }
    return out;
}

RaycastHelper::Hits* RaycastHelper::Sort(bool closestFirst) {
    Hits& out = Output();
    // Insertion sort: stable, in place, and ten entries at most.
    auto before = [closestFirst](const Engine::RaycastHit& a, const Engine::RaycastHit& b) {
        // Empty entries go behind real hits in either direction, which is what lets the last line
        // judge the whole buffer by its first entry.
        if (!a.collider || !b.collider) return a.collider && !b.collider;
        return closestFirst ? a.distance < b.distance : a.distance > b.distance;
    };
    for (std::size_t i = 1; i < out.size(); ++i)
        for (std::size_t j = i; j > 0 && before(out[j], out[j - 1]); --j) std::swap(out[j], out[j - 1]);
    return out[0].collider ? &out : nullptr;
}

RaycastHelper::Hits* RaycastHelper::GetAllRayHitsNonTriggerSorted(bool closestFirst, glm::vec2 source,
                                                                  glm::vec3 dir, float rayLength) {
    GetAllRayHitsNonTrigger(source, dir, rayLength);
    return Sort(closestFirst);
}

RaycastHelper::Hits* RaycastHelper::GetAllRayHitsNonTriggerSorted(bool closestFirst, glm::vec2 source,
                                                                  glm::vec3 dir,
                                                                  const Engine::Collider2D* ignoredSelf,
                                                                  float rayLength) {
    GetAllRayHitsNonTrigger(source, dir, ignoredSelf, rayLength);
    return Sort(closestFirst);
}

Engine::RaycastHit RaycastHelper::GetClosestRayHit(glm::vec2 source, glm::vec3 dir, float rayLength) {
    Hits* hits = GetAllRayHitsNonTriggerSorted(true, source, dir, rayLength);
    // Returned by value, so this hit outlives the next query.
    return hits ? (*hits)[0] : Engine::RaycastHit{};
}

Engine::RaycastHit RaycastHelper::GetClosestRayHit(glm::vec2 source, glm::vec3 dir,
                                                   const Engine::Collider2D* ignoredSelf, float rayLength) {
    Hits* hits = GetAllRayHitsNonTriggerSorted(true, source, dir, ignoredSelf, rayLength);
    return hits ? (*hits)[0] : Engine::RaycastHit{};
}

}  // namespace ZUB_Core::Utilities
