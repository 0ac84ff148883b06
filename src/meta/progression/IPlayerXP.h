#pragma once
// The XP service: the player's level, and raising it.

#include "core/services/IGameService.h"
#include "engine/scene/Ref.h"

namespace Kiro::Meta {

class PlayerXPData;

class IPlayerXP : public virtual ZUB::Common::ServiceLocator::IGameService {
public:
    virtual Engine::Ref<PlayerXPData> Data() = 0;
    /// Adds XP, never below 0 nor past the need; reaching the need starts the next level at 0 XP.
    virtual void AddXP(int amount) = 0;
    /// One level up, announced with `PlayerUpgraded`; the XP is not touched.
    virtual void AddLevel() = 0;
};

}  // namespace Kiro::Meta
