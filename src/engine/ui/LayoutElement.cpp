/*
 * Settles what an element asks of a layout, and marks the layout when that changes. The setters
 * compare bits and go through FieldsChanged only for a real change; enabling and disabling
 * register the component with its RectTransform and mark in the same way. AxisSizes::Of combines
 * the sources, with this component's values applied last.
 */
#include "engine/ui/LayoutElement.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

REGISTER_COMPONENT(LayoutElement, "Engine.LayoutElement");

void LayoutElement::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(ignoreLayout));
    fields.Optional(FIELD(minWidth));
    fields.Optional(FIELD(minHeight));
    fields.Optional(FIELD(preferredWidth));
    fields.Optional(FIELD(preferredHeight));
    fields.Optional(FIELD(flexibleWidth));
    fields.Optional(FIELD(flexibleHeight));
}

void LayoutElement::Apply(AxisSizes& sizes, int axis) const {
    float min = axis == 0 ? minWidth : minHeight;
    float preferred = axis == 0 ? preferredWidth : preferredHeight;
    float flexible = axis == 0 ? flexibleWidth : flexibleHeight;
    // Zero is a value like any other and overrides; only a negative one leaves the size alone.
    if (min >= 0) sizes.min = min;
    if (preferred >= 0) sizes.preferred = preferred;
    if (flexible >= 0) sizes.flexible = flexible;
}

void LayoutElement::FieldsChanged() {
    auto* rt = RectTransform::Of(object());
    if (!rt) return;
    rt->MarkSizes();
    rt->MarkParentGroup();  // whether it takes part may have changed
}

void LayoutElement::SetIgnoreLayout(bool value) {
    if (value == ignoreLayout) return;
    ignoreLayout = value;
    FieldsChanged();
}

void LayoutElement::Set(float& field, float value) {
    if (SameBits(field, value)) return;
    field = value;
    FieldsChanged();
}

void LayoutElement::SetMin(float width, float height) {
    Set(minWidth, width);
    Set(minHeight, height);
}

void LayoutElement::SetPreferred(float width, float height) {
    Set(preferredWidth, width);
    Set(preferredHeight, height);
}

void LayoutElement::SetFlexible(float width, float height) {
    Set(flexibleWidth, width);
    Set(flexibleHeight, height);
}

void LayoutElement::OnEnable() {
    if (auto* rt = RectTransform::Of(object())) {
        rt->siblings.element = this;
        FieldsChanged();
    }
}

void LayoutElement::OnDisable() {
    // Clears the slot only if it holds this component, so another one registered since then stays.
    if (auto* rt = RectTransform::Of(object()); rt && rt->siblings.element == this) {
        rt->siblings.element = nullptr;
        FieldsChanged();
    }
}

AxisSizes AxisSizes::Of(const RectTransform& rect, int axis) {
    AxisSizes s;
    // A group takes precedence: the graphic is not asked when there is one.
    if (LayoutGroup* group = rect.Layout())
        s = group->Sizes(axis);
    else if (Graphic* graphic = rect.GetGraphic())
        s = graphic->LayoutSizes(axis);
    if (LayoutElement* e = rect.Element()) e->Apply(s, axis);
    // Done after the override, which may raise only the minimum: min 100 over a preferred 80 gives
    // a preferred 100.
    s.preferred = std::max(s.preferred, s.min);
    return s;
}

bool LayoutElement::TakesPart(const RectTransform& rect) {
    LayoutElement* e = rect.Element();
    return !(e && e->ignoreLayout);
}

}  // namespace Engine
