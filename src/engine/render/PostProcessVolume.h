#pragma once
// Colour grading and a vignette over the whole scene (not the interface). Several volumes blend in the
// order they were enabled, each by its weight, so a game modifier can fade its look in and out.

#include "engine/assets/Fields.h"
#include "engine/render/Color.h"
#include "engine/scene/Component.h"

namespace Engine {

struct PostSettings;

class PostProcessVolume : public Component {
public:
    float weight = 1;      // 0..1: how much of this volume's look applies
    float saturation = 1;  // 0 grey, 1 unchanged, above 1 more vivid
    float contrast = 1;    // 1 unchanged
    Color tint = Color::White();
    float vignette = 0;               // 0 none, 1 the corners reach vignetteColor
    float vignetteSmoothness = 0.5f;  // how far from the corners the darkening starts (0..1)
    Color vignetteColor = Color::Black();

    void Describe(Fields& fields) override;
    /// Moves `settings` towards this volume's look by its weight.
    void BlendInto(PostSettings& settings) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
