#pragma once
// The catalogue of the event hub, once: each row is
//     KIRO_HUB_EVENT(Name, OnInterface, RaiseOnInterface, RaiseName, argument types...)
// OnInterface says whether IEvent offers the subscribe pair; RaiseOnInterface whether it offers the raise.
// Argument types are forward-declared in ForwardTypes.h.

#define KIRO_HUB_EVENTS(KIRO_HUB_EVENT)                                                                      \
    KIRO_HUB_EVENT(MetaLoaded, false, false, InvokeMetaLoaded, Engine::Ref<Kiro::Meta::IMetaUI>)             \
    KIRO_HUB_EVENT(GoKiroPressed, true, true, InvokeGoKiroPressed)                                           \
    KIRO_HUB_EVENT(GoToMetaPressed, true, true, InvokeGoToMetaPressed)                                       \
    KIRO_HUB_EVENT(ShowDebugButtons, true, true, InvokeShowDebugButtons, bool)                               \
    KIRO_HUB_EVENT(WaveTutorialFinished, true, true, InvokeWaveTutorialFinished)                             \
    KIRO_HUB_EVENT(GameReset, true, true, InvokeGameReset)                                                   \
    KIRO_HUB_EVENT(AudioMusicOptionChanged, true, true, InvokeAudioMusicOptionChanged, bool)                 \
    KIRO_HUB_EVENT(AudioSfxOptionChanged, true, true, InvokeAudioSfxOptionChanged, bool)                     \
    KIRO_HUB_EVENT(PlayerUpgraded, true, true, InvokePlayerUpgraded, int)                                    \
    KIRO_HUB_EVENT(IngredientUpdated, false, true, InvokeIngredientUpdated,                                  \
                   Engine::Ref<Kiro::Meta::IngredientData>)                                                  \
    KIRO_HUB_EVENT(CurrencyUpdated, true, true, InvokeCurrencyUpdated,                                       \
                   Engine::Ref<Kiro::Meta::CurrencyData>)                                                    \
    KIRO_HUB_EVENT(ChestRewardsCollected, false, false, InvokeChestRewardsCollected)                         \
    KIRO_HUB_EVENT(CharacterCustomizationChanged, true, true, InvokeCharacterCustomizationChanged)           \
    KIRO_HUB_EVENT(CharacterCustomizationPreviewChanged, true, true,                                         \
                   InvokeCharacterCustomizationPreviewChanged, Kiro::Meta::CustomizationCategory)            \
    KIRO_HUB_EVENT(CharacterChanged, true, true, InvokeCharacterChanged, bool)                               \
    KIRO_HUB_EVENT(PurchaseSucceededScreenShown, true, true, InvokePurchaseSucceededScreenShown)             \
    KIRO_HUB_EVENT(PurchaseSucceededScreenClosed, true, true, InvokePurchaseSucceededScreenClosed)           \
    KIRO_HUB_EVENT(PurchaseCanceledScreenShown, false, true, InvokePurchaseCanceledScreenShown)              \
    KIRO_HUB_EVENT(PurchaseCanceledScreenClosed, false, true, InvokePurchaseCanceledScreenClosed)            \
    KIRO_HUB_EVENT(PurchaseFailedScreenShown, false, true, InvokePurchaseFailedScreenShown)                  \
    KIRO_HUB_EVENT(PurchaseFailedScreenClosed, true, true, InvokePurchaseFailedScreenClosed)                 \
    KIRO_HUB_EVENT(PurchaseCurrencyConfirmed, true, true, InvokePurchaseCurrencyConfirmed)                   \
    KIRO_HUB_EVENT(PurchaseCurrencyCancelled, true, true, InvokePurchaseCurrencyCancelled)                   \
    KIRO_HUB_EVENT(PurchaseCurrencyPressed, true, true, InvokePurchaseCurrencyPressed,                       \
                   Engine::Ref<Kiro::Meta::ShopItemData>)                                                    \
    KIRO_HUB_EVENT(LevelLoaded, true, true, InvokeLevelLoaded, Engine::Ref<Kiro::Level::ILevel>)             \
    KIRO_HUB_EVENT(LevelStarted, true, true, InvokeLevelStarted)                                             \
    KIRO_HUB_EVENT(LevelBoosterSelectContinuePressed, false, false, InvokeLevelBoosterSelectContinuePressed) \
    KIRO_HUB_EVENT(LevelMissionStarted, true, true, InvokeLevelMissionStarted)                               \
    KIRO_HUB_EVENT(LevelFastForwardEntered, true, true, InvokeFastForwardEntered)                            \
    KIRO_HUB_EVENT(LevelFastForwardExited, true, true, InvokeFastForwardExited)                              \
    KIRO_HUB_EVENT(LevelHighscoreGoalSpawned, true, true, InvokeLevelHighscoreGoalSpawned,                   \
                   Engine::Ref<Kiro::Level::LevelHighScoreController>)                                       \
    KIRO_HUB_EVENT(LevelPaused, true, true, InvokeLevelPaused)                                               \
    KIRO_HUB_EVENT(LevelUnpaused, true, true, InvokeLevelUnpaused)                                           \
    KIRO_HUB_EVENT(LevelFastForwardMaximumUnlocked, false, true, InvokeLevelFastForwardMaximumUnlocked)      \
    KIRO_HUB_EVENT(PlayerRevived, true, true, InvokePlayerRevived)                                           \
    KIRO_HUB_EVENT(PlayerReviveCountdownStarted, true, true, InvokePlayerReviveCountdownStarted)             \
    KIRO_HUB_EVENT(PlayerDroppedFromBoat, true, true, InvokePlayerDroppedFromBoat,                           \
                   Engine::Ref<Kiro::Player::IPlayer>)                                                       \
    KIRO_HUB_EVENT(PlayerSpawned, true, true, InvokePlayerSpawned, Engine::Ref<Kiro::Player::IPlayer>)       \
    KIRO_HUB_EVENT(PlayerDied, true, true, InvokePlayerDied, Engine::Ref<Kiro::Player::IPlayer>)             \
    KIRO_HUB_EVENT(PlayerHit, true, true, InvokePlayerHit, Engine::Ref<Kiro::Player::IPlayer>, int,          \
                   Kiro::Player::PlayerHitType)                                                              \
    KIRO_HUB_EVENT(PlayerEnteredDiving, true, true, InvokePlayerEnteredDiving)                               \
    KIRO_HUB_EVENT(PlayerExitedDiving, true, true, InvokePlayerExitedDiving)                                 \
    KIRO_HUB_EVENT(PlayerIngredientAdded, true, true, InvokePlayerIngredientAdded,                           \
                   Engine::Ref<Kiro::Meta::IngredientData>, int)                                             \
    KIRO_HUB_EVENT(PlayerFishRemoved, true, false, InvokePlayerFishRemoved,                                  \
                   Engine::Ref<Kiro::Pickup::Fish::FishData>)                                                \
    KIRO_HUB_EVENT(PlayerEnteredSegment, true, true, InvokePlayerEnteredSegment,                             \
                   Engine::Ref<Kiro::Segment::SegmentController>)                                            \
    KIRO_HUB_EVENT(PlayerEnteredBoss, true, true, InvokePlayerEnteredBoss)                                   \
    KIRO_HUB_EVENT(PlayerKilledBoss, true, true, InvokePlayerKilledBoss)                                     \
    KIRO_HUB_EVENT(PlayerTouchedAmmo, true, true, InvokePlayerTouchedAmmo)                                   \
    KIRO_HUB_EVENT(PlayerPassedHighscore, true, true, InvokePlayerPassedHighscore,                           \
                   Engine::Ref<Kiro::Level::LevelHighScoreController>)                                       \
    KIRO_HUB_EVENT(PlayerReachedNewHighscore, true, true, InvokePlayerReachedNewHighscore)                   \
    KIRO_HUB_EVENT(PlayerPickedLetter, true, true, InvokePlayerPickedLetter, char)                           \
    KIRO_HUB_EVENT(PlayerEnteredBoat, true, true, InvokePlayerEnteredBoat)                                   \
    KIRO_HUB_EVENT(PlayerBoatArrived, false, true, InvokePlayerBoatArrived)                                  \
    KIRO_HUB_EVENT(PlayerBoosterSelected, true, true, InvokeBoosterSelected, Kiro::Meta::BoosterType)        \
    KIRO_HUB_EVENT(PlayerEnteredNewGameplay, true, true, InvokePlayerEnteredNewGameplay)
