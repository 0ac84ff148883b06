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
    void Describe(Fields& fields) override;
    void FieldsChanged() override;

    /// Left out of its parent's layout (and placed by its own RectTransform).
    bool IgnoresLayout() const { return ignoreLayout; }
    void SetIgnoreLayout(bool value);
    // The sizes asked for, each negative to leave the graphic's or the group's own.
    void SetMin(float width, float height);
    void SetPreferred(float width, float height);
    void SetFlexible(float width, float height);
    /// Overrides `sizes` along an axis with the values that are set.
    void Apply(AxisSizes& sizes, int axis) const;
    /// Whether an element takes part in its parent's layout (it is not marked to be left out).
    static bool TakesPart(const RectTransform& rect);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Set(float& field, float value);

    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
};

}  // namespace Engine
