#pragma once
// A cut-out figure: bones with SVG groups hung on them, its skins and its animations. One YAML file below
// assets/animations describes a figure; it is read once, when first needed, and shared by every skeleton
// that shows it.
//
//     # assets/animations/engine-test/waver.yaml
//     art: engine-test/waver       # the SVG below assets/art (without .svg) whose groups are drawn
//     origin: [120, 290]           # the SVG point (user units) that is the figure's origin; default [0, 0]
//     defaultMix: 0.1              # seconds of crossfade when one animation replaces another; default 0
//     bones:                       # parents before children
//       - {name: root}
//       - {name: body, parent: root, y: 0.5, length: 0.9}
//       - {name: arm, parent: body, x: 0.3, y: 0.7, rotation: -20, scaleX: 1, scaleY: 1, length: 0.5}
//     slots:                       # drawn in this order, back to front, unless `order` says otherwise
//       - {name: arm, bone: arm, attachment: arm}      # attachment: the SVG group id shown at first
//       - {name: head, bone: body, attachment: head, color: "#FFFFFF", order: 5,
//          attachments: [head-cap]} # more groups this slot may show (gear switched by name)
//     skins:                       # named sets of replacements: slot -> group id (~ shows nothing)
//       party: {head: head-cap}
//     animations:
//       wave:
//         duration: 1.2            # default: the time of the last key or event
//         bones:
//           arm:
//             rotate: [{time: 0, angle: 0}, {time: 0.3, angle: 60, curve: [0.4, 0, 0.6, 1]}, {time: 0.6,
//             angle: 0}] translate: [{time: 0, x: 0, y: 0}] scale: [{time: 0, x: 1, y: 1, curve: stepped}]
//         slots:
//           head:
//             color: [{time: 0, color: "#FFFFFF"}, {time: 0.6, color: "#FFD0D0"}]
//             attachment: [{time: 0, name: head}, {time: 0.5, name: ~}]
//         events: [{name: step, time: 0.5, int: 1, float: 0.5, string: left}]
//
// Bones are in figure units (world units at scale 1; an SVG user unit is 0.01 of one), relative to their
// parent; rotation in degrees counter-clockwise. Every SVG group is drawn where the SVG has it when the
// bones stand in their set-up pose, and moves with its slot's bone from there (so the groups of a
// figure's art keep the file's point (0, 0) as their pivot: no data-pivot on them).
//
// Keys: rotate angles add to the set-up rotation, translations add to the set-up position, scales
// multiply the set-up scale; slot colours and attachments are absolute. A key's curve shapes the way to
// the next key: linear (the default), stepped (holds until the next key), or a bezier [x1, y1, x2, y2]
// from (0, 0) to (1, 1).

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Color.h"
#include "engine/render/Sprite.h"

namespace Engine {

class DataNode;

/// How a key moves to the next one.
struct KeyCurve {
    enum class Kind { Linear, Stepped, Bezier };
    Kind kind = Kind::Linear;
    float x1 = 0, y1 = 0, x2 = 1, y2 = 1;
    /// Progress between two keys (0..1) shaped by the curve.
    float Apply(float t) const;
};

/// A 2D affine transform: [a b x; c d y].
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, x = 0, y = 0;
    glm::vec2 Apply(glm::vec2 p) const { return {a * p.x + b * p.y + x, c * p.x + d * p.y + y}; }
    Affine operator*(const Affine& o) const {
        return {a * o.a + b * o.c, a * o.b + b * o.d,     c * o.a + d * o.c,
                c * o.b + d * o.d, a * o.x + b * o.y + x, c * o.x + d * o.y + y};
    }
    Affine Inverse() const;
    /// Translate, then rotate (degrees), then scale.
    static Affine Compose(float x, float y, float rotation, float scaleX, float scaleY);
};

struct BoneData {
    std::string name;
    int parent = -1;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, length = 0;
    Affine setupWorld;  // in figure space
};

/// One SVG group as one slot shows it.
struct AttachmentData {
    std::string name;  // the group id
    Sprite sprite;     // "art#group"
    Affine offset;     // from the sprite's pivot (the SVG's point (0, 0)) to the slot's bone
};

struct SlotData {
    std::string name;
    int bone = 0;
    Color color;
    int attachment = -1;  // shown in the set-up pose, -1: none
    int order = 0;
    std::vector<AttachmentData> attachments;
    int FindAttachment(std::string_view name) const;
};

struct SkinData {
    std::string name;
    std::vector<std::pair<int, int>> attachments;  // slot, attachment (-1: none)
};

struct AnimationEvent {
    std::string name;
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

class Skeleton;
struct SkeletonPose;

/// One animation of a figure: keys for bones and slots, and events.
class Animation {
public:
    enum class Property { Rotate, Translate, Scale };
    struct BoneTimeline {
        int bone = 0;
        Property property = Property::Rotate;
        std::vector<float> times;
        std::vector<glm::vec2> values;  // angle in x for rotations
        std::vector<KeyCurve> curves;
    };
    struct ColorTimeline {
        int slot = 0;
        std::vector<float> times;
        std::vector<Color> values;
        std::vector<KeyCurve> curves;
    };
    struct AttachmentTimeline {
        int slot = 0;
        std::vector<float> times;
        std::vector<int> attachments;
    };

    const std::string& Name() const { return name; }
    float Duration() const { return duration; }
    const std::vector<AnimationEvent>& Events() const { return events; }

    /// Poses `skeleton` at `time` (seconds into the animation) with `weight`, blending each keyed value
    /// towards the animation's from what `base` held: value += weight * (keyed - base). Attachments are set
    /// when `attachments` is true.
    void Apply(Skeleton& skeleton, const SkeletonPose& base, float time, float weight,
               bool attachments) const;

private:
    friend class SkeletonData;
    friend class AnimationState;
    std::string name;
    float duration = 0;
    std::vector<BoneTimeline> bones;
    std::vector<ColorTimeline> colors;
    std::vector<AttachmentTimeline> attachmentKeys;
    std::vector<AnimationEvent> events;  // in time order
};

class SkeletonData {
public:
    /// The figure at assets/animations/<path>.yaml, read on first use; throws ContentError on a fault.
    static const SkeletonData& Load(std::string_view path);
    /// Whether the file exists (it is not read).
    static bool Exists(std::string_view path);
    /// Reads a figure from a parsed file (for tests and tools; not cached).
    static std::unique_ptr<SkeletonData> FromNode(const DataNode& root, std::string path);

    const std::string& Path() const { return path; }
    /// The SVG below assets/art, without its ending.
    const std::string& Art() const { return art; }
    float DefaultMix() const { return defaultMix; }
    const std::vector<BoneData>& Bones() const { return bones; }
    const std::vector<SlotData>& Slots() const { return slots; }
    /// Slot indices, back to front.
    const std::vector<int>& DrawOrder() const { return drawOrder; }

    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
    const SkinData* FindSkin(std::string_view name) const;
    const Animation* FindAnimation(std::string_view name) const;
    /// An animation with no keys: what an emptied track plays.
    static const Animation& Empty();

private:
    std::string path, art;
    float defaultMix = 0;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<int> drawOrder;
    std::vector<SkinData> skins;
    std::vector<std::unique_ptr<Animation>> animations;
};

}  // namespace Engine
