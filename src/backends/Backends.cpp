/*
 * Keeps one slot for each platform interface in a set that belongs to the current runtime. An
 * accessor fills its slot with the local implementation on first use, and Install puts another in
 * its place. Both go through Current(), so a runtime must exist before either is called, and what
 * is installed under one runtime does not carry over to the next.
 */
#include "backends/Backends.h"

#include "backends/local/LocalAnalytics.h"
#include "backends/local/LocalAttribution.h"
#include "backends/local/LocalCloud.h"
#include "backends/local/LocalGameServices.h"
#include "backends/local/LocalPlatformCheck.h"
#include "backends/local/LocalRemoteConfig.h"
#include "backends/local/LocalStore.h"
#include "backends/local/LocalVideoAds.h"
#include "engine/Runtime.h"

namespace Backends {

namespace {

// An empty pointer means that nothing has been installed or asked for yet.
struct Installed {
    std::shared_ptr<IAnalyticsBackend> analytics;
    std::shared_ptr<IPlatformCheck> platformCheck;
    std::shared_ptr<IRemoteConfigBackend> remoteConfig;
    std::shared_ptr<IVideoAdsBackend> videoAds;
    std::shared_ptr<IAttributionBackend> attribution;
    std::shared_ptr<IStoreBackend> store;
    std::shared_ptr<ICloudBackend> cloud;
    std::shared_ptr<IGameServicesBackend> gameServices;
};

Installed& Current() { return Engine::Runtime::Current().Service<Installed>(); }

}  // namespace

// The reference is borrowed from the slot. A later Install may destroy the object behind it, so
// ask again rather than keep it. The other accessors work the same way.
IAnalyticsBackend& Analytics() {
    auto& s = Current();
    if (!s.analytics) s.analytics = std::make_shared<Local::LocalAnalytics>();
    return *s.analytics;
}

IPlatformCheck& PlatformCheck() {
    auto& s = Current();
    if (!s.platformCheck) s.platformCheck = std::make_shared<Local::LocalPlatformCheck>();
    return *s.platformCheck;
}

IRemoteConfigBackend& RemoteConfig() {
    auto& s = Current();
    if (!s.remoteConfig) s.remoteConfig = std::make_shared<Local::LocalRemoteConfig>();
    return *s.remoteConfig;
}

IVideoAdsBackend& VideoAds() {
    auto& s = Current();
    if (!s.videoAds) s.videoAds = std::make_shared<Local::LocalVideoAds>();
    return *s.videoAds;
}

IAttributionBackend& Attribution() {
    auto& s = Current();
    if (!s.attribution) s.attribution = std::make_shared<Local::LocalAttribution>();
    return *s.attribution;
}

IStoreBackend& Store() {
    auto& s = Current();
    if (!s.store) s.store = std::make_shared<Local::LocalStore>();
    return *s.store;
}

ICloudBackend& Cloud() {
    auto& s = Current();
    if (!s.cloud) s.cloud = std::make_shared<Local::LocalCloud>();
    return *s.cloud;
}

IGameServicesBackend& GameServices() {
    auto& s = Current();
    if (!s.gameServices) s.gameServices = std::make_shared<Local::LocalGameServices>();
    return *s.gameServices;
}

// The overload is chosen by the pointer's interface type. Installing null empties the slot, and
// the next accessor call makes a local implementation again.
void Install(std::shared_ptr<IAnalyticsBackend> analytics) { Current().analytics = std::move(analytics); }
void Install(std::shared_ptr<IPlatformCheck> platformCheck) {
    Current().platformCheck = std::move(platformCheck);
}
void Install(std::shared_ptr<IRemoteConfigBackend> remoteConfig) {
    Current().remoteConfig = std::move(remoteConfig);
}

void Install(std::shared_ptr<IVideoAdsBackend> videoAds) { Current().videoAds = std::move(videoAds); }
void Install(std::shared_ptr<IAttributionBackend> attribution) {
    Current().attribution = std::move(attribution);
}

// Installed before the first Store() call, the given store is the only one made; installed later,
// it replaces a LocalStore that may already have been used.
void Install(std::shared_ptr<IStoreBackend> store) { Current().store = std::move(store); }
void Install(std::shared_ptr<ICloudBackend> cloud) { Current().cloud = std::move(cloud); }
// Only this slot changes. The cloud backend, which takes the credentials issued here, stays as it
// was and has to be installed separately if the two must match.
void Install(std::shared_ptr<IGameServicesBackend> gameServices) {
    Current().gameServices = std::move(gameServices);
}

}  // namespace Backends
