#pragma once
// Lets a pickup answer the rider's magnets. A coin-type pickup caught by the coin magnet's circle is
// pulled to the rider along the rider's magnet curve and taken by its ordinary touch; a fish-type pickup
// caught by the fish magnet's circle is taken at once, wherever it is.

#include "engine/scene/Component.h"
#include "rider/boosters/PlayerMagnetController.h"

namespace Kiro::Game {
class IGame;
}
namespace Kiro::Player {
class IPlayer;
}

namespace Kiro::Pickup {

class PickupController;

class PickupMagnetAttractor : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    bool IsInsideMagnet() const { return isInsideMagnet; }
    void SetIsInsideMagnet(bool inside) { isInsideMagnet = inside; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnTriggerEnter(Engine::Collider2D& other) override;

private:
    void OnUpdate() override;
    void EnterMagnet();

    Player::PlayerMagnetController::MagnetType attractToType =
        Player::PlayerMagnetController::MagnetType::CoinMagnet;
    bool isInsideMagnet = false;
    glm::vec3 magnetEnteredPos{0};  // where the pickup was when the magnet caught it
    float lerpValue = 0;            // progress of the pull, along the rider's magnet curve
    Engine::Ref<Game::IGame> gameCtrl;
    Engine::Ref<Player::IPlayer> player;
    Engine::Ref<PickupController> pickupCtrl;
};

}  // namespace Kiro::Pickup
