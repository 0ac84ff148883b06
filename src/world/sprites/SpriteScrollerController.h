#pragma once
// Scrolls its renderer's "_ScrollOffset" left with the level speed, wrapping within 0..1, and puts it back
// when disabled.

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace Engine {
class Renderer;
}
namespace Kiro::Level {
class ILevel;
}

namespace Kiro::Sprites {

class SpriteScrollerController : public Engine::Component {
public:
    static constexpr const char* MainTexProperty = "_ScrollOffset";

    void Describe(Engine::Fields& fields) override;
    glm::vec2 CurrentOffset() const { return currentOffset; }

    float scrollSpeedMultiplier = 1;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    Engine::Routine FindLevelLate();
    void Write(glm::vec2 offset);

    glm::vec2 origOffset{0};
    glm::vec2 currentOffset{0};
    Engine::Ref<Engine::Renderer> objRenderer;
    bool isTextureProperty = false;
    Engine::Ref<Kiro::Level::ILevel> levelCtrl;
};

}  // namespace Kiro::Sprites
