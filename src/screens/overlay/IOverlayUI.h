#pragma once
// The overlay layer that lives for the whole game, above the run and the meta screens: the black screen
// of every scene change, the hit flash, the loading blocker, the info text, the guide and its thumb, the
// purchase popups and the debug menu.

#include <string>

#include "core/services/IGameService.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"

namespace Kiro::Meta {
class ShopItemData;
enum class ShopItemType;
}  // namespace Kiro::Meta

namespace Kiro::UI {

class DebugMenue;
class GrannyController;
class ThumbController;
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
    virtual Engine::Ref<DebugMenue> DebugMenueCtrl() = 0;
    virtual Engine::Ref<OutOfCurrencyScreenController> OutOfCurrencyScreenCtrl() = 0;
    /// Nullptr while the overlay has no such screen.
    virtual IWaitForConnectionScreen* WaitForConnectionScreenCtrl() = 0;
    virtual Engine::Ref<GrannyController> GrannyCtrl() = 0;
    virtual Engine::Ref<ThumbController> ThumbCtrl() = 0;

    /// The full-screen black image opaque and visible at once.
    virtual void SetToBlack() = 0;
    /// Black fades in over the duration, in real seconds, and stays.
    virtual void FadeInBlackScreen(float duration) = 0;
    /// Black fades out over the duration, in real seconds, and is switched off the same duration later
    /// in game time.
    virtual void FadeOutBlackScreen(float duration) = 0;
    /// A centred text: fades in to `opacity` (0..1), holds `duration` game seconds, fades out over 1 s.
    virtual void ShowOverlayInfo(const std::string& text, float duration, float opacity, float fontSize) = 0;

    virtual void ShowPurchaseSucceeded(Engine::Ref<Meta::ShopItemData> shopItemData) = 0;
    /// The item type is not looked at.
    virtual void ShowPurchaseCanceled(Meta::ShopItemType shopItemType) = 0;
    virtual void ShowPurchaseFailed(Meta::ShopItemType shopItemType) = 0;
    /// Holds the full-screen loading blocker on or off.
    virtual void ShowLoadingScreen(bool show) = 0;
};

}  // namespace Kiro::UI
