#pragma once
// The game core's services over a content folder (the game's own by default), with a stand-in level
// running at a set speed, a wave of height 4, the title-word service and a rider that pickups can touch.

#include <string>
#include <vector>

#include "core/fsm/FSM_StateManager.h"
#include "core/helpers/FloatVariable.h"
#include "creatures/letters/WordsCollectorController.h"
#include "rider/RiderFixture.h"
#include "rider/player/PlayerData.h"

namespace Kiro::PickupTest {

/// The level as pickups see it: a speed in units per second.
class PickupLevel : public RiderTest::FakeLevel {
public:
    Engine::Ref<ZUB_Core::Types::FloatVariable> CurrentLevelSpeed() override { return speed; }
    Engine::Ref<ZUB_Core::Types::FloatVariable> speed;
};

/// A rider that counts its bird bounces and XP labels, with the magnet's tuning.
class TestPlayer : public RiderTest::FakePlayer {
public:
    Engine::Ref<Player::PlayerData> Data() override { return data; }
    void BounceOnBird() override { ++bounces; }
    void SpawnXPScoreEffect(glm::vec3, int value) override { xp.push_back(value); }
    Engine::Ref<Player::PlayerData> data;
    int bounces = 0;
    std::vector<int> xp;
};

class PickupFixture : public CoreTest::CoreFixture {
protected:
    explicit PickupFixture(std::string root = KIRO_ASSET_DIR) : CoreFixture(std::move(root)) {
        auto* registry = ZUB::Common::ServiceLocator::ServiceLocator::Current();
        levelObject = Engine::Object::Create("Level");
        level = &levelObject->AddComponent<PickupLevel>();
        wave = &levelObject->AddComponent<RiderTest::FakeWave>();
        speed = &Make<ZUB_Core::Types::FloatVariable>();
        level->speed = *speed;
        level->wave = *wave;
        level->playerContainer = Engine::Object::Create("Players", levelObject);
        if (registry->HasService<Level::ILevel>()) registry->Unregister<Level::ILevel>();
        if (registry->HasService<Wave::IWave>()) registry->Unregister<Wave::IWave>();
        registry->Register<Level::ILevel>(level);
        registry->Register<Wave::IWave>(wave);
        words = &services->AddComponent<Word::WordsCollectorController>();
        words->allWords = {"KIRO"};
        registry->Register<Word::IWordsCollector>(words);
        playerData = &Make<Player::PlayerData>();
        playerData->magnetSpeed = 2;
        for (auto type : {Meta::BoosterType::Shield, Meta::BoosterType::CoinMagnet,
                          Meta::BoosterType::FishMagnet, Meta::BoosterType::Multiplier}) {
            auto& booster = Make<Meta::BoosterData>();
            booster.type = type;
            meta->allBoosters.push_back(booster);
        }
        Start();
    }

    /// The rider, made the current player; pickups made after it see it.
    TestPlayer& MakePlayer(glm::vec3 position = {0, 0, 0}) {
        auto o = Engine::Object::Create("Player", level->playerContainer);
        o->SetTag("Player");
        o->SetPosition(position);
        o->AddComponent<Engine::Rigidbody2D>().SetGravityScale(0);
        o->AddComponent<Engine::CircleCollider2D>().SetRadius(0.5f);
        boosters = &o->AddComponent<Player::PlayerBoosterController>();
        auto& p = o->AddComponent<TestPlayer>();
        p.data = *playerData;
        game->SetCurrentPlayer(p);
        player = &p;
        return p;
    }

    Engine::Ref<Engine::Object> Spawn(const std::string& path, glm::vec3 at) {
        return Engine::Assets::Get().InstantiateNow(path, {levelObject, at, 0, true});
    }

    /// Moves the rider onto `target` and lets the contact happen (in the next physics step, which at 60
    /// frames a second may come a frame later) and what it asked for arrive.
    void Touch(const Engine::Ref<Engine::Object>& target, glm::vec3 offset = {0, 0, 0}) {
        MoveRider(target->Position() + offset);
        Frames(3);
    }
    void MoveRider(glm::vec3 to) {
        player->object().SetPosition(to);
        player->Rb()->SetPosition({to.x, to.y});
    }
    void RiderAway() { MoveRider({-40, 20, 0}); }

    template <class State>
    static bool In(const Engine::Object& pickup) {
        auto* fsm = pickup.GetComponentInChildren<ZUB_Core::FSM::FSM_StateManager>(true);
        const ZUB_Core::FSM::FSM_GameState* state = fsm ? fsm->currentState.Get() : nullptr;
        return state && typeid(*state) == typeid(State);
    }

    int Labels() const {
        int n = 0;
        for (auto& child : levelObject->Children())
            if (child->Name() == "ScoreLabel(Clone)" && !child->IsBeingDestroyed()) ++n;
        return n;
    }

    Engine::Ref<Engine::Object> levelObject;
    PickupLevel* level = nullptr;
    RiderTest::FakeWave* wave = nullptr;
    ZUB_Core::Types::FloatVariable* speed = nullptr;
    Word::WordsCollectorController* words = nullptr;
    Player::PlayerData* playerData = nullptr;
    Player::PlayerBoosterController* boosters = nullptr;
    TestPlayer* player = nullptr;
};

}  // namespace Kiro::PickupTest
