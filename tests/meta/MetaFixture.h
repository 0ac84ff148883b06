#pragma once
// A runtime with the services the economy fetches (the game's meta data and the event hub), and
// economy assets made in code, each test with only what it needs.

#include <memory>
#include <string>
#include <vector>

#include "core/debug/IDebug.h"
#include "core/events/EventController.h"
#include "core/game/IGame.h"
#include "engine/Fixture.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Json.h"
#include "meta/economy/CurrencyData.h"
#include "meta/economy/MetaData.h"

namespace Kiro::MetaTest {

/// The game and debug services as far as the meta layer reads them.
class TestGame : public Engine::Component, public Game::IGame, public Game::IDebug {
public:
    Engine::Ref<Meta::MetaData> meta;
    bool showDebugButtons = false;
    Engine::Ref<Game::GameData> Data() override { return {}; }
    Engine::Ref<Meta::MetaData> MetaData() override { return meta; }
    Engine::Ref<Player::IPlayer> CurrentPlayer() override { return {}; }
    void SetGameplay(std::vector<Engine::Ref<Gameplay::GameplayData>>) override {}
    // As the game: a run is played with the first pending modifier.
    bool HasGameModifierType(Meta::GameModifierType type) override {
        return meta && !meta->allSavedGameModifiers.empty() &&
               meta->allSavedGameModifiers.front().type == type;
    }
    bool IsDebugMode() override { return false; }
    bool IsShowingDebugButtons() override { return showDebugButtons; }
};

class MetaFixture : public EngineTest::EngineFixture {
protected:
    MetaFixture();
    explicit MetaFixture(std::string assetRoot);

    template <class T>
    T& Make() {
        owned.push_back(std::make_unique<T>());
        return static_cast<T&>(*owned.back());
    }
    /// A currency listed in the meta data.
    Meta::CurrencyData& AddCurrency(Meta::CurrencyType type, int amount = 0,
                                    Meta::ItemPurchaseType purchase = Meta::ItemPurchaseType::Rewarded);

    std::vector<std::unique_ptr<Engine::DataAsset>> owned;
    Meta::MetaData& meta;
    Events::EventController* events = nullptr;
    TestGame* game = nullptr;
};

/// A save record written as the save document writes it, and read back into a new record.
template <class R>
R ThroughJson(R record, std::string* text = nullptr) {
    std::string json = Engine::WriteJson(Engine::SaveRecordFields(record));
    if (text) *text = json;
    R back;
    Engine::LoadContext ctx;
    Engine::TraitsOf<R>().load(&back, Engine::ParseJson(json, "SaveData.json"), "record", ctx);
    return back;
}

/// A record read from JSON text, as the save service reads a stored document.
template <class R>
R FromJson(const std::string& json) {
    R record;
    Engine::LoadContext ctx;
    Engine::TraitsOf<R>().load(&record, Engine::ParseJson(json, "SaveData.json"), "record", ctx);
    return record;
}

}  // namespace Kiro::MetaTest
