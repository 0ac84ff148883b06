#pragma once
// The tuning asset of a level object; it names the object's template.

#include "engine/assets/Assets.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/Fields.h"

namespace Kiro::Level {

class LevelObjectData : public Engine::DataAsset {
public:
    void Describe(Engine::Fields& fields) override { fields.Optional(FIELD(assetRef)); }
    Engine::TemplateRef assetRef;
};

}  // namespace Kiro::Level
