#pragma once
// The revive offer after the rider's death: gems or a video buy a revive, followed by a 3-2-1-0 countdown
// (or a tap) before the ride goes on; declining, or letting the 10 s run out, ends the run.

#include "core/game/ReviveData.h"
#include "engine/scene/Routine.h"
#include "screens/run/State_UI_Base.h"

namespace Kiro::Ad {
class IVideoAdController;
}

namespace Kiro::UI {

class State_UI_Revive : public State_UI_Base {
public:
    static constexpr float TotalCountdownTime = 10;  // seconds of the offer

    void OnActivate() override;
    void OnDeactivate() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

    float CountdownTimer() const { return countdownTimer; }
    bool IsReviving() const { return isReviving; }
    bool IsWatchingAd() const { return isWatchingAd; }

private:
    void OnUpdate() override;
    void OnGemButtonPressed();
    void OnVideoButtonPressed();
    void OnCloseButtonPressed();
    void OnAdRewardEarned();
    void OnAdRewardFailed();
    void OnAdRewardClosed();
    void OnPopupOpened();
    void OnPopupClosed();
    /// Once per offer: the resume countdown starts and the revive is counted.
    void Revive();
    void ShowResult();
    void SendRevivePopUp();
    void SendPlayerRevived(const char* reviveType);
    Game::ReviveData::ReviveType OfferType() const;
    Engine::Routine CheckPlayerInput();
    Engine::Routine ReviveCountdown();
    Engine::Routine ShowOverlayInfo(int countdown);

    float countdownTimer = TotalCountdownTime;
    bool isPaused = false;
    int cost = 0;
    bool isLoadingMeta = false;
    Engine::Ref<Ad::IVideoAdController> adCtrl;
    int reviveIndex = 0;
    bool isAdRewardEarned = false;
    bool isReviving = false;
    bool isWatchingAd = false;
};

}  // namespace Kiro::UI
