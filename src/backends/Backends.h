#pragma once
// Which implementation serves each platform while the game runs: the local ones unless others were
// installed (a test's failing one, a device's vendor kit). One set per runtime.

#include <memory>

#include "backends/IAnalyticsBackend.h"
#include "backends/IAttributionBackend.h"
#include "backends/ICloudBackend.h"
#include "backends/IGameServicesBackend.h"
#include "backends/IPlatformCheck.h"
#include "backends/IRemoteConfigBackend.h"
#include "backends/IStoreBackend.h"
#include "backends/IVideoAdsBackend.h"

namespace Backends {

IAnalyticsBackend& Analytics();
IPlatformCheck& PlatformCheck();
IRemoteConfigBackend& RemoteConfig();
IVideoAdsBackend& VideoAds();
IAttributionBackend& Attribution();
IStoreBackend& Store();
ICloudBackend& Cloud();
IGameServicesBackend& GameServices();

void Install(std::shared_ptr<IAnalyticsBackend> analytics);
void Install(std::shared_ptr<IPlatformCheck> platformCheck);
void Install(std::shared_ptr<IRemoteConfigBackend> remoteConfig);
void Install(std::shared_ptr<IVideoAdsBackend> videoAds);
void Install(std::shared_ptr<IAttributionBackend> attribution);
void Install(std::shared_ptr<IStoreBackend> store);
void Install(std::shared_ptr<ICloudBackend> cloud);
void Install(std::shared_ptr<IGameServicesBackend> gameServices);

}  // namespace Backends
