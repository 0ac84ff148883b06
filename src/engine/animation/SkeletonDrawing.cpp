/*
 * Walks a skeleton's slots and turns the attachment each one shows into a textured quad, an art
 * request or a part of a bounding box. Placement always chains the attachment's offset, then the
 * bone's world transform; drawing and requesting then apply the settings' transform, while bounds
 * stay in skeleton space. Bone transforms are read as they stand, so the skeleton must be updated
 * first.
 */
#include "engine/animation/SkeletonDrawing.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Skeleton.h"
#include "engine/render/Sprite.h"

namespace Engine {
namespace {

glm::mat4 ToMat4(const Affine& t) {
    glm::mat4 m(1);
    // glm matrices are indexed by column, so the affine's rows (a b x; c d y) go in transposed.
    m[0] = {t.a, t.c, 0, 0};
    m[1] = {t.b, t.d, 0, 0};
    m[3] = {t.x, t.y, 0, 1};
    return m;
}

}  // namespace

namespace {
glm::mat4 AttachmentToList(const Slot& slot, const AttachmentData& a, const SkeletonDrawSettings& settings) {
    return settings.transform * ToMat4(slot.GetBone().World() * a.offset);
}
// The longer of the two transformed axes, so art stretched 2 by 0.5 is requested for 2 and stays
// sharp along its larger side.
float ListScale(const glm::mat4& m) {
    return std::max(glm::length(glm::vec2(m[0])), glm::length(glm::vec2(m[1])));
}
}  // namespace

void RequestSkeletonArt(const Skeleton& skeleton, const SkeletonDrawSettings& settings) {
    for (const Slot& slot : skeleton.Slots()) {
        const AttachmentData* a = slot.Attachment();
        // Slot colour is not checked here, so art of a fully transparent slot is requested too,
        // unlike in DrawSkeleton.
        if (a && a->sprite.IsSet())
            a->sprite.Request(settings.pixelsPerUnit * ListScale(AttachmentToList(slot, *a, settings)));
    }
}

void DrawSkeleton(const Skeleton& skeleton, DrawList& list, const SkeletonDrawSettings& settings) {
    const Color base = settings.tint * skeleton.color;
    const auto slots = skeleton.Slots();
    // All quads share one key, so the order they are added in is what layers them.
    for (int index : skeleton.Data().DrawOrder()) {
        const Slot& slot = slots[static_cast<std::size_t>(index)];
        const AttachmentData* a = slot.Attachment();
        if (!a || !a->sprite.IsSet()) continue;
        Color c = base * slot.color;
        if (c.a <= 0) continue;
        const glm::mat4 m = AttachmentToList(slot, *a, settings);
        a->sprite.Request(settings.pixelsPerUnit * ListScale(m));
        const Texture* texture = a->sprite.CurrentTexture();
        if (!texture) continue;
        const glm::vec4 r = a->sprite.LocalRect();
        auto at = [&](float x, float y) { return glm::vec3(m * glm::vec4(x, y, 0, 1)); };
        const glm::vec3 corners[4] = {at(r.x, r.y), at(r.z, r.y), at(r.z, r.w), at(r.x, r.w)};
        list.AddQuad(settings.key, texture, corners, a->sprite.UvRect(), c.ToPremultipliedRGBA8(),
                     settings.material, settings.properties);
    }
}

bool SkeletonBounds(const Skeleton& skeleton, glm::vec2& min, glm::vec2& max) {
    // Starts inverted so the first corner replaces both; when nothing shows, the caller is left
    // with these values.
    min = glm::vec2(1e30f);
    max = glm::vec2(-1e30f);
    bool any = false;
    for (const Slot& slot : skeleton.Slots()) {
        const AttachmentData* a = slot.Attachment();
        if (!a || !a->sprite.IsSet()) continue;
        const Affine t = slot.GetBone().World() * a->offset;
        const glm::vec4 r = a->sprite.LocalRect();
        // All four corners are needed because rotation can make any of them the extreme.
        for (glm::vec2 k :
             {glm::vec2(r.x, r.y), glm::vec2(r.z, r.y), glm::vec2(r.z, r.w), glm::vec2(r.x, r.w)}) {
            glm::vec2 p = t.Apply(k);
            min = glm::min(min, p);
            max = glm::max(max, p);
        }
        any = true;
    }
    return any;
}

// Appends without clearing; the pointers point into the figure and last only as long as it does.
void ListFigureSprites(const SkeletonData& figure, std::vector<const Sprite*>& out) {
    for (const SlotData& slot : figure.Slots())
        for (const AttachmentData& a : slot.attachments)
            if (a.sprite.IsSet()) out.push_back(&a.sprite);
}

}  // namespace Engine
