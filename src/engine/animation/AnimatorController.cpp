/*
 * Reads a state machine for animations from content and makes it ready to run by index. The
 * Describe methods bind the fields. Once everything is read, OnLoaded checks the controller, turns
 * the names of states and parameters into indices and puts the transitions in the order they are
 * tried. ControllerName keeps the place a name was read from, so a bad reference throws a
 * ContentError that points at it. The clip methods answer from their keys, leaving the controller
 * unchanged.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/DataNode.h"

namespace Engine {

REGISTER_DATA(AnimatorController, "Engine.AnimatorController");

void ControllerName::Load(const DataNode& node, std::string_view field, LoadContext&) {
    // A null node becomes an empty name, which OnLoaded takes as "not given" for `entry` and
    // `from`.
    name = node.IsNull() ? std::string() : node.AsString(field);
    line = node.Line();
    file = node.FilePtr();
}

void ControllerName::Fail(std::string_view field, std::string_view message) const {
    // A name that was never loaded has no file, so the fault then carries an empty path.
    throw ContentError(file ? *file : std::string(), line, std::string(field), std::string(message));
}

void ParameterValue::Load(const DataNode& node, std::string_view field, LoadContext&) {
    // Tested before AsDouble, so that a bool shares the float storage of the numbers: true is 1,
    // false is 0.
    if (node.IsScalar() && (node.Scalar() == "true" || node.Scalar() == "false")) {
        value = node.Scalar() == "true" ? 1.0f : 0.0f;
        return;
    }
    value = static_cast<float>(node.AsDouble(field));
}

std::string ParameterValue::ToText() const { return Detail::NumberText(value); }

void AnimatorParameter::Describe(Fields& f) {
    f.Required(FIELD(name));
    f.Required(FIELD(type));
    // Named by hand because `default` is a C++ keyword and the member has to be called something
    // else.
    f.Optional("default", defaultValue);
}

void AnimatorCondition::Describe(Fields& f) {
    f.Required(FIELD(parameter));
    f.Optional(FIELD(mode));
    f.Optional(FIELD(threshold));
}

void AnimatorStateEvent::Describe(Fields& f) {
    f.Required(FIELD(name));
    f.Optional(FIELD(time));
}

void ClipColorKey::Describe(Fields& f) {
    f.Required(FIELD(time));
    f.Required(FIELD(color));
}

void ClipTrack::Describe(Fields& f) {
    f.Optional(FIELD(path));
    f.Required(FIELD(property));
    f.Optional(FIELD(material));
    f.Optional(FIELD(curve));
    f.Optional(FIELD(colors));
}

float ClipTrack::EndTime() const {
    // back() is the latest key because colour keys are expected in time order.
    return property == ClipProperty::Color ? (colors.empty() ? 0 : colors.back().time) : curve.EndTime();
}

Color ClipTrack::ColorAt(float time) const {
    if (colors.empty()) return Color::White();
    if (time <= colors.front().time) return colors.front().color;
    // Finds the first key at or after `time` and blends towards it from the key before. With keys
    // at 0 and 0.4, time 0.1 gives t = 0.25. Two keys at the same time make a jump: the earlier
    // one shows at that time, the later one just after it.
    for (std::size_t i = 1; i < colors.size(); ++i)
        if (time <= colors[i].time) {
            float span = colors[i].time - colors[i - 1].time;
            float t = span > 0 ? (time - colors[i - 1].time) / span : 1;
            return Color::Lerp(colors[i - 1].color, colors[i].color, t);
        }
    return colors.back().color;
}

void PropertyClip::Describe(Fields& f) {
    f.Optional(FIELD(duration));
    f.Optional(FIELD(tracks));
}

void AnimatorStateData::Describe(Fields& f) {
    f.Required(FIELD(name));
    f.Optional(FIELD(motion));
    f.Optional(FIELD(clip));
    f.Optional(FIELD(speed));
    f.Optional(FIELD(loop));
    f.Optional(FIELD(events));
}

float AnimatorStateData::ClipLength() const {
    if (clip.Empty()) return 1;
    // The duration can lengthen a clip but not cut it: 0.2 with a last key at 0.4 gives 0.4.
    float end = clip.duration;
    for (auto& t : clip.tracks) end = std::max(end, t.EndTime());
    return end;
}

void AnimatorTransition::Describe(Fields& f) {
    f.Optional(FIELD(from));
    f.Required(FIELD(to));
    f.Optional(FIELD(conditions));
    f.Optional(FIELD(exitTime));
    f.Optional(FIELD(duration));
    f.Optional(FIELD(interruptible));
    f.Optional(FIELD(toSelf));
}

// The index members are left out here, since OnLoaded derives them from the names.
void AnimatorController::Describe(Fields& fields) {
    DataAsset::Describe(fields);
    fields.Optional(FIELD(entry));
    fields.Optional(FIELD(parameters));
    fields.Required(FIELD(states));
    fields.Optional(FIELD(transitions));
}

// Returns the first match; OnLoaded relies on that to find duplicates.
int AnimatorController::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

void AnimatorController::OnLoaded() {
    // Faults found once everything is read: each names the line of the name at fault.
    auto fail = [this](std::string_view field, std::string message) {
        throw ContentError(AssetPath(), 0, std::string(field), std::move(message));
    };
    // Without this, the default entryIndex of 0 would point past the end of an empty list.
    if (states.empty()) fail("states", "a controller needs a state");
    for (std::size_t i = 0; i < states.size(); ++i) {
        const auto& s = states[i];
        // A repeated name is found at its earlier index: with "Idle" at 0 and 2, the search for
        // state 2 returns 0.
        if (FindState(s.name) != static_cast<int>(i))
            fail("states", fmt::format("a second state named \"{}\"", s.name));
        if (!s.motion.empty() && !s.clip.Empty())
            fail("states", fmt::format("the state \"{}\" has both a motion and a clip", s.name));
        for (auto& e : s.events)
            if (e.time < 0 || e.time > 1)
                fail("events", fmt::format("\"{}\" is not at a normalised time", e.name));
    }
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (FindParameter(parameters[i].name) != static_cast<int>(i))
            fail("parameters", fmt::format("a second parameter named \"{}\"", parameters[i].name));
    entryIndex = 0;
    if (!entry.name.empty()) {
        entryIndex = FindState(entry.name);
        if (entryIndex < 0) entry.Fail("entry", fmt::format("no state \"{}\"", entry.name));
    }
    for (auto& t : transitions) {
        // -1 stands for any state, so an unknown `from` has to fail below rather than keep it.
        t.fromIndex = -1;
        if (!t.from.name.empty()) {
            t.fromIndex = FindState(t.from.name);
            if (t.fromIndex < 0) t.from.Fail("from", fmt::format("no state \"{}\"", t.from.name));
        }
        t.toIndex = FindState(t.to.name);
        if (t.toIndex < 0) t.to.Fail("to", fmt::format("no state \"{}\"", t.to.name));
        for (auto& c : t.conditions) {
            c.index = FindParameter(c.parameter.name);
            if (c.index < 0)
                c.parameter.Fail("parameter", fmt::format("no parameter \"{}\"", c.parameter.name));
            using Mode = AnimatorConditionMode;
            using Type = AnimatorParameterType;
            // The index is valid here because Fail does not return.
            Type type = parameters[static_cast<std::size_t>(c.index)].type;
            // Equals and NotEqual fall to the last branch and take ints alone. As If is the
            // default mode, a condition on a Float parameter that leaves out its mode is refused.
            bool fits =
                (c.mode == Mode::If || c.mode == Mode::IfNot) ? type == Type::Bool || type == Type::Trigger
                : (c.mode == Mode::Greater || c.mode == Mode::Less) ? type == Type::Float || type == Type::Int
                                                                    : type == Type::Int;
            if (!fits)
                c.parameter.Fail("mode", fmt::format("\"{}\" cannot be tested that way", c.parameter.name));
        }
    }
    // Transitions from any state are tried first, in their order.
    std::vector<AnimatorTransition> ordered;
    ordered.reserve(transitions.size());
    // Needs the fromIndex values set above. Two passes keep the written order within each group:
    // Idle to Wave, any to Pop, Wave to Idle becomes any to Pop, Idle to Wave, Wave to Idle.
    for (auto& t : transitions)
        if (t.fromIndex < 0) ordered.push_back(t);
    for (auto& t : transitions)
        if (t.fromIndex >= 0) ordered.push_back(t);
    transitions = std::move(ordered);
}

}  // namespace Engine
