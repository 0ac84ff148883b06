/*
 * Both fitters read the main camera's aspect ratio once, in OnStart, and hand it to a setter that
 * looks up the nearest list entry and applies its value to rectTrans. The setters are public, so a
 * caller can fit again for another ratio. Values are taken from the chosen entry as they are, with
 * no blending between neighbours.
 */
#include "screens/overlay/AspectRatioFitters.h"

#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace Kiro::UI {

REGISTER_COMPONENT(SetAnchorPosBasedOnAspectRatio, "Kiro.UI.SetAnchorPosBasedOnAspectRatio");
REGISTER_COMPONENT(SetWidthBasedOnAspectRatio, "Kiro.UI.SetWidthBasedOnAspectRatio");

namespace {
float CameraAspect() {
    auto* camera = Engine::Camera::Main();
    // Without a main camera the ratio is taken as 16:9, about 1.778.
    return camera ? camera->Aspect() : 16.0f / 9.0f;
}
}  // namespace

template <class Entry>
int NearestAspectRatio(const std::vector<Entry>& entries, float aspectRatio) {
    int best = -1;
    float bestDistance = 99999.9f;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const float distance = std::abs(entries[i].aspectRatio - aspectRatio);
        // The strict comparison keeps the earlier entry on a tie. For entries 1.333 and 2.333 and
        // a ratio of 1.778 the distances are 0.445 and 0.555, so index 0 wins.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i);
        }
    }
    return best;
}
// The template's body is in this source file, so each entry type used elsewhere needs its
// instantiation here to link.
template int NearestAspectRatio(const std::vector<AspectRatioPosition>&, float);
template int NearestAspectRatio(const std::vector<AspectRatioWidth>&, float);

void SetAnchorPosBasedOnAspectRatio::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(allAspectRatioPositions));
    fields.Required(FIELD(rectTrans));
}

void SetAnchorPosBasedOnAspectRatio::OnStart() { SetPosition(CameraAspect()); }

void SetAnchorPosBasedOnAspectRatio::SetPosition(float currentAspectRatio) {
    if (!rectTrans) return;
    const int i = NearestAspectRatio(allAspectRatioPositions, currentAspectRatio);
    rectTrans->SetAnchoredPosition(i < 0 ? glm::vec2(0)
                                         : allAspectRatioPositions[static_cast<std::size_t>(i)].position);
}

void SetWidthBasedOnAspectRatio::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(allAspectRatioWidths));
    fields.Required(FIELD(rectTrans));
}

void SetWidthBasedOnAspectRatio::OnStart() { SetWidth(CameraAspect()); }

void SetWidthBasedOnAspectRatio::SetWidth(float currentAspectRatio) {
    if (!rectTrans) return;
    const int i = NearestAspectRatio(allAspectRatioWidths, currentAspectRatio);
    // Axis 0 is the width; an empty list sets it to 0.
    rectTrans->SetSizeAlong(0, i < 0 ? 0 : allAspectRatioWidths[static_cast<std::size_t>(i)].width);
}

}  // namespace Kiro::UI
