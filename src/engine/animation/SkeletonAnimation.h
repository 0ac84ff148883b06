#pragma once
// A cut-out figure in the world: it poses a skeleton from its animation state in the Animate stage, while
// its object is active (a hidden skeleton does not advance), and draws its slots in draw order.
//
//     SkeletonAnimation: {figure: creatures/urchin, animation: idle, skin: default, loop: true,
//                         timeScale: 1, order: 5}

#include <memory>
#include <string>

#include "engine/animation/SkeletonPlayer.h"
#include "engine/render/Draw.h"

namespace Engine {

class SkeletonAnimation : public Renderer, public SkeletonPlayer {
public:
    SkeletonAnimation() = default;
    SkeletonAnimation(const SkeletonAnimation& other) : Renderer(other), SkeletonPlayer(other) {}

    void Describe(Fields& fields) override;

    void Collect(DrawList& list, const Camera& camera) override;
    std::pair<glm::vec3, glm::vec3> Bounds() const override;
    void ListSprites(std::vector<const Sprite*>& out) const override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string FigureOwnerName() const override { return DebugName(); }
};

}  // namespace Engine
