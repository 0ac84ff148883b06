/*
 * Fills one modifier icon with its sprite, brightness and ring, and lets the background and the
 * ring be switched on their own afterwards.
 */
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

namespace {
// Multiplies the colour already there, so repeated calls add up: 0.8 at brightness 0.5 becomes
// 0.4, then 0.2. Alpha becomes 1 whatever it was.
void Brighten(Engine::Image& image, float brightness) {
    image.color.r *= brightness;
    image.color.g *= brightness;
    image.color.b *= brightness;
    image.color.a = 1;
}
}  // namespace

void GameModifierIconController::Initialize(const Engine::Sprite& iconSprite, float brightness,
                                            Engine::Color ringColor, bool showRing) {
    if (icon) icon->SetSprite(iconSprite);
    if (bg) Brighten(*bg, brightness);
    if (icon) Brighten(*icon, brightness);
    if (glowRing) {
        glowRing->object().SetActive(showRing);
        // Set even for a hidden ring, so a later ShowRing(true) has its colour.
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
