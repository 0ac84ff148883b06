/*
 * Keeps the process-wide table of data asset classes: registration fills it, and lookups read it
 * by name, by exact type or as a list in name order.
 */
#include "engine/assets/DataAsset.h"

#include <cstdio>
#include <cstdlib>
#include <map>

namespace Engine::DataTypes {
namespace {
struct Registry {
    std::map<std::string, DataType*, std::less<>> byName;
    std::map<const std::type_info*, DataType*> byType;
    std::vector<std::unique_ptr<DataType>> owned;
};
// Built on first use, so registrars running during the static initialisation of other .cpp files
// find it ready whatever their order.
Registry& R() {
    static Registry r;
    return r;
}
}  // namespace

const DataType& RegisterTyped(DataType type, const std::type_info& info) {
    auto& r = R();
    if (r.byName.contains(type.name)) {
        std::fprintf(stderr, "two data asset classes are named %s\n", type.name.c_str());
        std::abort();
    }
    auto owned = std::make_unique<DataType>(std::move(type));
    DataType* p = owned.get();
    r.owned.push_back(std::move(owned));
    r.byName[p->name] = p;
    r.byType[&info] = p;
    return *p;
}

const DataType* Find(std::string_view name) {
    auto it = R().byName.find(name);
    return it == R().byName.end() ? nullptr : it->second;
}

const DataType* FindExact(const std::type_info& info) {
    // Compares the type_info objects themselves, not the pointer keys, since one type may have
    // several at different addresses.
    for (auto& [i, t] : R().byType)
        if (*i == info) return t;
    return nullptr;
}

std::vector<const DataType*> All() {
    std::vector<const DataType*> out;
    for (auto& [n, t] : R().byName) out.push_back(t);
    return out;
}

}  // namespace Engine::DataTypes
