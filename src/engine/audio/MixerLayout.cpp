/*
 * Turns a parsed mixer description into flat lists of groups and exposed parameters, and holds the
 * limits for their values. Parse checks the root, lets ReadGroup walk the group tree, then
 * resolves each parameter's text to a group index, which is why the groups have to be complete
 * first. Faults are reported through Fail on the node concerned, and the code after such a call
 * relies on it not returning.
 */
#include "engine/audio/MixerLayout.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/DataNode.h"
#include "engine/audio/Decibels.h"

namespace Engine {
namespace {

// A missing key yields the fallback as it is, without the range check; only a value written in the
// content is held to lo and hi.
float Number(const DataNode& map, std::string_view key, const std::string& prefix, float fallback, float lo,
             float hi) {
    const DataNode* n = map.Get(key);
    if (!n) return fallback;
    std::string field = prefix + "." + std::string(key);
    double v = n->AsDouble(field);
    // Written as a negated "inside" test so that NaN, for which both comparisons are false, is
    // rejected too.
    if (!(v >= lo && v <= hi)) n->Fail(field, fmt::format("must lie between {} and {}", lo, hi));
    return static_cast<float>(v);
}

// Makes a misspelt key a fault; otherwise Number would quietly use its fallback for the intended
// one.
void CheckKeys(const DataNode& map, const std::string& prefix,
               std::initializer_list<std::string_view> allowed) {
    if (!map.IsMap()) map.Fail(prefix, "expected a map of fields");
    for (auto& [key, value] : map.Entries())
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
            value.Fail(prefix + "." + key, "is not a field here");
}

// Appends a group before its children, so a parent's index is always lower than theirs: Master
// holding Music and SFX becomes 0, 1, 2 with parents -1, 0, 0. Names must be unique in the whole
// tree, not just among siblings, because parameters and lookups use the bare name.
void ReadGroup(MixerLayout& layout, const std::string& name, const DataNode& node, int parent,
               const std::string& prefix) {
    if (layout.Find(name) >= 0) node.Fail(prefix, fmt::format("a second group named \"{}\"", name));
    MixerGroupLayout g;
    g.name = name;
    g.parent = parent;
    if (!node.IsNull()) {
        CheckKeys(node, prefix, {"volume", "lowpass", "peak", "children"});
        g.volumeDb = Number(node, "volume", prefix, 0, -200, 24);
        if (const DataNode* lp = node.Get("lowpass")) {
            std::string p = prefix + ".lowpass";
            if (!lp->IsNull()) CheckKeys(*lp, p, {"cutoff", "resonance"});
            // The key's presence switches the filter on: a bare "lowpass:" with no value keeps the
            // default cutoff and resonance. The peak filter below works the same way.
            g.lowPass = true;
            if (lp->IsMap()) {
                g.cutoff = Number(*lp, "cutoff", p, g.cutoff, 10, 24000);
                g.resonance = Number(*lp, "resonance", p, g.resonance, 0.1f, 10);
            }
        }
        if (const DataNode* pk = node.Get("peak")) {
            std::string p = prefix + ".peak";
            if (!pk->IsNull()) CheckKeys(*pk, p, {"centre", "octaves", "gain"});
            g.peak = true;
            if (pk->IsMap()) {
                g.centre = Number(*pk, "centre", p, g.centre, 20, 20000);
                g.octaves = Number(*pk, "octaves", p, g.octaves, 0.05f, 5);
                g.gainDb = Number(*pk, "gain", p, g.gainDb, -30, 30);
            }
        }
    }
    layout.groups.push_back(g);
    // Children get an index, not a pointer or reference, since their own push_back may reallocate
    // the vector.
    int self = static_cast<int>(layout.groups.size()) - 1;
    if (const DataNode* children = node.IsMap() ? node.Get("children") : nullptr) {
        if (!children->IsMap()) children->Fail(prefix + ".children", "expected a map of groups");
        for (auto& [child, value] : children->Entries())
            ReadGroup(layout, child, value, self, prefix + ".children." + child);
    }
}

}  // namespace

MixerLayout MixerLayout::Default() {
    MixerLayout l;
    l.groups = {{.name = "Master"}, {.name = "Music", .parent = 0}, {.name = "SFX", .parent = 0}};
    l.parameters = {{"MusicVolume", 1, MixerProperty::Volume}, {"SFXVolume", 2, MixerProperty::Volume}};
    return l;
}

// Exact, case-sensitive match; -1 when there is none, which ReadGroup uses to detect duplicates.
int MixerLayout::Find(std::string_view group) const {
    for (std::size_t i = 0; i < groups.size(); ++i)
        if (groups[i].name == group) return static_cast<int>(i);
    return -1;
}

MixerLayout MixerLayout::Parse(const DataNode& root) {
    MixerLayout layout;
    if (!root.IsMap()) root.Fail("", "a mixer is a map with groups and parameters");
    for (auto& [key, value] : root.Entries())
        if (key != "groups" && key != "parameters") value.Fail(key, "is not a field of a mixer");
    const DataNode* groups = root.Get("groups");
    // Exactly one top group is required, so it always lands at index 0, the index an empty
    // MixerGroupRef stands for.
    if (!groups || !groups->IsMap() || groups->Size() != 1)
        (groups ? *groups : root)
            .Fail("groups", "expected one top group, such as Master, holding the others");
    auto& [topName, top] = groups->Entries().front();
    ReadGroup(layout, topName, top, -1, "groups." + topName);

    if (const DataNode* params = root.Get("parameters")) {
        if (!params->IsMap()) params->Fail("parameters", "expected a map from names to Group.property");
        for (auto& [name, value] : params->Entries()) {
            std::string field = "parameters." + name;
            const std::string& text = value.AsString(field);
            // Splits at the first dot only: "Music.lowpass.cutoff" gives group "Music" and
            // property "lowpass.cutoff". A group with a dot in its name therefore cannot be
            // exposed here.
            auto dot = text.find('.');
            if (dot == std::string::npos) value.Fail(field, "expected Group.property, such as Music.volume");
            std::string group = text.substr(0, dot), property = text.substr(dot + 1);
            int g = layout.Find(group);
            if (g < 0) value.Fail(field, fmt::format("no group \"{}\"", group));
            MixerParameterLayout p{name, g, MixerProperty::Volume};
            // This reference stays valid because no group is added once ReadGroup has returned.
            const MixerGroupLayout& gl = layout.groups[static_cast<std::size_t>(g)];
            if (property == "volume")
                p.property = MixerProperty::Volume;
            else if (property == "lowpass.cutoff")
                p.property = MixerProperty::CutOff;
            else if (property == "lowpass.resonance")
                p.property = MixerProperty::Resonance;
            else if (property == "peak.centre")
                p.property = MixerProperty::Centre;
            else if (property == "peak.octaves")
                p.property = MixerProperty::Octaves;
            else if (property == "peak.gain")
                p.property = MixerProperty::Gain;
            else
                value.Fail(field,
                           fmt::format("\"{}\" is not a property: volume, lowpass.cutoff, lowpass.resonance, "
                                       "peak.centre, peak.octaves, peak.gain",
                                       property));
            // A parameter may only drive a filter its group has switched on, so "Music.peak.gain"
            // is a fault unless Music has a peak entry.
            bool needsLowPass = p.property == MixerProperty::CutOff || p.property == MixerProperty::Resonance;
            bool needsPeak = p.property == MixerProperty::Centre || p.property == MixerProperty::Octaves ||
                             p.property == MixerProperty::Gain;
            if (needsLowPass && !gl.lowPass)
                value.Fail(field, fmt::format("group \"{}\" has no lowpass", group));
            if (needsPeak && !gl.peak) value.Fail(field, fmt::format("group \"{}\" has no peak", group));
            layout.parameters.push_back(p);
        }
    }
    return layout;
}

MixerLayout MixerLayout::Read(const std::string& file) { return Parse(DataNode::ParseFile(file)); }

// Pulls a value into range where Number would reject it. The limits repeat those in ReadGroup and
// must change with them, except for volume: a layout accepts down to -200 dB, while this stops at
// MutedDb.
float ClampProperty(MixerProperty property, float value) {
    switch (property) {
        case MixerProperty::Volume:
            return std::clamp(value, Audio::MutedDb, 24.0f);
        case MixerProperty::CutOff:
            return std::clamp(value, 10.0f, 24000.0f);
        case MixerProperty::Resonance:
            return std::clamp(value, 0.1f, 10.0f);
        case MixerProperty::Centre:
            return std::clamp(value, 20.0f, 20000.0f);
        case MixerProperty::Octaves:
            return std::clamp(value, 0.05f, 5.0f);
        case MixerProperty::Gain:
            return std::clamp(value, -30.0f, 30.0f);
    }
    return value;
}

}  // namespace Engine
