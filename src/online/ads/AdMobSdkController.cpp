/*
 * Keeps a rewarded ad ready and turns its callbacks into events. Initialize starts the kit and
 * then calls LoadAds, which creates an ad, attaches the callbacks and requests it; closing that ad
 * calls LoadAds again. isLoaded and isRewardEarned describe the current ad alone, so both are
 * cleared whenever a new one is created.
 */
#include "online/ads/AdMobSdkController.h"

#include "backends/Backends.h"
#include "core/services/ServiceLocator.h"
#include "engine/assets/Fields.h"
#include "engine/device/Log.h"
#include "online/ads/VideoAdController.h"
#include "online/analytics/IFirebaseAnalytics.h"

namespace Kiro::Ad {

REGISTER_COMPONENT(AdMobSdkController, "Kiro.Ad.AdMobSdkController");

using ZUB::Common::ServiceLocator::ServiceLocator;

void AdMobSdkController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(rewardIdAndroid));
    fields.Optional(FIELD(rewardIdIos));
    fields.State("IsLoaded", isLoaded);
}

void AdMobSdkController::OnCreate() {
    analyticsCtrl = ServiceLocator::Current()->Get<Analytics::IFirebaseAnalytics>();
}

void AdMobSdkController::Initialize(VideoAdController* controller) {
    videoAdController = controller;
    Engine::Ref<AdMobSdkController> self(this);
    // The kit's status is not read: whatever it says, the first ad is asked for.
    Backends::VideoAds().Initialize().OnComplete(this, [self](const std::string&) {
        Engine::Log::Info("mobileAds initialized");
        if (self) self->LoadAds();
    });
}

void AdMobSdkController::LoadAds() {
    rewardId = rewardIdAndroid;
    isLoaded = false;
    isRewardEarned = false;
    auto ad = Backends::VideoAds().CreateRewardedAd(rewardId);
    rewardAd = ad;
    // Each callback acts only while its ad is still the current one and the slot lives.
    Engine::Ref<AdMobSdkController> self(this);
    // The callbacks live in the ad, so capturing it there by shared pointer would keep it alive
    // for ever. Once LoadAds has replaced rewardAd, a late callback of the old ad fails the test
    // below and changes nothing.
    std::weak_ptr<Backends::IRewardedAd> weak = ad;
    auto current = [self, weak] { return self && !weak.expired() && self->rewardAd == weak.lock(); };
    ad->onLoaded = [self, current] {
        if (!current()) return;
        Engine::Log::Info("Ad is loaded now ");
        self->isLoaded = true;
        self->AdRewardSucceededToLoad.Invoke();
    };
    ad->onFailedToLoad = [self, current](const std::string& error) {
        if (!current()) return;
        self->isLoaded = false;
        Engine::Log::Warning("Ad failed to load because of {}", error);
        self->AdRewardFailedToLoad.Invoke();
    };
    ad->onOpening = [current] {
        if (current()) Engine::Log::Info("AdMob is opening now ");
    };
    ad->onFailedToShow = [self, current](const std::string& error) {
        if (!current()) return;
        Engine::Log::Warning("AdMob faild to show because of {}", error);
        self->AdRewardFailed.Invoke();
    };
    ad->onRewardEarned = [self, current] {
        if (!current()) return;
        Engine::Log::Info("AdMob Handling user Earned reward ");
        // Only noted here; AdRewardEarned is raised when the viewer closes the video.
        self->isRewardEarned = true;
    };
    ad->onClosed = [self, current] {
        if (!current()) return;
        Engine::Log::Info("AdMob Handling user closed video ");
        // The earned event goes before the closed one: VideoAdController notes the reward in the
        // first and reads that note in the second.
        if (self->isRewardEarned) self->AdRewardEarned.Invoke();
        self->AdRewardClosed.Invoke();
        if (self) self->LoadAds();
    };
    // Requested last, so that even an immediate answer finds its callbacks attached.
    ad->Load();
    // The ad is loaded before a screen asks for it, so no placement is known yet and None is sent.
    if (analyticsCtrl)
        analyticsCtrl->InvokeEvent(
            Analytics::AnalyticEvent::rewarded_video_requested,
            {{Analytics::AnalyticParam::ad_placement, Analytics::NameOf(PlacementType::None)}});
}

// Takes effect at the next LoadAds, which copies the unit; an ad already created keeps its own.
void AdMobSdkController::SetReleaseIds() {
    rewardIdAndroid = rewardIDAndroidRelease;
    rewardIdIos = rewardIDiosRelease;
}

void AdMobSdkController::SetDevelopIds() {
    rewardIdAndroid = rewardIDAndroidDevelop;
    rewardIdIos = rewardIDiosDevelop;
}

void AdMobSdkController::ShowRewardedAd() {
    if (rewardAd && rewardAd->IsLoaded()) rewardAd->Show();
}

}  // namespace Kiro::Ad
