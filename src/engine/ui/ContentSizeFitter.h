#pragma once
// Sizes its own element to what its content asks for: the layout group on it, or its text.
//
//     ContentSizeFitter: {verticalFit: PreferredSize}

#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"

namespace Engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };
REFLECT_ENUM(FitMode, Unconstrained, MinSize, PreferredSize)

class ContentSizeFitter final : public Component {
public:
    void Describe(Fields& fields) override;
    void FieldsChanged() override;

    FitMode HorizontalFit() const { return horizontalFit; }
    FitMode VerticalFit() const { return verticalFit; }
    void SetFit(FitMode horizontal, FitMode vertical);

    /// Sizes the element along an axis, inside a parent rectangle of `parentSize`.
    void Fit(int axis, glm::vec2 parentSize);

private:
    void OnEnable() override;
    void OnDisable() override;

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
};

}  // namespace Engine
