/*
 * Dresses a character from the gear lists in the game's meta data. OnCreate finds the game and
 * event services, OnStart dresses the model for the first time, and while the component is enabled
 * the two customization events dress it again. Both ways lead to Dress, which picks one item per
 * category, gathers the body parts that all of them cover, and only then has EnableMatchingModel
 * switch the models and meshes.
 */
#include "rider/appearance/PlayerCustomizer.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/events/IEvent.h"
#include "core/game/IGame.h"
#include "core/services/ServiceLocator.h"
#include "engine/assets/Fields.h"
#include "meta/economy/MetaData.h"
#include "meta/gear/CustomizationData.h"

namespace Kiro::Player {

REGISTER_COMPONENT(PlayerCustomizer, "Kiro.Player.PlayerCustomizer");

using Meta::CustomizationCategory;
using Locator = ZUB::Common::ServiceLocator::ServiceLocator;

// Every body part that a gear item may cover, so that taking the item off shows it again.
const std::vector<std::string> PlayerCustomizer::AllDefaultEnabledSkinnedMeshes = {"hair", "ears", "arms",
                                                                                   "legs", "feet"};

void PlayerCustomizer::Describe(Engine::Fields& fields) {
    fields.Required(FIELD(headContainer));
    fields.Required(FIELD(upperBodyContainer));
    fields.Required(FIELD(lowerBodyContainer));
    fields.Required(FIELD(kiroBoardContainer));
    fields.Required(FIELD(skinnedMeshesContainer));
    // What the model shows in each category: the names of the container's active children.
    auto shown = [](const Engine::Ref<Engine::Object>& container) {
        // Joined by commas without spaces: active children "cap" and "visor" give "cap,visor". A
        // missing container or one with nothing active gives an empty text.
        std::string names;
        if (container)
            for (auto& child : container->Children())
                if (child->ActiveSelf()) names += (names.empty() ? "" : ",") + child->Name();
        return names;
    };
    fields.Computed("ShownHead", [this, shown] { return shown(headContainer); });
    fields.Computed("ShownUpperBody", [this, shown] { return shown(upperBodyContainer); });
    fields.Computed("ShownLowerBody", [this, shown] { return shown(lowerBodyContainer); });
    fields.Computed("ShownBoard", [this, shown] { return shown(kiroBoardContainer); });
}

void PlayerCustomizer::OnCreate() {
    gameCtrl = Locator::Find<Game::IGame>();
    eventCtrl = Locator::Find<Events::IEvent>();
}

void PlayerCustomizer::OnEnable() {
    // The service was looked up in OnCreate; without it the model is still dressed by OnStart but
    // follows no later change.
    if (!eventCtrl) return;
    eventCtrl->CharacterCustomizationChanged().Subscribe(this, &PlayerCustomizer::UpdateCustomization);
    eventCtrl->CharacterCustomizationPreviewChanged().Subscribe(this, &PlayerCustomizer::OnPreviewChanged);
}

void PlayerCustomizer::OnDisable() {
    if (!eventCtrl) return;
    // Mirrors OnEnable: each handler added there has to be removed here, or a disabled model would
    // go on being dressed.
    eventCtrl->CharacterCustomizationChanged().Unsubscribe(this, &PlayerCustomizer::UpdateCustomization);
    eventCtrl->CharacterCustomizationPreviewChanged().Unsubscribe(this, &PlayerCustomizer::OnPreviewChanged);
}

void PlayerCustomizer::OnStart() { UpdateCustomization(); }

// The category is ignored and the whole model dressed again, because the hidden body parts depend
// on the items of all four categories together.
void PlayerCustomizer::OnPreviewChanged(CustomizationCategory) { UpdateCustomizationPreview(); }

void PlayerCustomizer::UpdateCustomization() { Dress(false); }

void PlayerCustomizer::UpdateCustomizationPreview() { Dress(true); }

// Works in two passes: the first chooses the items and collects what they cover, the second
// applies them. Without a game service or meta data the model stays as it is.
void PlayerCustomizer::Dress(bool preview) {
    Engine::Ref<Meta::MetaData> meta = gameCtrl ? gameCtrl->MetaData() : nullptr;
    if (!meta) return;
    // Worn items come on head first, previewed ones board first.
    constexpr std::array<CustomizationCategory, 4> wornOrder = {
        CustomizationCategory::Head, CustomizationCategory::UpperBody, CustomizationCategory::LowerBody,
        CustomizationCategory::Board};
    // The order decides only which container is switched first; the list of covered parts is
    // complete before either order is applied.
    constexpr std::array<CustomizationCategory, 4> previewOrder = {
        CustomizationCategory::Board, CustomizationCategory::Head, CustomizationCategory::LowerBody,
        CustomizationCategory::UpperBody};

    struct Shown {
        // A plain pointer is enough, as the list lives no longer than this call; it is null when
        // the container is not set.
        Engine::Object* container;
        Engine::Ref<Meta::CustomizationData> item;
    };
    std::vector<Shown> shown;
    std::vector<std::string> covered;  // the union of what the shown items cover
    for (CustomizationCategory category : preview ? previewOrder : wornOrder) {
        Engine::Ref<Meta::CustomizationData> item;
        // Empty entries are skipped and the first match wins, so if two items of a list were
        // marked as equipped, the later one would be ignored.
        for (auto& candidate : meta->GearList(category))
            if (candidate && (preview ? candidate->isSelected : candidate->isEquipped)) {
                item = candidate;
                break;
            }
        if (!item) continue;  // keeps its look
        Engine::Ref<Engine::Object> container;
        switch (category) {
            case CustomizationCategory::Head:
                container = headContainer;
                break;
            case CustomizationCategory::UpperBody:
                container = upperBodyContainer;
                break;
            case CustomizationCategory::LowerBody:
                container = lowerBodyContainer;
                break;
            case CustomizationCategory::Board:
                container = kiroBoardContainer;
                break;
        }
        shown.push_back({container.Get(), item});
        // Collected even if the category has no container, and each name is kept once: two items
        // that both cover "arms" add it a single time.
        for (auto& name : item->modelsToHide)
            if (std::ranges::find(covered, name) == covered.end()) covered.push_back(name);
    }
    // Has to wait for the full list, because every EnableMatchingModel call shows the default
    // parts again. If a head item covers "hair" and a lower body item "legs", passing each its own
    // list would let the second call bring the hair back.
    for (auto& s : shown)
        if (s.container) EnableMatchingModel(*s.container, s.item->modelID, covered);
}

void PlayerCustomizer::EnableMatchingModel(Engine::Object& container, const std::string& modelID,
                                           const std::vector<std::string>& namesToHide) {
    // Every child is set, not just the match, so the previous model goes off in the same pass. A
    // `modelID` that no child bears leaves the container showing nothing.
    for (auto& child : container.Children()) child->SetActive(child->Name() == modelID);
    // Without a mesh container the gear model is still switched; only the covering of body parts
    // is left out.
    if (!skinnedMeshesContainer) return;
    for (auto& mesh : skinnedMeshesContainer->Children())
        if (std::ranges::find(AllDefaultEnabledSkinnedMeshes, mesh->Name()) !=
            AllDefaultEnabledSkinnedMeshes.end())
            mesh->SetActive(true);
    // Must follow the loop above, which would otherwise show the covered parts again. Names that
    // match no mesh have no effect.
    for (auto& mesh : skinnedMeshesContainer->Children())
        if (std::ranges::find(namesToHide, mesh->Name()) != namesToHide.end()) mesh->SetActive(false);
}

}  // namespace Kiro::Player
