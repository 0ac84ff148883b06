#pragma once
// Rewarded videos on this device. The "video" is a short card of our own, the template
// screens/overlay/video-ad, that says it stands in for an advert, counts down and can be closed at any
// time; only a card watched to the end earns the reward. While it shows the application is paused, as
// on a phone: the card is updated from the runtime's WhilePaused hooks on the local clock, and the game
// resumes before the result arrives. A test can make the kit fail in each way a vendor's can.

#include <memory>
#include <string>

#include "backends/IVideoAdsBackend.h"

namespace Backends::Local {

class LocalVideoAds : public IVideoAdsBackend {
public:
    static constexpr const char* CardTemplate = "screens/overlay/video-ad";
    /// The runtime's pause hold while the card shows.
    static constexpr const char* Hold = "video";

    enum class Fault {
        None,
        NotInitialised,  // the kit never finishes starting; every load fails
        FailedLoad,      // every load fails (no ad to fill the unit)
        FailedShow,      // every show fails
    };

    /// What every ad of this kit reads.
    struct Settings {
        Fault fault = Fault::None;
        double seconds = 5;  // the card's countdown, seconds of the local clock
        bool initialised = false;
    };

    LocalVideoAds();
    ~LocalVideoAds() override;

    Engine::Request<std::string> Initialize() override;
    std::shared_ptr<IRewardedAd> CreateRewardedAd(std::string_view adUnit) override;

    Settings& Setup();
    /// The card showing now, for tests and tools: true while one is up.
    bool IsShowing() const;
    /// Ends the showing card as its close button does (watched to the end or not).
    void CloseCard();

    struct Kit;

private:
    std::shared_ptr<Kit> kit;
};

}  // namespace Backends::Local
