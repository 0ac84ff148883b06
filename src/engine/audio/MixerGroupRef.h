#pragma once
// A field that names a group of the mixer ("Music"); a name the mixer does not have is a fault in the
// content that names it.

#include <string>
#include <string_view>

namespace Engine {

class DataNode;
class LoadContext;

class MixerGroupRef {
public:
    MixerGroupRef() = default;
    explicit MixerGroupRef(std::string n) : name(std::move(n)) {}
    const std::string& Name() const { return name; }
    bool Empty() const { return name.empty(); }
    /// The group's index in the runtime's mixer: the top group when empty; -1 when there is no such group.
    int Index() const;

    void Load(const DataNode& node, std::string_view field, LoadContext& ctx);
    std::string ToText() const { return name; }
    bool FromText(std::string_view text);
    friend bool operator==(const MixerGroupRef&, const MixerGroupRef&) = default;

private:
    std::string name;
};

}  // namespace Engine
