#pragma once
// The ad slot: starts the advertising kit, keeps exactly one rewarded ad loaded, shows it and reports the
// kit's callbacks as plain events. Not a service: the video-ad service holds it by reference. A failed
// load is not retried; every close loads the next ad.

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace Backends {
class IRewardedAd;
}
namespace Kiro::Analytics {
class IFirebaseAnalytics;
}

namespace Kiro::Ad {

class VideoAdController;

class AdMobSdkController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Event<> AdRewardEarned;  // at close, when the reward was earned
    Engine::Event<> AdRewardFailed;  // showing failed
    Engine::Event<> AdRewardFailedToLoad;
    Engine::Event<> AdRewardSucceededToLoad;
    Engine::Event<> AdRewardClosed;

    /// The ad unit every load uses (a setting).
    std::string rewardIdAndroid;
    /// The unit for the other mobile platform (a setting); nothing loads it.
    std::string rewardIdIos;

    /// The ad network's test units for rewarded video, and the game's own production units.
    static inline const std::string rewardIDAndroidDevelop = "kiro-rewarded-video-test-android";
    static inline const std::string rewardIDiosDevelop = "kiro-rewarded-video-test-ios";
    static inline const std::string rewardIDAndroidRelease = "kiro-rewarded-video-android";
    static inline const std::string rewardIDiosRelease = "kiro-rewarded-video-ios";

    /// Points both units at the production ones.
    void SetReleaseIds();
    /// Points both units at the test ones.
    void SetDevelopIds();

    bool IsLoaded() const { return isLoaded; }
    /// Starts the kit; once it has started, the first load.
    virtual void Initialize(VideoAdController* controller);
    virtual void LoadAds();
    /// Shows the current ad when it is loaded; otherwise nothing.
    virtual void ShowRewardedAd();

private:
    void OnCreate() override;

    bool isLoaded = false;
    std::shared_ptr<Backends::IRewardedAd> rewardAd;
    std::string rewardId;
    bool isRewardEarned = false;
    Engine::Ref<VideoAdController> videoAdController;
    Engine::Ref<Analytics::IFirebaseAnalytics> analyticsCtrl;
};

}  // namespace Kiro::Ad
