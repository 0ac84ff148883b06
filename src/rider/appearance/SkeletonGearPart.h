#pragma once
// One switchable part of a cut-out character, a gear model or a body part, named as the gear data names
// it. The character's customizer switches these objects on and off by name. While one is active, each of
// its slots shows the slot's group of that name, or one whose name starts with the name and a dash (the
// pieces of long gear on the limbs: upper_pirate-fore-back), or nothing when the slot has neither.
//
//     - name: upper_pirate
//       SkeletonGearPart: {skeleton: /, slots: [gear-upper, sleeve-upper-back, sleeve-fore-back]}

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class SkeletonAnimation;
}

namespace Kiro::Player {

class SkeletonGearPart : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::SkeletonAnimation> skeleton;
    std::vector<std::string> slots;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Whether a group of the figure belongs to this part.
    bool IsMine(std::string_view group) const;
};

}  // namespace Kiro::Player
