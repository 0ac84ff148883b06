#include "meta/shop/ShopText.h"

#include <fmt/format.h>

#include "engine/assets/DataAsset.h"

namespace Kiro::Meta {

std::string GeneralFormat(float value) { return fmt::format("{:g}", value); }

std::string AssetName(const Engine::DataAsset& asset) {
    const std::string& path = asset.AssetPath();
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace Kiro::Meta
