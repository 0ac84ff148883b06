/*
 * Runs the home screen and routes its buttons. Activation subscribes to the buttons and the chest
 * reward screen, then shows the main interface, the counters and the cooking sound; deactivation
 * takes back all of these but the counters. Most handlers just change to another state through
 * Fsm. The start button is different: it prepares the run, starts the fade and raises an event,
 * leaving the state machine where it is.
 */
#include "meta/flow/State_Meta_Main.h"

#include "core/audio/IMusic.h"
#include "core/audio/ISfx.h"
#include "core/audio/SfxData.h"
#include "core/events/IEvent.h"
#include "core/fsm/FSM_StateManager.h"
#include "core/game/GameData.h"
#include "core/game/IGame.h"
#include "core/game/ILevelCollector.h"
#include "creatures/letters/IWordsCollector.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "meta/chests/ChestData.h"
#include "meta/chests/ChestRewardScreenController.h"
#include "meta/chests/ChestScreenController.h"
#include "meta/economy/ICurrencyManager.h"
#include "meta/economy/MetaData.h"
#include "meta/flow/IMetaUI.h"
#include "meta/flow/MetaController.h"
#include "meta/flow/MetaUIController.h"
#include "meta/flow/State_Meta_ChestReward.h"
#include "meta/flow/State_Meta_Customization.h"
#include "meta/flow/State_Meta_LevelCollectSequence.h"
#include "meta/flow/State_Meta_Options.h"
#include "meta/flow/State_Meta_Shop.h"
#include "meta/gear/CharacterData.h"
#include "online/analytics/IFirebaseAnalytics.h"
#include "rider/appearance/PlayerUIController.h"
#include "screens/overlay/IOverlayUI.h"

