#pragma once
// A cheer of the selected character's sex, on the rider's one-shot source; the character model's
// animation event "TriggerSound" calls TriggerSound.

#include "engine/scene/Component.h"

namespace Kiro::Audio {
class AudioController;
class ISfx;
}  // namespace Kiro::Audio
namespace Kiro::Game {
class IGame;
}

namespace Kiro::Player {

class IPlayer;

class TriggerCheersAudio : public Engine::Component {
public:
    void TriggerSound();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Engine::Ref<IPlayer> player;
    Engine::Ref<Audio::AudioController> audioCtrl;
    Engine::Ref<Audio::ISfx> sfxCtrl;
    Engine::Ref<Game::IGame> gameCtrl;
};

}  // namespace Kiro::Player
