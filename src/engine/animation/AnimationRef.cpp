/*
 * Parses and checks the text that names figures and animations. Load is the strict way in,
 * reporting a bad name against its content field, while FromText answers false and keeps the old
 * value. Both accept empty text as "not set".
 */
#include "engine/animation/AnimationRef.h"

#include <fmt/format.h>

#include "engine/animation/SkeletonData.h"
#include "engine/assets/DataNode.h"

namespace Engine {

const SkeletonData& FigureRef::Get() const { return SkeletonData::Load(path); }

void FigureRef::Load(const DataNode& node, std::string_view field, LoadContext&) {
    path = node.IsNull() ? std::string() : node.AsString(field);
    if (path.empty()) return;
    if (!SkeletonData::Exists(path)) node.Fail(field, fmt::format("no figure \"{}\"", path));
    // Reading the figure now brings a broken one to light during loading instead of at the first
    // Get.
    SkeletonData::Load(path);  // its own faults name its own file
}

namespace {
/// Whether a figure exists and reads without a fault.
bool Readable(std::string_view path) {
    if (!SkeletonData::Exists(path)) return false;
    try {
        SkeletonData::Load(path);
        return true;
    } catch (const ContentError&) {
        // Just content faults count as unreadable; other exceptions pass through.
        return false;
    }
}
}  // namespace

bool FigureRef::FromText(std::string_view text) {
    if (!text.empty() && !Readable(text)) return false;
    path = std::string(text);
    return true;
}

AnimationRef::AnimationRef(std::string_view text) {
    // Splits at the first '#': "creatures/urchin#appear" gives figure "creatures/urchin" and name
    // "appear". Without one the whole text is the name and the figure stays empty, which Load and
    // FromText refuse.
    auto hash = text.find('#');
    if (hash == std::string_view::npos) {
        name = std::string(text);
        return;
    }
    figure = std::string(text.substr(0, hash));
    name = std::string(text.substr(hash + 1));
}

const Animation* AnimationRef::Get() const {
    // An unset reference or an unreadable figure also gives nullptr, so Get doesn't throw a
    // ContentError for a broken figure.
    if (!IsSet() || !Readable(figure)) return nullptr;
    return SkeletonData::Load(figure).FindAnimation(name);
}

void AnimationRef::Load(const DataNode& node, std::string_view field, LoadContext&) {
    *this = {};
    if (node.IsNull() || node.AsString(field).empty()) return;
    const std::string& text = node.AsString(field);
    AnimationRef ref(text);
    if (ref.figure.empty() || ref.name.empty())
        node.Fail(field, "expected figure#animation, such as \"creatures/urchin#appear\"");
    if (!SkeletonData::Exists(ref.figure)) node.Fail(field, fmt::format("no figure \"{}\"", ref.figure));
    if (!SkeletonData::Load(ref.figure).FindAnimation(ref.name))
        node.Fail(field, fmt::format("the figure \"{}\" has no animation \"{}\"", ref.figure, ref.name));
    *this = std::move(ref);
}

bool AnimationRef::FromText(std::string_view text) {
    if (text.empty()) {
        *this = {};
        return true;
    }
    // Built aside and moved in after the checks, so a refused text leaves the present value alone.
    AnimationRef ref(text);
    if (ref.figure.empty() || !Readable(ref.figure) ||
        !SkeletonData::Load(ref.figure).FindAnimation(ref.name))
        return false;
    *this = std::move(ref);
    return true;
}

}  // namespace Engine
