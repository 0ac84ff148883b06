#pragma once
// The rewarded-video service: remembers which placement asked for the video, reports each step to
// analytics and raises the outcome. While the application is paused (a video takes the screen, or the
// game is sent to the background) sound effects and music are muted.

#include "engine/scene/Component.h"
#include "online/ads/IVideoAdController.h"

namespace Kiro::Analytics {
class IFirebaseAnalytics;
}
namespace Kiro::Audio {
class IMusic;
class ISfx;
}  // namespace Kiro::Audio

namespace Kiro::Ad {

class AdMobSdkController;

class VideoAdController : public Engine::Component, public IVideoAdController {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Event<>& AdRewardEarned() override { return adRewardEarned; }
    Engine::Event<>& AdRewardFailed() override { return adRewardFailed; }
    Engine::Event<>& AdRewardClosed() override { return adRewardClosed; }
    bool IsLoaded() override;
    void ShowRewardedAd(PlacementType placementType) override;

    PlacementType CurrentPlacementType() const { return currentPlacementType; }
    void SetCurrentPlacementType(PlacementType placement) { currentPlacementType = placement; }

    Engine::Ref<AdMobSdkController> adMobSdkCtrl;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnApplicationPause(bool paused) override;

    void OnAdRewardEarned();
    void OnAdLoaded();
    void OnAdFailedToLoad();
    void OnAdFailedToShow();
    void OnAdClosed();
    /// AdRewardFailed on a later frame.
    void FailLater();

    Engine::Event<> adRewardEarned, adRewardFailed, adRewardClosed;
    PlacementType currentPlacementType = PlacementType::None;
    Engine::Ref<Audio::IMusic> musicCtrl;
    Engine::Ref<Audio::ISfx> sfxCtrl;
    Engine::Ref<Analytics::IFirebaseAnalytics> analyticsCtrl;
    bool isRewardEarned = false;
};

}  // namespace Kiro::Ad
