#pragma once
// The tuning asset of a level object: the template that spawners instantiate and the loader preloads.

#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Routine.h"

namespace Kiro::Level {

class LevelObjectData : public Engine::DataAsset {
public:
    void Describe(Engine::Fields& fields) override;

    /// A timed routine on the data assets' host: loads whatever else the object needs. The base only
    /// waits one frame.
    virtual Engine::Routine PreLoadAssetReferences();
    /// A timed routine: ensures that one template is loaded (at once when it is empty or loaded already).
    virtual Engine::Routine LoadAssetRef(Engine::TemplateRef ref);

    /// The object's template.
    Engine::TemplateRef assetRef;
    bool isBoss = false;  // an editor note
    std::string info;     // an editor note
};

}  // namespace Kiro::Level
