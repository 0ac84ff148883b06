#pragma once
// Easing: how a tween moves from 0 to 1 over its time. In eases start slowly, Out eases end slowly,
// InOut do both. Back overshoots, Elastic rings and Bounce bounces at the end named.

#include "engine/assets/Fields.h"

namespace Engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};
REFLECT_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
             InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo,
             InOutExpo, InCirc, OutCirc, InOutCirc, InBack, OutBack, InOutBack, InElastic, OutElastic,
             InOutElastic, InBounce, OutBounce, InOutBounce)

/// The eased value of t in [0, 1]: 0 at 0 and 1 at 1 for every ease (Back and Elastic leave the range
/// in between).
float Evaluate(Ease ease, float t);

}  // namespace Engine
