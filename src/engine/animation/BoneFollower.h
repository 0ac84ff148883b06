#pragma once
// Keeps its object on a bone of a skeleton: at the bone's position (its own z kept) and, unless told
// otherwise, turned with it. It follows after the skeletons have advanced, in the Animate stage.
//
//     BoneFollower: {skeleton: ../Body, bone: hand}

#include <string>

#include "engine/scene/Component.h"

namespace Engine {

class SkeletonAnimation;

class BoneFollower : public Component {
public:
    Ref<SkeletonAnimation> skeleton;
    std::string bone;
    bool followRotation = true;

    void Describe(Fields& fields) override;
    /// Moves to the bone now.
    void Follow();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int boneIndex = -1;
    const void* boneFigure = nullptr;  // the figure boneIndex was found in
};

}  // namespace Engine
