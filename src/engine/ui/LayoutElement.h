#pragma once
// What an element asks of the layout group it sits in, overriding what its graphic or its own group would
// say. A negative value leaves that size as it was.
//
//     LayoutElement: {preferredHeight: 120, flexibleWidth: 1}

#include "engine/scene/Component.h"
#include "engine/ui/Layout.h"

namespace Engine {

class RectTransform;

class LayoutElement final : public Component {
public:
    /// Left out of its parent's layout (and placed by its own RectTransform).
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;

    void Describe(Fields& fields) override;
    /// Overrides `sizes` along an axis with the values that are set.
    void Apply(AxisSizes& sizes, int axis) const;
    /// Whether an element takes part in its parent's layout (it is not marked to be left out).
    static bool TakesPart(const RectTransform& rect);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
