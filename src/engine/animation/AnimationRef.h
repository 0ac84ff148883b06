#pragma once
// Fields that name figures and their animations, checked when content loads:
//
//     SkeletonAnimation: {figure: creatures/urchin, animation: idle}
//     State_Urchin_Appear: {animRef: creatures/urchin#appear}

#include <string>
#include <string_view>

namespace Engine {

class Animation;
class DataNode;
class LoadContext;
class SkeletonData;

/// A figure below assets/animations: "creatures/urchin".
class FigureRef {
public:
    FigureRef() = default;
    explicit FigureRef(std::string path) : path(std::move(path)) {}
    const std::string& Path() const { return path; }
    bool IsSet() const { return !path.empty(); }
    /// The figure, read on first use; throws ContentError when it is missing or broken.
    const SkeletonData& Get() const;

    void Load(const DataNode& node, std::string_view field, LoadContext& ctx);
    std::string ToText() const { return path; }
    bool FromText(std::string_view text);
    friend bool operator==(const FigureRef&, const FigureRef&) = default;

private:
    std::string path;
};

/// One animation of a figure: "creatures/urchin#appear".
class AnimationRef {
public:
    AnimationRef() = default;
    /// "figure#animation"; not checked.
    explicit AnimationRef(std::string_view text);
    const std::string& Figure() const { return figure; }
    const std::string& Name() const { return name; }
    bool IsSet() const { return !name.empty(); }
    /// The animation, or nullptr when the figure has none of that name.
    const Animation* Get() const;

    void Load(const DataNode& node, std::string_view field, LoadContext& ctx);
    std::string ToText() const { return IsSet() ? figure + "#" + name : std::string(); }
    bool FromText(std::string_view text);
    friend bool operator==(const AnimationRef&, const AnimationRef&) = default;

private:
    std::string figure, name;
};

}  // namespace Engine
