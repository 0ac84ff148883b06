#pragma once
// How the shop writes its numbers and names its offers in reports.

#include <string>

namespace Engine {
class DataAsset;
}

namespace Kiro::Meta {

/// The shortest plain form of a price: 150, 150.9, 1.99.
std::string GeneralFormat(float value);
/// The asset's own name, the last part of its path ("coins-small").
std::string AssetName(const Engine::DataAsset& asset);

}  // namespace Kiro::Meta
