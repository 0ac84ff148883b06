#pragma once
// Which implementation serves each platform while the game runs: the local ones unless others were
// installed (a test's failing one, a device's vendor kit). One set per runtime.

#include <memory>

#include "backends/IAnalyticsBackend.h"
#include "backends/IAttributionBackend.h"
#include "backends/IPlatformCheck.h"
#include "backends/IRemoteConfigBackend.h"
#include "backends/IVideoAdsBackend.h"

namespace Backends {

IAnalyticsBackend& Analytics();
IPlatformCheck& PlatformCheck();
IRemoteConfigBackend& RemoteConfig();
IVideoAdsBackend& VideoAds();
IAttributionBackend& Attribution();

void Install(std::shared_ptr<IAnalyticsBackend> analytics);
void Install(std::shared_ptr<IPlatformCheck> platformCheck);
void Install(std::shared_ptr<IRemoteConfigBackend> remoteConfig);
void Install(std::shared_ptr<IVideoAdsBackend> videoAds);
void Install(std::shared_ptr<IAttributionBackend> attribution);

}  // namespace Backends
