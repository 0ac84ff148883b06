#pragma once
// The data of an object placed in the run: the template it is made from.

#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/Fields.h"

namespace Kiro::Level {

class LevelObjectData : public Engine::DataAsset {
public:
    void Describe(Engine::Fields& fields) override {
        fields.Optional(FIELD(assetRef));
        fields.Optional(FIELD(isBoss));
        fields.Optional(FIELD(info));
    }

    Engine::TemplateRef assetRef;
    bool isBoss = false;
    std::string info;
};

}  // namespace Kiro::Level
