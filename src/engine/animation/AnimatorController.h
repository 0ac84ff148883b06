#pragma once
// A state machine over animations, shared by the animators that use it: a data asset below assets/data.
//
//     # assets/data/engine-test/waver-animator.yaml
//     type: AnimatorController
//     entry: Idle                       # the state it starts in (default: the first)
//     parameters:
//       - {name: Wave, type: Trigger}
//       - {name: Speed, type: Float, default: 1}
//       - {name: IsOnRamp, type: Bool, default: false}
//     states:
//       - {name: Idle, motion: idle}                     # an animation of the object's SkeletonAnimation
//       - name: Wave
//         motion: wave
//         loop: false
//         speed: 1
//         events: [{name: hello, time: 0.5}]             # normalised time, raised once per loop
//       - name: Pop                                      # or a clip of the object's own properties
//         clip:
//           duration: 0.4                                # default: the last key
//           tracks:
//             - {path: Icon, property: Scale, curve: [[0, 1], [0.2, 1.3], [0.4, 1]]}
//             - {path: ., property: Active, curve: [[0, 1], [0.4, 0]]}
//             - {path: Icon, property: Color, colors: [{time: 0, color: "#FFFFFF"}, {time: 0.4, color:
//             "#FFFFFF00"}]}
//             - {path: Icon, property: Material, material: _Glow, curve: [[0, 0], [0.4, 1]]}
//     transitions:                      # tried in order, those without `from` (from any state) first
//       - {from: Idle, to: Wave, conditions: [{parameter: Wave}], duration: 0.1}
//       - {from: Wave, to: Idle, exitTime: 1, duration: 0.2}
//       - {to: Pop, conditions: [{parameter: Speed, mode: Greater, threshold: 2}], interruptible: true}
//
// Conditions: If and IfNot for bools and triggers (If is the default), Greater and Less for floats and
// ints, Equals and NotEqual for ints. A transition with an exitTime waits until the state's normalised
// time reaches it (once per loop of a looping state) and then for its conditions. Taking a transition uses
// up the triggers of its conditions. It switches the current state at once and crossfades the poses over
// `duration` seconds; meanwhile only an interruptible transition lets others be taken.
//
// Clip properties: PositionX, PositionY, PositionZ, ScaleX, ScaleY, Scale (x and y), Rotation (degrees),
// Active (on from a key of 0.5 or more until the next key), Color (the `color` field of the object's first
// component that has one, a SpriteRenderer's, say) and Material (a named float of the object's renderer).
// Paths lead from the animator's object to the one animated ("." is itself).

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/assets/Fields.h"
#include "engine/render/Color.h"
#include "engine/tween/Curve.h"

namespace Engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
REFLECT_ENUM(AnimatorParameterType, Float, Int, Bool, Trigger)

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
REFLECT_ENUM(AnimatorConditionMode, If, IfNot, Greater, Less, Equals, NotEqual)

enum class ClipProperty {
    PositionX,
    PositionY,
    PositionZ,
    ScaleX,
    ScaleY,
    Scale,
    Rotation,
    Active,
    Color,
    Material
};
REFLECT_ENUM(ClipProperty, PositionX, PositionY, PositionZ, ScaleX, ScaleY, Scale, Rotation, Active, Color,
             Material)

/// A name in content that must name something else of the controller; remembers its line for the fault.
struct ControllerName {
    std::string name;
    int line = 0;
    std::shared_ptr<const std::string> file;
    void Load(const DataNode& node, std::string_view field, LoadContext& ctx);
    std::string ToText() const { return name; }
    [[noreturn]] void Fail(std::string_view field, std::string_view message) const;
};

/// A number, or true / false.
struct ParameterValue {
    float value = 0;
    void Load(const DataNode& node, std::string_view field, LoadContext& ctx);
    std::string ToText() const;
};

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    ParameterValue defaultValue;
    void Describe(Fields& f);
};

struct AnimatorCondition {
    ControllerName parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
    int index = -1;  // the parameter's
    void Describe(Fields& f);
};

struct AnimatorStateEvent {
    std::string name;
    float time = 0;  // normalised
    void Describe(Fields& f);
};

struct ClipColorKey {
    float time = 0;
    Color color;
    void Describe(Fields& f);
};

struct ClipTrack {
    std::string path = ".";
    ClipProperty property = ClipProperty::PositionX;
    std::string material;  // for Material
    Curve curve;
    std::vector<ClipColorKey> colors;  // for Color
    void Describe(Fields& f);
    float EndTime() const;
    Color ColorAt(float time) const;
};

struct PropertyClip {
    float duration = 0;
    std::vector<ClipTrack> tracks;
    void Describe(Fields& f);
    bool Empty() const { return tracks.empty(); }
};

struct AnimatorStateData {
    std::string name;
    std::string motion;  // an animation of the object's SkeletonAnimation
    PropertyClip clip;
    float speed = 1;
    bool loop = true;
    std::vector<AnimatorStateEvent> events;
    void Describe(Fields& f);
    /// Seconds of one play: of the clip, or 1 without one (a skeleton motion's length is its animation's).
    float ClipLength() const;
};

struct AnimatorTransition {
    ControllerName from;  // empty: any state
    ControllerName to;
    std::vector<AnimatorCondition> conditions;
    float exitTime = -1;  // normalised; below 0: none
    float duration = 0;   // seconds of crossfade
    bool interruptible = false;
    bool toSelf = false;  // a transition from any state may restart the state it is in
    int fromIndex = -1, toIndex = -1;
    void Describe(Fields& f);
};

class AnimatorController : public DataAsset {
public:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorStateData> states;
    std::vector<AnimatorTransition> transitions;
    ControllerName entry;
    int entryIndex = 0;

    void Describe(Fields& fields) override;
    void OnLoaded() override;
    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;
};

}  // namespace Engine
