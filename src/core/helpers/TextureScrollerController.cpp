/*
 * Moves the texture offset of a shared material each update, starting from the value found at
 * start and writing that value back on disable. OnStart also settles which property Write uses, so
 * it has to come before the first scroll step.
 */
#include "core/helpers/TextureScrollerController.h"

#include <algorithm>
#include <cmath>

#include "core/helpers/LevelSpeed.h"
#include "engine/assets/Fields.h"
#include "engine/render/Draw.h"
#include "engine/time/Time.h"
#include "world/level/ILevel.h"

namespace Kiro::Utils {

REGISTER_COMPONENT(TextureScrollerController, "Kiro.Utils.TextureScrollerController");

void TextureScrollerController::Describe(Engine::Fields& fields) {
    fields.Optional(FIELD(scrollSpeedMultiplier));
    fields.State(FIELD(currentOffset));
    fields.State(FIELD(isTextureProperty));
}

void TextureScrollerController::OnCreate() {
    objRenderer = Engine::Ref<Engine::Renderer>(GetComponent<Engine::Renderer>());
}

void TextureScrollerController::OnStart() {
    levelCtrl = FindLevel();
    Engine::Material* mat = objRenderer ? objRenderer->material.Get() : nullptr;
    if (mat && mat->properties.GetTexture(MainTexProperty)) {
        isTextureProperty = true;
        origOffset = glm::vec2(mat->properties.GetVector(OffsetProperty));
    }
    currentOffset = origOffset;
}

void TextureScrollerController::OnUpdate() {
    if (!levelCtrl) return;
    float x = currentOffset.x - Engine::Time::Delta() * scrollSpeedMultiplier * CurrentSpeed(levelCtrl);
    // Subtracting the floor wraps negative values too: 0.1 - 0.25 = -0.15 has floor -1 and becomes
    // 0.85.
    x = std::clamp(x - std::floor(x), 0.0f, 1.0f);
    currentOffset = {x, origOffset.y};
    Write(currentOffset);
}

// The material outlives this component's use of it, so the starting offset is put back for its
// other users.
void TextureScrollerController::OnDisable() { Write(origOffset); }

void TextureScrollerController::Write(glm::vec2 offset) {
    Engine::Material* mat = objRenderer ? objRenderer->material.Get() : nullptr;
    if (!mat) return;
    mat->properties.SetVector(isTextureProperty ? OffsetProperty : MainTexProperty, {offset, 0, 0});
}

}  // namespace Kiro::Utils
