#pragma once
// One puffer fish's own timing, set where it is placed; it counts only while overrideSettings is on.

#include "engine/scene/Component.h"

namespace Kiro::Enemies {

class PufferFishDataOverride : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    bool overrideSettings = false;
    float moveOutAfter = 7;  // seconds
    float shootAfter = 2;    // seconds
};

}  // namespace Kiro::Enemies
