/*
 * Plays the rider's cheer when the model's animation asks for it. The services are found on
 * creation and the rider's audio controller on start, where the animation event is also
 * subscribed. From then on a matching cue runs TriggerSound, which hands all three to
 * PlayRiderVoice.
 */
#include "rider/player/TriggerCheersAudio.h"

#include "core/audio/AudioController.h"
#include "core/audio/ISfx.h"
#include "core/game/IGame.h"
#include "core/services/ServiceLocator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "rider/player/PlayerController.h"
#include "rider/player/RiderVoice.h"

namespace Kiro::Player {

REGISTER_COMPONENT(TriggerCheersAudio, "Kiro.Player.TriggerCheersAudio");

using ZUB::Common::ServiceLocator::ServiceLocator;

void TriggerCheersAudio::OnCreate() {
    sfxCtrl = ServiceLocator::Find<Audio::ISfx>();
    gameCtrl = ServiceLocator::Find<Game::IGame>();
}

void TriggerCheersAudio::OnStart() {
    // Without a PlayerController above this object, audioCtrl stays unset.
    if (auto* body = GetComponentInParent<PlayerController>()) {
        player = Engine::Ref<IPlayer>(body);
        audioCtrl = body->AudioCtrl();
    }
    // The model's clips cue the cheer by an event of this name.
    if (auto* figure = GetComponent<Engine::SkeletonAnimation>(); figure && figure->figure.IsSet())
        figure->AnimationState().Event.Subscribe(
            this, 0, [this](Engine::TrackEntry&, const Engine::AnimationEvent& cue) {
                // Other cues reach this handler too and are ignored.
                if (cue.name == "TriggerSound") TriggerSound();
            });
}

void TriggerCheersAudio::TriggerSound() {
    PlayRiderVoice(RiderVoice::Cheer, audioCtrl.Get(), sfxCtrl.Get(), gameCtrl.Get());
}

}  // namespace Kiro::Player
