/*
 * Adds its look to the frame's post-processing settings while enabled. Enabling registers the
 * volume with Graphics, and BlendInto moves the settings it is given part of the way towards its
 * own values, so the result depends on the order of the volumes.
 */
#include "engine/render/PostProcessVolume.h"

#include <algorithm>

#include "engine/render/Graphics.h"

namespace Engine {

REGISTER_COMPONENT(PostProcessVolume, "Engine.PostProcessVolume");

void PostProcessVolume::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(weight));
    fields.Optional(FIELD(saturation));
    fields.Optional(FIELD(contrast));
    fields.Optional(FIELD(tint));
    fields.Optional(FIELD(vignette));
    fields.Optional(FIELD(vignetteSmoothness));
    fields.Optional(FIELD(vignetteColor));
}

void PostProcessVolume::BlendInto(PostSettings& s) const {
    float w = std::clamp(weight, 0.0f, 1.0f);
    if (w <= 0) return;
    // At weight 0.25, a saturation of 1 blended towards 0 becomes 0.75.
    auto mix = [w](float a, float b) { return a + (b - a) * w; };
    s.saturation = mix(s.saturation, saturation);
    s.contrast = mix(s.contrast, contrast);
    s.tint = s.tint + (tint.ToVec4() - s.tint) * w;
    s.vignette = mix(s.vignette, vignette);
    s.vignetteSmoothness = mix(s.vignetteSmoothness, vignetteSmoothness);
    s.vignetteColor = s.vignetteColor + (vignetteColor.ToVec4() - s.vignetteColor) * w;
}

void PostProcessVolume::OnEnable() { Graphics::Get().Register(*this); }
void PostProcessVolume::OnDisable() {
    // GetOrNull is used so that disabling a volume does not create Graphics just to unregister
    // from it.
    if (auto* g = Graphics::GetOrNull()) g->Unregister(*this);
}

}  // namespace Engine
