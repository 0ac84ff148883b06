#pragma once
// Beside a post-processing volume: the volume takes its look only while the run is played with the
// watched game modifier (the first pending one), so a modifier can tint the picture of its run.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "meta/economy/EconomyTypes.h"

namespace Engine {
class PostProcessVolume;
}
namespace Kiro::Game {
class IGame;
}

namespace Kiro::Meta {

class SetVolumeWeightIfModifierActive : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    float weight = 1;  // the volume's weight while the modifier is active
    Engine::Ref<Engine::PostProcessVolume> volume;
    GameModifierType type = GameModifierType::None;

private:
    void OnCreate() override;
    void OnEnable() override;
    Engine::Routine ApplyAtEndOfFrame();

    Engine::Ref<Game::IGame> gameCtrl;
};

}  // namespace Kiro::Meta
