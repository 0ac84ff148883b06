/*
 * Offers rewarded videos to the screens and passes the slot's events on as one of three outcomes.
 * OnEnable subscribes to the slot, OnStart starts it, and ShowRewardedAd asks it for a showing.
 * The slot's answers come back through the handlers, which log them, add analytics to some and use
 * currentPlacementType and isRewardEarned to tell what was asked for and how it ended. Pausing the
 * application mutes music and effects, and resuming unmutes them.
 */
#include "online/ads/VideoAdController.h"

#include "core/audio/IMusic.h"
#include "core/audio/ISfx.h"
#include "core/services/ServiceLocator.h"
#include "engine/assets/Fields.h"
#include "engine/device/Log.h"
#include "online/ads/AdMobSdkController.h"
#include "online/analytics/IFirebaseAnalytics.h"
#include "online/platform/OnlineStatus.h"

namespace Kiro::Ad {

REGISTER_COMPONENT(VideoAdController, "Kiro.Ad.VideoAdController");

using Analytics::AnalyticEvent;
using Analytics::AnalyticParam;
using ZUB::Common::ServiceLocator::ServiceLocator;

void VideoAdController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(adMobSdkCtrl));
    fields.State("CurrentPlacementType", currentPlacementType);
    fields.Computed("IsLoaded", [this] { return IsLoaded(); });
}

void VideoAdController::OnCreate() {
    musicCtrl = ServiceLocator::Current()->Get<Audio::IMusic>();
    sfxCtrl = ServiceLocator::Current()->Get<Audio::ISfx>();
    analyticsCtrl = ServiceLocator::Current()->Get<Analytics::IFirebaseAnalytics>();
}

void VideoAdController::OnEnable() {
    if (!adMobSdkCtrl) return;
    adMobSdkCtrl->AdRewardFailedToLoad.Subscribe(this, &VideoAdController::OnAdFailedToLoad);
    adMobSdkCtrl->AdRewardSucceededToLoad.Subscribe(this, &VideoAdController::OnAdLoaded);
    adMobSdkCtrl->AdRewardEarned.Subscribe(this, &VideoAdController::OnAdRewardEarned);
    adMobSdkCtrl->AdRewardClosed.Subscribe(this, &VideoAdController::OnAdClosed);
    adMobSdkCtrl->AdRewardFailed.Subscribe(this, &VideoAdController::OnAdFailedToShow);
}

void VideoAdController::OnDisable() {
    if (!adMobSdkCtrl) return;
    adMobSdkCtrl->AdRewardFailedToLoad.Unsubscribe(this, &VideoAdController::OnAdFailedToLoad);
    adMobSdkCtrl->AdRewardSucceededToLoad.Unsubscribe(this, &VideoAdController::OnAdLoaded);
    adMobSdkCtrl->AdRewardEarned.Unsubscribe(this, &VideoAdController::OnAdRewardEarned);
    adMobSdkCtrl->AdRewardClosed.Unsubscribe(this, &VideoAdController::OnAdClosed);
    adMobSdkCtrl->AdRewardFailed.Unsubscribe(this, &VideoAdController::OnAdFailedToShow);
}

void VideoAdController::OnStart() {
    // The first load reports through the events subscribed in OnEnable, so those subscriptions
    // must exist by now.
    if (adMobSdkCtrl) adMobSdkCtrl->Initialize(this);
}

bool VideoAdController::IsLoaded() { return adMobSdkCtrl && adMobSdkCtrl->IsLoaded(); }

void VideoAdController::ShowRewardedAd(PlacementType placementType) {
    // Set before the check below, so that it names the latest request even when that request is
    // refused; later analytics events use it.
    currentPlacementType = placementType;
    if (!IsLoaded()) {
        // The screens wait for an outcome once they have asked: they hear that there is no video.
        Engine::Log::Warning("no rewarded video is loaded for {}", Analytics::NameOf(placementType));
        FailLater();
        return;
    }
    // Forgets the previous showing's reward; otherwise closing this video early would raise
    // adRewardEarned.
    isRewardEarned = false;
    if (analyticsCtrl)
        analyticsCtrl->InvokeEvent(AnalyticEvent::rewarded_video_ad_started,
                                   {{AnalyticParam::ad_placement, Analytics::NameOf(placementType)}});
    adMobSdkCtrl->ShowRewardedAd();
}

void VideoAdController::FailLater() {
    // Raising the event here would call the listener from inside its own ShowRewardedAd call. The
    // controller may be gone by the later frame, hence the test of self.
    Engine::Ref<VideoAdController> self(this);
    OnlineServices::OnLaterFrame([self] {
        if (self) self->adRewardFailed.Invoke();
    });
}

// Arrives just before OnAdClosed, since the slot raises both when the video closes.
void VideoAdController::OnAdRewardEarned() {
    Engine::Log::Info("Admob Reward Earned");
    if (analyticsCtrl) analyticsCtrl->SendRewardedVideoAdCompletedAnlyticEvent(currentPlacementType);
    isRewardEarned = true;
    adRewardEarned.Invoke();
}

void VideoAdController::OnAdLoaded() { Engine::Log::Info("AdMob ad Loaded"); }

void VideoAdController::OnAdFailedToLoad() {
    Engine::Log::Info("AdMob ad failed to load");
    if (analyticsCtrl)
        analyticsCtrl->InvokeEvent(AnalyticEvent::rewarded_video_ad_failed,
                                   {{AnalyticParam::ad_placement, Analytics::NameOf(currentPlacementType)}});
    // Ads load ahead of any request, so this can reach listeners that have not asked for a video.
    adRewardFailed.Invoke();
}

void VideoAdController::OnAdFailedToShow() {
    // The slot raises it after the show was asked for; the screen that asked must not wait for ever.
    Engine::Log::Info("AdMob ad failed to show");
    adRewardFailed.Invoke();
}

void VideoAdController::OnAdClosed() {
    Engine::Log::Info("Admob Reward Closed");
    if (analyticsCtrl)
        analyticsCtrl->InvokeEvent(AnalyticEvent::rewarded_video_ad_closed,
                                   {{AnalyticParam::ad_placement, Analytics::NameOf(currentPlacementType)}});
    // A video watched to the reward has already raised adRewardEarned in OnAdRewardEarned, so this
    // is the second time for the same showing, and listeners must grant only once. A video closed
    // early gives a single adRewardClosed.
    if (isRewardEarned)
        adRewardEarned.Invoke();
    else
        adRewardClosed.Invoke();
}

void VideoAdController::OnApplicationPause(bool paused) {
    if (paused) {
        if (sfxCtrl) sfxCtrl->Mute();
        if (musicCtrl) musicCtrl->Mute();
    } else {
        if (sfxCtrl) sfxCtrl->Unmute();
        if (musicCtrl) musicCtrl->Unmute();
    }
}

}  // namespace Kiro::Ad
