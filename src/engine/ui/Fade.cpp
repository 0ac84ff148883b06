#include "engine/ui/Fade.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine::Fade {

// The tweens end with their targets, so the references they hold never outlive them.

Tween Alpha(CanvasGroup& group, float to, float seconds) {
    return Tween::To<float>(
        group, [&group] { return group.alpha; }, [&group](float a) { group.alpha = a; }, to, seconds);
}

Tween Alpha(Graphic& graphic, float to, float seconds) {
    return Tween::To<float>(
        graphic, [&graphic] { return graphic.color.a; }, [&graphic](float a) { graphic.color.a = a; }, to,
        seconds);
}

Tween Color(Graphic& graphic, Engine::Color to, float seconds) {
    return Tween::To<Engine::Color>(
        graphic, [&graphic] { return graphic.color; }, [&graphic](Engine::Color c) { graphic.color = c; }, to,
        seconds);
}

}  // namespace Engine::Fade
