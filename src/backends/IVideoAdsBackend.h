#pragma once
// What the rewarded-video service talks to: an advertising kit that starts once, then loads and shows
// rewarded ads, one ad object per load. Every answer arrives on the main thread on a later frame, never
// inside the call that asked for it.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Request.h"

namespace Backends {

/// One rewarded ad of one ad unit. Set the callbacks before calling Load.
class IRewardedAd {
public:
    virtual ~IRewardedAd() = default;
    /// Loads with an empty request; answers with onLoaded or onFailedToLoad.
    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    /// Shows the loaded ad: onOpening, or onFailedToShow; after a showing, onRewardEarned when the viewer
    /// watched it to the end, then onClosed.
    virtual void Show() = 0;

    std::function<void()> onLoaded;
    std::function<void(const std::string& error)> onFailedToLoad;
    std::function<void()> onOpening;
    std::function<void(const std::string& error)> onFailedToShow;
    std::function<void()> onRewardEarned;
    std::function<void()> onClosed;
};

class IVideoAdsBackend {
public:
    virtual ~IVideoAdsBackend() = default;
    /// Starts the kit; the request's value is the kit's status text. It may never complete.
    virtual Engine::Request<std::string> Initialize() = 0;
    virtual std::shared_ptr<IRewardedAd> CreateRewardedAd(std::string_view adUnit) = 0;
};

}  // namespace Backends
