#pragma once
// The game service: the global data the whole game shares. Only what the meta layer reads is declared
// so far; the game controller completes it.

#include "core/services/IGameService.h"
#include "engine/scene/Ref.h"

namespace Kiro::Meta {
class MetaData;
}

namespace Kiro::Game {

class GameData;

class IGame : public virtual ZUB::Common::ServiceLocator::IGameService {
public:
    /// The root of the economy data, held for the whole game.
    virtual Engine::Ref<Kiro::Meta::MetaData> MetaData() = 0;
    /// The global settings and persisted flags (none until the game controller has them).
    virtual Engine::Ref<GameData> Data() { return nullptr; }
};

}  // namespace Kiro::Game
