/*
 * Reads figures from YAML into shared SkeletonData and applies their animations to live skeletons.
 * Load keeps each figure in a library under its path; FromNode does the reading, turning names
 * into indices and refusing content that later code could not index. Animation::Apply samples the
 * timelines at a time, through Sample and the key curves, and adds the weighted result to a pose.
 * The checks made while loading, such as keys in time order and no empty timeline, are what let
 * Apply run without checks of its own.
 */
#include "engine/animation/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <fmt/format.h>

#include "engine/Runtime.h"
#include "engine/animation/Skeleton.h"
#include "engine/assets/Assets.h"
#include "engine/assets/DataNode.h"
#include "engine/assets/Fields.h"

namespace Engine {
namespace {

constexpr float UnitsPerSvgUnit = 0.01f;  // 100 SVG user units to a world unit

/// Every figure read so far, for the runtime's life.
struct FigureLibrary {
    // The unique_ptr keeps a figure at one address, so references handed out by Load stay good as
    // the library grows. std::less<> allows a search by string_view without making a string.
    std::map<std::string, std::unique_ptr<SkeletonData>, std::less<>> figures;
};

// Turns a misspelt key into a fault at its own value; otherwise it would be passed over and its
// default used.
void CheckKeys(const DataNode& map, std::initializer_list<std::string_view> allowed) {
    for (auto& [key, value] : map.Entries())
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
            value.Fail(key, "is not a field here");
}

// Returns the node it checked, so that a call can stand directly in a range-for.
const DataNode& NeedMap(const DataNode& node, std::string_view field) {
    if (!node.IsMap()) node.Fail(field, "expected a map");
    return node;
}

const DataNode& NeedList(const DataNode& node, std::string_view field) {
    if (!node.IsList()) node.Fail(field, "expected a list");
    return node;
}

// An absent key and one set to null both give the fallback.
float Number(const DataNode& map, std::string_view key, float fallback) {
    const DataNode* n = map.Get(key);
    return n && !n->IsNull() ? static_cast<float>(n->AsDouble(key)) : fallback;
}

std::string Text(const DataNode& map, std::string_view key) {
    const DataNode* n = map.Get(key);
    return n && !n->IsNull() ? n->AsString(key) : std::string();
}

const std::string& RequiredText(const DataNode& map, std::string_view key) {
    const DataNode* n = map.Get(key);
    if (!n || n->IsNull()) map.Fail(key, "is required");
    return n->AsString(key);
}

/// Text that may be ~ (nothing).
std::string OptionalName(const DataNode& node, std::string_view field) {
    // A quoted "~" and empty text count as nothing too, not as an attachment's name.
    if (node.IsNull() || (node.IsScalar() && (node.Scalar() == "~" || node.Scalar().empty()))) return {};
    return node.AsString(field);
}

KeyCurve LoadCurve(const DataNode* node) {
    KeyCurve c;
    if (!node || node->IsNull()) return c;
    if (node->IsScalar()) {
        // A new KeyCurve is linear already, so a missing curve and "linear" give the same result.
        if (node->Scalar() == "linear") return c;
        if (node->Scalar() == "stepped") {
            c.kind = KeyCurve::Kind::Stepped;
            return c;
        }
    } else if (node->IsList() && node->Items().size() == 4) {
        c.kind = KeyCurve::Kind::Bezier;
        float v[4];
        for (int i = 0; i < 4; ++i)
            v[i] = static_cast<float>(node->Items()[static_cast<std::size_t>(i)].AsDouble("curve"));
        // Only the x values are held to 0..1, which makes x rise with the curve parameter as Apply
        // needs. The y values are free, so a curve may overshoot its keys.
        c.x1 = std::clamp(v[0], 0.0f, 1.0f);
        c.y1 = v[1];
        c.x2 = std::clamp(v[2], 0.0f, 1.0f);
        c.y2 = v[3];
        return c;
    }
    node->Fail("curve", "expected linear, stepped or [x1, y1, x2, y2]");
}

/// Reads "time" of a key and checks that keys come in time order.
float KeyTime(const DataNode& key, float& last) {
    // A missing time is 0, so it passes as the first key but fails after a later one. Equal times
    // are allowed and make a jump.
    float t = Number(key, "time", 0);
    if (t < 0) key.Fail("time", "must not be negative");
    if (t < last) key.Fail("time", "keys must be in time order");
    last = t;
    return t;
}

float WrapDegrees(float d) {
    // fmod leaves a value between -360 and 360, and one turn more or less brings it to -180..180:
    // 350 becomes -10, and -350 becomes 10.
    d = std::fmod(d, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

/// The last key at or before t (t at or after the first key).
std::size_t KeyIndex(const std::vector<float>& times, float t) {
    // upper_bound finds the first key after t, and the one before it is wanted. With times 0, 0.5,
    // 0.5, 1 and t = 0.5 that is index 2, the later of the equal pair. A t before the first key
    // would wrap round below 0.
    auto hi = std::upper_bound(times.begin(), times.end(), t);
    return static_cast<std::size_t>(hi - times.begin()) - 1;
}

/// The value of keyed `values` at `t`, shaped by each key's curve.
template <class T>
T Sample(const std::vector<float>& times, const std::vector<T>& values, const std::vector<KeyCurve>& curves,
         float t, T (*lerp)(const T&, const T&, float)) {
    // Outside the keys the nearest value holds. These two returns also guarantee that a key
    // follows index i below. The lists must not be empty.
    if (t <= times.front()) return values.front();
    if (t >= times.back()) return values.back();
    std::size_t i = KeyIndex(times, t);
    float span = times[i + 1] - times[i];
    // The curve belongs to the key a span starts from, so the last key's curve goes unused. With
    // keys at 0 and 2 and t = 0.5, a linear curve gives p = 0.25.
    float p = span > 0 ? curves[i].Apply((t - times[i]) / span) : 1;
    return lerp(values[i], values[i + 1], p);
}

glm::vec2 LerpVec(const glm::vec2& a, const glm::vec2& b, float t) { return a + (b - a) * t; }
Color LerpColor(const Color& a, const Color& b, float t) { return Color::Lerp(a, b, t); }

}  // namespace

// Curves and transforms.

float KeyCurve::Apply(float t) const {
    switch (kind) {
        case Kind::Linear:
            return t;
        case Kind::Stepped:
            // Holds the first key's value for the whole span and switches at its end.
            return t >= 1 ? 1 : 0;
        case Kind::Bezier:
            break;
    }
    // The curve parameter whose x is t (x rises with it, x1 and x2 being in 0..1), by Newton's steps kept
    // inside a shrinking bracket; then its y.
    auto bez = [](float p1, float p2, float u) {
        // One coordinate of a cubic Bezier that runs from 0 to 1, so the start's term is zero and
        // the end's is u cubed. With p1 = 0, p2 = 1 and u = 0.5 it gives 0.375 + 0.125 = 0.5.
        float v = 1 - u;
        return 3 * v * v * u * p1 + 3 * v * u * u * p2 + u * u * u;
    };
    float lo = 0, hi = 1, u = t;
    // The limit bounds the cost when the steps close in slowly; u is then the best guess so far.
    for (int i = 0; i < 12; ++i) {
        float x = bez(x1, x2, u) - t;
        if (std::abs(x) < 1e-6f) break;
        // x rises with u, so a value below zero means the answer lies above u, and one above zero
        // that it lies below.
        if (x < 0)
            lo = u;
        else
            hi = u;
        float v = 1 - u;
        float slope = 3 * v * v * x1 + 6 * v * u * (x2 - x1) + 3 * u * u * (1 - x2);
        // Where the curve is nearly flat the division would blow up. -1 lies outside the bracket,
        // so the next line halves the bracket instead.
        float next = slope > 1e-6f ? u - x / slope : -1;
        u = next > lo && next < hi ? next : (lo + hi) / 2;
    }
    return bez(y1, y2, u);
}

Affine Affine::Inverse() const {
    // A transform that flattens space, such as a scale of 0, has no inverse and gives a default
    // Affine.
    float det = a * d - b * c;
    if (det == 0) return {};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The offset is undone after the linear part: a scale of 2 with x = 3 inverts to a scale of
    // 0.5 with x = -1.5.
    return {ia, ib, ic, id, -(ia * x + ib * y), -(ic * x + id * y)};
}

Affine Affine::Compose(float x, float y, float rotation, float scaleX, float scaleY) {
    float r = glm::radians(rotation);
    float cs = std::cos(r), sn = std::sin(r);
    // Scales first, then rotates, then moves. a and c hold the image of the x axis, b and d that
    // of the y axis: a rotation of 90 with scaleX 2 gives a = 0 and c = 2, an axis of length 2
    // pointing up.
    return {cs * scaleX, -sn * scaleY, sn * scaleX, cs * scaleY, x, y};
}

int SlotData::FindAttachment(std::string_view n) const {
    for (std::size_t i = 0; i < attachments.size(); ++i)
        if (attachments[i].name == n) return static_cast<int>(i);
    return -1;
}

// Applying an animation.

void Animation::Apply(Skeleton& skeleton, const SkeletonPose& base, float time, float weight,
                      bool setAttachments) const {
    // Attachments are swapped whatever the weight, so a weight of 0 ends the work only when they
    // are not wanted.
    if (weight <= 0 && !setAttachments) return;
    auto bonesOut = skeleton.Bones();
    for (const BoneTimeline& tl : bones) {
        Bone& b = bonesOut[static_cast<std::size_t>(tl.bone)];
        const BoneData& setup = b.Data();
        // Each change is measured from `base` but added to the current pose, so several animations
        // can be applied in turn and mix by weight. From a base of 10, targets of 30 and 50 at
        // half weight each add 10 and 20, giving 40. This needs the same base for all of them and
        // a pose that started from it.
        const auto& from = base.bones[static_cast<std::size_t>(tl.bone)];
        glm::vec2 v = Sample<glm::vec2>(tl.times, tl.values, tl.curves, time, LerpVec);
        switch (tl.property) {
            case Property::Rotate:
                // The wrap turns the bone the short way: from 170 to -170 the difference of -340
                // becomes 20.
                b.rotation += weight * WrapDegrees(setup.rotation + v.x - from.rotation);
                break;
            case Property::Translate:
                // Translate keys are offsets from the set-up position, not positions.
                b.x += weight * (setup.x + v.x - from.x);
                b.y += weight * (setup.y + v.y - from.y);
                break;
            case Property::Scale:
                // Scale keys multiply the set-up scale: 2 in the set-up and 1.5 in the key make 3.
                b.scaleX += weight * (setup.scaleX * v.x - from.scaleX);
                b.scaleY += weight * (setup.scaleY * v.y - from.scaleY);
                break;
        }
    }
    auto slotsOut = skeleton.Slots();
    for (const ColorTimeline& tl : colors) {
        Slot& s = slotsOut[static_cast<std::size_t>(tl.slot)];
        const Color& from = base.colors[static_cast<std::size_t>(tl.slot)];
        Color c = Sample<Color>(tl.times, tl.values, tl.curves, time, LerpColor);
        // Colour keys replace the slot's set-up colour and are not multiplied with it.
        s.color = {s.color.r + weight * (c.r - from.r), s.color.g + weight * (c.g - from.g),
                   s.color.b + weight * (c.b - from.b), s.color.a + weight * (c.a - from.a)};
    }
    if (!setAttachments) return;
    for (const AttachmentTimeline& tl : attachmentKeys) {
        // Before its first key a timeline leaves the slot showing what it already shows.
        if (time < tl.times.front()) continue;
        // Attachments cannot be blended: the last key passed holds until the next, and -1 hides
        // the slot.
        slotsOut[static_cast<std::size_t>(tl.slot)].attachment = tl.attachments[KeyIndex(tl.times, time)];
    }
}

// Loading.

bool SkeletonData::Exists(std::string_view path) {
    auto* assets = Assets::GetOrNull();
    // Without the asset service, or with an empty path, the answer is false rather than a fault.
    return assets && !path.empty() && assets->Exists("animations", path, ".yaml");
}

const SkeletonData& SkeletonData::Load(std::string_view path) {
    auto& library = Runtime::Current().Service<FigureLibrary>();
    if (auto it = library.figures.find(path); it != library.figures.end()) return *it->second;
    Assets& assets = Assets::Get();
    std::string file = assets.FilePath("animations", path, ".yaml");
    // Checked before parsing, so that a wrong path is reported as a missing figure.
    if (!Exists(path)) throw ContentError(file, 0, "", "no such figure");
    // A figure with a fault throws here, before it is stored, so a later Load reads the file
    // again.
    auto data = FromNode(DataNode::ParseFile(file), std::string(path));
    // Taken before the pointer is moved into the library; the figure itself stays where it is.
    const SkeletonData& ref = *data;
    library.figures.emplace(std::string(path), std::move(data));
    return ref;
}

const Animation& SkeletonData::Empty() {
    static const Animation empty;
    return empty;
}

// Reads the parts in the order they depend on each other: bones, slots, skins, animations. The
// sprites come last because skins and animations can still add attachments to a slot.
std::unique_ptr<SkeletonData> SkeletonData::FromNode(const DataNode& root, std::string path) {
    auto data = std::make_unique<SkeletonData>();
    SkeletonData& d = *data;
    d.path = std::move(path);
    NeedMap(root, "");
    CheckKeys(root, {"art", "origin", "defaultMix", "bones", "slots", "skins", "animations"});
    d.art = RequiredText(root, "art");
    glm::vec2 origin{0};
    if (const DataNode* o = root.Get("origin")) Detail::LoadVector(&origin[0], 2, *o, "origin");
    // A negative mix time is raised to 0.
    d.defaultMix = std::max(0.0f, Number(root, "defaultMix", 0));

    // Bones.
    const DataNode* bonesNode = root.Get("bones");
    if (!bonesNode) root.Fail("bones", "is required");
    for (auto& b : NeedList(*bonesNode, "bones").Items()) {
        NeedMap(b, "bones");
        CheckKeys(b, {"name", "parent", "x", "y", "rotation", "scaleX", "scaleY", "length"});
        BoneData bone;
        bone.name = RequiredText(b, "name");
        // Only earlier bones are in the list yet, so any match is a duplicate.
        if (d.FindBone(bone.name) >= 0) b.Fail("name", fmt::format("a second bone named \"{}\"", bone.name));
        if (std::string parent = Text(b, "parent"); !parent.empty()) {
            // A parent has to be listed first, which rules out loops and lets transforms be worked
            // out in one pass from front to back.
            bone.parent = d.FindBone(parent);
            if (bone.parent < 0) b.Fail("parent", fmt::format("no bone \"{}\" before this one", parent));
        }
        bone.x = Number(b, "x", 0);
        bone.y = Number(b, "y", 0);
        bone.rotation = Number(b, "rotation", 0);
        bone.scaleX = Number(b, "scaleX", 1);
        bone.scaleY = Number(b, "scaleY", 1);
        bone.length = Number(b, "length", 0);
        Affine local = Affine::Compose(bone.x, bone.y, bone.rotation, bone.scaleX, bone.scaleY);
        // The parent's set-up transform is complete by now, for the same reason.
        bone.setupWorld =
            bone.parent < 0 ? local : d.bones[static_cast<std::size_t>(bone.parent)].setupWorld * local;
        d.bones.push_back(std::move(bone));
    }
    if (d.bones.empty()) bonesNode->Fail("bones", "a figure needs a bone");

    // Slots, and where each attachment was first named (for faults found when the art is read).
    std::vector<std::vector<const DataNode*>> namedAt;
    // Gives a name's index in its slot, adding the attachment at its first mention, or -1 for
    // nothing. Attachments are only appended, so indices given out earlier stay right.
    auto attachmentIndex = [&](int slot, const DataNode& node, std::string_view field) {
        std::string name = OptionalName(node, field);
        if (name.empty()) return -1;
        SlotData& s = d.slots[static_cast<std::size_t>(slot)];
        int i = s.FindAttachment(name);
        if (i >= 0) return i;
        AttachmentData a;
        a.name = std::move(name);
        s.attachments.push_back(std::move(a));
        // Kept in step with the slot's attachments, entry for entry. The pointers lead into
        // `root`, which lives through the whole call.
        namedAt[static_cast<std::size_t>(slot)].push_back(&node);
        return static_cast<int>(s.attachments.size() - 1);
    };
    if (const DataNode* slotsNode = root.Get("slots")) {
        for (auto& n : NeedList(*slotsNode, "slots").Items()) {
            NeedMap(n, "slots");
            CheckKeys(n, {"name", "bone", "attachment", "attachments", "color", "order"});
            SlotData slot;
            slot.name = RequiredText(n, "name");
            if (d.FindSlot(slot.name) >= 0)
                n.Fail("name", fmt::format("a second slot named \"{}\"", slot.name));
            const std::string& bone = RequiredText(n, "bone");
            slot.bone = d.FindBone(bone);
            if (slot.bone < 0) n.Get("bone")->Fail("bone", fmt::format("no bone \"{}\"", bone));
            LoadContext ctx;
            if (const DataNode* c = n.Get("color")) slot.color.Load(*c, "color", ctx);
            // Without an order a slot takes its place in the list as its order: the third slot
            // gets 2.
            slot.order = n.Get("order") ? static_cast<int>(n.Get("order")->AsInt("order"))
                                        : static_cast<int>(d.slots.size());
            // The slot has to be in the list, with its entry in namedAt, before attachmentIndex
            // can reach either by index.
            d.slots.push_back(std::move(slot));
            namedAt.emplace_back();
            int index = static_cast<int>(d.slots.size() - 1);
            // Only this field chooses what the slot shows in the set-up pose; the names under
            // `attachments` are just made known.
            if (const DataNode* a = n.Get("attachment"))
                d.slots.back().attachment = attachmentIndex(index, *a, "attachment");
            if (const DataNode* more = n.Get("attachments"))
                for (auto& a : NeedList(*more, "attachments").Items())
                    attachmentIndex(index, a, "attachments");
        }
    }
    for (std::size_t i = 0; i < d.slots.size(); ++i) d.drawOrder.push_back(static_cast<int>(i));
    // std::sort does not keep equal items in order, so ties go by list position. Slots with the
    // orders 5, 0, 5 are drawn as 1, 0, 2.
    std::sort(d.drawOrder.begin(), d.drawOrder.end(), [&](int a, int b) {
        const auto& sa = d.slots[static_cast<std::size_t>(a)];
        const auto& sb = d.slots[static_cast<std::size_t>(b)];
        return sa.order != sb.order ? sa.order < sb.order : a < b;
    });

    // Skins.
    auto slotNamed = [&](const std::string& name, const DataNode& at, std::string_view field) {
        int s = d.FindSlot(name);
        if (s < 0) at.Fail(field, fmt::format("no slot \"{}\"", name));
        return s;
    };
    if (const DataNode* skinsNode = root.Get("skins")) {
        for (auto& [skinName, skinNode] : NeedMap(*skinsNode, "skins").Entries()) {
            SkinData skin;
            skin.name = skinName;
            // Skeleton::SetSkin takes this name for the figure's own attachments without looking
            // it up, so such a skin could not be chosen.
            if (skin.name == "default")
                skinNode.Fail(skinName, "\"default\" is the figure's own attachments");
            // A skin with no content is allowed and changes no slot.
            if (!skinNode.IsNull())
                for (auto& [slotName, attachment] : NeedMap(skinNode, skinName).Entries()) {
                    int s = slotNamed(slotName, attachment, slotName);
                    // An attachment of ~ is stored as -1, so a skin can hide a slot.
                    skin.attachments.emplace_back(s, attachmentIndex(s, attachment, slotName));
                }
            d.skins.push_back(std::move(skin));
        }
    }

    // Animations.
    if (const DataNode* animationsNode = root.Get("animations")) {
        for (auto& [animName, animNode] : NeedMap(*animationsNode, "animations").Entries()) {
            auto anim = std::make_unique<Animation>();
            anim->name = animName;
            NeedMap(animNode, animName);
            CheckKeys(animNode, {"duration", "bones", "slots", "events"});
            // Collects the latest time of any key or event of the animation.
            float end = 0;
            if (const DataNode* bonesKeys = animNode.Get("bones")) {
                for (auto& [boneName, timelines] : NeedMap(*bonesKeys, "bones").Entries()) {
                    int bone = d.FindBone(boneName);
                    if (bone < 0) timelines.Fail(boneName, fmt::format("no bone \"{}\"", boneName));
                    NeedMap(timelines, boneName);
                    CheckKeys(timelines, {"rotate", "translate", "scale"});
                    for (auto& [kind, keys] : timelines.Entries()) {
                        Animation::BoneTimeline tl;
                        tl.bone = bone;
                        // CheckKeys has let through just these three kinds, so what is left is
                        // scale.
                        tl.property = kind == "rotate"      ? Animation::Property::Rotate
                                      : kind == "translate" ? Animation::Property::Translate
                                                            : Animation::Property::Scale;
                        float last = 0;
                        for (auto& key : NeedList(keys, kind).Items()) {
                            NeedMap(key, kind);
                            tl.times.push_back(KeyTime(key, last));
                            if (tl.property == Animation::Property::Rotate) {
                                CheckKeys(key, {"time", "angle", "curve"});
                                tl.values.push_back({Number(key, "angle", 0), 0});
                            } else {
                                CheckKeys(key, {"time", "x", "y", "curve"});
                                // A key that gives one axis leaves the other at rest, which is 1
                                // for a scale and 0 for a move: {x: 2} on a scale gives (2, 1).
                                float rest = tl.property == Animation::Property::Scale ? 1.0f : 0.0f;
                                tl.values.push_back({Number(key, "x", rest), Number(key, "y", rest)});
                            }
                            tl.curves.push_back(LoadCurve(key.Get("curve")));
                        }
                        // Sample reads the first and last key without a check, so an empty
                        // timeline must not get through.
                        if (tl.times.empty()) keys.Fail(kind, "needs a key");
                        end = std::max(end, tl.times.back());
                        anim->bones.push_back(std::move(tl));
                    }
                }
            }
            if (const DataNode* slotKeys = animNode.Get("slots")) {
                for (auto& [slotName, timelines] : NeedMap(*slotKeys, "slots").Entries()) {
                    int slot = slotNamed(slotName, timelines, slotName);
                    NeedMap(timelines, slotName);
                    CheckKeys(timelines, {"color", "attachment"});
                    if (const DataNode* keys = timelines.Get("color")) {
                        Animation::ColorTimeline tl;
                        tl.slot = slot;
                        float last = 0;
                        for (auto& key : NeedList(*keys, "color").Items()) {
                            NeedMap(key, "color");
                            CheckKeys(key, {"time", "color", "curve"});
                            tl.times.push_back(KeyTime(key, last));
                            Color c;
                            LoadContext ctx;
                            if (const DataNode* cn = key.Get("color")) c.Load(*cn, "color", ctx);
                            tl.values.push_back(c);
                            tl.curves.push_back(LoadCurve(key.Get("curve")));
                        }
                        if (tl.times.empty()) keys->Fail("color", "needs a key");
                        end = std::max(end, tl.times.back());
                        anim->colors.push_back(std::move(tl));
                    }
                    if (const DataNode* keys = timelines.Get("attachment")) {
                        Animation::AttachmentTimeline tl;
                        tl.slot = slot;
                        float last = 0;
                        for (auto& key : NeedList(*keys, "attachment").Items()) {
                            NeedMap(key, "attachment");
                            CheckKeys(key, {"time", "name"});
                            tl.times.push_back(KeyTime(key, last));
                            const DataNode* name = key.Get("name");
                            // The field must be there even to show nothing, so a forgotten name is
                            // not mistaken for hiding the slot.
                            if (!name) key.Fail("name", "is required (~ shows nothing)");
                            // A name the slot has not listed is added to it here.
                            tl.attachments.push_back(attachmentIndex(slot, *name, "name"));
                        }
                        if (tl.times.empty()) keys->Fail("attachment", "needs a key");
                        end = std::max(end, tl.times.back());
                        anim->attachmentKeys.push_back(std::move(tl));
                    }
                }
            }
            if (const DataNode* events = animNode.Get("events")) {
                for (auto& e : NeedList(*events, "events").Items()) {
                    NeedMap(e, "events");
                    CheckKeys(e, {"name", "time", "int", "float", "string"});
                    AnimationEvent ev;
                    ev.name = RequiredText(e, "name");
                    ev.time = Number(e, "time", 0);
                    if (ev.time < 0) e.Fail("time", "must not be negative");
                    if (const DataNode* i = e.Get("int")) ev.intValue = static_cast<int>(i->AsInt("int"));
                    ev.floatValue = Number(e, "float", 0);
                    ev.stringValue = Text(e, "string");
                    end = std::max(end, ev.time);
                    anim->events.push_back(std::move(ev));
                }
                // Events may be written in any order, unlike keys, and are sorted here. Those at
                // the same time may end up in either order.
                std::sort(anim->events.begin(), anim->events.end(),
                          [](auto& a, auto& b) { return a.time < b.time; });
            }
            anim->duration = end;
            if (const DataNode* dur = animNode.Get("duration")) {
                anim->duration = static_cast<float>(dur->AsDouble("duration"));
                // A longer duration is fine and holds the last values: with keys up to 0.8, a
                // duration of 1 passes and 0.5 fails.
                if (anim->duration < end) dur->Fail("duration", "is shorter than the keys");
            }
            d.animations.push_back(std::move(anim));
        }
    }

    // Every group of the art is drawn with the SVG's point (0, 0) at its pivot, so each hangs from its
    // slot's bone where that point lies in the set-up pose.
    const glm::vec2 svgZero{-origin.x * UnitsPerSvgUnit, origin.y * UnitsPerSvgUnit};
    for (std::size_t s = 0; s < d.slots.size(); ++s) {
        SlotData& slot = d.slots[s];
        // Undoes the bone's set-up transform, so that bone and offset together land on the zero
        // point in the set-up pose and the art then moves with the bone. For a zero point at
        // (-0.5, 1) and an unturned bone at (0, 1), the offset is (-0.5, 0).
        Affine toBone = d.bones[static_cast<std::size_t>(slot.bone)].setupWorld.Inverse();
        for (std::size_t i = 0; i < slot.attachments.size(); ++i) {
            AttachmentData& a = slot.attachments[i];
            const DataNode& at = *namedAt[s][i];
            // Carries the line of the name's first mention, so that a fault in the reference can
            // point there.
            DataNode reference = DataNode::MakeScalar(d.art + "#" + a.name, at.Line(), at.FilePtr());
            LoadContext ctx;
            a.sprite.Load(reference, "attachment", ctx);
            a.offset = toBone * Affine{1, 0, 0, 1, svgZero.x, svgZero.y};
        }
    }
    return data;
}

int SkeletonData::FindBone(std::string_view name) const {
    for (std::size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == name) return static_cast<int>(i);
    return -1;
}

int SkeletonData::FindSlot(std::string_view name) const {
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == name) return static_cast<int>(i);
    return -1;
}

const SkinData* SkeletonData::FindSkin(std::string_view name) const {
    for (auto& s : skins)
        if (s.name == name) return &s;
    return nullptr;
}

// The animations are held by pointer, so the result stays valid for as long as the figure keeps
// the animation.
const Animation* SkeletonData::FindAnimation(std::string_view name) const {
    for (auto& a : animations)
        if (a->name == name) return a.get();
    return nullptr;
}

}  // namespace Engine
