#pragma once
// A trail behind the rider that bends against its vertical motion, more towards its end.

#include "engine/scene/Component.h"
#include "engine/tween/Curve.h"

namespace Engine {
class LineRenderer;
}
namespace Kiro::Player {
class IPlayer;
}

namespace Kiro::FX {

class TrailController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Curve falloffCurve;  // over 0..1 of the trail's length
    float startWidth = 1;
    float endWidth = 0;
    float length = 1;
    int segments = 10;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void OnFixedUpdate() override { PlacePoints(); }
    void PlacePoints();

    Engine::Ref<Engine::LineRenderer> lineRenderer;
    Engine::Ref<Kiro::Player::IPlayer> ctrlPlayer;
};

}  // namespace Kiro::FX
