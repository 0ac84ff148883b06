/*
 * Builds the runtime the economy tests share: one object carries the event hub and the test game,
 * and both are registered in the service locator under their interfaces. The test game is
 * registered twice, as game and as debug service, and hands out the meta data that AddCurrency
 * fills.
 */
#include "MetaFixture.h"

#include "core/services/ServiceLocator.h"

namespace Kiro::MetaTest {

REGISTER_COMPONENT(TestGame, "Kiro.MetaTest.TestGame");

using ZUB::Common::ServiceLocator::ServiceLocator;

MetaFixture::MetaFixture() : MetaFixture(KIRO_TEST_DIR "/engine/assets") {}

// Make stores the new asset in owned, so owned must stay declared before meta in the class.
MetaFixture::MetaFixture(std::string assetRoot)
    : EngineFixture(std::move(assetRoot)), meta(Make<Meta::MetaData>()) {
    ServiceLocator::Initialize();
    auto root = Engine::Object::Create("Services");
    events = &root->AddComponent<Events::EventController>();
    game = &root->AddComponent<TestGame>();
    game->meta = meta;
    ServiceLocator::Current()->Register<Events::IEvent>(events);
    ServiceLocator::Current()->Register<Game::IGame>(game);
    ServiceLocator::Current()->Register<Game::IDebug>(game);
}

Meta::CurrencyData& MetaFixture::AddCurrency(Meta::CurrencyType type, int amount,
                                             Meta::ItemPurchaseType purchase) {
    auto& currency = Make<Meta::CurrencyData>();
    currency.currencyType = type;
    currency.availableAmount = amount;
    currency.purchaseType = purchase;
    currency.rewardCategory = Meta::RewardCategory::Currency;
    meta.allCurrencies.push_back(currency);
    return currency;
}

}  // namespace Kiro::MetaTest
