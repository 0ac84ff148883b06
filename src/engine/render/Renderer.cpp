// The renderer base and sorting groups: registration while enabled, and the sort key.

#include "engine/render/Draw.h"
#include "engine/render/Graphics.h"

namespace Engine {

REGISTER_COMPONENT(SortingGroup, "Engine.SortingGroup");

void Renderer::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(sortingLayer));
    fields.Optional("order", sortingOrder);
    fields.Optional(FIELD(material));
    fields.Optional(FIELD(properties));
    fields.Optional(FIELD(visible));
}

// The nearest enabled group on the object itself or above it decides the key. AnySortingGroup
// spares the walk up the parents when there is nothing to find.
SortKey Renderer::Key() const {
    const Object& o = object();
    if (auto* g = Graphics::GetOrNull(); g && g->AnySortingGroup()) {
        for (const Object* p = &o; p; p = p->Parent()) {
            auto* group = p->GetComponent<SortingGroup>();
            if (!group || !group->IsActiveAndEnabled()) continue;
            // The group's layer, order and depth lead the key, so its members sort as one block
            // against everything outside. The handle index keeps two groups with equal values from
            // interleaving, and this renderer's own layer and order then decide within the group.
            return {group->sortingLayer,      group->sortingOrder, p->Position().z,
                    group->HandleIndex() + 1, sortingLayer,        sortingOrder};
        }
    }
    return {sortingLayer, sortingOrder, o.Position().z};
}

void Renderer::OnEnable() { Graphics::Get().Register(*this); }

// On the way down the graphics service may already be gone, hence GetOrNull here.
void Renderer::OnDisable() {
    if (auto* g = Graphics::GetOrNull()) g->Unregister(*this);
}

void SortingGroup::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(sortingLayer));
    fields.Optional("order", sortingOrder);
}

void SortingGroup::OnEnable() { Graphics::Get().SortingGroupEnabled(true); }

void SortingGroup::OnDisable() {
    if (auto* g = Graphics::GetOrNull()) g->SortingGroupEnabled(false);
}

}  // namespace Engine
