#pragma once
// The rider's bullet: flies right at its own speed, hits the enemies it touches and bursts on the first.

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}

namespace Kiro::Player {

class BulletData;

class BulletController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// The bullet's position in the camera's viewport (0..1 across the screen).
    glm::vec3 GetCamScreenPos() const;

    Engine::TemplateRef despawnEffect;
    Engine::Ref<BulletData> data;

protected:
    void OnEnable() override;
    void OnTriggerEnter(Engine::Collider2D& other) override;

private:
    void OnUpdate() override;

    Engine::Ref<Engine::Camera> mainCam;
    bool bursting = false;
};

}  // namespace Kiro::Player
