/*
 * Runs the gear screen from opening to closing: Show resets it to the worn gear and hooks up the
 * controls, and Hide takes those hooks off again. Tab changes and a closed chest screen lead
 * through Refresh to RebuildGrid, which makes the tiles and hands the selected item to the info
 * panel. The arrows and direct choices go through ChooseCharacter, which marks one entry of the
 * shared meta data and raises the events for the name and the preview. The marks isSelected and
 * isEquipped live on the shared items, not on the tiles, so they outlast a rebuild.
 */
#include "meta/gear/CustomizationScreenController.h"

#include "core/audio/ISfx.h"
#include "core/audio/SfxData.h"
#include "core/events/IEvent.h"
#include "core/game/IGame.h"
#include "core/services/ServiceLocator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Fade.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "meta/chests/ChestRewardScreenController.h"
#include "meta/economy/MetaData.h"
#include "meta/flow/IMetaUI.h"
#include "meta/gear/CharacterData.h"
#include "meta/gear/CustomizableObjectController.h"
#include "meta/gear/CustomizationData.h"
#include "meta/gear/CustomizationInfoScreen.h"
#include "online/analytics/IFirebaseAnalytics.h"

namespace Kiro::Meta::Customization {

REGISTER_COMPONENT(CustomizationScreenController, "Kiro.Meta.Customization.CustomizationScreenController");

using ZUB::Common::ServiceLocator::ServiceLocator;

namespace {
// Handler ids of the tabs and character toggles, for their lambdas.
constexpr int ToggleHandler = 1;
}  // namespace

void CustomizationScreenController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(backButton));
    fields.Optional(FIELD(leftCharacterButton));
    fields.Optional(FIELD(rightCharacterButton));
    fields.Required(FIELD(headToggle));
    fields.Required(FIELD(upperBodyToggle));
    fields.Required(FIELD(lowerBodyToggle));
    fields.Required(FIELD(boardToggle));
    fields.Optional(FIELD(dirudorToggle));
    fields.Optional(FIELD(vedeToggle));
    fields.Required(FIELD(customizableObjectContainer));
    fields.Required(FIELD(customizableObjectPrefab));
    fields.Optional(FIELD(characterNameText));
    fields.Required(FIELD(infoScreenCtrl));
    fields.Optional(FIELD(scrollRect));
    fields.Optional(FIELD(gridLayout));
    fields.Optional(FIELD(canvasGroup));
    fields.State(FIELD(SelectedCategory));
    fields.State(FIELD(selectedCharacterIndex));
}

void CustomizationScreenController::OnCreate() {
    eventCtrl = ServiceLocator::Find<Events::IEvent>();
    gameCtrl = ServiceLocator::Find<Game::IGame>();
    sfxCtrl = ServiceLocator::Find<Audio::ISfx>();
    analyticsCtrl = ServiceLocator::Find<Analytics::IFirebaseAnalytics>();
}

// Tied to enabling, while the tabs, arrows and character toggles are tied to Show and Hide. Once
// the screen is open, the name label is updated only through CharacterChanged.
void CustomizationScreenController::OnEnable() {
    if (eventCtrl)
        eventCtrl->CharacterChanged().Subscribe(this, &CustomizationScreenController::OnCharacterChanged);
    if (backButton) backButton->onClick.Subscribe(this, &CustomizationScreenController::OnBackButtonPressed);
}

void CustomizationScreenController::OnDisable() {
    if (eventCtrl)
        eventCtrl->CharacterChanged().Unsubscribe(this, &CustomizationScreenController::OnCharacterChanged);
    if (backButton) backButton->onClick.Clear();
}

// metaUICtrl is looked up here alone, so the chest screen subscription in Show needs this call to
// have come first.
void CustomizationScreenController::Initialize(MetaData& data) {
    metaData = data;
    metaUICtrl = ServiceLocator::Find<IMetaUI>();
}

std::vector<Engine::Toggle*> CustomizationScreenController::CategoryToggles() const {
    return {headToggle.Get(), upperBodyToggle.Get(), lowerBodyToggle.Get(), boardToggle.Get()};
}

