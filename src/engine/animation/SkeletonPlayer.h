#pragma once
// What every component that shows a cut-out figure shares, in the world or on a canvas: the content that
// names the figure and its first animation, and the skeleton and animation state built from it.

#include <memory>
#include <string>

#include "engine/animation/AnimationRef.h"
#include "engine/animation/AnimationState.h"
#include "engine/animation/Skeleton.h"

namespace Engine {

class Fields;

class SkeletonPlayer {
public:
    FigureRef figure;
    /// Played on track 0 from the start, when set.
    std::string animation;
    std::string skin;
    bool loop = true;
    /// Speeds the whole figure (each track entry has its own timeScale too).
    float timeScale = 1;

    SkeletonPlayer() = default;
    // A copy takes the fields; it builds its own skeleton.
    SkeletonPlayer(const SkeletonPlayer& other);
    SkeletonPlayer& operator=(const SkeletonPlayer&) = delete;
    virtual ~SkeletonPlayer();

    /// Both are built on first use (at the latest when the object is first activated); without a figure
    /// that reads, they throw (and the figure's fault is logged once).
    Engine::AnimationState& AnimationState();
    Skeleton& GetSkeleton();
    /// Advances the animation state by `seconds`, poses the skeleton and places its bones, now: Advance(0)
    /// shows the first pose of an animation just set.
    void Advance(float seconds);

protected:
    /// The figure's fields, for the owner's own field list.
    void DescribeFigure(Fields& fields);
    bool Build();
    /// Names the owner in logs.
    virtual std::string FigureOwnerName() const = 0;
    /// The posed skeleton, or nullptr before it is built.
    Skeleton* Posed() const { return skeleton.get(); }

private:
    std::unique_ptr<Skeleton> skeleton;
    std::unique_ptr<Engine::AnimationState> state;
    bool broken = false;
};

}  // namespace Engine
