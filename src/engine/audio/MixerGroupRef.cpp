/*
 * Resolves the stored group name against the runtime's mixer on every call instead of caching an
 * index, so a replaced layout takes effect at once.
 */
#include "engine/audio/MixerGroupRef.h"

#include <fmt/format.h>

#include "engine/assets/DataNode.h"
#include "engine/audio/Mixer.h"

namespace Engine {

int MixerGroupRef::Index() const { return name.empty() ? 0 : Mixer::Current().GroupIndex(name); }

void MixerGroupRef::Load(const DataNode& node, std::string_view field, LoadContext&) {
    name = node.IsNull() ? std::string() : node.AsString(field);
    if (Index() < 0) node.Fail(field, fmt::format("the mixer has no group \"{}\"", name));
}

// Index reads the member, so the candidate is stored first and the old name put back if it fails.
bool MixerGroupRef::FromText(std::string_view text) {
    std::string old = std::move(name);
    name = std::string(text);
    if (Index() >= 0) return true;
    name = std::move(old);
    return false;
}

}  // namespace Engine
