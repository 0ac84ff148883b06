/*
 * Sets a post-processing volume's weight once per enable, at the end of that frame, by asking the
 * game service whether the run has the watched modifier.
 */
#include "meta/gear/SetVolumeWeightIfModifierActive.h"

#include "core/game/IGame.h"
#include "core/services/ServiceLocator.h"
#include "engine/render/PostProcessVolume.h"

namespace Kiro::Meta {

REGISTER_COMPONENT(SetVolumeWeightIfModifierActive, "Kiro.Meta.SetVolumeWeightIfModifierActive");

void SetVolumeWeightIfModifierActive::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(weight));
    fields.Required(FIELD(volume));
    fields.Required(FIELD(type));
}

void SetVolumeWeightIfModifierActive::OnCreate() {
    gameCtrl = ZUB::Common::ServiceLocator::ServiceLocator::Find<Game::IGame>();
}

void SetVolumeWeightIfModifierActive::OnEnable() { StartRoutine(ApplyAtEndOfFrame()); }

Engine::Routine SetVolumeWeightIfModifierActive::ApplyAtEndOfFrame() {
    // The run's pending modifiers are settled by the time the frame that enabled the run has ended.
    co_await Engine::EndOfFrame{};
    if (!volume) co_return;
    // Without a game service the weight becomes 0 as well. Nothing polls afterwards, so this
    // component picks up a modifier that changes later only at its next enable.
    volume->weight = gameCtrl && gameCtrl->HasGameModifierType(type) ? weight : 0;
}

}  // namespace Kiro::Meta
