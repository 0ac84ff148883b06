/*
 * Moves a renderer's offset each update by the level's speed. Enabling takes the start offset from
 * the material, updates change only x, and disabling writes the start offset back. Updates wait
 * until FindLevelLate has stored a level.
 */
#include "world/sprites/SpriteScrollerController.h"

#include <algorithm>
#include <cmath>

#include "core/helpers/LevelSpeed.h"
#include "engine/assets/Fields.h"
#include "engine/render/Draw.h"
#include "engine/time/Time.h"
#include "world/level/ILevel.h"

namespace Kiro::Sprites {

REGISTER_COMPONENT(SpriteScrollerController, "Kiro.Sprites.SpriteScrollerController");

namespace {
/// Where the sprite shader reads a texture's scroll offset (uv units).
constexpr const char* TextureOffsetProperty = "_Offset";
}  // namespace

void SpriteScrollerController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(scrollSpeedMultiplier));
    fields.State(FIELD(currentOffset));
    fields.State(FIELD(isTextureProperty));
}

void SpriteScrollerController::OnCreate() { objRenderer = GetComponent<Engine::Renderer>(); }

void SpriteScrollerController::OnEnable() {
    StartRoutine(FindLevelLate());
    Engine::Material* mat = objRenderer ? objRenderer->material.Get() : nullptr;
    isTextureProperty = mat && mat->properties.GetTexture(MainTexProperty);
    // Without the texture, origOffset keeps its earlier value, zero at first.
    if (isTextureProperty) origOffset = glm::vec2(mat->properties.GetVector(TextureOffsetProperty));
    currentOffset = origOffset;
}

Engine::Routine SpriteScrollerController::FindLevelLate() {
    // The lookup waits for the end of the frame, which gives a level set up during this frame time
    // to appear.
    co_await Engine::EndOfFrame{};
    levelCtrl = Kiro::Utils::FindLevel();
}

void SpriteScrollerController::OnUpdate() {
    if (!levelCtrl) return;
    float x = currentOffset.x -
              Engine::Time::Delta() * scrollSpeedMultiplier * Kiro::Utils::CurrentSpeed(levelCtrl);
    // Subtracting the floor wraps in both directions: -0.2 has floor -1 and becomes 0.8. The clamp
    // holds rounding inside the range.
    x = std::clamp(x - std::floor(x), 0.0f, 1.0f);
    // The y comes from the start offset, so it never drifts.
    currentOffset = {x, origOffset.y};
    Write(currentOffset);
}

void SpriteScrollerController::OnDisable() { Write(origOffset); }

void SpriteScrollerController::Write(glm::vec2 offset) {
    if (!objRenderer) return;
    // The renderer's own values, so that other objects with the same material keep theirs.
    objRenderer->properties.SetVector(isTextureProperty ? TextureOffsetProperty : MainTexProperty,
                                      {offset, 0, 0});
}

}  // namespace Kiro::Sprites
