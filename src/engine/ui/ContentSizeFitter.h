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
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Describe(Fields& fields) override;
    /// Sizes the element along an axis, inside a parent rectangle of `parentSize`.
    void Fit(int axis, glm::vec2 parentSize);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
