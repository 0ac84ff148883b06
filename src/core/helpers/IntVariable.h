#pragma once
// A whole number shared through an asset.

#include "engine/assets/DataAsset.h"

namespace ZUB_Core::Types {

class IntVariable : public Engine::DataAsset {
public:
    void Describe(Engine::Fields& fields) override;
    int value = 0;
};

}  // namespace ZUB_Core::Types
