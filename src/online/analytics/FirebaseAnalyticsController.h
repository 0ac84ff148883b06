/*
 * Declares the component that implements the analytics interface on top of the game, XP and
 * currency services. Callers use the Send methods, which all end in InvokeEvent, or call
 * InvokeEvent directly for an event that has no method of its own. Initialize switches collection
 * on and sends the first app_active; OnApplicationPause sends the later ones. The services are
 * looked up in OnCreate, so events sent before it carry zeros for the common values.
 */
#pragma once
// The analytics service for the whole game. It keeps nothing between events: every value is read at the
// moment of sending. app_active goes out at Initialize and whenever the application comes back from the
// background.

#include "core/game/IGame.h"
#include "engine/scene/Component.h"
#include "online/analytics/IFirebaseAnalytics.h"

namespace Kiro::Meta {
// Named here only for the references below; the .cpp includes the full types before calling them.
class ICurrencyManager;
class IPlayerXP;
}  // namespace Kiro::Meta

namespace Kiro::Analytics {

// A scene component and a service at once: the engine drives the private overrides, the rest of
// the game the public ones.
class FirebaseAnalyticsController : public Engine::Component, public IFirebaseAnalytics {
public:
    void Describe(Engine::Fields& fields) override;

    // Takes only the event's own parameters; the common three are added inside and need not be
    // passed.
    void InvokeEvent(AnalyticEvent eventType, const AnalyticsParameters& parameters) override;
    void Initialize() override;
    void SendTutorialStartedAnalyticEvent(int tutorialId) override;
    void SendTutorialSegmentAnalyticEvent(int tutorialIndex, int tutorialId) override;
    void SendTutorialEndedAnalyticEvent(int tutorialId) override;
    void SendShopOpenAnalyticEvent(AnalyticShopSource analyticShopSource, AnalyticShopType analyticShopType,
                                   int coins, int gems) override;
    void SendShopPurchaseStartedAnalyticEvent(AnalyticShopType analyticShopType,
                                              const std::string& packageName, float currentCashCost,
                                              float currentGemCost, float currentCoinCost) override;
    // Costs are floats and the six counts are ints, ordered coins before gems in each pair.
    void SendShopPurchaseConfirmedAnalyticEvent(AnalyticShopType analyticShopType,
                                                const std::string& packageName, float cashCost, float gemCost,
                                                float coinCost, int coinMeter, int gemMeter, int coinsAdded,
                                                int gemsAdded, int coinsFinal, int gemsFinal) override;
    void SendShopPurchaseCanceledAnalyticEvent(const std::string& failureReason) override;
    void SendBentoInfoPopUpAnalyticEvent(int bentoBoxTier, float unlockTime, int discardCoinCost,
                                         int openGemCost) override;
    void SendBentoDiscardAnalyticEvent(int bentoBoxTier, float unlockTime, int discardCoinCost,
                                       int openGemCost, const std::string& bentoDiscardType) override;
    void SendBentoOpenAnalyticEvent(int bentoBoxTier, float unlockTime, int openGemCost,
                                    int bentoRewardsCoins, int bentoRewardsShards) override;
    void SendBentoRewardSkippedAnalyticEvent() override;
    void SendBentoRewardEndedAnalyticEvent() override;
    void SendGearUnlockAnalyticEvent(const std::string& gearItemName, AnalyticGearUnlockType gearUnlockType,
                                     int unlockCost, int coinMeter) override;
    void SendGearEquippedAnalyticEvent(const std::string& gearItemName,
                                       const std::string& gearCategory) override;
    void SendGearPurchaseStartedAnalyticEvent(const std::string& gearItemName,
                                              AnalyticGearUnlockType gearUnlockType, int unlockCost,
                                              int coinMeter) override;
    void SendGearPurchaseCanceledAnalyticEvent(const std::string& gearItemName,
                                               AnalyticGearUnlockType gearUnlockType, int unlockCost,
                                               int coinMeter) override;
    // The event is an argument here and in the music method because the options and the pause
    // screen each have their own.
    void SendSfxAnalyticEvent(AnalyticEvent eventType, int turnOn) override;
    void SendMusicAnalyticEvent(AnalyticEvent eventType, int turnOn) override;
    void SendRewardedVideoAdCompletedAnlyticEvent(Ad::PlacementType currentPlacementType) override;
    // Takes 16 positional arguments, many of them neighbouring ints that the compiler cannot tell
    // apart, so a call has to follow this order exactly.
    void SendRoundEndAnalyticEvent(int collectedXP, const std::string& currentSegment, int collectedCoins,
                                   int currentChestIndex, int letterCountNomki, int letterCountKiro,
                                   int totalDistance, int reviveCounter, bool isFastForwardSelected,
                                   bool isShieldSelected, int bentoScore, float bentoFill, int totalCoins,
                                   int totalGems, float roundPlaytime, int distanceRecord) override;

protected:
    /// Hands app_active, rewarded_video_ad_completed and round_ended, with their own parameters, to the
    /// install-attribution service right after they were logged, the common values read again.
    virtual void MirrorToAttribution(AnalyticEvent eventType, const AnalyticsParameters& parameters);

private:
    void OnCreate() override;
    // Acts on false, the return to the foreground.
    void OnApplicationPause(bool paused) override;
    void SendAppActive();
    // Lives for one event only. ReadCommon fills it by position, so the field order is part of its
    // contract.
    struct Common {
        double playtime = 0;
        std::int64_t numberOfRounds = 0, xpLevel = 0;
    };
    /// Play time, rounds and XP level as they are now.
    Common ReadCommon();
    // Common body of the unlock, purchase started and purchase cancelled events.
    void Gear(AnalyticEvent eventType, const std::string& gearItemName, AnalyticGearUnlockType gearUnlockType,
              int unlockCost, int coinMeter);

    // Set in OnCreate and possibly empty afterwards. Any new use needs the null test the existing
    // ones make, for the service and for the data it returns.
    Engine::Ref<Game::IGame> gameCtrl;
    Engine::Ref<Meta::IPlayerXP> playerXpCtrl;
    Engine::Ref<Meta::ICurrencyManager> currencyCtrl;
};

}  // namespace Kiro::Analytics
