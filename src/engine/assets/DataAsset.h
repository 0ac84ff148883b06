#pragma once
// A data asset: shared, editable content (tuning, economy, catalogues) read from assets/data/<path>.yaml.
// Each file names its class with `type:` and sets the fields that class describes. One instance exists
// per file; everything that refers to the path shares it.

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/Ref.h"

namespace Engine {

class DataAsset : public Referable {
public:
    DataAsset() = default;
    DataAsset(const DataAsset&) = default;
    ~DataAsset() override = default;

    /// The path below assets/data without its ending: "rider/player".
    const std::string& AssetPath() const { return assetPath; }
    std::string DebugName() const override { return assetPath.empty() ? "data asset" : assetPath; }
    /// Called once its fields are loaded (and the assets it refers to).
    virtual void OnLoaded() {}

private:
    friend class Assets;
    std::string assetPath;
};

struct DataType {
    std::string name;
    std::string fullName;
    std::unique_ptr<DataAsset> (*create)() = nullptr;
};

namespace DataTypes {
const DataType& RegisterTyped(DataType type, const std::type_info& info);
const DataType* Find(std::string_view name);
const DataType* FindExact(const std::type_info& info);
std::vector<const DataType*> All();
}  // namespace DataTypes

namespace Detail {
template <class T>
struct DataRegistrar {
    DataRegistrar(const char* name, const char* fullName) {
        DataType t{name, fullName, nullptr};
        if constexpr (!std::is_abstract_v<T>)
            t.create = [] { return std::unique_ptr<DataAsset>(std::make_unique<T>()); };
        DataTypes::RegisterTyped(std::move(t), typeid(T));
    }
};
}  // namespace Detail

}  // namespace Engine

/// In the data asset's own .cpp: REGISTER_DATA(Kiro::Game::GameData, "Kiro.Game.GameData").
#define REGISTER_DATA(Type, FullName)                                                     \
    static const ::Engine::Detail::DataRegistrar<Type> KIRO_CONCAT(kiroData_, __LINE__) { \
        ::Engine::Detail::ShortName(FullName), FullName                                   \
    }
