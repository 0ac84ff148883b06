/*
 * Draws the object's life span as debug lines, anew in each late update. A red line runs right
 * from the object by lifeSpanUntilPlayer, and a yellow upright marks the object itself. Nothing in
 * the world is changed.
 */
#include "world/level/LevelObjectLifeSpawnPreview.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/DebugDraw.h"

namespace Kiro::Level {

REGISTER_COMPONENT(LevelObjectLifeSpawnPreview, "Kiro.Level.LevelObjectLifeSpawnPreview");

void LevelObjectLifeSpawnPreview::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(lifeSpanUntilPlayer));
    fields.Optional(FIELD(coll));
    fields.Optional(FIELD(isShowing));
}

void LevelObjectLifeSpawnPreview::OnLateUpdate() {
    if (!isShowing || !Engine::DebugDraw::Enabled()) return;
    const glm::vec3 at = transform().Position();
    // How far ahead of the rider the object lives, with the collider's height at both ends.
    const glm::vec3 end = at + glm::vec3(lifeSpanUntilPlayer, 0, 0);
    const Engine::Color red = Engine::Color::Hex(0xFF0000);
    Engine::DebugDraw::Line(at, end, red);
    // Both upright ticks are centred on the object's position, not on the collider's centre: a
    // collider 3 units high gives ticks from 1.5 below to 1.5 above. Without a collider they are
    // left out.
    if (coll) {
        const float h = coll->Bounds().Size().y * 0.5f;
        Engine::DebugDraw::Line(at + glm::vec3(0, -h, 0), at + glm::vec3(0, h, 0), red);
        Engine::DebugDraw::Line(end + glm::vec3(0, -h, 0), end + glm::vec3(0, h, 0), red);
    }
    const Engine::Color yellow = {1, 0.92156863f, 0.015686275f, 1};
    Engine::DebugDraw::Line(at + glm::vec3(0, 5, 0), at + glm::vec3(0, -5, 0), yellow);
}

}  // namespace Kiro::Level
