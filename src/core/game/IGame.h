#pragma once
// The game service: the global data the whole game shares, the sections of the coming run and the
// current rider.

#include <vector>

#include "core/services/IGameService.h"
#include "engine/scene/Ref.h"
#include "meta/economy/EconomyTypes.h"

namespace Kiro::Meta {
class MetaData;
}
namespace Kiro::Player {
class IPlayer;
}
namespace Kiro::Gameplay {
class GameplayData;
}

namespace Kiro::Game {

class GameData;

class IGame : public virtual ZUB::Common::ServiceLocator::IGameService {
public:
    virtual Engine::Ref<GameData> Data() = 0;
    /// The root of the economy data, held for the whole game.
    virtual Engine::Ref<Kiro::Meta::MetaData> MetaData() = 0;
    /// The rider of the current run; none before the first rider and once it is destroyed.
    virtual Engine::Ref<Kiro::Player::IPlayer> CurrentPlayer() = 0;
    /// The sections of the coming run.
    virtual void SetGameplay(std::vector<Engine::Ref<Gameplay::GameplayData>> gameplays) = 0;
    /// Whether the first pending game modifier is of that type (only the first is active).
    virtual bool HasGameModifierType(Kiro::Meta::GameModifierType type) = 0;
};

}  // namespace Kiro::Game
