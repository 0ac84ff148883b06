/*
 * Runs the fish dump as a routine that switches the animation's object on, polls the animator
 * until one pass is nearly over and switches the object off again. The truck levels are plain
 * objects that are hidden together, with empty list entries skipped.
 */
#include "meta/flow/MetaEnvironmentController.h"

#include "core/game/IGame.h"
#include "core/services/ServiceLocator.h"
#include "engine/animation/Animator.h"
#include "meta/economy/MetaData.h"

namespace Kiro::Meta {

REGISTER_COMPONENT(MetaEnvironmentController, "Kiro.Meta.MetaEnvironmentController");

using ZUB::Common::ServiceLocator::ServiceLocator;

void MetaEnvironmentController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(fishDumpAnim));
    fields.Optional(FIELD(allTruckLevels));
    fields.State(FIELD(metaData));
}

void MetaEnvironmentController::OnCreate() {
    if (auto game = ServiceLocator::Find<Game::IGame>()) metaData = game->MetaData();
}

void MetaEnvironmentController::ShowFishDump() {
    if (fishDumpAnim) StartRoutine(ShowFishDumpRoutine());
}

Engine::Routine MetaEnvironmentController::ShowFishDumpRoutine() {
    // The wait condition captures this local reference rather than the component.
    auto anim = fishDumpAnim;
    anim->object().SetActive(true);
    // One pass, even when the animation loops.
    co_await Engine::Until{[anim] { return !anim || anim->GetCurrentState().normalizedTime >= 0.99f; }};
    // The wait also ends when the animator has gone, so the reference is tested once more before
    // it is used.
    if (anim) anim->object().SetActive(false);
}

void MetaEnvironmentController::UpdateTruckLevel() {
    for (auto& level : allTruckLevels)
        if (level) level->SetActive(false);
}

}  // namespace Kiro::Meta
