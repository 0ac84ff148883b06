/*
 * Gives the pickups their shared base: it scrolls them left with the level, routes the player's
 * contact to OnPlayerEntered, and offers the helpers from which derived classes build their
 * reactions. Services and components are looked up once on creation, the current player on each
 * enabling. Derived classes that override OnEnable or OnDisable must call these versions, or the
 * contact is not connected or released.
 */
#include "creatures/pickups/PickupController.h"

#include "core/audio/ISfx.h"
#include "core/events/IEvent.h"
#include "core/game/IGame.h"
#include "core/game/ILevelCollector.h"
#include "core/helpers/FloatVariable.h"
#include "core/services/ServiceLocator.h"
#include "creatures/pickups/PickupData.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "meta/economy/MetaData.h"
#include "meta/fridge/FridgeData.h"
#include "meta/fridge/IngredientData.h"
#include "rider/player/IPlayer.h"
#include "rider/player/PlayerCollider.h"
#include "screens/run/ScoreEffect.h"
#include "world/level/ILevel.h"

namespace Kiro::Pickup {

REGISTER_COMPONENT(PickupController, "Kiro.Pickup.PickupController");

using ZUB::Common::ServiceLocator::ServiceLocator;

void PickupController::Describe(Engine::Fields& fields) {
    LevelObject::Describe(fields);
    fields.Optional(FIELD(geoObj));
    fields.Optional(FIELD(pickupEffect));
    fields.Optional(FIELD(scoreEffect));
}

// Null both when no data is set and when the data is of another type, so callers test one result
// for both cases.
PickupData* PickupController::PickupDataOrNull() const { return dynamic_cast<PickupData*>(Data.Get()); }

void PickupController::OnCreate() {
    LevelObject::OnCreate();
    levelCollector = ServiceLocator::Find<Game::ILevelCollector>();
    playerColl = Engine::Ref<Player::PlayerCollider>(GetComponent<Player::PlayerCollider>());
    rb = Engine::Ref<Engine::Rigidbody2D>(GetComponent<Engine::Rigidbody2D>());
}

void PickupController::OnEnable() {
    LevelObject::OnEnable();
    player = GameCtrl() ? GameCtrl()->CurrentPlayer() : nullptr;
    // OnPlayerEntered is virtual, so this one subscription reaches the override of the derived
    // class.
    if (playerColl) playerColl->PlayerEntered.Subscribe(this, &PickupController::OnPlayerEntered);
}

void PickupController::OnDisable() {
    LevelObject::OnDisable();
    if (playerColl) playerColl->PlayerEntered.Unsubscribe(this, &PickupController::OnPlayerEntered);
}

void PickupController::OnUpdate() { UpdatePosition(); }

// A missing level or speed variable counts as 0, which stands still.
float PickupController::LevelSpeed() const {
    auto level = LevelCtrl();
    auto speed = level ? level->CurrentLevelSpeed() : nullptr;
    return speed ? speed->value : 0;
}

// At a level speed of 10 a frame of 0.02 s moves the pickup 0.2 units left. Classes moved by their
// states override this with an empty body.
void PickupController::UpdatePosition() {
    if (!LevelCtrl()) return;
    glm::vec3 p = object().Position();
    p.x -= Engine::Time::Delta() * LevelSpeed();
    object().SetPosition(p);
}

// The default reaction only shows something: it counts nothing and does not release the pickup.
void PickupController::OnPlayerEntered(Engine::Ref<Player::IPlayer>) {
    SpawnPickupEffect();
    SpawnScoreEffect(object().Position(), Engine::Ref<Engine::Object>(&object()), 1);
}

void PickupController::SpawnPickupEffect() {
    if (!pickupEffect.IsValid()) return;
    // Attached to the pickup's parent, not to the pickup, so hiding or releasing the pickup does
    // not take the effect with it.
    Engine::Assets::Get().Instantiate(pickupEffect, {object().ParentRef(), object().Position(), 0, true});
}

void PickupController::SpawnScoreEffect(glm::vec3 spawnPos, Engine::Ref<Engine::Object> transToFollow,
                                        int value) {
    if (!scoreEffect.IsValid()) return;
    auto request = Engine::Assets::Get().Instantiate(scoreEffect, {object().ParentRef(), spawnPos, 0, true});
    // The label is set up when it arrives, even if the pickup has gone by then.
    request.OnComplete(nullptr, [transToFollow, value](const Engine::Ref<Engine::Object>& label) {
        if (!label) return;
        if (auto* effect = label->GetComponent<UI::ScoreEffect>()) effect->SetInfo(transToFollow, value);
    });
}

// Uses the name in the pickup's ingredient data to look up the fridge's own entry. Any missing
// link on the way, from the data to the fridge, gives an empty reference.
Engine::Ref<Meta::IngredientData> PickupController::FridgeIngredient() const {
    auto* data = PickupDataOrNull();
    auto game = GameCtrl();
    if (!data || !data->ingredientData || !game || !game->MetaData() || !game->MetaData()->fridgeData)
        return {};
    return game->MetaData()->fridgeData->GetIngredientByName(data->ingredientData->ingredientName);
}

void PickupController::GiveIngredient() {
    auto* data = PickupDataOrNull();
    if (!data || !EventCtrl()) return;
    // The event goes out even when the lookup found nothing, so listeners must be ready for an
    // empty ingredient.
    EventCtrl()->InvokePlayerIngredientAdded(FridgeIngredient(), data->pickupValue);
}

void PickupController::PlaySfx(const Audio::AudioData& sound) const {
    if (SfxCtrl()) SfxCtrl()->Play(&sound, false, true);
}

// Callers do this last, since the steps before it still read the object's position and parent.
void PickupController::ReleaseSelf() { Engine::Assets::Get().ReleaseInstance(object()); }

}  // namespace Kiro::Pickup
