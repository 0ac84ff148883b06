#pragma once
// What the meta assets refuse when they load: the faults that the field lists alone cannot see (an empty
// entry in a list, a range that divides by zero, a ladder out of order). The game at start and the
// content check both report them with the asset's file, line and field.

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/scene/Ref.h"

namespace Kiro::Meta {

/// Throws ContentError at the line of `field` in the asset's file.
[[noreturn]] void RefuseContent(const Engine::DataAsset& asset, std::string_view field,
                                std::string_view message);

/// Refuses a list that has an empty entry (`~` in content).
template <class T>
void RequireEntries(const Engine::DataAsset& asset, std::string_view field,
                    const std::vector<Engine::Ref<T>>& list) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (!list[i]) RefuseContent(asset, field, "entry " + std::to_string(i) + " is empty");
}

}  // namespace Kiro::Meta
