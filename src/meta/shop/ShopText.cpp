/*
 * Formats numbers and asset names as short text for the shop's labels and analytics.
 */
#include "meta/shop/ShopText.h"

#include <array>
#include <charconv>

#include "engine/assets/DataAsset.h"

namespace Kiro::Meta {

std::string GeneralFormat(float value) {
    std::array<char, 32> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
    // to_chars writes no terminating zero, so the returned end pointer sets the length.
    return {text.data(), end};
}

std::string AssetName(const Engine::DataAsset& asset) {
    const std::string& path = asset.AssetPath();
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace Kiro::Meta