namespace Kiro::Meta {

REGISTER_COMPONENT(State_Meta_Main, "Kiro.Meta.State_Meta_Main");

MetaUIController* State_Meta_Main::Hub() const { return Ctrl ? Ctrl->MetaUICtrl().Get() : nullptr; }

void State_Meta_Main::OnActivate() {
    State_Meta_Base::OnActivate();
    if (auto* hub = Hub()) hub->ShowMain(true);
    if (CurrencyCtrl) {
        CurrencyCtrl->ShowCurrency(CurrencyType::Coin);
        CurrencyCtrl->ShowCurrency(CurrencyType::Gem);
    }
    // Switched on here and off in OnDeactivate, so the sound is tied to this state and not to the
    // chest row being visible.
    if (auto row = MetaUICtrl ? MetaUICtrl->ChestScreenCtrl() : Engine::Ref<ChestScreenController>{})
        row->PlayBentoCookingAudio(true);
}

void State_Meta_Main::OnDeactivate() {
    // Handlers go first, so nothing that hiding the interface might trigger can reach this state.
    State_Meta_Base::OnDeactivate();
    if (auto* hub = Hub()) hub->ShowMain(false);
    if (auto row = MetaUICtrl ? MetaUICtrl->ChestScreenCtrl() : Engine::Ref<ChestScreenController>{})
        row->PlayBentoCookingAudio(false);
}

void State_Meta_Main::OnUpdate() {
    const bool l = Engine::Input::GetKeyDown(Engine::Key::L);
    // L wins when both keys go down in the same frame, so a single made-up run is built.
    const bool c = !l && Engine::Input::GetKeyDown(Engine::Key::C);
    if ((!l && !c) || !LevelCollector || !Data || Data->allChests.empty() || !Data->allChests[0] || !Fsm)
        return;
    // A made-up run that earned the first tier: its ingredients go through the tally's own chest test.
    LevelCollector->Initialize();
    // Only L adds coins and XP. A C run has just the ingredients, so after Initialize its tally
    // holds what a chest needs and no score added here.
    if (l) {
        LevelCollector->AddCoinScore(100);
        LevelCollector->AddXPScore(600);
    }
    LevelCollector->AddCollectedIngredient(Data->allChests[0]->ingredientsNeeded);
    if (l && WordsCollector) {
        // ...that also spelt out a fresh title word, letter by letter.
        WordsCollector->Initialize();
        for (char letter : WordsCollector->GetCurrentWord()) WordsCollector->PlayerPickedLetter(letter);
    }
    if (l && Data->letterChest) LevelCollector->SetCollectedRewards(Data->letterChest->GetRewards());
    // CollectSequence reads this flag to choose its exit, so clearing it sends a run that brought
    // a chest on to the chest tutorial.
    if (c && GameCtrl && GameCtrl->Data()) GameCtrl->Data()->isMetaChestTutorialPlayed = false;
    // Comes last because the collection state reads the tally filled above.
    Fsm->ChangeState<State_Meta_LevelCollectSequence>();
}

void State_Meta_Main::OnChestRewardScreenShown() {
    if (Fsm) Fsm->ChangeState<State_Meta_ChestReward>();
}

// Called by the base's OnActivate, before ShowMain. A button added here also needs its line in
// UnregisterEvents, or its handler stays subscribed and is added again on the next visit.
void State_Meta_Main::RegisterEvents() {
    auto* hub = Hub();
    if (!hub) return;
    if (auto button = hub->KiroBtn()) button->onClick.Subscribe(this, &State_Meta_Main::OnKiroButtonPressed);
    if (auto button = hub->ChestsFullInfoCancelBtn())
        button->onClick.Subscribe(this, &State_Meta_Main::OnChestsFullInfoCancel);
    if (auto screen = hub->ChestRewardScreenCtrl())
        screen->ChestRewardScreenShown.Subscribe(this, &State_Meta_Main::OnChestRewardScreenShown);
    if (auto button = hub->OptionBtn())
        button->onClick.Subscribe(this, &State_Meta_Main::OnOptionButtonPressed);
    if (auto button = hub->CustomizationBtn())
        button->onClick.Subscribe(this, &State_Meta_Main::OnCustomizationIconButtonPressed);
    if (auto button = hub->ShopBtn()) button->onClick.Subscribe(this, &State_Meta_Main::OnShopButtonPressed);
    if (auto button = GearsButton())
        button->onClick.Subscribe(this, &State_Meta_Main::OnCustomizationCharacterButtonPressed);
}

// Clear empties a button's whole subscriber list, so a listener added elsewhere would not outlast
// this state either. The reward screen's event loses only this state's handler.
void State_Meta_Main::UnregisterEvents() {
    auto* hub = Hub();
    if (!hub) return;
    if (auto button = hub->KiroBtn()) button->onClick.Clear();
    if (auto button = hub->ChestsFullInfoCancelBtn()) button->onClick.Clear();
    if (auto screen = hub->ChestRewardScreenCtrl())
        screen->ChestRewardScreenShown.Unsubscribe(this, &State_Meta_Main::OnChestRewardScreenShown);
    if (auto button = hub->OptionBtn()) button->onClick.Clear();
    if (auto button = hub->CustomizationBtn()) button->onClick.Clear();
    if (auto button = hub->ShopBtn()) button->onClick.Clear();
    if (auto button = GearsButton()) button->onClick.Clear();
}

Engine::Ref<Engine::Button> State_Meta_Main::GearsButton() const {
    auto display = Ctrl ? Ctrl->PlayerUiCtrl() : nullptr;
    return display ? display->GearsButton() : nullptr;
}

void State_Meta_Main::OnKiroButtonPressed() {
    // The game's meta data is preferred, and the state's own Data serves only when there is no
    // game service. If the chosen one is null, the press has no effect.
    auto meta = GameCtrl ? GameCtrl->MetaData() : Data;
    if (!meta) return;
    // Nothing more is pressed on the way out: the blocker stays until the meta root is gone.
    if (MetaUICtrl) MetaUICtrl->ActivateBlockerObj(true, false);
    auto character = meta->GetSelectedCharacter();
    if (SfxCtrl && SfxCtrl->Data()) {
        // Without a selected character the male sound plays.
        const bool female = character && character->sex == CharacterSex::Female;
        SfxCtrl->Play(female ? &SfxCtrl->Data()->sfxKiroButtonFemale : &SfxCtrl->Data()->sfxKiroButtonMale,
                      false, true);
    }
    if (MusicCtrl) MusicCtrl->Stop(&meta->metaMusic, false);
    // Marks the modifier for the coming run; State_Meta_LevelCollectSequence uses it up when the
    // flow returns there.
    meta->MarkModifierInPlay();
    if (GameCtrl) GameCtrl->SetGameplay(meta->allEndlessGameplays);
    // Started together with the fade below; its 0.99 s wait ends just short of the 1 handed to
    // FadeInBlackScreen.
    StartRoutine(ClearCharacterDisplayLate());
    if (OverlayUICtrl) OverlayUICtrl->FadeInBlackScreen(1);
    // Raised last, so whoever handles it finds the modifier marked and the gameplay set.
    if (EventCtrl) EventCtrl->InvokeGoKiroPressed();
}

Engine::Routine State_Meta_Main::ClearCharacterDisplayLate() {
    co_await Engine::Wait(0.99f);
    // The display is looked up only after the wait, so one that has gone in the meantime is
    // skipped.
    if (auto display = Ctrl ? Ctrl->PlayerUiCtrl() : nullptr) display->ClearRenderTexture();
}

void State_Meta_Main::OnOptionButtonPressed() {
    if (Fsm) Fsm->ChangeState<State_Meta_Options>();
}

// Differs from the character button's handler only in the source it reports; both then share
// OnCustomizationButtonPressed, so a further entry point needs just its own event.
void State_Meta_Main::OnCustomizationIconButtonPressed() {
    if (AnalyticsCtrl)
        AnalyticsCtrl->InvokeEvent(Analytics::AnalyticEvent::gear_screen_open,
                                   {{Analytics::AnalyticParam::gear_source, "Icon"}});
    OnCustomizationButtonPressed();
}

void State_Meta_Main::OnCustomizationCharacterButtonPressed() {
    if (AnalyticsCtrl)
        AnalyticsCtrl->InvokeEvent(Analytics::AnalyticEvent::gear_screen_open,
                                   {{Analytics::AnalyticParam::gear_source, "Kiroer"}});
    OnCustomizationButtonPressed();
}

void State_Meta_Main::OnCustomizationButtonPressed() {
    if (Fsm) Fsm->ChangeState<State_Meta_Customization>();
}

void State_Meta_Main::OnShopButtonPressed() {
    // The event carries the coin and gem balances, so it needs the currency service too. The shop
    // opens whether or not it is sent.
    if (AnalyticsCtrl && CurrencyCtrl)
        AnalyticsCtrl->SendShopOpenAnalyticEvent(Analytics::AnalyticShopSource::mainIcon,
                                                 Analytics::AnalyticShopType::main,
                                                 CurrencyCtrl->GetAvailableAmount(CurrencyType::Coin),
                                                 CurrencyCtrl->GetAvailableAmount(CurrencyType::Gem));
    if (Fsm) Fsm->ChangeState<State_Meta_Shop>();
}

// Closes the full-row info in place; the state does not change.
void State_Meta_Main::OnChestsFullInfoCancel() {
    if (auto* hub = Hub()) hub->ShowFullChestInfo(false);
}

}  // namespace Kiro::Meta
