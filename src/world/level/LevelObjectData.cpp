#include "world/level/LevelObjectData.h"

#include "engine/assets/Fields.h"
#include "engine/device/Log.h"

namespace Kiro::Level {

REGISTER_DATA(LevelObjectData, "Kiro.Level.LevelObjectData");

void LevelObjectData::Describe(Engine::Fields& fields) {
    DataAsset::Describe(fields);
    fields.Optional(FIELD(assetRef));
    fields.Optional(FIELD(isBoss));
    fields.Optional(FIELD(info));
}

Engine::Routine LevelObjectData::PreLoadAssetReferences() { co_await Engine::NextFrame{}; }

Engine::Routine LevelObjectData::LoadAssetRef(Engine::TemplateRef ref) {
    Engine::Log::Info("Trying to load object {}", AssetPath());
    if (ref.Path().empty() || Engine::Assets::Get().Holds(ref.Path()) > 0) co_return;
    // The hold is kept: the template stays loaded for the objects that are made from it later.
    co_await Engine::Assets::Get().LoadTemplate(ref);
}

}  // namespace Kiro::Level
