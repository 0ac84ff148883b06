#pragma once
// One pack's part of the shop screen: a tile per offer in a grid, spaced so that the gaps between the
// tiles equal the margins.

#include <vector>

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace Engine {
class GridLayoutGroup;
class RectTransform;
}  // namespace Engine

namespace Kiro::Meta {

class ShopItemData;
class ShopPackData;
class ShopScreenController;

class ShopPackContainer : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Replaces the tiles with the pack's, and spaces them at the end of the frame.
    virtual void Initialize(Engine::Ref<ShopScreenController> shopScreenCtrl,
                            Engine::Ref<ShopPackData> shopPackData);
    virtual void UpdateGridLayout();
    virtual void ClearElements();
    virtual void CreateElements();
    Engine::Ref<Engine::RectTransform> Container() const { return container; }

    /// The tile, a ShopItemController.
    Engine::TemplateRef shopItemCtrl;
    Engine::Ref<Engine::RectTransform> container;
    Engine::Ref<Engine::GridLayoutGroup> gridLayout;
    std::vector<Engine::Ref<ShopItemData>> AllShopItems;
    Engine::Ref<ShopPackData> ShopPackData;

protected:
    Engine::Ref<ShopScreenController> shopScreenCtrl;

private:
    Engine::Routine UpdateGridLayoutAtEndOfFrame();
};

}  // namespace Kiro::Meta
