#pragma once
// The overlay layer that lives for the whole game, above the run and the meta screens: the black screen
// of every scene change, the hit flash, the loading blocker, the info text, the guide and its thumb, the
// purchase popups and the debug menu. The guide and the thumb come with it, as callers use them through
// the getters. Beyond the black screen and the connection screen, the operations have defaults that do
// nothing, for stand-ins in tests.

#include <string>

#include "core/services/IGameService.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "screens/overlay/GrannyController.h"
#include "screens/overlay/ThumbController.h"

namespace Kiro::Meta {
class ShopItemData;
enum class ShopItemType;
}  // namespace Kiro::Meta

namespace Kiro::UI {

class DebugMenue;
class OutOfCurrencyScreenController;

/// The overlay's wait-for-connection screen.
class IWaitForConnectionScreen {
public:
    virtual ~IWaitForConnectionScreen() = default;
    virtual Engine::Event<>& TryAgainPressed() = 0;
    virtual void SetActive(bool active) = 0;
};

class IOverlayUI : public virtual ZUB::Common::ServiceLocator::IGameService {
public:
    // The overlay's parts; nullptr while it has none.
    virtual DebugMenue* DebugMenueCtrl() { return nullptr; }
    virtual OutOfCurrencyScreenController* OutOfCurrencyScreenCtrl() { return nullptr; }
    virtual IWaitForConnectionScreen* WaitForConnectionScreenCtrl() = 0;
    virtual GrannyController* GrannyCtrl() { return nullptr; }
    virtual ThumbController* ThumbCtrl() { return nullptr; }

    /// The full-screen black image opaque and visible at once.
    virtual void SetToBlack() = 0;
    /// Black fades in over the duration, in real seconds, and stays.
    virtual void FadeInBlackScreen(float duration) = 0;
    /// Black fades out over the duration, in real seconds, and is switched off the same duration later
    /// in game time.
    virtual void FadeOutBlackScreen(float duration) = 0;
    /// A centred text: fades in to `opacity` (0..1), holds `duration` game seconds, fades out over 1 s.
    virtual void ShowOverlayInfo(const std::string& /*text*/, float /*duration*/, float /*opacity*/,
                                 float /*fontSize*/) {}

    virtual void ShowPurchaseSucceeded(Engine::Ref<Meta::ShopItemData> /*shopItemData*/) {}
    /// The item type is not looked at.
    virtual void ShowPurchaseCanceled(Meta::ShopItemType /*shopItemType*/) {}
    virtual void ShowPurchaseFailed(Meta::ShopItemType /*shopItemType*/) {}
    /// Holds the full-screen loading blocker on or off.
    virtual void ShowLoadingScreen(bool /*show*/) {}
};

}  // namespace Kiro::UI
