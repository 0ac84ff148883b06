#pragma once
// A cut-out figure on a canvas: a skeleton posed from its animation state, drawn in the element's place
// (the figure's origin at the element's pivot) among the other graphics in sibling order. It plays while
// its object is active, on scaled time unless told to run on through a paused game.
//
//     SkeletonGraphic: {figure: characters/kiro, animation: idle, scale: 0.8, unscaledTime: true}

#include <memory>
#include <string>

#include "engine/animation/SkeletonPlayer.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class SkeletonGraphic final : public Graphic, public SkeletonPlayer {
public:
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
    /// Asked for ahead of drawing, like any graphic's art, so that a picture waits for the figure too.
    void RequestArt(float pixelsPerUnit) const override;
    void DrawInto(DrawList& list, const glm::mat4& toCanvas, float alpha, float pixelsPerUnit) const override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    std::string FigureOwnerName() const override { return DebugName(); }
};

}  // namespace Engine
