#include "meta/gear/GameModifierIconController.h"

#include "engine/ui/Image.h"

namespace Kiro::Meta {

REGISTER_COMPONENT(GameModifierIconController, "Kiro.Meta.GameModifierIconController");

void GameModifierIconController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(bg));
    fields.Required(FIELD(icon));
    fields.Optional(FIELD(glowRing));
}

void GameModifierIconController::Initialize(const Engine::Sprite& sprite, float brightness,
                                            Engine::Color ringColor, bool showRing) {
    if (icon) icon->sprite = sprite;
    for (auto* image : {bg.Get(), icon.Get()}) {
        if (!image) continue;
        image->color = Engine::Color{image->color.r * brightness, image->color.g * brightness,
                                     image->color.b * brightness, 1};
    }
    if (glowRing) {
        glowRing->object().SetActive(showRing);
        glowRing->color = ringColor;
    }
}

void GameModifierIconController::ShowBg(bool show) {
    if (bg) bg->object().SetActive(show);
}

void GameModifierIconController::ShowRing(bool show) {
    if (glowRing) glowRing->object().SetActive(show);
}

}  // namespace Kiro::Meta
