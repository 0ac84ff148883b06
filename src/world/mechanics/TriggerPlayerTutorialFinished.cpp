#include "world/mechanics/TriggerPlayerTutorialFinished.h"

#include "core/events/IEvent.h"
#include "core/game/GameData.h"
#include "core/game/IGame.h"
#include "online/analytics/IFirebaseAnalytics.h"
#include "world/level/ILevel.h"

namespace Kiro::Level {

REGISTER_COMPONENT(TriggerPlayerTutorialFinished, "Kiro.Level.TriggerPlayerTutorialFinished");

namespace {
constexpr int OnWaveTutorialId = 2;
}

void TriggerPlayerTutorialFinished::OnPlayerEntered(Engine::Ref<Player::IPlayer>) {
    if (AnalyticsCtrl) AnalyticsCtrl->SendTutorialEndedAnalyticEvent(OnWaveTutorialId);
    // Saved with the game data at the next save.
    if (GameCtrl && GameCtrl->Data()) GameCtrl->Data()->isOnWaveTutorialPlayed = true;
    // The tutorial's distance does not count.
    if (LevelCtrl) LevelCtrl->SetTotalDistance(0);
    if (EventCtrl) EventCtrl->InvokeWaveTutorialFinished();
}

}  // namespace Kiro::Level
