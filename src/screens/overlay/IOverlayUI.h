#pragma once
// The overlay layer shared by the run and the meta screen, as far as the game flow calls it.

#include <string>

#include "core/services/IGameService.h"
#include "engine/scene/Event.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace Kiro::UI {

enum class ScreenSide : int { Left = 0, Right = 1 };

/// The guide character who talks in the tutorials.
class GrannyController {
public:
    virtual ~GrannyController() = default;
    /// Thumb position in fractions of the reference resolution; the bubble's sizes in reference pixels.
    virtual void Show(const std::string& text, ScreenSide screenSide, glm::vec2 thumbPos, bool showThumb,
                      bool showBlocker, float speechBubbleHeightPos, float speechBubbleHeight,
                      float speechBubbleWidth) = 0;
    virtual void Hide() = 0;
};

/// The thumb hint that shows where to press.
class ThumbController {
public:
    virtual ~ThumbController() = default;
    /// x, y in fractions of the reference resolution.
    virtual void Show(glm::vec2 screenPos) = 0;
    virtual void Hide() = 0;
};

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
    /// A text on the info panel for `duration` seconds of game time, then a fade.
    virtual void ShowOverlayInfo(const std::string& /*text*/, float /*duration*/, float /*opacity*/,
                                 float /*fontSize*/) {}
    virtual GrannyController* GrannyCtrl() { return nullptr; }
    virtual ThumbController* ThumbCtrl() { return nullptr; }
};

}  // namespace Kiro::UI
