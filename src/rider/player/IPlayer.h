#pragma once
// The rider as the rest of the game sees it; the player controller implements it.

namespace Kiro::Player {

class PlayerData;

class IPlayer {
public:
    virtual ~IPlayer() = default;
};

}  // namespace Kiro::Player
