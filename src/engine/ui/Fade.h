#pragma once
// Fades of interface elements, on the tween library: a screen's group in and out, a graphic's colour or
// opacity. They end with the group or graphic, and chain like any tween:
//
//     co_await Fade::Alpha(*canvasGroup, 1, 0.3f).Unscaled();
//     Fade::Color(*icon, Color::Hex(0xFFD84A), 0.2f).Eased(Ease::OutQuad);

#include "engine/render/Color.h"
#include "engine/tween/Tween.h"

namespace Engine {

class CanvasGroup;
class Graphic;

namespace Fade {
/// The group's alpha from what it is when the fade starts to `to`.
Tween Alpha(CanvasGroup& group, float to, float seconds);
/// The graphic's own opacity (its colour's alpha).
Tween Alpha(Graphic& graphic, float to, float seconds);
/// The graphic's colour, alpha included.
Tween Color(Graphic& graphic, Engine::Color to, float seconds);
}  // namespace Fade

}  // namespace Engine
