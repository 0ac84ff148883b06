#pragma once
// One game modifier's icon: a background, the modifier's picture and an optional coloured ring. The
// start-run button stacks them; the run's modifier banner shows one.

#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Image;
}

namespace Kiro::Meta {

class GameModifierIconController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Initialize(const Engine::Sprite& sprite, float brightness, Engine::Color ringColor, bool showRing);
    void ShowBg(bool show);
    void ShowRing(bool show);

    Engine::Ref<Engine::Image> bg;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Image> glowRing;
};

}  // namespace Kiro::Meta
