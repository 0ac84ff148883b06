#pragma once
// The board trail's bones bend against the rider's vertical motion, more towards the trail's end: a fast
// climb drags them below the trail, a fall lifts them. Needs at least two bones.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Curve.h"

namespace Kiro::Player {

class IPlayer;

class PlayerTrailController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    std::vector<Engine::Ref<Engine::Object>> allBones;
    Engine::Curve fallOffCurve;  // over 0..1 along the bones: how much each follows the motion

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Engine::Ref<IPlayer> ctrlPlayer;
};

}  // namespace Kiro::Player