void CustomizationScreenController::Show() {
    if (!metaData && gameCtrl) metaData = gameCtrl->MetaData();
    // Transparent before it becomes active, so the fade of 0.6 seconds starts from nothing and not
    // from a fully drawn screen.
    if (canvasGroup) canvasGroup->alpha = 0;
    object().SetActive(true);
    if (canvasGroup) Engine::Fade::Alpha(*canvasGroup, 1, 0.6f);

    SelectedCategory = CustomizationCategory::Head;
    if (headToggle) headToggle->SetIsOn(true, false);

    // The preview starts from the worn gear.
    for (auto& item : GetAllItems()) item->isSelected = item->isEquipped;
    if (infoScreenCtrl)
        for (auto& item : ItemsOf(CustomizationCategory::Head))
            if (item && item->isEquipped) infoScreenCtrl->Initialize(*this, item);

    // The grid ends on the heads; the info panel on the selected head, or the last other one selected.
    RebuildGrid(ItemsOf(CustomizationCategory::UpperBody));
    RebuildGrid(ItemsOf(CustomizationCategory::LowerBody));
    RebuildGrid(ItemsOf(CustomizationCategory::Board));
    RebuildGrid(ItemsOf(CustomizationCategory::Head));
    if (headToggle) ScaleToggle(*headToggle);

    // Index 0 stands when the selected character is not found in the list.
    selectedCharacterIndex = 0;
    if (metaData)
        for (std::size_t i = 0; i < metaData->allCharacters.size(); ++i)
            if (metaData->allCharacters[i] == metaData->GetSelectedCharacter()) {
                selectedCharacterIndex = static_cast<int>(i);
                break;
            }
    UpdateCharacterName();
    // Set before the toggle handlers are subscribed below, so bringing the toggles into line on
    // opening does not choose a character again.
    UpdateCharacterToggles();

    // Gear won from a chest shows on the tiles once its reward screen closes.
    if (auto screen =
            metaUICtrl ? metaUICtrl->ChestRewardScreenCtrl() : Engine::Ref<ChestRewardScreenController>{})
        screen->ChestRewardScreenClosed.Subscribe(this, &CustomizationScreenController::Refresh);
    // Refresh holds the same pairs of tab and list. A new category needs an entry in both, and
    // also in CategoryToggles and GetAllItems.
    const std::pair<Engine::Toggle*, CustomizationCategory> tabs[] = {
        {headToggle.Get(), CustomizationCategory::Head},
        {upperBodyToggle.Get(), CustomizationCategory::UpperBody},
        {lowerBodyToggle.Get(), CustomizationCategory::LowerBody},
        {boardToggle.Get(), CustomizationCategory::Board},
    };
    for (auto [toggle, category] : tabs) {
        if (!toggle) continue;
        toggle->onValueChanged.Subscribe(this, ToggleHandler, [this, toggle, category](bool) {
            OnCategoryToggleChanged(category, *toggle);
        });
    }
    if (leftCharacterButton)
        leftCharacterButton->onClick.Subscribe(this, &CustomizationScreenController::PreviousCharacter);
    if (rightCharacterButton)
        rightCharacterButton->onClick.Subscribe(this, &CustomizationScreenController::NextCharacter);
    // The two direct choices stand for fixed places in allCharacters, 0 here and 1 below, so the
    // order of that list matters. They store the index themselves, so that the arrows go on from
    // the character chosen here.
    if (dirudorToggle)
        dirudorToggle->onValueChanged.Subscribe(this, ToggleHandler, [this](bool) {
            selectedCharacterIndex = 0;
            ChooseCharacter(0);
            PlayCharacterChangedSound();
        });
    if (vedeToggle)
        vedeToggle->onValueChanged.Subscribe(this, ToggleHandler, [this](bool) {
            selectedCharacterIndex = 1;
            ChooseCharacter(1);
            PlayCharacterChangedSound();
        });
}

// Undoes the subscriptions made by Show, so each Show needs its Hide. The back button is not among
// them, as OnDisable looks after it.
void CustomizationScreenController::Hide() {
    object().SetActive(false);
    if (auto screen =
            metaUICtrl ? metaUICtrl->ChestRewardScreenCtrl() : Engine::Ref<ChestRewardScreenController>{})
        screen->ChestRewardScreenClosed.Unsubscribe(this, &CustomizationScreenController::Refresh);
    for (auto* toggle : CategoryToggles())
        if (toggle) toggle->onValueChanged.Clear();
    for (auto* toggle : {dirudorToggle.Get(), vedeToggle.Get()})
        if (toggle) toggle->onValueChanged.Clear();
    for (auto* button : {leftCharacterButton.Get(), rightCharacterButton.Get()})
        if (button) button->onClick.Clear();
}

