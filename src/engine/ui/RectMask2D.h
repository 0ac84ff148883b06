#pragma once
// Clips everything below its element to the element's rectangle: drawing and the pointer alike. Masks
// inside masks clip to the overlap of them all. (A rotated mask clips to its bounds in the canvas.)
//
//     RectMask2D: {}

#include "engine/scene/Component.h"
#include "engine/ui/Affine2.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class RectMask2D final : public Component {
public:
    /// The rectangle, in canvas units, for an element placed by `toCanvas`.
    static RectArea ClipRect(const Affine2& toCanvas, const RectArea& rect);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
