#pragma once
// Scrolls the texture of its renderer's shared material left at the level's speed, wrapping within 0..1.
// Every object that uses the material scrolls alike.

#include "engine/scene/Component.h"

namespace Engine {
class Renderer;
}
namespace Kiro::Level {
class ILevel;
}

namespace Kiro::Utils {

class TextureScrollerController : public Engine::Component {
public:
    static constexpr const char* MainTexProperty = "_BaseMap";
    /// Where the sprite shader reads a texture's scroll offset (uv units).
    static constexpr const char* OffsetProperty = "_Offset";

    void Describe(Engine::Fields& fields) override;
    glm::vec2 CurrentOffset() const { return currentOffset; }

    float scrollSpeedMultiplier = 1;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void Write(glm::vec2 offset);

    glm::vec2 origOffset{0};
    glm::vec2 currentOffset{0};
    Engine::Ref<Engine::Renderer> objRenderer;
    bool isTextureProperty = false;
    Engine::Ref<Kiro::Level::ILevel> levelCtrl;
};

}  // namespace Kiro::Utils
