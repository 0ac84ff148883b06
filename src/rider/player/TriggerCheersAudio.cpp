#include "rider/player/TriggerCheersAudio.h"

#include "core/audio/AudioController.h"
#include "core/audio/ISfx.h"
#include "core/audio/SfxData.h"
#include "core/game/IGame.h"
#include "core/services/ServiceLocator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "meta/economy/MetaData.h"
#include "meta/gear/CharacterData.h"
#include "rider/player/PlayerController.h"

namespace Kiro::Player {

REGISTER_COMPONENT(TriggerCheersAudio, "Kiro.Player.TriggerCheersAudio");

using ZUB::Common::ServiceLocator::ServiceLocator;

void TriggerCheersAudio::OnCreate() {
    sfxCtrl = ServiceLocator::Find<Audio::ISfx>();
    gameCtrl = ServiceLocator::Find<Game::IGame>();
}

void TriggerCheersAudio::OnStart() {
    if (auto* body = GetComponentInParent<PlayerController>()) {
        player = Engine::Ref<IPlayer>(body);
        audioCtrl = body->AudioCtrl();
    }
    // The model's clips cue the cheer by an event of this name.
    if (auto* figure = GetComponent<Engine::SkeletonAnimation>(); figure && figure->figure.IsSet())
        figure->AnimationState().Event.Subscribe(
            this, 0, [this](Engine::TrackEntry&, const Engine::AnimationEvent& cue) {
                if (cue.name == "TriggerSound") TriggerSound();
            });
}

void TriggerCheersAudio::TriggerSound() {
    if (!audioCtrl || !sfxCtrl || !sfxCtrl->Data()) return;
    bool female = false;
    if (gameCtrl && gameCtrl->MetaData())
        for (auto& character : gameCtrl->MetaData()->allCharacters)
            if (character && character->isSelected) {
                female = character->sex == Meta::CharacterSex::Female;
                break;
            }
    const auto& sfx = *sfxCtrl->Data();
    if (const auto* cheer =
            Audio::SfxData::Pick(female ? sfx.sfxPlayerAllCheersFemale : sfx.sfxPlayerAllCheersMale))
        audioCtrl->PlayOneShot(cheer);
}

}  // namespace Kiro::Player
