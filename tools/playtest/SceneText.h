#pragma once
// The scene as text: the object tree for `tree`, and a hash of its whole state for `stats`.

#include <cstdint>
#include <string>

#include "engine/scene/Scene.h"

namespace Playtest {

/// One line per object: indented by depth, its name, whether it is inactive, and its components.
std::string TreeText(Engine::Scene& scene);

/// A hash of names, active flags, transforms and every component's fields as text (records and lists
/// of records included), and of every loaded data asset's fields (the progress). The same seed and
/// script give the same hash, whatever the data folder.
std::uint64_t StateHash(Engine::Scene& scene);

}  // namespace Playtest
