#pragma once
// A cut-out figure in the world: it poses a skeleton from its animation state in the Animate stage, while
// its object is active (a hidden skeleton does not advance), and draws its slots in draw order.
//
//     SkeletonAnimation: {figure: creatures/urchin, animation: idle, skin: default, loop: true,
//                         timeScale: 1, order: 5}

#include <memory>
#include <string>

#include "engine/animation/AnimationRef.h"
#include "engine/animation/AnimationState.h"
#include "engine/animation/Skeleton.h"
#include "engine/render/Draw.h"

namespace Engine {

class SkeletonAnimation : public Renderer {
public:
    FigureRef figure;
    /// Played on track 0 from the start, when set.
    std::string animation;
    std::string skin;
    bool loop = true;
    /// Speeds the whole figure (each track entry has its own timeScale too).
    float timeScale = 1;

    SkeletonAnimation() = default;
    // A copy takes the fields; it builds its own skeleton.
    SkeletonAnimation(const SkeletonAnimation& other);

    void Describe(Fields& fields) override;

    /// Both are built on first use (at the latest when the object is first activated); without a figure
    /// that reads, they throw (and the figure's fault is logged once).
    Engine::AnimationState& AnimationState();
    Skeleton& GetSkeleton();
    /// Advances the animation state by `seconds`, poses the skeleton and places its bones, now: Advance(0)
    /// shows the first pose of an animation just set.
    void Advance(float seconds);

    void Collect(DrawList& list, const Camera& camera) override;
    std::pair<glm::vec3, glm::vec3> Bounds() const override;
    void ListSprites(std::vector<const Sprite*>& out) const override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Build();

    std::unique_ptr<Skeleton> skeleton;
    std::unique_ptr<Engine::AnimationState> state;
    bool broken = false;
};

}  // namespace Engine
