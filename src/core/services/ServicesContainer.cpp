/*
 * Sets up the service registry for the scene and fills it with the components that act as
 * services. OnCreate starts an empty registry, then File looks up one component class at a time
 * and registers it under its interface. The early execution order lets other components, such as
 * the save controller, find their services in their own OnCreate.
 */
#include "core/services/ServicesContainer.h"

#include "core/assets/AddressablesLoadController.h"
#include "core/audio/MusicController.h"
#include "core/audio/SfxController.h"
#include "core/debug/DebugController.h"
#include "core/events/EventController.h"
#include "core/game/GameController.h"
#include "core/game/LevelCollector.h"
#include "core/save/SaveLoadController.h"
#include "core/services/ServiceLocator.h"
#include "creatures/letters/WordsCollectorController.h"
#include "engine/device/Log.h"
#include "engine/scene/Scene.h"
#include "meta/economy/CurrencyManager.h"
#include "meta/progression/PlayerXPController.h"
#include "meta/shop/MiniShopController.h"
#include "online/ads/VideoAdController.h"
#include "online/analytics/FirebaseAnalyticsController.h"
#include "online/login/FirebaseLoginController.h"
#include "online/platform/FirebaseInitController.h"
#include "online/platform/FirebaseRemoteConfigController.h"
#include "online/purchases/InAppPurchaseController.h"
#include "screens/overlay/OverlayUIController.h"
#include "world/segment/RandomSetContainer.h"

namespace Kiro::Game {

// Before every other component of the scene.
REGISTER_COMPONENT(ServicesContainer, "Kiro.Game.ServicesContainer", -300);

namespace {
using ZUB::Common::ServiceLocator::ServiceLocator;

template <class Interface, class Class>
void File() {
    // The conversion to Interface* happens here, before the registry stores the address as void*
    // and later casts it back to the same interface. Handing over a Class* address could give a
    // wrong pointer, since a base may lie at another offset. With no such component the pointer is
    // null: the service is filed as none, and looking it up gives an empty reference without
    // throwing.
    Interface* found = Engine::FindObjectOfType<Class>();
    ServiceLocator::Current()->Register<Interface>(found);
}
}  // namespace

void ServicesContainer::OnCreate() {
    // Must come before the first File, which uses Current() unchecked and would find null without
    // it.
    ServiceLocator::Initialize();
    // In this order.
    File<AddressablesUtils::IAddressablesLoad, AddressablesUtils::AddressablesLoadController>();
    File<Events::IEvent, Events::EventController>();
    File<UI::IOverlayUI, UI::OverlayUIController>();
    File<IDebug, DebugController>();
    File<IGame, GameController>();
    File<Meta::ICurrencyManager, Meta::CurrencyManager>();
    File<ILevelCollector, LevelCollector>();
    File<Audio::ISfx, Audio::SfxController>();
    File<Audio::IMusic, Audio::MusicController>();
    File<OnlineServices::IFirebaseInit, OnlineServices::FirebaseInitController>();
    File<Online::IFirebaseLogin, Online::FirebaseLoginController>();
    File<OnlineServices::IFirebaseRemoteConfig, OnlineServices::FirebaseRemoteConfigController>();
    File<Save::ISaveLoad, Save::SaveLoadController>();
    File<Segment::IRandomSetContainer, Segment::RandomSetContainer>();
    File<Word::IWordsCollector, Word::WordsCollectorController>();
    File<Meta::IPlayerXP, Meta::PlayerXPController>();
    File<Analytics::IFirebaseAnalytics, Analytics::FirebaseAnalyticsController>();
    File<Purchases::IInAppPurchase, Purchases::InAppPurchaseController>();
    File<Meta::IMiniShop, Meta::MiniShopController>();
    File<Ad::IVideoAdController, Ad::VideoAdController>();
    // Logged whatever was found, so it also appears when some services were filed as none.
    Engine::Log::Info("All Services initialized");
}

}  // namespace Kiro::Game
