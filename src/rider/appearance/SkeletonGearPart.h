#pragma once
// One switchable part of a cut-out character: a gear model or a body part. The character's customizer
// switches these objects on and off by name; while one is active the figure's slot shows its group.
//
//     - name: head_captain
//       SkeletonGearPart: {skeleton: /Body, slot: hat}     # shows the group "head_captain" in "hat"

#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class SkeletonAnimation;
}

namespace Kiro::Player {

class SkeletonGearPart : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::SkeletonAnimation> skeleton;
    std::string slot;
    /// The group shown; the object's name when empty.
    std::string attachment;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    const std::string& Group() const { return attachment.empty() ? object().Name() : attachment; }
};

}  // namespace Kiro::Player
