#pragma once
// A real value shared through an asset: the level's current speed is one.

#include "engine/assets/DataAsset.h"

namespace ZUB_Core::Types {

class FloatVariable : public Engine::DataAsset {
public:
    void Describe(Engine::Fields& fields) override;
    float value = 0;
};

}  // namespace ZUB_Core::Types
