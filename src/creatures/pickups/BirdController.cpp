/*
 * Handles the touch between rider and bird: it checks the bird's state, hands out the fish,
 * bounces the rider and switches the bird to its bounce state. That switch is also what stops a
 * second touch from paying again. The state machine starts at the end of the frame in which the
 * bird is enabled, and until it has a current state touches are ignored.
 */
#include "creatures/pickups/BirdController.h"

#include <typeinfo>

#include "core/fsm/FSM_StateManager.h"
#include "core/game/IGame.h"
#include "creatures/pickups/PickupData.h"
#include "creatures/pickups/State_Bird.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/time/Random.h"
#include "meta/economy/GameModifierData.h"
#include "meta/economy/MetaData.h"
#include "rider/player/IPlayer.h"

namespace Kiro::Pickup {

REGISTER_COMPONENT(BirdController, "Kiro.Pickup.BirdController");

namespace {
/// A random direction: a random point inside the unit circle, made a unit vector.
glm::vec2 RandomDirection() {
    for (;;) {
        const glm::vec2 p(Engine::Random::Range(-1.0f, 1.0f), Engine::Random::Range(-1.0f, 1.0f));
        const float l2 = glm::dot(p, p);
        // Points outside the circle are drawn again, since the square's corners would favour
        // diagonals; points near zero too, as the division would blow up. For example (0.3, 0.4)
        // has l2 0.25 and returns (0.6, 0.8).
        if (l2 > 1e-6f && l2 <= 1) return p / std::sqrt(l2);
    }
}
}  // namespace

void BirdController::Describe(Engine::Fields& fields) {
    PickupController::Describe(fields);
    fields.Required(FIELD(fsm));
    fields.Optional(FIELD(mainAnim));
    fields.Optional(FIELD(geoTrans));
    fields.Optional(FIELD(glowObj));
    fields.Optional(FIELD(featherBurst));
    fields.Optional(FIELD(coinBurst));
}

void BirdController::OnEnable() {
    PickupController::OnEnable();
    StartRoutine(StartMachine());
}

Engine::Routine BirdController::StartMachine() {
    // Lets the rest of the frame finish before the states begin.
    co_await Engine::EndOfFrame{};
    if (!fsm) co_return;
    fsm->object().SetActive(true);
    fsm->SetEnabled(true);
}

void BirdController::OnPlayerEntered(Engine::Ref<Player::IPlayer> player) {
    // Only while it still carries its fish: not during the bounce or the escape.
    auto* state = fsm ? fsm->currentState.Get() : nullptr;
    // Compares the exact type, so a class derived from the idle state would not match.
    if (!state || typeid(*state) != typeid(State_Bird_FlyingIdle)) return;
    SpawnPickupEffect();
    GiveFish(player);
    if (player) player->BounceOnBird();
    fsm->ChangeState<State_Bird_Bounce>();
}

void BirdController::GiveFish(const Engine::Ref<Player::IPlayer>& player) {
    auto* data = PickupDataOrNull();
    // Without data nothing is given, not even the ingredient.
    if (!data) return;
    GiveIngredient();
    const glm::vec3 p = object().Position();
    // Two separate draws, so each offset lies within -1 to 1 independently of the other.
    const float a = RandomDirection().x;
    const float b = RandomDirection().y;
    SpawnScoreEffect({p.x + a, p.y + b, 0}, Engine::Ref<Engine::Object>(&object()), data->pickupValue);
    auto game = GameCtrl();
    // The ingredient and score above need no player; the extra XP does.
    if (!player || !game || !game->HasGameModifierType(Meta::GameModifierType::GameModifierExtraXP)) return;
    auto meta = game->MetaData();
    if (!meta) return;
    // The check above only says that the modifier is active; its amount is looked up here. The
    // first match pays and ends the search, so later entries of the same type add nothing.
    for (auto& modifier : meta->allGameModifiers) {
        if (!modifier || modifier->type != Meta::GameModifierType::GameModifierExtraXP) continue;
        auto body = player->Rb();
        player->SpawnXPScoreEffect(glm::vec3(body ? body->Position() : player->PlayerPos(), 0),
                                   modifier->extraXPPerBirdBounce);
        return;
    }
}

}  // namespace Kiro::Pickup
