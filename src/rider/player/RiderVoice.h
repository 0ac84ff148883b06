#pragma once
// The rider's voice: a hurt or a cheer of the selected character's sex, drawn at random from the sound
// catalogue and played once on the rider's one-shot source.

namespace Kiro::Audio {
class AudioController;
class ISfx;
}  // namespace Kiro::Audio
namespace Kiro::Game {
class IGame;
}

namespace Kiro::Player {

enum class RiderVoice { Hurt, Cheer };

/// The first selected character is female (false without one).
bool SelectedCharacterIsFemale(Game::IGame* game);
/// Nothing without a source or a catalogue.
void PlayRiderVoice(RiderVoice voice, Audio::AudioController* source, Audio::ISfx* sfx, Game::IGame* game);

}  // namespace Kiro::Player
