#include "meta/economy/ContentCheck.h"

#include "engine/assets/Assets.h"
#include "engine/assets/DataNode.h"

namespace Kiro::Meta {

void RefuseContent(const Engine::DataAsset& asset, std::string_view field, std::string_view message) {
    auto* assets = Engine::Assets::GetOrNull();
    if (assets && !asset.AssetPath().empty() && assets->Exists("data", asset.AssetPath(), ".yaml")) {
        // Read again only to point at the line: this runs once, on a fault.
        std::string file = assets->FilePath("data", asset.AssetPath(), ".yaml");
        Engine::DataNode node = Engine::DataNode::ParseFile(file);
        const Engine::DataNode* at = node.IsMap() ? node.Get(field) : nullptr;
        (at ? *at : node).Fail(field, message);
    }
    throw Engine::ContentError(asset.AssetPath(), 0, std::string(field), std::string(message));
}

}  // namespace Kiro::Meta