// The screen is already hidden when CharacterChanged and then BackButtonPressed are raised, so
// their listeners find it closed.
void CustomizationScreenController::OnBackButtonPressed() {
    if (analyticsCtrl) analyticsCtrl->InvokeEvent(Analytics::AnalyticEvent::gear_screen_closed, {});
    Hide();
    if (eventCtrl) eventCtrl->InvokeCharacterChanged(false);
    BackButtonPressed.Invoke();
}

// Hands out a reference to the list, not a copy. Without meta data it is one shared empty list,
// which lets callers loop without a test and which must stay empty.
std::vector<Engine::Ref<CustomizationData>>& CustomizationScreenController::ItemsOf(
    CustomizationCategory category) {
    static std::vector<Engine::Ref<CustomizationData>> none;
    return metaData ? metaData->GearList(category) : none;
}

std::vector<Engine::Ref<CustomizationData>>& CustomizationScreenController::GetItemsFromSelectedCategory() {
    return ItemsOf(SelectedCategory);
}

// Null entries are left out, so the result can be used without tests. The vector is new, but its
// references point to the shared items, which is how Show can set their marks through it.
std::vector<Engine::Ref<CustomizationData>> CustomizationScreenController::GetAllItems() {
    std::vector<Engine::Ref<CustomizationData>> all;
    for (auto category : {CustomizationCategory::Head, CustomizationCategory::UpperBody,
                          CustomizationCategory::LowerBody, CustomizationCategory::Board})
        for (auto& item : ItemsOf(category))
            if (item) all.push_back(item);
    return all;
}

// Leaves the whole category unworn, so a caller that equips an item has to mark it after this
// call, not before.
void CustomizationScreenController::UnEquipObjectsInSelectedCategory() {
    for (auto& item : GetItemsFromSelectedCategory())
        if (item) item->isEquipped = false;
}

void CustomizationScreenController::DeSelectObjectsInSelectedCategory() {
    for (auto& item : GetItemsFromSelectedCategory())
        if (item) item->isSelected = false;
}

// The order matters: old tiles off, new tiles made, layout forced, and only then the scroll height
// taken from it. Without a container nothing happens, and the info panel is not touched either.
void CustomizationScreenController::RebuildGrid(std::vector<Engine::Ref<CustomizationData>>& items) {
    if (!customizableObjectContainer) return;
    auto& container = customizableObjectContainer->object();
    // Off at once, so the layout places only the new tiles; freed at the end of the frame.
    for (auto& child : container.Children()) {
        child->SetActive(false);
        child->Destroy();
    }
    for (auto& item : items) {
        if (!item) continue;
        auto tile = Engine::Assets::Get().InstantiateNow(customizableObjectPrefab.Path(),
                                                         {.parent = container, .worldSpace = false});
        if (!tile) continue;
        if (auto* ctrl = tile->GetComponent<CustomizableObjectController>()) ctrl->Initialize(*this, item);
    }
    customizableObjectContainer->ForceUpdate();
    // As tall as the grid's rows of tiles, so the scroll ends at the last row.
    if (scrollRect && scrollRect->content && gridLayout)
        scrollRect->content->SetSizeAlong(1, gridLayout->Sizes(1).preferred);
    // Only the first selected item is shown. With none selected, the panel keeps the item it had.
    for (auto& item : items)
        if (item && item->isSelected) {
            if (infoScreenCtrl) infoScreenCtrl->Initialize(*this, item);
            break;
        }
}

// Goes by the tabs that are on, not by SelectedCategory. When no tab is on, the grid stays as it
// was.
void CustomizationScreenController::Refresh() {
    const std::pair<Engine::Toggle*, CustomizationCategory> tabs[] = {
        {headToggle.Get(), CustomizationCategory::Head},
        {upperBodyToggle.Get(), CustomizationCategory::UpperBody},
        {lowerBodyToggle.Get(), CustomizationCategory::LowerBody},
        {boardToggle.Get(), CustomizationCategory::Board},
    };
    for (auto [toggle, category] : tabs)
        if (toggle && toggle->IsOn()) RebuildGrid(ItemsOf(category));
}

