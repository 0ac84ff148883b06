/*
 * Declares the interface through which the game reports analytics. Callers either hand InvokeEvent
 * an event with a ready parameter list, or call a typed sender that takes the values as plain
 * arguments. No method returns a result, so a caller cannot learn from the call whether an event
 * was delivered. Many senders take several neighbouring numbers of the same type, which makes
 * argument order the main thing to watch when calling or changing them.
 */
#pragma once
// The analytics service: every event goes out with playtime, numberOfRounds and xp_level in front of its
// own parameters. The typed senders build the lists of the events that several screens send.

#include <string>

#include "core/services/IGameService.h"
#include "online/ads/PlacementType.h"
#include "online/analytics/AnalyticsParameter.h"

namespace Kiro::Analytics {

// The base is virtual so that a class implementing several service interfaces this way holds one
// IGameService, not one for each. The methods are pure virtual: a sender added here must be
// overridden in an implementation before that class can be created.
class IFirebaseAnalytics : public virtual ZUB::Common::ServiceLocator::IGameService {
public:
    /// The caller's list is not changed; nothing is checked.
    virtual void InvokeEvent(AnalyticEvent eventType, const AnalyticsParameters& parameters) = 0;
    /// Switches collection on and sends app_active.
    virtual void Initialize() = 0;
    virtual void SendTutorialStartedAnalyticEvent(int tutorialId) = 0;
    // The index comes before the id. Both are int, so swapped arguments compile unnoticed.
    virtual void SendTutorialSegmentAnalyticEvent(int tutorialIndex, int tutorialId) = 0;
    virtual void SendTutorialEndedAnalyticEvent(int tutorialId) = 0;
    virtual void SendShopOpenAnalyticEvent(AnalyticShopSource analyticShopSource,
                                           AnalyticShopType analyticShopType, int coins, int gems) = 0;
    // Prices run cash, gems, coins, the reverse of the coins-then-gems order in
    // SendShopOpenAnalyticEvent.
    virtual void SendShopPurchaseStartedAnalyticEvent(AnalyticShopType analyticShopType,
                                                      const std::string& packageName, float currentCashCost,
                                                      float currentGemCost, float currentCoinCost) = 0;
    // The order changes inside this list: the three costs run cash, gem, coin, while the meter,
    // added and final pairs each put coins before gems.
    virtual void SendShopPurchaseConfirmedAnalyticEvent(AnalyticShopType analyticShopType,
                                                        const std::string& packageName, float cashCost,
                                                        float gemCost, float coinCost, int coinMeter,
                                                        int gemMeter, int coinsAdded, int gemsAdded,
                                                        int coinsFinal, int gemsFinal) = 0;
    // Takes the reason alone; the shop type and package are not among its arguments, unlike in the
    // started and confirmed events.
    virtual void SendShopPurchaseCanceledAnalyticEvent(const std::string& failureReason) = 0;
    virtual void SendBentoInfoPopUpAnalyticEvent(int bentoBoxTier, float unlockTime, int discardCoinCost,
                                                 int openGemCost) = 0;
    virtual void SendBentoDiscardAnalyticEvent(int bentoBoxTier, float unlockTime, int discardCoinCost,
                                               int openGemCost, const std::string& bentoDiscardType) = 0;
    // openGemCost is the third argument here but the fourth in the pop-up and discard events,
    // because this one has no discardCoinCost.
    virtual void SendBentoOpenAnalyticEvent(int bentoBoxTier, float unlockTime, int openGemCost,
                                            int bentoRewardsCoins, int bentoRewardsShards) = 0;
    virtual void SendBentoRewardSkippedAnalyticEvent() = 0;
    virtual void SendBentoRewardEndedAnalyticEvent() = 0;
    virtual void SendGearUnlockAnalyticEvent(const std::string& gearItemName,
                                             AnalyticGearUnlockType gearUnlockType, int unlockCost,
                                             int coinMeter) = 0;
    virtual void SendGearEquippedAnalyticEvent(const std::string& gearItemName,
                                               const std::string& gearCategory) = 0;
    virtual void SendGearPurchaseStartedAnalyticEvent(const std::string& gearItemName,
                                                      AnalyticGearUnlockType gearUnlockType, int unlockCost,
                                                      int coinMeter) = 0;
    // Takes the same four arguments in the same order as the started and unlock events.
    virtual void SendGearPurchaseCanceledAnalyticEvent(const std::string& gearItemName,
                                                       AnalyticGearUnlockType gearUnlockType, int unlockCost,
                                                       int coinMeter) = 0;
    /// The event given (game_paused_sfx, options_sfx) with sfx_enabled = turnOn.
    virtual void SendSfxAnalyticEvent(AnalyticEvent eventType, int turnOn) = 0;
    /// The event given (game_paused_music, options_music) with music_enabled = turnOn.
    virtual void SendMusicAnalyticEvent(AnalyticEvent eventType, int turnOn) = 0;
    virtual void SendRewardedVideoAdCompletedAnlyticEvent(Ad::PlacementType currentPlacementType) = 0;
    // Sixteen arguments, many of them neighbouring ints. Since int, bool and float convert to one
    // another silently, a shifted argument can still compile; check calls against this list one by
    // one.
    virtual void SendRoundEndAnalyticEvent(int collectedXP, const std::string& currentSegment,
                                           int collectedCoins, int currentChestIndex, int letterCountNomki,
                                           int letterCountKiro, int totalDistance, int reviveCounter,
                                           bool isFastForwardSelected, bool isShieldSelected, int bentoScore,
                                           float bentoFill, int totalCoins, int totalGems,
                                           float roundPlaytime, int distanceRecord) = 0;
};

}  // namespace Kiro::Analytics
