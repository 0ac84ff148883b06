/*
 * Decides when a group must place its children again, and supplies the alignment and placement
 * arithmetic for the derived groups. LayOut hashes the inputs of an axis, lets the derived class
 * add its own through Fingerprint, and calls Arrange only when the hash differs from that axis's
 * last one.
 */
#include "engine/ui/LayoutGroup.h"

#include <cstring>

#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void LayoutGroup::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(padding));
    fields.Optional(FIELD(childAlignment));
}

void LayoutGroup::SetPadding(const Padding& value) { Set(padding, value); }

void LayoutGroup::SetChildAlignment(TextAnchor value) { Set(childAlignment, value); }

void LayoutGroup::SettingsChanged() {
    if (auto* rt = RectTransform::Of(object())) rt->MarkLayout();
}

void LayoutGroup::SetDirty() {
    // Zero means no valid fingerprint; LayOut never stores it, so the next call is sure to
    // arrange.
    signature[0] = signature[1] = 0;
    SettingsChanged();
}

void LayoutGroup::OnEnable() {
    if (auto* rt = RectTransform::Of(object())) rt->siblings.layout = this;
    SetDirty();
}

void LayoutGroup::OnDisable() {
    if (auto* rt = RectTransform::Of(object()); rt && rt->siblings.layout == this) {
        rt->siblings.layout = nullptr;
        rt->MarkLayout();
    }
}

const std::vector<RectTransform*>& LayoutGroup::LayoutChildren() const {
    // The list is shared by all calls on this group, so a second call refills it under anyone
    // still iterating over the first result.
    scratch.clear();
    for (auto& child : object().Children()) {
        if (!child->ActiveSelf()) continue;
        auto* rt = RectTransform::Of(*child);
        if (rt && LayoutElement::TakesPart(*rt)) scratch.push_back(rt);
    }
    return scratch;
}

void LayoutGroup::Mix(std::uint64_t& hash, const void* data, std::size_t bytes) {
    // FNV-1a a word at a time: enough to tell one set of inputs from the next.
    auto* p = static_cast<const unsigned char*>(data);
    std::size_t i = 0;
    for (; i + 4 <= bytes; i += 4) {
        std::uint32_t w;
        std::memcpy(&w, p + i, 4);
        hash = (hash ^ w) * 1099511628211ull;
    }
    for (; i < bytes; ++i) hash = (hash ^ p[i]) * 1099511628211ull;
}

void LayoutGroup::LayOut(int axis, glm::vec2 size) {
    std::uint64_t hash = 14695981039346656037ull;
    Mix(hash, &padding, sizeof padding);
    Mix(hash, &childAlignment, sizeof childAlignment);
    Mix(hash, &size, sizeof size);
    for (RectTransform* child : LayoutChildren()) {
        // The generation goes in with the index, so a new child that reuses an index still changes
        // the hash.
        std::uint32_t who[2] = {child->HandleIndex(), child->HandleGeneration()};
        Mix(hash, who, sizeof who);
        AxisSizes s = AxisSizes::Of(*child, axis);
        Mix(hash, &s, sizeof s);
        Mix(hash, child->sizeDelta[axis]);
        Mix(hash, child->pivot[axis]);
    }
    Fingerprint(hash, axis);
    if (hash == 0) hash = 1;
    if (hash == signature[axis]) return;
    signature[axis] = hash;
    Arrange(axis, size);
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    // Relies on the enum's order, three to a row: LowerCenter is 7, so 7 % 3 = 1 gives 0.5 across
    // and 7 / 3 = 2 gives 1 down.
    int a = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float required, glm::vec2 size) const {
    // A size of 200, content of 100 and padding of 10 a side leave 80; centred, the start is 10 +
    // 40 = 50. Content that is too long makes this negative, and centring spills it over both
    // ends.
    float surplus = size[axis] - (required + padding.Along(axis));
    return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    if (size < 0) size = child.sizeDelta[axis];
    float anchor = axis == 0 ? 0.0f : 1.0f;
    child.Assign(child.anchorMin, axis, anchor);
    child.Assign(child.anchorMax, axis, anchor);
    child.Assign(child.sizeDelta, axis, size);
    // Positions refer to the pivot, and y is negative going down from the top. For pos 10, size 40
    // and a central pivot, x is 30 and y is -30.
    child.Assign(child.anchoredPosition, axis,
                 axis == 0 ? pos + size * child.pivot.x : -pos - size * (1 - child.pivot.y));
}

}  // namespace Engine
