#pragma once
// Shows the thumb hint while the rider is inside the zone.

#include "engine/scene/Object.h"
#include "world/mechanics/TriggerPlayerBase.h"

namespace Kiro::Level {

class TriggerPlayerShowThumb : public TriggerPlayerBase {
public:
    void Describe(Engine::Fields& fields) override;

    glm::vec2 screenPos{0.5f, 0.5f};  // fractions of the overlay's reference resolution

protected:
    void OnPlayerEntered(Engine::Ref<Player::IPlayer> player) override;
    void OnPlayerExited(Engine::Ref<Player::IPlayer> player) override;
};

}  // namespace Kiro::Level
