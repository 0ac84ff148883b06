#pragma once
// The rider's hearts on the heads-up display: one icon per health point, rebuilt when a rider spawns or
// gains health; a hit sends the last icon out of the row, red, fading away.

#include <vector>

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Image;
}
namespace Kiro::Events {
class IEvent;
}
namespace Kiro::Player {
class IPlayer;
enum class PlayerHitType : int;
}  // namespace Kiro::Player

namespace Kiro::UI {

class HealthBarController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void OnPlayerSpawned(Engine::Ref<Player::IPlayer> spawned);
    void OnPlayerAddHealth(int value);
    void OnPlayerRemoveHealth(Engine::Ref<Player::IPlayer> hitPlayer, int hitValue,
                              Player::PlayerHitType hitType);
    void OnPlayerDied(Engine::Ref<Player::IPlayer> deadPlayer);

    Engine::Ref<Engine::Object> iconContainerTrans;
    Engine::TemplateRef iconPrefab;
    const std::vector<Engine::Ref<Engine::Image>>& CurrentHealthIcons() const { return currentHealthIcons; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void EmptyIconContainer();
    void UpdateIconContainer();
    Engine::Ref<Engine::Image> GetIcon(int i) const;
    void Follow(Engine::Ref<Player::IPlayer> rider);

    Engine::Ref<Player::IPlayer> player;
    std::vector<Engine::Ref<Engine::Image>> currentHealthIcons;
    Engine::Ref<Events::IEvent> eventCtrl;
};

}  // namespace Kiro::UI
