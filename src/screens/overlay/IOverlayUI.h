#pragma once
// The overlay layer shared by the run and the meta screen, as far as the game flow calls it.

#include <string>

#include "core/services/IGameService.h"
#include "engine/scene/Event.h"

namespace Kiro::UI {

/// The overlay's wait-for-connection screen.
class IWaitForConnectionScreen {
public:
    virtual ~IWaitForConnectionScreen() = default;
    virtual Engine::Event<>& TryAgainPressed() = 0;
    virtual void SetActive(bool active) = 0;
};

class IOverlayUI : public virtual ZUB::Common::ServiceLocator::IGameService {
public:
    /// The full-screen black image opaque and visible at once.
    virtual void SetToBlack() = 0;
    /// Black fades in over the duration, in real seconds.
    virtual void FadeInBlackScreen(float duration) = 0;
    /// Black fades out over the duration, in real seconds.
    virtual void FadeOutBlackScreen(float duration) = 0;
    virtual IWaitForConnectionScreen* WaitForConnectionScreenCtrl() = 0;
    /// Shows the text on the info panel at that font size and opacity for `duration` scaled seconds,
    /// then fades it out.
    virtual void ShowOverlayInfo(const std::string& /*text*/, float /*duration*/, float /*opacity*/,
                                 float /*fontSize*/) {}
};

}  // namespace Kiro::UI
