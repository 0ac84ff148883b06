#pragma once
// The base of everything the rider collects: a level object that scrolls left with the world and does its
// kind's effect when the current player's collider touches it (through the contact relay on its root).
// Most kinds show a one-shot effect and a flying score label where they are taken.

#include "engine/assets/Assets.h"
#include "world/level/LevelObject.h"

namespace Engine {
class Rigidbody2D;
}
namespace Kiro::Audio {
struct AudioData;
}
namespace Kiro::Game {
class ILevelCollector;
}
namespace Kiro::Meta {
class IngredientData;
}
namespace Kiro::Player {
class IPlayer;
class PlayerCollider;
}  // namespace Kiro::Player

namespace Kiro::Pickup {

class PickupData;

class PickupController : public Level::LevelObject {
public:
    void Describe(Engine::Fields& fields) override;

    /// The touch: the contact relay calls it, and the fish magnet for fish-type pickups.
    virtual void OnPlayerEntered(Engine::Ref<Player::IPlayer> player);
    /// Per frame; the base scrolls left at the level speed.
    virtual void UpdatePosition();
    /// A score label showing `value` at spawnPos, under the pickup's parent.
    virtual void SpawnScoreEffect(glm::vec3 spawnPos, Engine::Ref<Engine::Object> transToFollow, int value);
    /// The one-shot effect where the pickup is, under its parent so that it outlives the pickup.
    void SpawnPickupEffect();
    /// Releases the pickup's own instance.
    void ReleaseSelf();

    Engine::Ref<Engine::Rigidbody2D> Rb() const { return rb; }
    void SetRb(Engine::Ref<Engine::Rigidbody2D> body) { rb = body; }
    Engine::Ref<Player::IPlayer> Player() const { return player; }
    void SetPlayer(Engine::Ref<Player::IPlayer> current) { player = current; }
    Engine::Ref<Game::ILevelCollector> LevelCollector() const { return levelCollector; }
    void SetLevelCollector(Engine::Ref<Game::ILevelCollector> tally) { levelCollector = tally; }
    Engine::Ref<Player::PlayerCollider> PlayerColl() const { return playerColl; }
    void SetPlayerColl(Engine::Ref<Player::PlayerCollider> relay) { playerColl = relay; }
    Engine::Ref<Engine::Object> GeoObj() const { return geoObj; }
    const Engine::TemplateRef& ScoreEffect() const { return scoreEffect; }
    /// The level's speed in units per second; 0 outside a run.
    float LevelSpeed() const;
    /// Data viewed as a pickup's data; none for another kind.
    PickupData* PickupDataOrNull() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// The fridge's ingredient of this pickup's data, or none.
    Engine::Ref<Meta::IngredientData> FridgeIngredient() const;
    /// Reports `pickupValue` of the fridge's ingredient on the hub, which the run tally counts.
    void GiveIngredient();
    /// Plays one of the data's sounds once.
    void PlaySfx(const Audio::AudioData& sound) const;

private:
    void OnUpdate() override;

    Engine::Ref<Engine::Object> geoObj;
    Engine::TemplateRef pickupEffect;
    Engine::TemplateRef scoreEffect;
    Engine::Ref<Engine::Rigidbody2D> rb;
    Engine::Ref<Player::IPlayer> player;
    Engine::Ref<Game::ILevelCollector> levelCollector;
    Engine::Ref<Player::PlayerCollider> playerColl;
};

}  // namespace Kiro::Pickup
