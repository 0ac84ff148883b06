/*
 * Builds a small world for each test and takes it down again. The constructor first redirects the
 * data folder and the log, then makes the data assets, links them, and adds the services to an
 * object that is switched off, filing each under its interface. Nothing on that object wakes
 * before Start(), so a test can still add chests, modifiers or children first. The assets belong
 * to the fixture and the services to their object; the plain pointers just give tests quick
 * access. The destructor puts the process-wide settings back.
 */
#pragma once
// A runtime with the game core's services filed (event hub, game controller, run tally, debug) over a
// small economy made in code, and a data folder of its own so saves and preferences start empty.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/debug/DebugController.h"
#include "core/events/EventController.h"
#include "core/game/GameController.h"
#include "core/game/GameData.h"
#include "core/game/GameplayData.h"
#include "core/game/LevelCollector.h"
#include "core/services/ServiceLocator.h"
#include "engine/Fixture.h"
#include "engine/device/Files.h"
#include "meta/chests/ChestData.h"
#include "meta/economy/CurrencyData.h"
#include "meta/economy/GameModifierData.h"
#include "meta/economy/MetaData.h"
#include "meta/fridge/FridgeData.h"
#include "meta/fridge/IngredientData.h"
#include "meta/gear/CharacterData.h"
#include "meta/progression/PlayerXPData.h"

namespace Kiro::CoreTest {

class CoreFixture : public EngineTest::EngineFixture {
protected:
    CoreFixture() : CoreFixture(KIRO_TEST_DIR "/engine/assets") {}
    explicit CoreFixture(std::string assetRoot) : EngineFixture(std::move(assetRoot)) {
        folder = std::filesystem::temp_directory_path() /
                 ("kiro-core-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The path is built from the seed and the test's name and can turn up again in a later
        // run, so leftovers of an aborted run are deleted before the folder is made.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // Kept before it is replaced, because the setting is static and would otherwise still
        // point at this test's folder in the next one.
        savedFolder = Engine::Files::DataFolder();
        Engine::Files::SetDataFolder(folder.string());
        // Added before the services exist, so what they log while being created and started is
        // caught as well. The listener holds `this` and has to be removed before the fixture is
        // gone.
        allLog = Engine::Log::AddListener(
            [this](Engine::LogLevel, std::string_view text) { lines.emplace_back(text); });

        ZUB::Common::ServiceLocator::ServiceLocator::Initialize();
        services = Engine::Object::Create("Services");
        // Must come before the first AddComponent(): on an active object the services would wake
        // one by one, before their data is set and the others are registered.
        services->SetActive(false);
        gameData = &Make<Game::GameData>();
        meta = &Make<Meta::MetaData>();
        fridge = &Make<Meta::FridgeData>();
        xp = &Make<Meta::PlayerXPData>();
        xpCurrency = &Make<Meta::CurrencyData>();
        xpCurrency->currencyType = Meta::CurrencyType::Xp;
        xp->currencyData = *xpCurrency;
        meta->fridgeData = *fridge;
        meta->playerXPData = *xp;
        // The order fixes the indexes by which tests reach them: 0 is tuna, 1 is squid.
        for (const char* name : {"tuna", "squid"}) {
            auto& ingredient = Make<Meta::IngredientData>();
            ingredient.ingredientName = name;
            fridge->allIngredients.push_back(ingredient);
        }
        events = &services->AddComponent<Events::EventController>();
        game = &services->AddComponent<Game::GameController>();
        game->data = *gameData;
        game->metaData = *meta;
        collector = &services->AddComponent<Game::LevelCollector>();
        debug = &services->AddComponent<Game::DebugController>();
        auto* registry = ZUB::Common::ServiceLocator::ServiceLocator::Current();
        // The interface given as the template argument is the key, so a look-up has to ask for
        // IEvent, not for EventController.
        registry->Register<Events::IEvent>(events);
        registry->Register<Game::IGame>(game);
        registry->Register<Game::ILevelCollector>(collector);
        registry->Register<Game::IDebug>(debug);
    }
    // The listener goes first because it writes into `lines`. The folder setting is restored
    // before the folder is deleted, and the error_code overload keeps a failed deletion from
    // throwing out of the destructor.
    ~CoreFixture() override {
        Engine::Log::RemoveListener(allLog);
        Engine::Files::SetDataFolder(savedFolder);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // T must derive from DataAsset. The reference stays valid while more assets are made, since a
    // growing vector moves the unique_ptrs and not the objects they point to.
    template <class T>
    T& Make() {
        owned.push_back(std::make_unique<T>());
        return static_cast<T&>(*owned.back());
    }
    void Start() { services->SetActive(true); }
    /// A chest ladder with these needs.
    void Ladder(std::initializer_list<int> needs) {
        // Types are numbered from 0 in the order of the needs: {10, 20, 30} gives the types 0, 1
        // and 2. A second call would append to the ladder and start at type 0 again.
        int tier = 0;
        for (int need : needs) {
            auto& chest = Make<Meta::ChestData>();
            chest.type = static_cast<Meta::ChestType>(tier++);
            chest.ingredientsNeeded = need;
            meta->allChests.push_back(chest);
        }
    }
    // Defines what a modifier does, and the caller fills in its values through the reference. It
    // does not make it pending; tests do that through meta->allSavedGameModifiers.
    Meta::GameModifierData& Modifier(Meta::GameModifierType type) {
        auto& modifier = Make<Meta::GameModifierData>();
        modifier.type = type;
        meta->allGameModifiers.push_back(modifier);
        return modifier;
    }
    // Matches any part of any line logged since the fixture was built, with upper and lower case
    // kept apart.
    bool Said(std::string_view part) const {
        for (auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    std::filesystem::path folder;
    std::string savedFolder;
    int allLog = 0;
    std::vector<std::string> lines;
    std::vector<std::unique_ptr<Engine::DataAsset>> owned;
    Engine::Ref<Engine::Object> services;
    Game::GameData* gameData = nullptr;
    Meta::MetaData* meta = nullptr;
    Meta::FridgeData* fridge = nullptr;
    Meta::PlayerXPData* xp = nullptr;
    Meta::CurrencyData* xpCurrency = nullptr;
    Events::EventController* events = nullptr;
    Game::GameController* game = nullptr;
    Game::LevelCollector* collector = nullptr;
    Game::DebugController* debug = nullptr;
};

}  // namespace Kiro::CoreTest
