#include "engine/ui/Graphic.h"

#include "engine/assets/Fields.h"
#include "engine/device/Log.h"

namespace Engine {

void Graphic::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(color));
    fields.Optional(FIELD(raycastTarget));
    fields.Optional(FIELD(material));
}

AxisSizes Graphic::LayoutSizes(int) const { return {}; }

// Before its first enabling a graphic has no rectangle yet; its element is laid out as it is switched on.
void Graphic::MarkSizes() const {
    if (rect) rect->MarkSizes();
}

void Graphic::MarkArt() const {
    if (rect) rect->MarkArt();
}

void Graphic::OnEnable() {
    rect = RectTransform::Of(object());
    if (!rect) {
        Log::Warning("{} has no RectTransform and is not drawn", DebugName());
        return;
    }
    rect->siblings.graphic = this;
    rect->MarkSizes();
    rect->MarkArt();
}

void Graphic::OnDisable() {
    if (rect && rect->siblings.graphic == this) {
        rect->siblings.graphic = nullptr;
        rect->MarkSizes();
    }
}

}  // namespace Engine