void CustomizationScreenController::OnCategoryToggleChanged(CustomizationCategory category,
                                                            Engine::Toggle& toggle) {
    SelectedCategory = category;
    if (toggle.IsOn()) ScaleToggle(toggle);
    Refresh();
    if (sfxCtrl && sfxCtrl->Data()) sfxCtrl->Play(&sfxCtrl->Data()->sfxGearsTogglePressed, false, true);
}

void CustomizationScreenController::ScaleToggle(Engine::Toggle& toggle) {
    for (auto* each : CategoryToggles())
        if (each) {
            // A tween still running from an earlier tap would go on changing the scale after the
            // reset to 1, so it is stopped first.
            Engine::Tween::Kill(each->object());
            each->object().SetLocalScale(glm::vec3(1));
        }
    Engine::Tween::Scale(toggle.object(), 1.2f, 0.3f);
}

void CustomizationScreenController::NextCharacter() {
    const int count = metaData ? static_cast<int>(metaData->allCharacters.size()) : 0;
    if (count == 0) return;
    // Wraps from the last character to the first: with 3 characters, index 2 gives 2 + 1 >= 3 and
    // so 0, while index 0 gives 1.
    selectedCharacterIndex = selectedCharacterIndex + 1 >= count ? 0 : selectedCharacterIndex + 1;
    ChooseCharacter(selectedCharacterIndex);
    UpdateCharacterToggles();
    PlayCharacterChangedSound();
}

void CustomizationScreenController::PreviousCharacter() {
    const int count = metaData ? static_cast<int>(metaData->allCharacters.size()) : 0;
    if (count == 0) return;
    // Wraps the other way: with 3 characters, index 0 gives -1 and so 3 - 1 = 2.
    selectedCharacterIndex = selectedCharacterIndex - 1 < 0 ? count - 1 : selectedCharacterIndex - 1;
    ChooseCharacter(selectedCharacterIndex);
    UpdateCharacterToggles();
    PlayCharacterChangedSound();
}

// An index outside the list is ignored, so no mark changes and no event is raised. Otherwise all
// marks are cleared first, which leaves just the chosen character selected, and listeners are told
// after that.
void CustomizationScreenController::ChooseCharacter(int index) {
    if (!metaData || index < 0 || index >= static_cast<int>(metaData->allCharacters.size())) return;
    for (auto& character : metaData->allCharacters)
        if (character) character->isSelected = false;
    if (auto& chosen = metaData->allCharacters[index]) chosen->isSelected = true;
    if (eventCtrl) eventCtrl->InvokeCharacterChanged(true);
    StartRoutine(RaisePreviewAtEndOfFrame());
}

// Holds the preview event back until the end of the frame, after CharacterChanged has been raised.
// SelectedCategory is read at that point, so a tab change in the same frame still counts.
Engine::Routine CustomizationScreenController::RaisePreviewAtEndOfFrame() {
    co_await Engine::EndOfFrame{};
    if (eventCtrl) eventCtrl->InvokeCharacterCustomizationPreviewChanged(SelectedCategory);
}

// Only places 0 and 1 have a toggle; at index 2 or higher both keep their state.
void CustomizationScreenController::UpdateCharacterToggles() {
    if (selectedCharacterIndex == 0 && dirudorToggle) dirudorToggle->SetIsOn(true, false);
    if (selectedCharacterIndex == 1 && vedeToggle) vedeToggle->SetIsOn(true, false);
}

void CustomizationScreenController::OnCharacterChanged(bool) { UpdateCharacterName(); }

void CustomizationScreenController::UpdateCharacterName() {
    if (!characterNameText || !metaData) return;
    // Without a selected character the label keeps its old text.
    if (auto character = metaData->GetSelectedCharacter()) characterNameText->SetText(character->itemName);
}

void CustomizationScreenController::PlayCharacterChangedSound() {
    if (sfxCtrl && sfxCtrl->Data()) sfxCtrl->Play(&sfxCtrl->Data()->sfxGearsCharacterChanged, false, true);
}

}  // namespace Kiro::Meta::Customization
