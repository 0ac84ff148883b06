#pragma once
// A cut-out figure on a canvas: a skeleton posed from its animation state, drawn in the element's place
// (the figure's origin at the element's pivot) among the other graphics in sibling order. It plays while
// its object is active, on scaled time unless told to run on through a paused game.
//
//     SkeletonGraphic: {figure: characters/kiro, animation: idle, scale: 0.8, unscaledTime: true}

#include <memory>
#include <string>

#include "engine/animation/AnimationRef.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class AnimationState;
class Skeleton;

class SkeletonGraphic final : public Graphic {
public:
    FigureRef figure;
    /// Played on track 0 from the start, when set.
    std::string animation;
    std::string skin;
    bool loop = true;
    float timeScale = 1;
    /// 1 draws the figure at its art's size (an art unit a canvas unit).
    float scale = 1;
    /// Plays on real time, so that it moves on while the game is paused.
    bool unscaledTime = false;

    SkeletonGraphic();
    ~SkeletonGraphic() override;
    // A copy takes the fields; it builds its own skeleton.
    SkeletonGraphic(const SkeletonGraphic& other);

    void Describe(Fields& fields) override;
    void Populate(UiMesh& mesh, const RectArea& rect) override;
    bool DrawsItself() const override { return true; }
    void DrawInto(DrawList& list, const glm::mat4& toCanvas, float alpha, float pixelsPerUnit) const override;

    /// Built on first use; without a figure that reads they throw (the figure's fault is logged once).
    Engine::AnimationState& AnimationState();
    Skeleton& GetSkeleton();
    /// Advances the animation by `seconds` and poses the skeleton now.
    void Advance(float seconds);

private:
    void OnCreate() override;
    void OnUpdate() override;
    bool Build();

    std::unique_ptr<Skeleton> skeleton;
    std::unique_ptr<Engine::AnimationState> state;
    bool broken = false;
};

}  // namespace Engine
