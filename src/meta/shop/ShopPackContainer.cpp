/*
 * Rebuilds one pack's tiles from its offers and then spreads them evenly over the container.
 * Initialize stores the pack, clears the old tiles, creates the new ones and leaves the spacing to
 * a routine that runs at the end of the frame. The steps are virtual, so a derived container can
 * fill or space itself differently while keeping their order.
 */
#include "meta/shop/ShopPackContainer.h"

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "meta/shop/ShopItemController.h"
#include "meta/shop/ShopPackData.h"
#include "meta/shop/ShopScreenController.h"

namespace Kiro::Meta {

REGISTER_COMPONENT(ShopPackContainer, "Kiro.Meta.ShopPackContainer");

void ShopPackContainer::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(shopItemCtrl));
    fields.Required(FIELD(container));
    fields.Optional(FIELD(gridLayout));
}

void ShopPackContainer::Initialize(Engine::Ref<ShopScreenController> screen,
                                   Engine::Ref<Meta::ShopPackData> pack) {
    shopScreenCtrl = screen;
    ShopPackData = pack;
    // A null pack gives an empty list, so the old tiles go and none replace them.
    AllShopItems = pack ? pack->allShopItems : std::vector<Engine::Ref<ShopItemData>>{};
    ClearElements();
    CreateElements();
    StartRoutine(UpdateGridLayoutAtEndOfFrame());
}

void ShopPackContainer::ClearElements() {
    if (!container) return;
    for (auto& child : container->object().Children()) {
        // Deactivated first because UpdateGridLayout counts the active children: a tile on its way
        // out must not take a cell.
        child->SetActive(false);
        child->Destroy();
    }
}

void ShopPackContainer::CreateElements() {
    if (!container) return;
    for (auto& item : AllShopItems) {
        if (!item) continue;
        auto tile = Engine::Assets::Get().InstantiateNow(
            shopItemCtrl.Path(), {.parent = container->object(), .worldSpace = false});
        if (auto* ctrl = tile ? tile->GetComponent<ShopItemController>() : nullptr) ctrl->Initialize(item);
    }
}

Engine::Routine ShopPackContainer::UpdateGridLayoutAtEndOfFrame() {
    co_await Engine::EndOfFrame{};
    UpdateGridLayout();
}

void ShopPackContainer::UpdateGridLayout() {
    if (!container || !gridLayout) return;
    const glm::vec2 size = container->Size();
    int count = 0;
    for (auto& child : container->object().Children())
        if (child->ActiveSelf()) ++count;
    const glm::ivec2 cells = gridLayout->CellCounts(size, count);
    const glm::vec2 cell = gridLayout->CellSize();
    const float c = static_cast<float>(cells.x), r = static_cast<float>(cells.y);
    // With c columns there are c - 1 gaps and two margins, so c + 1 parts share the free width:
    // 1000 with 3 cells of 300 leaves 100, and 100 / 4 gives 25. The cast drops fractions.
    const int horizontal = static_cast<int>((size.x - cell.x * c) / (c + 1));
    const int vertical = static_cast<int>((size.y - cell.y * r) / (r + 1));
    gridLayout->SetSpacing({static_cast<float>(horizontal), static_cast<float>(vertical)});
    Engine::Padding padding = gridLayout->GetPadding();
    padding.left = padding.right = static_cast<float>(horizontal);
    padding.top = padding.bottom = static_cast<float>(vertical);
    gridLayout->SetPadding(padding);
}

}  // namespace Kiro::Meta
