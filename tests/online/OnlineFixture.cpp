/*
 * Builds the surroundings of the online tests: a throwaway data folder, three currencies, a player
 * at level 4, and an object whose components are registered in the service locator. Tests add
 * their own services to that object afterwards. RecordedEvent::Shape turns a recorded event into
 * one line of text for comparison.
 */
#include "OnlineFixture.h"

#include <cstdlib>
#include <filesystem>

#include <fmt/format.h>

#include "core/services/ServiceLocator.h"
#include "engine/device/Files.h"
#include "meta/economy/CurrencyManager.h"
#include "meta/progression/PlayerXPController.h"

namespace Kiro::OnlineTest {

REGISTER_COMPONENT(OnlineGame, "Kiro.OnlineTest.OnlineGame");
REGISTER_COMPONENT(TimelineSfx, "Kiro.OnlineTest.TimelineSfx");
REGISTER_COMPONENT(TimelineMusic, "Kiro.OnlineTest.TimelineMusic");

using ZUB::Common::ServiceLocator::ServiceLocator;

std::string RecordedEvent::Shape(std::size_t from) const {
    std::string out;
    for (std::size_t i = from; i < params.size(); ++i) {
        auto& p = params[i];
        std::string value;
        // The value holds exactly one of the three kinds, so one branch applies: distance 12.5
        // becomes "distance=r:12.5".
        if (auto* t = std::get_if<std::string>(&p.value)) value = "t:" + *t;
        if (auto* w = std::get_if<std::int64_t>(&p.value)) value = fmt::format("w:{}", *w);
        if (auto* r = std::get_if<double>(&p.value)) value = fmt::format("r:{}", *r);
        out += (out.empty() ? "" : ",") + p.name + "=" + value;
    }
    return out;
}

TemporaryDataFolder::TemporaryDataFolder() : previous(Engine::Files::DataFolder()) {
    std::string pattern = "/tmp/kiro-online-XXXXXX";
    // mkdtemp writes the final name over the X characters, so it needs a string it can change.
    if (::mkdtemp(pattern.data())) folder = pattern;
    Engine::Files::SetDataFolder(folder);
}

TemporaryDataFolder::~TemporaryDataFolder() {
    // The earlier folder is set again before this one is deleted. The error code keeps a failed
    // removal from throwing out of the destructor.
    Engine::Files::SetDataFolder(previous);
    std::error_code ec;
    if (!folder.empty()) std::filesystem::remove_all(folder, ec);
}

OnlineFixture::OnlineFixture(std::string assetRoot)
    : MetaFixture(std::move(assetRoot)),
      coins(AddCurrency(Meta::CurrencyType::Coin, 120)),
      gems(AddCurrency(Meta::CurrencyType::Gem, 7)),
      xpCurrency(AddCurrency(Meta::CurrencyType::Xp, 45, Meta::ItemPurchaseType::None)) {
    xp.currencyData = xpCurrency;
    xp.currentLevel = 4;
    meta.playerXPData = xp;
    gameData.totalPlaytime = 125.5;
    gameData.numberOfRounds = 9;

    services = Engine::Object::Create("Online services");
    onlineGame = &services->AddComponent<OnlineGame>();
    onlineGame->meta = meta;
    // The game refers to the fixture's own data, so a test can change gameData later and the
    // services see it.
    onlineGame->data = gameData;
    auto* registry = ServiceLocator::Current();
    // The game registered earlier has to give way before this one takes its place.
    registry->Unregister<Game::IGame>();
    registry->Register<Game::IGame>(onlineGame);
    registry->Register<Meta::ICurrencyManager>(&services->AddComponent<Meta::CurrencyManager>());
    registry->Register<Meta::IPlayerXP>(&services->AddComponent<Meta::PlayerXPController>());
}

}  // namespace Kiro::OnlineTest
