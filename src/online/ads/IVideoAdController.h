#pragma once
// Rewarded videos for revives and chest discards. Every outcome is raised on a later frame, never inside
// ShowRewardedAd; a showing watched to the reward raises AdRewardEarned twice (grant it once).

#include "core/services/IGameService.h"
#include "engine/scene/Event.h"
#include "online/ads/PlacementType.h"

namespace Kiro::Ad {

class IVideoAdController : public virtual ZUB::Common::ServiceLocator::IGameService {
public:
    /// The viewer earned the reward.
    virtual Engine::Event<>& AdRewardEarned() = 0;
    /// No video could be had: loading one failed, none was loaded when asked, or showing it failed.
    virtual Engine::Event<>& AdRewardFailed() = 0;
    /// The video was closed without the reward.
    virtual Engine::Event<>& AdRewardClosed() = 0;
    /// An ad is ready to show.
    virtual bool IsLoaded() = 0;
    virtual void ShowRewardedAd(PlacementType placementType) = 0;
};

}  // namespace Kiro::Ad
