#pragma once
// An editing label on a segment's content; nothing reads it during a run.

#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"

namespace Kiro::Segment {

enum class ActivationType : int { Additive = 0, Replace = 1 };
REFLECT_ENUM(ActivationType, Additive = 0, Replace = 1)

class SegmentDistanceActivator : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    ActivationType CurrentActivationType() const { return currentActivationType; }
    float ActivateAfter() const { return activateAfter; }

private:
    ActivationType currentActivationType = ActivationType::Additive;
    float activateAfter = 0;
};

}  // namespace Kiro::Segment
