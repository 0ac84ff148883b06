#pragma once
// Which implementation serves each platform while the game runs: the local ones unless others were
// installed (a test's failing one, a device's vendor kit). One set per runtime.

#include <memory>

#include "backends/IAnalyticsBackend.h"
#include "backends/IPlatformCheck.h"
#include "backends/IRemoteConfigBackend.h"

namespace Backends {

IAnalyticsBackend& Analytics();
IPlatformCheck& PlatformCheck();
IRemoteConfigBackend& RemoteConfig();

void Install(std::shared_ptr<IAnalyticsBackend> analytics);
void Install(std::shared_ptr<IPlatformCheck> platformCheck);
void Install(std::shared_ptr<IRemoteConfigBackend> remoteConfig);

}  // namespace Backends
