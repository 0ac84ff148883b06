#pragma once
// One urchin's own timing, set where it is placed; it counts only while overrideSettings is on.

#include "engine/scene/Component.h"

namespace Kiro::Enemies {

class UrchinDataOverride : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    bool overrideSettings = false;
    float moveOutAfter = 12;    // seconds
    float holdLaserFor = 2.2f;  // seconds
};

}  // namespace Kiro::Enemies
