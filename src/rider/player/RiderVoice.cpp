/*
 * Picks one of four voice lists by two choices, hurt or cheer and the selected character's sex,
 * and plays one entry of it on the given source.
 */
#include "rider/player/RiderVoice.h"

#include "core/audio/AudioController.h"
#include "core/audio/ISfx.h"
#include "core/audio/SfxData.h"
#include "core/game/IGame.h"
#include "meta/economy/MetaData.h"
#include "meta/gear/CharacterData.h"

namespace Kiro::Player {

bool SelectedCharacterIsFemale(Game::IGame* game) {
    if (!game || !game->MetaData()) return false;
    for (auto& character : game->MetaData()->allCharacters)
        if (character && character->isSelected) return character->sex == Meta::CharacterSex::Female;
    // Without a selection the male lists serve as the default.
    return false;
}

void PlayRiderVoice(RiderVoice voice, Audio::AudioController* source, Audio::ISfx* sfx, Game::IGame* game) {
    if (!source || !sfx || !sfx->Data()) return;
    const auto& data = *sfx->Data();
    bool female = SelectedCharacterIsFemale(game);
    const auto& list = voice == RiderVoice::Hurt
                           ? (female ? data.sfxPlayerAllHurtsFemale : data.sfxPlayerAllHurtsMale)
                           : (female ? data.sfxPlayerAllCheersFemale : data.sfxPlayerAllCheersMale);
    // A pick that yields no entry leaves the source silent.
    if (const auto* entry = Audio::SfxData::Pick(list)) source->PlayOneShot(entry);
}

}  // namespace Kiro::Player
