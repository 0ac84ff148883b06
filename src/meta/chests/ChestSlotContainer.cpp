/*
 * Keeps one place in the chest row filled by throwing away the current slot view and instantiating
 * a new one bound to the record at slotIndex.
 */
#include "meta/chests/ChestSlotContainer.h"

#include "core/game/IGame.h"
#include "core/services/ServiceLocator.h"
#include "meta/chests/ChestScreenController.h"
#include "meta/chests/ChestSlotView.h"
#include "meta/economy/MetaData.h"

namespace Kiro::Meta {

REGISTER_COMPONENT(ChestSlotContainer, "Kiro.Meta.ChestSlotContainer");

void ChestSlotContainer::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(slotIndex));
    fields.Required(FIELD(chestPrefab));
    fields.Required(FIELD(container));
}

void ChestSlotContainer::OnCreate() {
    gameCtrl = ZUB::Common::ServiceLocator::ServiceLocator::Find<Game::IGame>();
}

void ChestSlotContainer::Initialize(Engine::Ref<ChestScreenController> screen) {
    ChestScreenCtrl = screen;
    Refresh();
}

void ChestSlotContainer::Refresh() {
    // The old view is cleared before the meta data and index are checked, so a place without a
    // matching record ends up empty instead of showing an outdated chest.
    if (!container) return;
    // The old view stops at once; it is freed at the end of the frame.
    for (auto& child : container->Children()) {
        child->SetActive(false);
        child->Destroy();
    }
    auto meta = ChestScreenCtrl ? ChestScreenCtrl->Data() : Engine::Ref<MetaData>{};
    // Without a row, or before the row has its data, the game's own meta data is used.
    if (!meta && gameCtrl) meta = gameCtrl->MetaData();
    // With four records the indexes 0 to 3 are valid; 4 or a negative one builds nothing.
    if (!meta || slotIndex < 0 || slotIndex >= static_cast<int>(meta->allSavedChestSlots.size())) return;
    auto view = Engine::Assets::Get().InstantiateNow(chestPrefab.Path(), {container, {}, 0, false});
    if (!view) return;
    if (auto* chest = view->GetComponent<ChestSlotView>())
        chest->Initialize(*this, &meta->allSavedChestSlots[static_cast<std::size_t>(slotIndex)], slotIndex);
}

}  // namespace Kiro::Meta
